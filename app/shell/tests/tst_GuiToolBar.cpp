#include "TaGuiToolBar.h"

#include "ZuAppSettings.h"

#include <QtTest>
#include <QCheckBox>
#include <QScrollArea>
#include <QToolButton>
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

    void panelsKeepTheirDistanceFromTheFoldStrip_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    // The column of tool panels starts 6 pixels from the fold strip, on whichever side the strip is.
    void panelsKeepTheirDistanceFromTheFoldStrip()
    {
        QFETCH(bool, rightToLeft);
        ZuAppSettings::setValue("ShowToolbar", true);
        QWidget host;
        host.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto* bar = new TaGuiToolBar(&host);
        host.resize(bar->width(), 600);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* strip = bar->findChild<QToolButton*>("theTBLeft");
        auto* panels = bar->findChild<QScrollArea*>("theScAToolScroll");
        QVERIFY(strip && panels);
        const QRect column(panels->mapTo(bar, QPoint(0, 0)), panels->size());
        const QRect fold = strip->geometry();
        QCOMPARE(rightToLeft ? fold.left() - column.right() - 1 : column.left() - fold.right() - 1, 6);
    }
};

QTEST_MAIN(TestGuiToolBar)
#include "tst_GuiToolBar.moc"
