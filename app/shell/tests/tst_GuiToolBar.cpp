/*
 * Tests the tool bar's help line, folding and layout, and the titles of the tool panels placed in
 * it. The help tests work on a bare bar that is not shown, while the layout tests show a window
 * and measure its geometry. The title test uses ToolBarWindow, whose overrides hand out the bar's
 * layouts for the tools built on it. The profile from initTestCase() is shared by the whole run,
 * so tests that depend on folding write ShowToolbar before they build a bar.
 */
#include "TaGuiToolBar.h"

#include "QShadowLabel.h"
#include "TaGuiMainWindowBase.h"
#include "TaToolBase.h"
#include "TitleInk.h"
#include "ZuAppSettings.h"

#include <QtTest>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// As long as a busy computer may take to show or lay out a window: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

// A main window whose tools go into the tool bar, as the program's do.
class ToolBarWindow : public TaGuiMainWindowBase
{
public:
    // The stretch keeps the bar at the row's end, which is the left side in a right-to-left
    // window. The bar starts without a parent; the layout hands it to the central widget, which
    // the window owns, so nothing here deletes m_bar.
    ToolBarWindow() : m_bar(new TaGuiToolBar)
    {
        auto* central = new QWidget(this);
        auto* row = new QHBoxLayout(central);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        row->addWidget(m_bar);
        setCentralWidget(central);
    }

    QHBoxLayout* getModeButtonsLayout() override { return m_bar->modeButtonsLayout(); }
    QGridLayout* getToolButtonsLayout() override { return m_bar->toolButtonsLayout(); }
    QVBoxLayout* getToolsLayout() override { return m_bar->toolsLayout(); }

private:
    TaGuiToolBar* m_bar;
};

} // namespace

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
    // The profile is an ini file in a temporary directory that is removed with this object, so the
    // values the tests write do not outlast the run.
    void initTestCase()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath("current.ini"), QSettings::IniFormat));
    }

    // In the last row no space follows the colon: the part before it still becomes the title, but
    // the body repeats the whole text.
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

    // The second argument is a time in seconds. A text with a time is sticky; a text with 0 only
    // covers it, and an empty text with 0 brings it back while its time runs. The wait of 1200 ms
    // outlasts the one second, after which the same empty call clears the line.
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

    // An empty text with a time, unlike one with 0, discards the sticky text. The second empty
    // call shows that "Saved" is gone and not just covered, though its 30 seconds are not over.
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

    // The bar takes the setting when it is built, so each value is written before the constructor
    // runs.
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
        QVERIFY(QTest::qWaitForWindowExposed(&host, kWaitMs));
        auto* strip = bar->findChild<QToolButton*>("theTBLeft");
        auto* panels = bar->findChild<QScrollArea*>("theScAToolScroll");
        QVERIFY(strip && panels);
        const QRect column(panels->mapTo(bar, QPoint(0, 0)), panels->size());
        const QRect fold = strip->geometry();
        // QRect::right() is the last pixel inside, hence the - 1: a strip from x 0 to 19 and a
        // column from 26 give 26 - 19 - 1 = 6. Right to left the strip lies beyond the column, so
        // the two change roles.
        QCOMPARE(rightToLeft ? fold.left() - column.right() - 1 : column.left() - fold.right() - 1, 6);
    }

    // The titles that have to break offer different places for it: a hyphen, a soft hyphen,
    // spaces, or none at all in the single long word.
    void titlesKeepThePanelsFontSize_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("fits on one line") << QStringLiteral("Снимок") << false << true;
        QTest::newRow("fits on one line, right to left") << QStringLiteral("صورة ثابتة") << true << true;
        QTest::newRow("Russian XY scan") << QStringLiteral("XY-сканирование") << false << false;
        QTest::newRow("German, a soft hyphen") << QStringLiteral("Statistik\u00adwerkzeuge") << false << false;
        QTest::newRow("one word wider than the panel") << QStringLiteral("Statistikwerkzeuge") << false << false;
        QTest::newRow("Arabic") << QStringLiteral("أدوات الإحصاء والتقارير") << true << false;
    }

    // A title wider than the narrow tool bar breaks into lines in the panels' one font size: drawn,
    // it reaches at least as high as it does on one line with room to spare, every line lies inside
    // the title, and the panel's page and the next panel stay whole below it. A title that fits
    // keeps one line.
    void titlesKeepThePanelsFontSize()
    {
        QFETCH(QString, title);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, oneLine);
        ZuAppSettings::setValue("ShowToolbar", true);
        ToolBarWindow window;
        window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        window.setFont(font);
        window.resize(400, 800);
        QList<TaToolBase*> tools;
        QList<QWidget*> pages;
        // A tool and, below it, a capture mode's, as the program shows them together.
        for (const QString& name : {title, QStringLiteral("Next")}) {
            auto* tool = new TaToolBase(&window, QStringLiteral("tool"), name, name, name != title);
            auto* page = new QWidget;
            page->setMinimumHeight(60);
            tool->setGuiWidget(page);
            tool->slotActivate(true);
            tools << tool;
            pages << page;
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitMs));
        // The page's grandparent is the panel. The title is searched among the panel's direct
        // children only, so that a label deeper inside is not taken for it.
        QWidget* panel = pages.first()->parentWidget()->parentWidget();
        auto* label = panel->findChild<QShadowLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(label);
        QCOMPARE(label->text(), title);
        QCOMPARE(label->font().pixelSize(), 16);

        // Laid out once every panel's page has its height.
        for (QWidget* page : pages)
            QTRY_COMPARE_WITH_TIMEOUT(page->height(), page->minimumHeight(), kWaitMs);
        QWidget* next = pages.last()->parentWidget()->parentWidget();
        QVERIFY(next->y() >= panel->y() + panel->height());
        QVERIFY(panel->rect().contains(label->geometry()));
        // heightForWidth() gives the height the title needs at a width. At QWIDGETSIZE_MAX nothing
        // has to break, so equal heights in the next check mean one line.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        // A title that fits stays on one line.
        QCOMPARE(label->heightForWidth(label->width()) == label->heightForWidth(QWIDGETSIZE_MAX), oneLine);

        // Lower ink than in the one-line drawing would mean that the font had been shrunk to make
        // the title fit.
        QVERIFY(TitleInk::of(*label).height() >= TitleInk::withRoom(*label).height());
        // The tools were built on the window, so they are deleted while it still exists.
        qDeleteAll(tools);
    }
};

QTEST_MAIN(TestGuiToolBar)
#include "tst_GuiToolBar.moc"
