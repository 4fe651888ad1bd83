#include "TaGuiTitleBarStrip.h"

#include "ZuSignalCenter.h"

#include <QtTest>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// A main window whose close can be refused, as the real one does after its questions.
class ContentWindow : public QMainWindow
{
public:
    bool refuse = false;
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        if (refuse) {
            event->ignore();
            return;
        }
        event->accept();
        emit ZuSignalCenter::getInstance()->signalAppAboutToClose();
    }
};

} // namespace

class TestGuiTitleBarStrip : public QObject
{
    Q_OBJECT

private slots:
    void edges_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("edge");
        QTest::newRow("top left") << QPoint(3, 3) << int(TaGuiTitleBarStrip::TopLeft);
        QTest::newRow("bottom right") << QPoint(398, 298) << int(TaGuiTitleBarStrip::BottomRight);
        QTest::newRow("top right at the zone's edge") << QPoint(395, 3) << int(TaGuiTitleBarStrip::TopRight);
        QTest::newRow("left") << QPoint(0, 150) << int(TaGuiTitleBarStrip::Left);
        QTest::newRow("bottom") << QPoint(200, 299) << int(TaGuiTitleBarStrip::Bottom);
        QTest::newRow("inside") << QPoint(200, 150) << int(TaGuiTitleBarStrip::NoEdge);
    }

    void edges()
    {
        QFETCH(QPoint, pos);
        TaGuiTitleBarStrip strip(QRect(100, 100, 400, 300), false);
        QTEST(strip.edgeAt(pos), "edge");
        TaGuiTitleBarStrip maximized(QRect(100, 100, 400, 300), true);
        QCOMPARE(maximized.edgeAt(pos), int(TaGuiTitleBarStrip::NoEdge));
    }

    // The windows the main window opens decide by its top-level window whether they draw a title
    // bar of their own, so the strip around the main window has to be frameless in fact.
    void stripAndMainWindowAreFrameless()
    {
        auto* content = new QMainWindow;
        QVERIFY(content->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        TaGuiTitleBarStrip::makeFrameless(content);
        QVERIFY(content->windowFlags().testFlag(Qt::FramelessWindowHint));
        TaGuiTitleBarStrip strip(QRect(100, 100, 400, 300), false);
        TaGuiTitleBarStrip::makeFrameless(&strip);
        strip.setContentWindow(content);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QCOMPARE(content->window(), &strip);
        QVERIFY(strip.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(strip.windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(strip.isWindow());
        QVERIFY(content->windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    void presentationModeMaximizesAndRestores()
    {
        TaGuiTitleBarStrip strip(QRect(100, 100, 400, 300), false);
        strip.show();
        strip.setTitleBarMode(3);
        QVERIFY(strip.isWindowMaximized());
        strip.setTitleBarMode(6);
        QVERIFY(!strip.isWindowMaximized());
        QCOMPARE(strip.pos(), QPoint(100, 100));
        QCOMPARE(strip.size(), QSize(400, 300));
        // A strip that was maximized already stays so after mode 6.
        strip.maximizeButtonClicked();
        strip.setTitleBarMode(3);
        strip.setTitleBarMode(6);
        QVERIFY(strip.isWindowMaximized());
    }

    void everyMenuHasRoomInTheStrip_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("barWidth");
        QTest::newRow("left to right") << Qt::LeftToRight << 60;
        QTest::newRow("right to left") << Qt::RightToLeft << 60;
        // The main window had laid its menu bar out across its whole width before the strip took it.
        QTest::newRow("left to right, from a wide window") << Qt::LeftToRight << 1600;
        QTest::newRow("right to left, from a wide window") << Qt::RightToLeft << 1600;
    }

    // The strip sizes the menu bar to its menus, whatever size the bar had before; right to left
    // the menus are laid out from the bar's right edge, and none may end up behind the bar's
    // overflow button.
    void everyMenuHasRoomInTheStrip()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, barWidth);
        QApplication::setLayoutDirection(direction);
        TaGuiTitleBarStrip strip(QRect(100, 100, 1200, 600), false);
        auto* content = new ContentWindow;
        auto* bar = new QMenuBar;
        content->setMenuBar(bar);
        for (const char* title : {"File", "View", "Service", "User Profile: Last Session"})
            bar->addMenu(QString::fromLatin1(title));
        bar->resize(barWidth, 20);
        strip.setContentWindow(content);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QCOMPARE(bar->actions().size(), 4);
        QRect menus;
        for (QAction* menu : bar->actions()) {
            const QRect place = bar->actionGeometry(menu);
            QVERIFY2(bar->rect().contains(place), qPrintable(menu->text()));
            menus |= place;
        }
        // The bar hugs its menus (leaving the middle to the title) and the strip keeps its width.
        QVERIFY2(bar->width() - menus.width() <= 30, qPrintable(QString::number(bar->width())));
        QCOMPARE(strip.width(), 1200);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void closingGoesThroughTheMainWindow()
    {
        TaGuiTitleBarStrip strip(QRect(100, 100, 400, 300), false);
        auto* content = new ContentWindow;
        content->setMenuBar(new QMenuBar);
        content->menuBar()->addMenu("File");
        strip.setContentWindow(content);
        strip.show();

        content->refuse = true;
        QVERIFY(!strip.close());
        QVERIFY(strip.isVisible());
        content->refuse = false;
        QVERIFY(strip.close());
        QVERIFY(!strip.isVisible());
        QCOMPARE(content->closeRequests, 2);
    }
};

QTEST_MAIN(TestGuiTitleBarStrip)
#include "tst_GuiTitleBarStrip.moc"
