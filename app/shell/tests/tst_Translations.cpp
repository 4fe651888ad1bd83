/*
 * Checks two sources of translated text: Qt's own catalogues, picked by language name, and the
 * program's texts, switched by TaProgramTranslator. Both are mostly read through
 * QCoreApplication::translate, which searches the translators installed in the whole process, so a
 * test that installs some must not leave them to the next. The catalogues come from resources that
 * initTestCase() registers before the other tests run.
 */
#include "TaProgramTranslator.h"
#include "TaQtTranslations.h"
#include "ZuPluralCount.h"

#include <QtTest>
#include <QTranslator>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initOrvantaTranslationResources(); }

    void qtFiles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("qtFile");
        QTest::addColumn<QString>("baseFile");
        QTest::newRow("German") << "German" << "qt_de.qm" << "qtbase_de.qm";
        QTest::newRow("Slovakian") << "Slovakian" << "qt_sk.qm" << "qtbase_sk.qm";
        QTest::newRow("Japanese") << "Japanese" << "qt_ja.qm" << "qtbase_ja.qm";
        // The region belongs to the file name here, since "zh" alone would not tell Traditional
        // from Simplified Chinese.
        QTest::newRow("ChineseTraditional") << "ChineseTraditional" << "qt_zh_TW.qm" << "qtbase_zh_TW.qm";
        QTest::newRow("Hindi, which Qt does not speak") << "Hindi" << "qt_en.qm" << "qtbase_en.qm";
        // A name in other case counts as unknown and gets the English files, just like a language
        // Qt has no texts for.
        QTest::newRow("names compare exactly") << "german" << "qt_en.qm" << "qtbase_en.qm";
    }

    void qtFiles()
    {
        QFETCH(QString, language);
        const QPair<QString, QString> files = TaQtTranslations::filesFor(language);
        QTEST(files.first, "qtFile");
        QTEST(files.second, "baseFile");
    }

    void qtFilesLieAmongTheResources()
    {
        // The catalogue file pulls in its module files from the same folder.
        QTranslator catalogue;
        QVERIFY(catalogue.load(":/zudovazozorerodi/qt_de.qm"));
        QVERIFY(QFileInfo::exists(":/zudovazozorerodi/qtbase_de.qm"));
        QVERIFY(QFileInfo::exists(":/zudovazozorerodi/qt_sk.qm"));
        QVERIFY(QFileInfo::exists(":/zudovazozorerodi/qtbase_sk.qm"));
    }

    // Slovakian gets Qt's Slovak texts ("Zrušiť"), not the Slovenian ones ("Prekliči").
    void slovakianSpeaksSlovak()
    {
        QTranslator base;
        QVERIFY(base.load(":/zudovazozorerodi/" + TaQtTranslations::filesFor("Slovakian").second));
        // Asked of the translator itself, which is never installed, so no other catalogue can
        // supply the answer.
        QCOMPARE(base.translate("QDialogButtonBox", "Cancel"), QString::fromUtf8("Zrušiť"));
    }

    // Qt's own words (the file dialog's, the buttons of every box) in each language Qt speaks, from
    // the files among the resources; Hindi, which Qt does not speak, keeps Qt's English.
    void qtSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<QString>("dateModified");
        QTest::newRow("German") << "German" << "Abbrechen" << "Suchen in:" << QString::fromUtf8("Änderungsdatum");
        QTest::newRow("Arabic") << "Arabic" << QString::fromUtf8("ألغِ") << QString::fromUtf8("اعثر في:")
                                << QString::fromUtf8("تاريخ التّعديل");
        QTest::newRow("Japanese") << "Japanese" << QString::fromUtf8("キャンセル") << QString::fromUtf8("アドレス:")
                                  << QString::fromUtf8("更新日");
        QTest::newRow("Korean") << "Korean" << QString::fromUtf8("취소") << QString::fromUtf8("다음에서 찾기:")
                                << QString::fromUtf8("수정한 날짜");
        QTest::newRow("ChineseSimple") << "ChineseSimple" << QString::fromUtf8("取消")
                                       << QString::fromUtf8("查找范围：") << QString::fromUtf8("修改日期");
        QTest::newRow("ChineseTraditional") << "ChineseTraditional" << QString::fromUtf8("取消")
                                            << QString::fromUtf8("尋找於：") << QString::fromUtf8("修改日期");
        // These expected texts equal the source texts looked up, which is also what translate()
        // returns when no installed catalogue has an entry.
        QTest::newRow("Hindi") << "Hindi" << "Cancel" << "Look in:" << "Date Modified";
    }

    void qtSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        // The vector owns the translators. Installing one hands over a bare pointer and no
        // ownership, so the vector must live for as long as they are in use.
        std::vector<std::unique_ptr<QTranslator>> translators = TaQtTranslations::load(language);
        // Qt searches the translator installed last first, so the vector's order decides which one
        // wins where two hold the same text.
        for (const std::unique_ptr<QTranslator>& translator : translators)
            QCoreApplication::installTranslator(translator.get());
        // The texts are kept in locals and compared only after the removal, because a failing
        // QTEST returns at once and would skip it.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
        const QString dateModified = QCoreApplication::translate("QFileSystemModel", "Date Modified");
        for (const std::unique_ptr<QTranslator>& translator : translators)
            QCoreApplication::removeTranslator(translator.get());
        QTEST(cancel, "cancel");
        QTEST(lookIn, "lookIn");
        QTEST(dateModified, "dateModified");
    }

    void programTranslationReplacedOnlyWhenLoaded()
    {
        TaProgramTranslator translator;
        QVERIFY(translator.setLanguage("German"));
        QCOMPARE(QCoreApplication::translate("TaAppMenuBar", "File"), QString("Datei"));
        // A language that cannot be loaded must change nothing: the call returns false, and both
        // the language name and the installed texts stay German.
        QVERIFY(!translator.setLanguage("Klingon"));
        QCOMPARE(translator.language(), QString("German"));
        QCOMPARE(QCoreApplication::translate("TaAppMenuBar", "File"), QString("Datei"));
        // Case does not matter here, unlike in TaQtTranslations::filesFor(), where "german" leads
        // to the English files.
        QVERIFY(translator.setLanguage("GERMAN"));
    }

    // A message with a count of bytes takes the plural form its number asks for in the languages
    // that have several ("2 байта", "5 байт", "22 bajty"), counts beyond an int included.
    void countsTakeTheirPluralForm_data()
    {
        QTest::addColumn<QString>("language");
        // QtTest checks the type of each value against its column, so the rows wrap their numbers
        // in qint64; a bare 2 would be an int and stop the test.
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Russian, 2") << "Russian" << qint64(2)
                                    << QString::fromUtf8("Файл x отклонён: его сжатые пиксели распаковываются больше чем "
                                                         "в 2\u00A0байта, нужных его строкам");
        // Numbers ending in 5 to 9 or 0 take another form, "байт" with "нужных".
        QTest::newRow("Russian, 5") << "Russian" << qint64(5)
                                    << QString::fromUtf8("Файл x отклонён: его сжатые пиксели распаковываются больше чем "
                                                         "в 5\u00A0байт, нужных его строкам");
        // 21 ends in 1 and is not 11, so it takes the singular form: the noun looks as it does
        // after 5, but "нужный" replaces "нужных".
        QTest::newRow("Russian, 21") << "Russian" << qint64(21)
                                     << QString::fromUtf8("Файл x отклонён: его сжатые пиксели распаковываются больше чем "
                                                          "в 21\u00A0байт, нужный его строкам");
        // 4294967302 is 2^32 + 6. Cut down to 32 bits it would be 6 and take the form "байт", but
        // the full number ends in 02 and needs "байта", as 2 does.
        QTest::newRow("Russian, beyond an int") << "Russian" << qint64(4294967302)
                                                << QString::fromUtf8("Файл x отклонён: его сжатые пиксели распаковываются "
                                                                     "больше чем в 4294967302\u00A0байта, нужных его строкам");
        // Polish also has a form for endings 2 to 4 outside 12 to 14, so 22 gives "bajty".
        QTest::newRow("Polish, 22") << "Polish" << qint64(22)
                                    << QString::fromUtf8("Plik x odrzucono: jego skompresowane piksele rozpakowują się do "
                                                         "więcej niż 22\u00A0bajty potrzebne jego wierszom");
        // English needs a catalogue entry as well, because the source text says "byte(s)" and only
        // a translation turns that into "byte".
        QTest::newRow("English, 1") << "English" << qint64(1)
                                    << QString::fromUtf8("x is refused: its compressed pixels inflate to more than the "
                                                         "1\u00A0byte that its rows need");
    }

    void countsTakeTheirPluralForm()
    {
        QFETCH(QString, language);
        QFETCH(qint64, count);
        TaProgramTranslator translator;
        QVERIFY(translator.setLanguage(language));
        // The count is used twice: zuPluralCount() gives translate() the number that picks the
        // plural form, while arg(count) prints the full 64-bit value. The first arg() fills %1 and
        // the second %2, so their order matters.
        const QString text = QCoreApplication::translate("ZuImageFile",
                                                         "%1 is refused: its compressed pixels inflate to more than the "
                                                         "%2\u00A0" "byte(s) that its rows need",
                                                         nullptr, zuPluralCount(count))
                                 .arg(QStringLiteral("x"))
                                 .arg(count);
        QTEST(text, "expected");
    }

    void translatorLeavesWithItsOwner()
    {
        {
            // The inner block ends the translator's life before the lookup below. With its
            // catalogue gone, translate() falls back to the source text "File"; a translator left
            // installed would still answer "Datei".
            TaProgramTranslator translator;
            QVERIFY(translator.setLanguage("German"));
        }
        QCOMPARE(QCoreApplication::translate("TaAppMenuBar", "File"), QString("File"));
    }
};

// A QCoreApplication is enough, since translators are installed in it and no test here opens a
// window.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_Translations.moc"
