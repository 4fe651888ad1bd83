/*
 * Drives a statistics window as a user would, by clicking tool buttons, closing and dragging, and
 * checks what it shows, stores and tells its data source. A click on a tool button puts that
 * block's page into the main frame and its options pane into the edit frame. A change in the pane
 * ends up as JSON under the block's settings key, where a later window finds it. Every test runs
 * with a settings fixture built by init() and dropped by cleanup(), and with its own fake data
 * source, created ahead of the window.
 */
#include "TaBaseDisplayWidget.h"
#include "TaStatisticSubTable.h"
#include "TaStatisticsChartWidgets.h"
#include "TaStatisticsOptionsWidget.h"
#include "TaStatisticsStatsTableNodeCfg.h"
#include "TaStatisticsStatsTableWidget.h"
#include "TaStatisticsToolIconButton.h"
#include "TaStatisticsWindow.h"
#include "TaTemplatesEditorWindowUi.h"
#include "TaWindowTitleBar.h"
#include "ZuAppSettings.h"
#include "support/ReportTestSupport.h"

#include <QFrame>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <memory>

// Lets Block travel in a QVariant, which addColumn<Block>() and QFETCH need. It stands outside the
// unnamed namespace because the macro specializes a Qt template at global scope.
Q_DECLARE_METATYPE(TaStatisticsWindow::Block)

namespace {

using Block = TaStatisticsWindow::Block;

// Gives a null array when the key was never written, since an invalid QVariant converts to one;
// that is how a test tells that nothing was stored. The group is closed before returning, or later
// keys would land inside it.
QByteArray storedBlockConfig(Block block)
{
    ZuAppSettings::beginGroup(QStringLiteral("Statistics"));
    const QByteArray stored = ZuAppSettings::value(TaStatisticsWindow::settingsKey(block)).toByteArray();
    ZuAppSettings::endGroup();
    return stored;
}

void storeBlockConfig(Block block, const QByteArray& text)
{
    ZuAppSettings::beginGroup(QStringLiteral("Statistics"));
    ZuAppSettings::setValue(TaStatisticsWindow::settingsKey(block), text);
    ZuAppSettings::endGroup();
}

// Null while the edit frame is empty, as before the first click, and also when the first item is
// no options widget. The frame must already have a layout.
TaStatisticsOptionsWidget* paneOf(const TaStatisticsWindow& window)
{
    QLayoutItem* item = window.editFrame()->layout()->itemAt(0);
    return item ? qobject_cast<TaStatisticsOptionsWidget*>(item->widget()) : nullptr;
}

// What the main frame shows: the block's first page.
QWidget* shownPage(const TaStatisticsWindow& window)
{
    QLayout* layout = window.form()->mainFrame->layout();
    return layout->count() == 1 ? layout->itemAt(0)->widget() : nullptr;
}

// The block's display widget as the QObject it also is, for a guarded pointer.
QObject* asObject(TaBaseDisplayWidget* widget)
{
    // The cast is resolved at run time, so it also works if the two types are related only through
    // the concrete widget class. It gives null for a null widget.
    return dynamic_cast<QObject*>(widget);
}

// The event is delivered synchronously, so its effect can be checked on the next line. Qt reports
// a move with no causing button; what is held during it goes in buttons, which for a release no
// longer contains the left one.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestStatisticsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. cleanup() has dropped the previous fixture by then;
    // otherwise reset() would get a new one built while the old still lived.
    void init()
    {
        m_settings.reset(new ReportSettingsFixture);
        QVERIFY(m_settings->isValid());
    }
    void cleanup() { m_settings.reset(); }

    void framelessExactlyWhenTheParentIs_data()
    {
        QTest::addColumn<bool>("parentFrameless");
        QTest::newRow("framed parent") << false;
        QTest::newRow("frameless parent") << true;
    }

    void framelessExactlyWhenTheParentIs()
    {
        QFETCH(bool, parentFrameless);
        QWidget mainWindow(nullptr, parentFrameless ? Qt::Window | Qt::FramelessWindowHint : Qt::Window);
        FakeDataSource source;
        TaStatisticsWindow window(&source, &mainWindow);
        QCOMPARE(window.isFrameless(), parentFrameless);
        QCOMPARE(window.windowFlags().testFlag(Qt::FramelessWindowHint), parentFrameless);
        // isVisible() is false for a child of a hidden window, so without this the framed row
        // would pass whatever the bars do.
        window.show();
        QCOMPARE(window.form()->topBar->isVisible(), parentFrameless);
        QCOMPARE(window.form()->bottomBar->isVisible(), parentFrameless);
        QCOMPARE(window.windowTitle(), QStringLiteral("Measurement statistics"));
        if (parentFrameless)
            QCOMPARE(window.form()->topBar->form().windowTitle->text(), QStringLiteral("Measurement statistics"));
    }

    void firstOpeningShowsTheFourButtonsAndNoBlock()
    {
        FakeDataSource source;
        TaStatisticsWindow window(&source, nullptr);
        window.show();
        QCOMPARE(window.width(), 1310);
        QCOMPARE(window.minimumWidth(), 1310);
        QCOMPARE(window.maximumWidth(), 1310);
        auto* toolsFrame = window.form()->sideFrame->findChild<QFrame*>(QStringLiteral("toolsFrame"));
        QVERIFY(toolsFrame);
        QCOMPARE(toolsFrame->layout()->alignment(), Qt::AlignTop);
        const QStringList texts{"Statistics Table", "Counters", "Min / Median / Max Box", "Trend"};
        QCOMPARE(toolsFrame->layout()->count(), texts.size());
        for (int block = 0; block < texts.size(); ++block) {
            auto* button = qobject_cast<TaStatisticsToolIconButton*>(toolsFrame->layout()->itemAt(block)->widget());
            QVERIFY(button);
            QCOMPARE(button, window.toolButton(Block(block)));
            QCOMPARE(button->textLabel()->text(), texts[block]);
            QVERIFY(button->isCheckable() && !button->isChecked());
            QCOMPARE(button->height(), 48);
        }
        QVERIFY(!window.currentDisplayWidget());
        QVERIFY(!shownPage(window));
        QCOMPARE(window.editFrame()->layout()->count(), 0);
        // Activated, the window shows no button as chosen, not even by its focus frame.
        QApplication::setActiveWindow(&window);
        // Focus shows only in an active window; before that every hasFocus() would be false and
        // the check below would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (int block = 0; block < texts.size(); ++block)
            QVERIFY2(!window.toolButton(Block(block))->hasFocus(), qPrintable(texts[block]));
        // The keyboard still reaches them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(window.toolButton(Block(0))->hasFocus());
    }

    // The application's style sheet gives push buttons a smaller minimum height; the side frame
    // must not squeeze the tool buttons down to it.
    void toolButtonsKeepTheirHeightUnderAStyleSheet()
    {
        qApp->setStyleSheet(QStringLiteral("QPushButton { min-height: 16px; padding: 4px 14px; }"));
        FakeDataSource source;
        TaStatisticsWindow window(&source, nullptr);
        // A short window leaves the side frame little room, so a layout willing to shrink the
        // buttons to the sheet's minimum would do it here.
        window.resize(window.width(), 200);
        window.show();
        window.toolButton(TaStatisticsWindow::StatsTableBlock)->click();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int height = window.toolButton(TaStatisticsWindow::TrendBlock)->height();
        // The sheet belongs to the whole application and QCOMPARE returns from the test on
        // failure, so the height is kept in a local and the sheet removed first.
        qApp->setStyleSheet(QString());
        QCOMPARE(height, TaStatisticsToolIconButton::kHeight);
    }

    // The light table is stored and, in a new window as after a restart, restored and drawn light.
    void lightStatisticsTableSurvivesARestart()
    {
        FakeDataSource source;
        {
            // The inner scope destroys this window before the settings are read, so the second
            // window below can know the theme just from what was stored.
            TaStatisticsWindow window(&source, nullptr);
            window.show();
            window.toolButton(TaStatisticsWindow::StatsTableBlock)->click();
            TaStatisticsOptionsWidget* pane = paneOf(window);
            QVERIFY(pane && pane->darkButton()->isChecked());
            pane->lightButton()->click();
        }
        const QByteArray stored = storedBlockConfig(TaStatisticsWindow::StatsTableBlock);
        QVERIFY(stored.contains("\n    \"theme\": \"Light\""));
        const QJsonObject json = QJsonDocument::fromJson(stored).object();
        QCOMPARE(json.value("theme").toString(), QStringLiteral("Light"));
        QCOMPARE(json.value("alignment").toInt(), 4);
        QCOMPARE(json.value("groupBy").toInt(), 1);
        QCOMPARE(json.value("widthPercent").toInt(), 75);
        // Compared as sets, so the order of the keys in the stored text does not matter. With only
        // the theme changed, all columns are still on.
        QCOMPARE(TaStatisticsBlockCfg::columnsFromText(json.value("columns").toString()),
                 QSet<QString>(TaStatisticsStatsTableNodeCfg::columnKeys().cbegin(),
                               TaStatisticsStatsTableNodeCfg::columnKeys().cend()));

        TaStatisticsWindow reopened(&source, nullptr);
        reopened.show();
        reopened.toolButton(TaStatisticsWindow::StatsTableBlock)->click();
        auto* cfg = static_cast<TaStatisticsBlockCfg*>(reopened.blockConfig(TaStatisticsWindow::StatsTableBlock));
        QCOMPARE(cfg->theme(), taCharts::TaChartThemes::Light);
        QVERIFY(paneOf(reopened)->lightButton()->isChecked());
        auto* page = dynamic_cast<TaStatisticSubTable*>(shownPage(reopened));
        QVERIFY(page);
        QVERIFY(page->view()->styleSheet().contains("gridline-color: #dddddd"));
        // The other blocks were never changed: nothing is stored for them.
        QVERIFY(storedBlockConfig(TaStatisticsWindow::TrendBlock).isNull());
    }

    void storedConfigThatIsNoObjectIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("theme");
        // The closing brace is missing, so parsing fails and the Light in it must not get through.
        // The array parses but is no object. The last row is an object with one key: its theme
        // applies and the other values keep their defaults.
        QTest::newRow("not JSON") << QByteArray("{\"theme\": \"Light\"") << int(taCharts::TaChartThemes::Dark);
        QTest::newRow("an array") << QByteArray("[\"Light\"]") << int(taCharts::TaChartThemes::Dark);
        QTest::newRow("empty") << QByteArray() << int(taCharts::TaChartThemes::Dark);
        QTest::newRow("keys missing") << QByteArray("{\"theme\": \"Light\"}") << int(taCharts::TaChartThemes::Light);
    }

    void storedConfigThatIsNoObjectIsIgnored()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, theme);
        storeBlockConfig(TaStatisticsWindow::TrendBlock, stored);
        FakeDataSource source;
        TaStatisticsWindow window(&source, nullptr);
        window.toolButton(TaStatisticsWindow::TrendBlock)->click();
        auto* cfg = static_cast<TaStatisticsBlockCfg*>(window.blockConfig(TaStatisticsWindow::TrendBlock));
        QVERIFY(cfg);
        QCOMPARE(int(cfg->theme()), theme);
        QCOMPARE(cfg->alignment(), int(Qt::AlignCenter));
        QCOMPARE(cfg->groupBy(), TaStatisticsBlockCfg::GroupByObject);
        QCOMPARE(cfg->widthPercent(), 75);
    }

    void switchingBlocksDeletesTheOldOne_data()
    {
        QTest::addColumn<Block>("from");
        QTest::addColumn<Block>("to");
        QTest::addColumn<QByteArray>("paneClass");
        QTest::newRow("table to trend") << TaStatisticsWindow::StatsTableBlock << TaStatisticsWindow::TrendBlock
                                        << QByteArray("TaStatisticsTrendOptionsWidget");
        QTest::newRow("trend to pie") << TaStatisticsWindow::TrendBlock << TaStatisticsWindow::CounterPieBlock
                                      << QByteArray("TaStatisticsCounterPieOptionsWidget");
        QTest::newRow("pie to box") << TaStatisticsWindow::CounterPieBlock << TaStatisticsWindow::MinMedMaxBoxBlock
                                    << QByteArray("TaStatisticsMinMedMaxBoxOptionsWidget");
        QTest::newRow("box to table") << TaStatisticsWindow::MinMedMaxBoxBlock << TaStatisticsWindow::StatsTableBlock
                                      << QByteArray("TaStatisticsStatsTableOptionsWidget");
        // The last two rows click the same button twice: the block is expected to be built anew,
        // not left alone.
        QTest::newRow("table again") << TaStatisticsWindow::StatsTableBlock << TaStatisticsWindow::StatsTableBlock
                                     << QByteArray("TaStatisticsStatsTableOptionsWidget");
        QTest::newRow("trend again") << TaStatisticsWindow::TrendBlock << TaStatisticsWindow::TrendBlock
                                     << QByteArray("TaStatisticsTrendOptionsWidget");
    }

    void switchingBlocksDeletesTheOldOne()
    {
        QFETCH(Block, from);
        QFETCH(Block, to);
        QFETCH(QByteArray, paneClass);
        FakeDataSource source;
        TaStatisticsWindow window(&source, nullptr);
        window.show();
        window.toolButton(from)->click();
        // A QPointer turns null when its object is destroyed, which a raw pointer cannot show. The
        // configuration is the exception: it has to survive, so its plain address is enough.
        QPointer<QObject> oldBlock = asObject(window.currentDisplayWidget());
        QPointer<QObject> oldSignals = window.currentDisplayWidget()->widgetSignals();
        QPointer<QWidget> oldPage = shownPage(window);
        QPointer<QWidget> oldPane = paneOf(window);
        TaBaseEditorNodeCfg* oldCfg = window.currentConfig();
        QVERIFY(oldBlock && oldPage && oldPane);

        window.toolButton(to)->click();
        // Checked straight after the click with no event loop in between, so deletion has to be
        // immediate; objects handed to deleteLater() would still be there.
        QVERIFY(!oldBlock && !oldSignals && !oldPage && !oldPane);
        QVERIFY(window.currentDisplayWidget());
        QCOMPARE(window.currentConfig(), window.blockConfig(to));
        QVERIFY(shownPage(window));
        QCOMPARE(window.form()->mainFrame->layout()->count(), 1);
        QCOMPARE(window.editFrame()->layout()->count(), 1);
        TaStatisticsOptionsWidget* pane = paneOf(window);
        QVERIFY(pane);
        QCOMPARE(pane->metaObject()->className(), paneClass.constData());
        // The window's pane never offers the width or the alignment.
        QVERIFY(!pane->widthSpinBox() && !pane->alignmentButton(0) && !pane->alignmentButton(1));
        QCOMPARE(window.currentButton(), window.toolButton(to));
        for (int block = 0; block < TaStatisticsWindow::BlockCount; ++block)
            QCOMPARE(window.toolButton(Block(block))->isChecked(), block == to);
        // The configuration of the block left is kept for its next showing.
        QCOMPARE(window.blockConfig(from), oldCfg);
        // Nothing of the block left is still deferred for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The line above forces out pending deferred deletions, which otherwise wait for the event
        // loop; the new block and its page must still be there afterwards.
        QVERIFY(window.currentDisplayWidget() && shownPage(window));
    }

    // A block's change is stored under its own key; another configuration stores nothing.
    void configChangesAreStoredUnderTheBlocksKey()
    {
        FakeDataSource source;
        TaStatisticsWindow window(&source, nullptr);
        window.toolButton(TaStatisticsWindow::MinMedMaxBoxBlock)->click();
        // click() works on a hidden button too, so the window is never shown here. The change
        // saves more than the changed key, which is why the untouched alignment appears as 132,
        // Qt::AlignCenter being 128 + 4.
        paneOf(window)->measurementButton()->click();
        const QJsonObject json = QJsonDocument::fromJson(storedBlockConfig(TaStatisticsWindow::MinMedMaxBoxBlock)).object();
        QCOMPARE(json.value("groupBy").toInt(), 0);
        QCOMPARE(json.value("alignment").toInt(), 132);

        // A configuration of a block class, but not one of this window's own objects. The slot has
        // to tell them apart, or a second key would turn up in the list below.
        TaStatisticsTrendNodeCfg foreign(nullptr);
        window.slotWidgetConfigChanged(&foreign);
        window.slotWidgetConfigChanged(nullptr);
        ZuAppSettings::beginGroup(QStringLiteral("Statistics"));
        QCOMPARE(ZuAppSettings::childKeys(), QStringList{"MinMedMaxBoxNodeCfg"});
        ZuAppSettings::endGroup();
    }

    void closingStoresTheGeometryAndTells()
    {
        FakeDataSource source;
        QRect closedAt;
        {
            TaStatisticsWindow window(&source, nullptr);
            QSignalSpy closed(&window, &TaStatisticsWindow::windowClosed);
            window.show();
            // Ten pixels above the minimum height, so the restored rectangle differs from that of
            // a window that merely opened at its minimum.
            window.setGeometry(40, 60, window.width(), window.minimumHeight() + 10);
            closedAt = window.geometry();
            QVERIFY(window.close());
            QCOMPARE(closed.count(), 1);
            QVERIFY(!window.isVisible());
        }
        ZuAppSettings::beginGroupAbsolute(QStringLiteral("StatisticsWindow"));
        QVERIFY(!ZuAppSettings::value(QStringLiteral("geometry")).toByteArray().isEmpty());
        ZuAppSettings::endGroup();
        TaStatisticsWindow reopened(&source, nullptr);
        // Compared without show(): the geometry has to be restored during construction.
        QCOMPARE(reopened.geometry(), closedAt);
        QCOMPARE(reopened.maximumWidth(), closedAt.width());
    }

    // Active exactly while shown, one activation per showing, also when the shown window is
    // destroyed (it hears no hide event of its own then).
    void dataSourceIsActiveWhileShown()
    {
        FakeDataSource source;
        auto window = std::make_unique<TaStatisticsWindow>(&source, nullptr);
        QVERIFY(source.activations.isEmpty());
        window->show();
        window->show();
        QCOMPARE(source.activations, (QVector<bool>{true}));
        window->close();
        QCOMPARE(source.activations, (QVector<bool>{true, false}));
        window->show();
        window->toolButton(TaStatisticsWindow::CounterPieBlock)->click();
        QCOMPARE(source.activeCount(), 1);
        // Held by unique_ptr so that the shown window can be destroyed here while the source still
        // lives and records the last false. Two showings give true, false, true, false, which
        // brings the active count back to 0.
        window.reset();
        QCOMPARE(source.activations, (QVector<bool>{true, false, true, false}));
        QCOMPARE(source.activeCount(), 0);
    }

    // The plug-in deletes the source last; one that goes first all the same is no longer called.
    void dataSourceGoneFirstIsNotCalled()
    {
        auto source = std::make_unique<FakeDataSource>();
        TaStatisticsWindow window(source.get(), nullptr);
        window.show();
        // Both calls that follow would normally report to the source, hide() with false and show()
        // with true; getting through them without touching the deleted object is the point of the
        // test.
        source.reset();
        window.hide();
        window.show();
        QVERIFY(window.isVisible());
    }

    void shownBelowTheScreenTop()
    {
        FakeDataSource source;
        TaStatisticsWindow window(&source, nullptr);
        window.move(70, -200);
        window.show();
        // frameGeometry() and x() both include the frame, so these are the outer edges: asked for
        // y = -200, the window is moved down to 30 while x stays 70.
        QCOMPARE(window.frameGeometry().top(), 30);
        QCOMPARE(window.x(), 70);
    }

    void bottomEdgeResizesOnlyAFramelessWindow_data()
    {
        QTest::addColumn<bool>("frameless");
        QTest::newRow("frameless") << true;
        QTest::newRow("framed") << false;
    }

    void bottomEdgeResizesOnlyAFramelessWindow()
    {
        QFETCH(bool, frameless);
        QWidget mainWindow(nullptr, frameless ? Qt::Window | Qt::FramelessWindowHint : Qt::Window);
        FakeDataSource source;
        TaStatisticsWindow window(&source, &mainWindow);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Fifty above the minimum leaves room for the 20-pixel drag, which ends at minimum + 30
        // and so is not clamped.
        window.resize(window.width(), window.minimumHeight() + 50);
        const int width = window.width();
        const int height = window.height();
        QCOMPARE(height, window.minimumHeight() + 50);
        const QPoint edge(400, window.height() - 1);
        sendMouse(&window, QEvent::MouseButtonPress, edge, Qt::LeftButton);
        sendMouse(&window, QEvent::MouseMove, edge - QPoint(0, 20), Qt::LeftButton);
        QCOMPARE(window.height(), frameless ? height - 20 : height);
        // Far beyond the limit, so the frameless window stops at its minimum height. The framed
        // one must ignore the whole drag and keep the height it had before the press.
        sendMouse(&window, QEvent::MouseMove, edge - QPoint(0, 5000), Qt::LeftButton);
        QCOMPARE(window.height(), frameless ? window.minimumHeight() : height);
        sendMouse(&window, QEvent::MouseButtonRelease, edge - QPoint(0, 5000), Qt::NoButton);
        QCOMPARE(window.width(), width);
    }

private:
    // Null between tests. Qt Test calls cleanup() after a failed test too, so one test's fixture
    // does not last into the next.
    std::unique_ptr<ReportSettingsFixture> m_settings;
};

QTEST_MAIN(TestStatisticsWindow)
#include "tst_StatisticsWindow.moc"
