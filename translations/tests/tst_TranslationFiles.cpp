// The translation files against the sources: lupdate run afresh over every deliverable changes no
// file (no text missing, none left over), every file carries its language, every finished
// translation keeps the placeholders and shortcuts of its source text (an Arabic dual may name its
// count by its noun alone, and never writes the digits before it), and no text parts a number
// from its unit, nor an axis from its value, at a breakable space.
#include "TsCatalogue.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace TsCatalogue;

// Checks the translation files of every deliverable as text, with no program started. The
// deliverables are loaded once before the first row is built, and addFileRows() crosses them with
// the languages into one row per file. Each per-file test reads its file, stops on a read error,
// gathers every offending entry and fails once with the whole list. The checksSee... tests hand
// made-up samples to the same finders that the file tests rely on, so that a file test without
// findings is not just a finder that sees nothing.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private:
    // Filled by initTestCase(), which Qt Test runs before any data function, and only read
    // afterwards.
    QList<Deliverable> m_deliverables;

    // Gives a test its "path" column, with rows named "deliverable/language". The file name is the
    // language's name, as in German.ts, and some tests take the language back from it, so the two
    // must stay alike.
    void addFileRows()
    {
        QTest::addColumn<QString>("path");
        for (const Deliverable& deliverable : m_deliverables)
            for (const QString& language : languages())
                QTest::newRow(qPrintable(deliverable.name + '/' + language))
                    << sourceDir() + '/' + deliverable.folder + '/' + language + QStringLiteral(".ts");
    }

    // What the finder finds parted in the sources and translations of a file, each with its
    // context and text.
    static QStringList partedIn(const File& file, QStringList (*finder)(const QString&))
    {
        QStringList parted;
        for (const Entry& entry : file.entries) {
            // Every plural form is searched, then the source text itself. A blank at fault in a
            // source is therefore reported by each language file that carries the entry.
            const QStringList texts = QStringList(entry.forms) << entry.source;
            for (const QString& text : texts)
                for (const QString& found : finder(text))
                    parted << entry.context + QStringLiteral(": \"") + found + QStringLiteral("\" in \"") + text + '"';
        }
        return parted;
    }

private slots:
    // The count is pinned because the rows come from this list: a deliverable missing from it
    // would otherwise just drop its rows unnoticed. A failure here keeps Qt Test from running the
    // other tests.
    void initTestCase()
    {
        m_deliverables = deliverables();
        // Orvanta and its eleven plug-ins, and the report printer's sample texts; the camera
        // server, Tessary and the pipeline nodes have none.
        QCOMPARE(m_deliverables.size(), 13);
    }

    // Has the update script write into a temporary folder and compares the result with the source
    // tree, file by file. Differences are gathered over all deliverables, so one run names every
    // outdated file.
    void filesFollowTheSources()
    {
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        QProcess script;
        // Error output joins the normal output, so the failure message below carries both.
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral("bash"), {updateScript(), QStringLiteral("--into"), copy.path()});
        // False as well when bash cannot be started, not only when the two minutes run out.
        QVERIFY(script.waitForFinished(120000));
        QVERIFY2(script.exitCode() == 0, script.readAll().constData());
        QStringList differing;
        for (const Deliverable& deliverable : m_deliverables) {
            const QDir tree(sourceDir() + '/' + deliverable.folder);
            const QDir updated(copy.path() + '/' + deliverable.folder);
            // The loop below looks only at the known languages. Comparing the sorted name lists
            // first also catches a file that exists on one side alone under some other name.
            QCOMPARE(tree.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name),
                     updated.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name));
            for (const QString& language : languages()) {
                const QString name = language + QStringLiteral(".ts");
                QFile before(tree.filePath(name));
                QFile after(updated.filePath(name));
                // Compared byte for byte, so a change of order or line ending counts too. A file
                // that cannot be opened on either side counts as differing, which also covers a
                // language missing from both folders.
                if (!before.open(QIODevice::ReadOnly) || !after.open(QIODevice::ReadOnly)
                    || before.readAll() != after.readAll())
                    differing << deliverable.folder + '/' + name;
            }
        }
        QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("run scripts/update-translations.sh; out of date: ")
                                                 + differing.join(QStringLiteral(", "))));
    }

    void languageOfEveryFile_data() { addFileRows(); }

    void languageOfEveryFile()
    {
        // Keyed by the file's base name: German.ts must declare de_DE. A language added to
        // languages() needs its code here, or the lookup gives an empty string and the comparison
        // fails for a file that declares its language.
        static const QMap<QString, QString> codes{
            {"English", "en_GB"}, {"German", "de_DE"},        {"French", "fr_FR"},   {"Italian", "it_IT"},
            {"Polish", "pl_PL"},  {"Russian", "ru_RU"},       {"Slovakian", "sk_SK"}, {"Spanish", "es_ES"},
            {"Hindi", "hi_IN"},   {"Japanese", "ja_JP"},      {"Korean", "ko_KR"},   {"Arabic", "ar_SA"},
            {"ChineseSimple", "zh_CN"}, {"ChineseTraditional", "zh_TW"}};
        QFETCH(QString, path);
        const File file = read(path);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        QCOMPARE(file.language, codes.value(QFileInfo(path).completeBaseName()));
        // The other per-file tests loop over the entries and would pass a file that has none.
        QVERIFY(!file.entries.isEmpty());
    }

    void placeholdersAndShortcutsKept_data() { addFileRows(); }

    void placeholdersAndShortcutsKept()
    {
        QFETCH(QString, path);
        const File file = read(path);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        const bool arabic = file.language.startsWith(QLatin1String("ar"));
        QStringList wrong;
        for (const Entry& entry : file.entries) {
            // An unfinished translation may still be empty or half written, so it is not held to
            // its source.
            if (!entry.finished)
                continue;
            for (int i = 0; i < entry.forms.size(); ++i) {
                const QString& form = entry.forms.at(i);
                // Only an Arabic entry with several forms has a dual, at its fixed index. A text
                // with a single form is never treated as one and must keep all its placeholders.
                const bool dual = arabic && entry.forms.size() > 1 && i == kArabicDualForm;
                // The dual flag lets the form leave out its count. The second condition then
                // refuses a dual that writes the digits all the same, which the first alone is not
                // relied on to catch.
                if (!keepsPlaceholders(entry.source, form, dual) || (dual && digitsBeforeADual(form)))
                    wrong << entry.context + QStringLiteral(": \"") + entry.source + QStringLiteral("\" -> \"") + form + '"';
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void unitsStayWithTheirNumbers_data() { addFileRows(); }

    // Unlike the placeholder check, this one takes unfinished translations too, since partedIn()
    // does not look at whether an entry is finished.
    void unitsStayWithTheirNumbers()
    {
        QFETCH(QString, path);
        const File file = read(path);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        const QStringList parted = partedIn(file, unitsParted);
        QVERIFY2(parted.isEmpty(), qPrintable(parted.join('\n')));
    }

    // Each row holds a text and exactly the pieces the finder must return for it; an empty list
    // means nothing may be reported.
    void checksSeeUnitsPartedFromNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parted");
        // Built from its code, because a no-break space typed into a literal looks like an
        // ordinary blank.
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("seconds after a placeholder")
            << QString::fromUtf8("Столик не сообщил о завершении перемещения в течение %1 с.")
            << QStringList{QString::fromUtf8("%1 с")};
        QTest::newRow("kept by a no-break space") << QString::fromUtf8("в течение %1") + nbsp + QString::fromUtf8("с.")
                                                  << QStringList();
        QTest::newRow("a count's unit") << "%n bytes" << QStringList{"%n bytes"};
        // Two numbers with units in one text: "1 px" has a plain blank and is reported, while the
        // unit after %1 is held by the no-break space and is not.
        QTest::newRow("a number written out") << QString::fromUtf8("1 px = %1") + nbsp + QString::fromUtf8("µm")
                                              << QStringList{"1 px"};
        QTest::newRow("Korean particle after the unit") << QString::fromUtf8("%2 µm에서")
                                                        << QStringList{QString::fromUtf8("%2 µm")};
        QTest::newRow("Japanese seconds") << QString::fromUtf8("%1 秒以内") << QStringList{QString::fromUtf8("%1 秒")};
        // The same Hindi syllables stand after both placeholders. With the full stop they
        // abbreviate seconds and are reported; without it, after %3, they mean "from" and must be
        // left alone.
        QTest::newRow("Hindi seconds, not \"from\"")
            << QString::fromUtf8("%1 से. के भीतर, %3 से अधिक") << QStringList{QString::fromUtf8("%1 से.")};
        QTest::newRow("pixels abbreviated") << QString::fromUtf8("сдвинулось только на %2 пикс.; нужно")
                                            << QStringList{QString::fromUtf8("%2 пикс.")};
        QTest::newRow("an Arabic comma after the unit") << QString::fromUtf8("على %2 بايت، أكثر")
                                                       << QStringList{QString::fromUtf8("%2 بايت")};
        // A suffix has no number in its own text, so a leading blank followed by a unit is enough
        // to be reported, and the blank is part of the finding.
        QTest::newRow("a field's suffix after its value") << " px" << QStringList{" px"};
        QTest::newRow("a field's suffix kept") << nbsp + QString::fromUtf8("кадр/с") << QStringList();
        QTest::newRow("a text that begins with a blank") << " Bilder" << QStringList();
        // "sessions" starts with the "s" of seconds and "Byteskala" with "Byte", so a unit must
        // end where the word ends.
        QTest::newRow("a word that begins like a unit") << "%1 sessions, %2 Byteskala" << QStringList();
        // The Russian letter here is the word "with", though it is also the sign for seconds. The
        // digits before it belong to a name and are no value.
        QTest::newRow("a name's digits") << QString::fromUtf8("UTF-16 с меткой") << QStringList();
    }

    void checksSeeUnitsPartedFromNumbers()
    {
        QFETCH(QString, text);
        // Compares with the row's "parted" column, including the order and the exact blanks of
        // each piece.
        QTEST(unitsParted(text), "parted");
    }

    // "X = 4995 µm" stays on one line in every language: the axis, "=" and the value are held
    // together by no-break spaces as the number and its unit are.
    void axisValuesStayTogether_data() { addFileRows(); }

    // The same pass as for the units, with the finder for axis values: sources and all forms are
    // searched, finished or not.
    void axisValuesStayTogether()
    {
        QFETCH(QString, path);
        const File file = read(path);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        const QStringList parted = partedIn(file, axisValuesParted);
        QVERIFY2(parted.isEmpty(), qPrintable(parted.join('\n')));
    }

    void checksSeeAxisValuesParted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parted");
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("plain spaces") << "stands at X = %1" << QStringList{"X = %1"};
        QTest::newRow("held by no-break spaces") << "at X" + nbsp + '=' + nbsp + "%2" + nbsp + QString::fromUtf8("µm")
                                                 << QStringList();
        // One breakable space is enough to part the value. The piece comes back as it was written,
        // with its no-break space, and a negative number counts as a value.
        QTest::newRow("one space of two plain") << "Y" + nbsp + "= -40" << QStringList{"Y" + nbsp + "= -40"};
        // Arabic writes "and" joined to the next word, so a letter right before the axis does not
        // always rule it out. The Latin letters of "MAX" below do.
        QTest::newRow("after the Arabic \"and\"") << QString::fromUtf8("وY = %4") << QStringList{"Y = %4"};
        QTest::newRow("a number written out") << "Z = 120" << QStringList{"Z = 120"};
        QTest::newRow("no spaces") << "X=%1" << QStringList();
        QTest::newRow("a word ending in X") << "MAX = %1" << QStringList();
        QTest::newRow("an axis named alone") << "the end in X and Y" << QStringList();
    }

    void checksSeeAxisValuesParted()
    {
        QFETCH(QString, text);
        QTEST(axisValuesParted(text), "parted");
    }

    // A quoted entry stands in the language's own quotation marks („…“ in German, «…» in Russian
    // and French, 「…」 in Japanese), never in the typewriter's '"'.
    void quotesInTheLanguagesOwnForm_data() { addFileRows(); }

    void quotesInTheLanguagesOwnForm()
    {
        // The marks each language may use. English has no entry and is skipped, and the
        // typewriter's mark is in no list, so it is foreign to every language here.
        static const QMap<QString, QString> own{
            {"German", "„“"},        {"Slovakian", "„“"},        {"Polish", "„”«»"},
            {"Russian", "«»„“"},     {"French", "«»“”"},         {"Italian", "«»“”"},
            {"Spanish", "«»“”"},     {"Hindi", "“”"},            {"Japanese", "「」『』"},
            {"Korean", "“”"},        {"Arabic", "«»"},           {"ChineseSimple", "“”"},
            {"ChineseTraditional", "「」『』"}};
        // Only these characters are looked at. The straight and the curly apostrophe are not among
        // them, so a French elision is not taken for a quotation mark.
        static const QString marks = QString::fromUtf8("\"“”„«»「」『』‹›‚‘");
        QFETCH(QString, path);
        const QString language = QFileInfo(path).completeBaseName();
        if (!own.contains(language))
            QSKIP("English keeps the marks of its sources");
        const File file = read(path);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        QStringList foreign;
        for (const Entry& entry : file.entries)
            for (const QChar mark : entry.translation)
                if (marks.contains(mark) && !own.value(language).contains(mark)) {
                    foreign << entry.context + QStringLiteral(": ") + entry.translation;
                    // One foreign mark is enough: the entry is listed once, however many it has.
                    break;
                }
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join('\n')));
    }

    // The words a language set aside for an act it names with another word everywhere (the
    // glossary's "never"): calibration, exposure and the live image.
    void oneWordForOneAct_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("setAside");
        QTest::addColumn<QString>("word");
        QTest::newRow("Japanese calibration") << "Japanese" << QString::fromUtf8("キャリブレーション")
                                              << QString::fromUtf8("校正");
        QTest::newRow("Japanese exposure") << "Japanese" << QString::fromUtf8("露出") << QString::fromUtf8("露光");
        QTest::newRow("Korean calibration") << "Korean" << QString::fromUtf8("캘리브레이션") << QString::fromUtf8("교정");
        QTest::newRow("Spanish live image") << "Spanish" << "en directo"
                                            << "en vivo";
        QTest::newRow("Arabic live image") << "Arabic" << QString::fromUtf8("الحية") << QString::fromUtf8("المباشرة");
    }

    // Searches one language's file in every deliverable. The word set aside may not occur at all,
    // even inside a longer word, and the chosen word must occur somewhere.
    void oneWordForOneAct()
    {
        QFETCH(QString, language);
        QFETCH(QString, setAside);
        QFETCH(QString, word);
        QStringList found;
        int used = 0;
        for (const Deliverable& deliverable : m_deliverables) {
            const File file = read(sourceDir() + '/' + deliverable.folder + '/' + language + QStringLiteral(".ts"));
            QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
            for (const Entry& entry : file.entries) {
                used += entry.translation.count(word);
                if (entry.translation.contains(setAside))
                    found << deliverable.name + '/' + entry.context + QStringLiteral(": ") + entry.translation;
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        // Without this, a row would pass when the texts name the act by some third word, or when
        // the chosen word is misspelt in the table.
        QVERIFY2(used > 0, qPrintable(word));
    }

    // Rows whose name begins with "Arabic" are checked as dual forms, so the row names are part of
    // the input here.
    void checksSeeLostPlaceholdersAndShortcuts_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same placeholders in another order") << "%1 of %2" << "%2 von %1" << true;
        QTest::newRow("a placeholder lost") << "Cannot open file %1" << "Datei kann nicht geöffnet werden" << false;
        // Placeholders are counted, not just looked for: %1 once in the source and twice in the
        // translation is a loss of agreement.
        QTest::newRow("a placeholder doubled") << "%1 ms" << "%1 %1 ms" << false;
        QTest::newRow("shortcut moved") << "&File" << "Da&tei" << true;
        // Scripts without the Latin letter add it in brackets, which counts as keeping the
        // shortcut.
        QTest::newRow("shortcut in brackets") << "&File" << "ファイル(&F)" << true;
        QTest::newRow("shortcut lost") << "&File" << "Datei" << false;
        QTest::newRow("a literal ampersand is no shortcut") << "Save && close" << "Speichern && schließen" << true;
        QTest::newRow("an entity is no shortcut") << "A&amp;B" << "A&amp;B" << true;
        // Arabic's dual names its count in the noun: the digits stay out, or the singular follows.
        const QString frames = QStringLiteral("%n frame(s) did not arrive");
        QTest::newRow("Arabic dual alone") << frames << QString::fromUtf8("لم يصل إطاران") << true;
        QTest::newRow("Arabic singular after the digits") << frames << QString::fromUtf8("لم يصل %n إطار") << true;
        QTest::newRow("Arabic digits before a dual") << frames << QString::fromUtf8("لم يصل %n إطاران") << false;
    }

    void checksSeeLostPlaceholdersAndShortcuts()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        const bool dual = QTest::currentDataTag() && QByteArray(QTest::currentDataTag()).startsWith("Arabic");
        // The same condition as in placeholdersAndShortcutsKept(), the other way round; a change
        // to one belongs in both, or the samples no longer vouch for the file test.
        const bool kept = keepsPlaceholders(source, translation, dual) && !(dual && digitsBeforeADual(translation));
        QTEST(kept, "kept");
    }
};

// Starts only a core application, so the test needs no display.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_TranslationFiles.moc"
