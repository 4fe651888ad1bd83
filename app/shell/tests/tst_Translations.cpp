#include "TaProgramTranslator.h"
#include "TaQtTranslations.h"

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
        QTest::newRow("Hindi has no entry") << "Hindi" << "qt_en.qm" << "qtbase_en.qm";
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
        QCOMPARE(base.translate("QDialogButtonBox", "Cancel"), QString::fromUtf8("Zrušiť"));
    }

    void programTranslationReplacedOnlyWhenLoaded()
    {
        TaProgramTranslator translator;
        QVERIFY(translator.setLanguage("German"));
        QCOMPARE(QCoreApplication::translate("TaAppMenuBar", "File"), QString("Datei"));
        QVERIFY(!translator.setLanguage("Klingon"));
        QCOMPARE(translator.language(), QString("German"));
        QCOMPARE(QCoreApplication::translate("TaAppMenuBar", "File"), QString("Datei"));
        QVERIFY(translator.setLanguage("GERMAN"));
    }

    void translatorLeavesWithItsOwner()
    {
        {
            TaProgramTranslator translator;
            QVERIFY(translator.setLanguage("German"));
        }
        QCOMPARE(QCoreApplication::translate("TaAppMenuBar", "File"), QString("File"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_Translations.moc"
