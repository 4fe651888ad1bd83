/*
 * Checks the tool base class in a bare main window: where a tool's button and panel go, which
 * tools exclude each other, how clicks, disabling and folding change a tool's state, and how tools
 * are found by id name. init() shows a new window for each test and makeTool() adds tools to it,
 * writing their toolActivated signals to a log that many tests compare. The list of tools is
 * static and outlives a window, so cleanup() destroys the window and checks that the list is empty
 * before the next test fills it.
 */
#include "TaToolBase.h"

#include "QShadowLabel.h"
#include "TaGuiMainWindowBase.h"
#include "support/TitleInk.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

// As long as a busy computer may take to show and lay out the tool: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

// A main window with the tool bar's three layouts and nothing else.
class ToolAreaWindow : public TaGuiMainWindowBase
{
public:
    ToolAreaWindow()
    {
        auto* central = new QWidget(this);
        auto* column = new QVBoxLayout(central);
        m_modes = new QHBoxLayout;
        m_buttons = new QGridLayout;
        m_panels = new QVBoxLayout;
        // Adding a layout hands it to the column, which belongs to the central widget, so all
        // three go with the window.
        column->addLayout(m_modes);
        column->addLayout(m_buttons);
        column->addLayout(m_panels);
        setCentralWidget(central);
    }

    QHBoxLayout* getModeButtonsLayout() override { return m_modes; }
    QGridLayout* getToolButtonsLayout() override { return m_buttons; }
    QVBoxLayout* getToolsLayout() override { return m_panels; }

    // The panel that holds the widget, when the column of panels has it.
    QWidget* panelHolding(const QWidget* widget) const
    {
        for (int i = 0; i < m_panels->count(); ++i) {
            // widget() is null for an item that is a spacer or a nested layout. isAncestorOf() is
            // false for the widget itself, so a page lying in the column without a panel around it
            // is not found.
            QWidget* panel = m_panels->itemAt(i)->widget();
            if (panel && panel->isAncestorOf(widget))
                return panel;
        }
        return nullptr;
    }

private:
    QHBoxLayout* m_modes;
    QGridLayout* m_buttons;
    QVBoxLayout* m_panels;
};

} // namespace

class TestTaToolBase : public QObject
{
    Q_OBJECT

private:
    // Owns the window and, through it, the tools that a test does not delete itself.
    std::unique_ptr<ToolAreaWindow> m_window;

    // Signals in the order they came, such as "Counter on", "Counter off", "XYZ on".
    QStringList m_log;

    // The id serves as both the title and the id name. The signal is connected before the tool is
    // returned, so the log has its activations from the first one on.
    TaToolBase* makeTool(const QString& id, bool captureMode)
    {
        auto* tool = new TaToolBase(m_window.get(), QStringLiteral("tool"), id, id, captureMode);
        connect(tool, &TaToolBase::toolActivated, this, [this, tool](bool on) {
            m_log << tool->getToolIdName() + (on ? QStringLiteral(" on") : QStringLiteral(" off"));
        });
        return tool;
    }

private slots:
    void init()
    {
        m_window = std::make_unique<ToolAreaWindow>();
        // isVisible() is true only when all ancestors are visible too, so without this the checks
        // of shown panels would fail.
        m_window->show();
        m_log.clear();
    }

    void cleanup()
    {
        m_window.reset();
        QVERIFY(TaToolBase::getToolsList().isEmpty()); // entries die with their window
    }

    void placesButtonAndPanel_data()
    {
        QTest::addColumn<bool>("captureMode");
        QTest::newRow("capture-mode tool: row of mode buttons") << true;
        QTest::newRow("other tool: grid of tool buttons") << false;
    }

    void placesButtonAndPanel()
    {
        QFETCH(bool, captureMode);
        TaToolBase* tool = makeTool(QStringLiteral("Tool"), captureMode);
        QToolButton* button = tool->getToolButton();
        // indexOf() gives -1 for a widget the layout does not hold. The two checks together say
        // that the button is in one layout and not in the other.
        QCOMPARE(m_window->getModeButtonsLayout()->indexOf(button) >= 0, captureMode);
        QCOMPARE(m_window->getToolButtonsLayout()->indexOf(button) >= 0, !captureMode);

        // Made without a parent: setGuiWidget() puts it inside a panel, and removeGuiWidget()
        // below gives it back parentless, so the test has to delete it.
        auto* page = new QWidget;
        tool->setGuiWidget(page);
        QWidget* panel = m_window->panelHolding(page);
        QVERIFY(panel);
        QVERIFY(!panel->isVisible()); // only an active tool shows its panel
        tool->slotActivate(true);
        QVERIFY(panel->isVisible());
        QVERIFY(page->isVisible());

        QCOMPARE(tool->removeGuiWidget(), page);
        QVERIFY(!page->parent());
        // The tool is still active here: a panel that has lost its page hides all the same.
        QVERIFY(!panel->isVisible());
        delete page;
    }

    void toolButtonsFillTheGridByRows()
    {
        QList<TaToolBase*> tools;
        // One tool more than a row holds, so the last one must open the second row, at column 0
        // and row 1. The third tool stays in the first row, at column 2.
        for (int i = 0; i < TaToolBase::kToolButtonColumns + 1; ++i)
            tools << makeTool(QStringLiteral("T%1").arg(i), false);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        QGridLayout* grid = m_window->getToolButtonsLayout();
        grid->getItemPosition(grid->indexOf(tools.last()->getToolButton()), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QPoint(column, row), QPoint(0, 1));
        grid->getItemPosition(grid->indexOf(tools.at(2)->getToolButton()), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QPoint(column, row), QPoint(2, 0));
    }

    void toolsOfOneIndexExcludeEachOther_data()
    {
        QTest::addColumn<QStringList>("activations");
        QTest::addColumn<QStringList>("expectedLog");
        QTest::addColumn<QStringList>("expectedActive");

        // The old tool reports its end before the new one reports its start.
        QTest::newRow("capture modes replace each other")
            << QStringList{"Still", "Video"} << QStringList{"Still on", "Still off", "Video on"} << QStringList{"Video"};
        QTest::newRow("tools replace each other")
            << QStringList{"Counter", "XYZ"} << QStringList{"Counter on", "Counter off", "XYZ on"} << QStringList{"XYZ"};
        // Still is a capture mode and Counter is not: tools exclude each other only within their
        // own kind.
        QTest::newRow("a capture mode and a tool together")
            << QStringList{"Still", "Counter"} << QStringList{"Still on", "Counter on"}
            << QStringList{"Still", "Counter"};
        QTest::newRow("activating the active tool again")
            << QStringList{"Counter", "Counter"} << QStringList{"Counter on"} << QStringList{"Counter"};
    }

    void toolsOfOneIndexExcludeEachOther()
    {
        QFETCH(QStringList, activations);
        QFETCH(QStringList, expectedLog);
        QFETCH(QStringList, expectedActive);

        makeTool(QStringLiteral("Still"), true);
        makeTool(QStringLiteral("Video"), true);
        makeTool(QStringLiteral("Counter"), false);
        makeTool(QStringLiteral("XYZ"), false);
        for (const QString& id : qAsConst(activations))
            TaToolBase::getTool(id)->slotActivate(true);

        QCOMPARE(m_log, expectedLog);
        QStringList active;
        for (TaToolBase* tool : TaToolBase::getToolsList()) {
            if (tool->isActive())
                active << tool->getToolIdName();
            // Checked for every tool, so that a button does not stay pressed when its tool was
            // ended by the start of another.
            QCOMPARE(tool->getToolButton()->isChecked(), tool->isActive());
        }
        // Collected in the order of the tools list, not in the order of activation.
        QCOMPARE(active, expectedActive);
    }

    void newToolCountsAsActiveWhileTheOldOneReports()
    {
        TaToolBase* first = makeTool(QStringLiteral("Counter"), false);
        TaToolBase* second = makeTool(QStringLiteral("XYZ"), false);
        first->slotActivate(true);
        bool secondActiveSeen = false;
        // Runs while second->slotActivate() is still at work. A listener that hears the old tool
        // end can thus ask whether another has taken its place.
        connect(first, &TaToolBase::toolActivated, this, [&](bool on) {
            if (!on)
                secondActiveSeen = second->isActive();
        });
        second->slotActivate(true);
        QVERIFY(secondActiveSeen);
    }

    void buttonClicks_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("activeAfterSecondClick");
        QTest::newRow("a second click closes the tool") << false << false;
        QTest::newRow("blocked: a second click keeps it") << true << true;
    }

    void buttonClicks()
    {
        QFETCH(bool, blocked);
        QFETCH(bool, activeAfterSecondClick);
        TaToolBase* tool = makeTool(QStringLiteral("Still"), true);
        // Blocking concerns only the closing click: the first click starts the tool in both rows.
        tool->blockDeactivationByButton(blocked);
        tool->getToolButton()->click();
        QVERIFY(tool->isActive());
        tool->getToolButton()->click();
        QCOMPARE(tool->isActive(), activeAfterSecondClick);
        // A checkable button flips its own mark on a click, so in the blocked row this also shows
        // that the mark has not dropped while the tool stayed active.
        QCOMPARE(tool->getToolButton()->isChecked(), activeAfterSecondClick);
    }

    void enabledState_data()
    {
        QTest::addColumn<bool>("deactivate");
        QTest::newRow("disabled, kept active") << false;
        QTest::newRow("disabled and ended") << true;
    }

    void enabledState()
    {
        QFETCH(bool, deactivate);
        TaToolBase* tool = makeTool(QStringLiteral("Still"), true);
        // The second argument tells whether an active tool is ended as well; here none is active
        // yet.
        tool->setEnabled(false, false);
        tool->slotActivate(true);
        QVERIFY(!tool->isActive()); // a disabled tool cannot start
        QVERIFY(!tool->getToolButton()->isEnabled());

        tool->setEnabled(true, false);
        tool->slotActivate(true);
        tool->setEnabled(false, deactivate);
        QCOMPARE(tool->isActive(), !deactivate);
        // With deactivate the log is "Still on", "Still off"; without it, disabling adds nothing
        // and "Still on" stays last.
        QCOMPARE(m_log.last(), deactivate ? QStringLiteral("Still off") : QStringLiteral("Still on"));
    }

    void foldingReportsTheState()
    {
        TaToolBase* tool = makeTool(QStringLiteral("Counter"), false);
        // The state and the signal count are read right after the calls, with no event loop
        // running in between, so folding must not take time.
        tool->setAnimated(false);
        QSignalSpy expanded(tool, &TaToolBase::guiExpanded);
        tool->slotExpandGui(false);
        QVERIFY(!tool->isExpanded());
        tool->slotExpandGui(true);
        QCOMPARE(expanded.count(), 2);
        QCOMPARE(expanded.at(0).at(0).toBool(), false);
        QVERIFY(tool->isExpanded());
    }

    void titleInkStaysInsideItsPanel_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("slanted");
        QTest::newRow("Arabic still") << QStringLiteral("صورة ثابتة") << true << false;
        QTest::newRow("Arabic slow motion") << QStringLiteral("الحركة البطيئة") << true << false;
        QTest::newRow("right to left, a slanted j") << QStringLiteral("jiff") << true << true;
        QTest::newRow("left to right, a slanted j") << QStringLiteral("jiff") << false << true;
    }

    // A title starts at its panel's edge, right to left at the right one; the strokes of its letters
    // (and their shadow) that reach past the start or end of the text's advance are not cut off. A
    // slanted j reaches a few pixels before it, as some upright Arabic letters reach past its end.
    void titleInkStaysInsideItsPanel()
    {
        QFETCH(QString, title);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, slanted);
        // Direction and font are set on the window before the tool is made; its child widgets
        // inherit both.
        m_window->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(slanted ? 16 : 12);
        font.setItalic(slanted);
        m_window->setFont(font);
        m_window->resize(400, 300);
        // Made directly, as makeTool() would use the title as the id name too.
        auto* tool = new TaToolBase(m_window.get(), QStringLiteral("tool"), title, QStringLiteral("Titled"), false);
        auto* page = new QWidget;
        tool->setGuiWidget(page);
        tool->slotActivate(true);
        QWidget* panel = m_window->panelHolding(page);
        QVERIFY(panel);
        // Direct children only, so that a label inside the page could not be taken for the title.
        auto* label = panel->findChild<QShadowLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(label);
        QCOMPARE(label->text(), title);
        // Sizes settle only once events are processed, so this polls before the geometry is read.
        QTRY_VERIFY_WITH_TIMEOUT(label->isVisible() && label->width() > 0, kWaitMs);
        QVERIFY(panel->rect().contains(label->geometry()));
        // QRect::right() is x + width - 1, hence the extra 1: a label 150 wide at x 50 in a panel
        // 200 wide has right() 199, and 200 - 199 - 1 is 0.
        QCOMPARE(rightToLeft ? panel->width() - label->geometry().right() - 1 : label->x(), 0);

        // The title's ink is as wide as that of the same title given room on both sides.
        QCOMPARE(TitleInk::of(*label).width(), TitleInk::withRoom(*label).width());
    }

    void lookupByIdName()
    {
        TaToolBase* still = makeTool(QStringLiteral("Still"), true);
        // A QPointer turns null when the tool is deleted below, so no stale pointer is left.
        QPointer<TaToolBase> counter = makeTool(QStringLiteral("Counter"), false);
        QCOMPARE(TaToolBase::getTool(QStringLiteral("Counter")), counter.data());
        QCOMPARE(TaToolBase::getToolsList(), QList<TaToolBase*>({still, counter.data()}));
        QVERIFY(!TaToolBase::getTool(QStringLiteral("counter"))); // exact names
        // A tool deleted while its window lives must leave the list as well, or getTool() would
        // return a dangling pointer.
        delete counter;
        QVERIFY(!TaToolBase::getTool(QStringLiteral("Counter")));
        QCOMPARE(TaToolBase::getToolsList(), QList<TaToolBase*>({still}));
    }
};

QTEST_MAIN(TestTaToolBase)
#include "tst_TaToolBase.moc"
