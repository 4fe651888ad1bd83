/*
 * Turns wanted style and theme names into a loaded style, first with the real styles folder and
 * then with temporary folders that are empty, hold no themes or hold themes that cannot be read.
 * Choosing and applying are two steps: choose() returns a value with its own status, and applyTo()
 * reports separately what became of the theme. The style manager is one shared instance, so what a
 * test reads from it is the state left by the latest of these calls.
 */
#include "TaStartupLanguage.h"
#include "TaStyleChoice.h"

#include "QtAdvancedStylesheet.h"

#include <QApplication>
#include <QtTest>
#include <QTemporaryDir>

class TestStyleChoice : public QObject
{
    Q_OBJECT

private slots:
    void fallbacks_data()
    {
        QTest::addColumn<QString>("wantedStyle");
        QTest::addColumn<QString>("wantedTheme");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("theme");

        QTest::newRow("stored choice") << "Windows" << "dark" << "Windows" << "dark";
        QTest::newRow("theme read lower-cased") << "Windows" << "DARK" << "Windows" << "dark";
        QTest::newRow("unknown style becomes Windows") << "Aurora" << "dark" << "Windows" << "dark";
        QTest::newRow("style names compare exactly") << "windows" << "light" << "Windows" << "light";
        // The empty expected theme is a marker: fallbacks() then compares with the first entry of
        // the manager's theme list, so the row holds whichever theme the folder lists first.
        QTest::newRow("unknown theme becomes the first theme") << "Windows" << "purple" << "Windows" << "";
    }

    void fallbacks()
    {
        QFETCH(QString, wantedStyle);
        QFETCH(QString, wantedTheme);
        QFETCH(QString, theme);
        const TaStyleChoice choice = TaStyleChoice::choose(ORVANTA_STYLES_DIR, wantedStyle, wantedTheme);
        QVERIFY(choice.status.isOk());
        // QTEST fetches the expected value from the column "style" itself, which is why that
        // column has no QFETCH above.
        QTEST(choice.styleName, "style");
        QVERIFY(choice.windowsStyle);
        // Choosing also has to switch the shared manager, not merely fill in the returned value;
        // the list of themes below is read from that manager.
        QCOMPARE(acss::QtAdvancedStylesheet::getInstance()->currentStyle(), choice.styleName);
        const QStringList themes = acss::QtAdvancedStylesheet::getInstance()->themes();
        QCOMPARE(choice.theme, theme.isEmpty() ? themes.first() : theme);
    }

    void emptyStylesFolderIsAStartupError()
    {
        QTemporaryDir empty;
        const TaStyleChoice choice = TaStyleChoice::choose(empty.path(), "Windows", "light");
        QVERIFY(choice.status.isError());
        // The code stays 0 although the status is an error, so failure is told by isError() and
        // not by the code.
        QCOMPARE(choice.status.getCode(), 0);
        QCOMPARE(choice.status.getSource(), QString("main"));
        QCOMPARE(choice.status.getPreferredDestination(), int(ZuAppStatus::DestDialog));
        QCOMPARE(choice.status.getMessage(),
                 QString("The styles folder %1 doesn't exist or contains no styles").arg(empty.path()));
    }

    // The style's errors are found while no application object exists, so untranslated; the box
    // tells them in the language of the application object that shows it.
    void startupErrorIsToldInTheLanguageOfTheBox()
    {
        initOrvantaTranslationResources();
        QTemporaryDir empty;
        const TaStyleChoice choice = TaStyleChoice::choose(empty.path(), "Windows", "light");
        // This comparison has to come before the German object is made, while both texts are still
        // the same untranslated one.
        QCOMPARE(choice.errorText(), choice.status.getMessage());
        // The choice is older than this object, so a German text below can only come from a
        // translation made when errorText() is called. The folder's path must still be filled in.
        const TaStartupLanguage german("German");
        const QString told = choice.errorText();
        QVERIFY2(told != choice.status.getMessage() && told.contains(empty.path()), qPrintable(told));
        QVERIFY(TaStyleChoice::choose(ORVANTA_STYLES_DIR, "Windows", "light").errorText().isEmpty());
    }

    void styleWithoutThemesIsAStartupError()
    {
        QTemporaryDir styles;
        QVERIFY(QDir(styles.path()).mkpath("Plain"));
        // The sheet lies in a folder of its own name with no themes folder beside it, so the style
        // is found while its themes are not.
        QFile sheet(styles.path() + "/Plain/Plain.qss");
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("QWidget {}\n");
        // Closing writes the buffered text to disk before choose() looks at the folder.
        sheet.close();

        const TaStyleChoice choice = TaStyleChoice::choose(styles.path(), "Plain", "light");
        QCOMPARE(choice.styleName, QString("Plain"));
        QVERIFY(!choice.windowsStyle);
        QVERIFY(choice.status.isError());
        QCOMPARE(choice.status.getMessage(),
                 QString("The 'themes' folder for the selected style: Plain doesn't exist or contains no themes"));
    }

    // A theme file that cannot be read keeps the theme loaded before it; only when every theme of
    // the style was refused are the buttons without pictures, and the operator is told why, in the
    // program's language to the last word of the reason.
    void unreadableThemes_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("wantedTheme");
        // The theme the manager should report after applyTo(). Empty stands for none and leads
        // unreadableThemes() on to the checks of the warning.
        QTest::addColumn<QString>("loaded");
        QTest::newRow("the chosen theme refused, the default read") << QStringList{"dark"} << "dark" << "light";
        QTest::newRow("the default refused, the chosen read") << QStringList{"light"} << "dark" << "dark";
        QTest::newRow("both refused") << QStringList{"light", "dark"} << "dark" << "";
    }
    void unreadableThemes()
    {
        QFETCH(QStringList, refused);
        QFETCH(QString, wantedTheme);
        QFETCH(QString, loaded);
        QTemporaryDir styles;
        const QString windows = styles.filePath("Windows");
        // QFile::copy does not create folders, so the whole path has to exist before the files are
        // copied.
        QVERIFY(QDir().mkpath(windows + "/themes"));
        for (const QString& file : {QString("style.xml"), QString("Windows.qss"), QString("themes/light.xml"),
                                    QString("themes/dark.xml")})
            QVERIFY(QFile::copy(QString(ORVANTA_STYLES_DIR) + "/Windows/" + file, windows + "/" + file));
        for (const QString& theme : refused) {
            QFile file(windows + "/themes/" + theme + ".xml");
            // QFile::copy takes over the permissions of its source, so the copy of a read-only
            // file must be made writable before it can be rewritten.
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file stays in place but declares an encoding for which it is to be refused. The
            // name IBM037 is what the warning is searched for later.
            file.write("<?xml version=\"1.0\" encoding=\"IBM037\"?>\n<theme dark=\"false\"/>\n");
        }

        const TaStyleChoice choice = TaStyleChoice::choose(styles.path(), "Windows", wantedTheme);
        // Unreadable themes do not make the choice fail; they show only in the status that
        // applyTo() returns.
        QVERIFY(choice.status.isOk());
        initOrvantaTranslationResources();
        // German has to be in force before applyTo(), because the message checked below is the one
        // it returns.
        const TaStartupLanguage german("German");
        const ZuAppStatus told = choice.applyTo(*qApp);
        acss::QtAdvancedStylesheet* manager = acss::QtAdvancedStylesheet::getInstance();
        QCOMPARE(manager->currentTheme(), loaded);
        // One loaded theme is enough for an OK status, even if it is not the wanted one: with
        // "dark" wanted and refused, "light" is loaded and nothing is reported.
        if (!loaded.isEmpty()) {
            QVERIFY(told.isOk());
            return;
        }
        QCOMPARE(told.getCategory(), ZuAppStatus::Warning);
        QCOMPARE(told.getPreferredDestination(), int(ZuAppStatus::DestDialog | ZuAppStatus::DestLogFile));
        // The reason the file was refused, on screen as in the log.
        QVERIFY2(told.getMessage().contains("IBM037") && told.getMessage().contains(wantedTheme),
                 qPrintable(told.getMessage()));
        // "Kodierung" must come from a translated reason, while "refused" would be left over from
        // an English one, so the pair catches a German sentence wrapped around an English reason.
        QVERIFY2(told.getMessage().contains("Kodierung") && !told.getMessage().contains("refused"),
                 qPrintable(told.getMessage()));
    }
};

QTEST_MAIN(TestStyleChoice)
#include "tst_StyleChoice.moc"
