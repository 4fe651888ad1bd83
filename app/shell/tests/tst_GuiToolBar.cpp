#include "TaGuiToolBar.h"

#include "ZuAppSettings.h"

#include <QtTest>
#include <QCheckBox>
#include <QSettings>
#include <QTemporaryDir>

class TestGuiToolBar : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;

    static void checkHelp(TaGuiToolBar& bar)
    {
        bar.findChild<QCheckBox*>("helpcheckBox")->setChecked(true);
    }

private slots:
    void initTestCase()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath("current.ini"), QSettings::IniFormat));
    }

    void formatHelpText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("no colon") << "Plain help" << "Plain help";
        QTest::newRow("title and body")
            << "Zoom: Turn the wheel" << "<b><font face= segoe bold >Zoom</font></b><br>Turn the wheel";
        QTest::newRow("colon inside the title keeps the body")
            << "Ratio 1:2" << "<b><font face= segoe bold >Ratio 1</font></b><br>Ratio 1:2";
    }

    void formatHelpText()
    {
        QFETCH(QString, text);
        QTEST(TaGuiToolBar::formatHelpText(text), "formatted");
    }

    void helpLineNeedsTheCheckBox()
    {
        TaGuiToolBar bar;
        bar.setHelpText("Shown only with Help on", 0);
        QVERIFY(bar.shownHelpText().isEmpty());
        checkHelp(bar);
        bar.setHelpText("Now shown", 0);
        QCOMPARE(bar.shownHelpText(), QString("Now shown"));
    }

    void stickyTextReturnsUntilItsTimeIsOver()
    {
        TaGuiToolBar bar;
        checkHelp(bar);
        bar.setHelpText("Saved", 1);
        bar.setHelpText(QString(), 0);
        QCOMPARE(bar.shownHelpText(), QString("Saved"));
        bar.setHelpText("Other", 0);
        QCOMPARE(bar.shownHelpText(), QString("Other"));
        bar.setHelpText(QString(), 0);
        QCOMPARE(bar.shownHelpText(), QString("Saved"));
        QTest::qWait(1200);
        bar.setHelpText(QString(), 0);
        QVERIFY(bar.shownHelpText().isEmpty());
        bar.setHelpText(QString(), 0);
        QVERIFY(bar.shownHelpText().isEmpty());
    }

    void emptyTextWithSecondsClearsTheStickyText()
    {
        TaGuiToolBar bar;
        checkHelp(bar);
        bar.setHelpText("Saved", 30);
        bar.setHelpText(QString(), 5);
        QVERIFY(bar.shownHelpText().isEmpty());
        bar.setHelpText(QString(), 0);
        QVERIFY(bar.shownHelpText().isEmpty());
    }

    void foldedStateComesFromTheProfile()
    {
        ZuAppSettings::setValue("ShowToolbar", false);
        TaGuiToolBar folded;
        QVERIFY(folded.isFolded());
        ZuAppSettings::setValue("ShowToolbar", true);
        TaGuiToolBar unfolded;
        QVERIFY(!unfolded.isFolded());
        QCOMPARE(unfolded.width(), TaGuiToolBar::kUnfoldedWidth);
    }
};

QTEST_MAIN(TestGuiToolBar)
#include "tst_GuiToolBar.moc"
