/*
 * Drives the display node's manipulator with hand-built wheel, key and mouse events and with
 * window resizes, then checks the scale, zoom mode, zoom text and signals that follow. Each test
 * starts from a fresh fixture whose picture has just been fitted at 0.5, so no zoom carries over.
 * The events go straight to the manipulator's handlers, so their positions must be filled in here.
 * Two tables hold the zoom and gesture cases, and a third checks the swipe rule alone with a fixed
 * threshold.
 */
#include "VistrelFixture.h"

#include "ZuGsEditorWindow.h"
#include "TaZoomArithmetic.h"
#include "ZurGsManipMain.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QScreen>

namespace {

// As long as a busy computer may take to run a zoom: a passing test never waits it out.
constexpr int kWaitMs = 60000;

// What a row of the zoom table does; it also decides how the row's QVariant argument is read: as a
// wheel delta, a key code or a window size.
enum Action { Wheel, Key, Resize };

} // namespace

// Lets addColumn and QFETCH carry the enum in the zoom table. The macro specialises a template of
// the global namespace, so it stands outside the anonymous one.
Q_DECLARE_METATYPE(Action)

// The display node's manipulator: zoom by wheel, keys and window size, and clicks and swipes, on
// a 1280 x 960 picture in the 640 x 480 window (fit: 0.5).
class TestZurGsManipMain : public QObject
{
    Q_OBJECT

private:
    // Replaced by init() and emptied by cleanup(), so pointers taken from it must not outlive one
    // test or data row.
    std::unique_ptr<VistrelFixture> m_fixture;

    ZurGsManipMain* manipulator() const { return m_fixture->node->manipulator(); }

    // A left-button press at one scene point and a release at another.
    void pressAndRelease(const QPointF& from, const QPointF& to)
    {
        // No scene delivers these events, so both positions are set: the scene position and the
        // same point in the editor's own coordinates. A failed QVERIFY leaves only this helper;
        // the calling test is marked as failed but runs on.
        ZuGsEditor* editor = VistrelFixture::editor();
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setScenePos(from);
        press.setPos(editor->mapFromScene(from));
        manipulator()->mousePressEvent(&press);
        QVERIFY(press.isAccepted());
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::LeftButton);
        release.setScenePos(to);
        release.setPos(editor->mapFromScene(to));
        manipulator()->mouseReleaseEvent(&release);
        QVERIFY(release.isAccepted());
    }

private slots:
    // Qt Test runs this before every test function and again for every data row. The last check
    // secures the fit of 0.5 (640 / 1280 and 480 / 960) on which the tables build.
    void init()
    {
        m_fixture = std::make_unique<VistrelFixture>();
        QVERIFY(m_fixture->create());
        QVERIFY(m_fixture->node->setImageData(m_fixture->frame(QSize(1280, 960)), nullptr).isOk());
        QCOMPARE(VistrelFixture::editor()->scale(), 0.5);
    }

    void cleanup() { m_fixture.reset(); }

    void zoom_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("mode");
        // Expected scales come from the start: two wheel steps of 120 give 1.5 x 1.1 x 1.1 =
        // 1.815, and '+' gives 0.5 x 1.3 = 0.65. At 800 x 600 the fit is 800 / 1280 = 0.625, so a
        // zoom of 0.6 falls below it and is fitted, while 0.7 stays. At 320 x 480 the narrower
        // ratio counts: 320 / 1280 = 0.25, not 480 / 960 = 0.5.
        const int freeZoom = ZurGsManipMain::FreeZoom;
        const int fit = ZurGsManipMain::FitToWindow;
        QTest::newRow("a wheel turn of 60 changes nothing") << 1.5 << Wheel << QVariant(60) << 1.5 << freeZoom;
        QTest::newRow("a wheel turn of 240: x 1.21") << 1.5 << Wheel << QVariant(240) << 1.815 << freeZoom;
        QTest::newRow("a wheel turn back below the fit fits") << 0.55 << Wheel << QVariant(-120) << 0.5 << fit;
        QTest::newRow("'+' at 1.8 goes to 2.0, not 2.34") << 1.8 << Key << QVariant(int(Qt::Key_Plus)) << 2.0 << freeZoom;
        QTest::newRow("'+' from the fit") << 0.5 << Key << QVariant(int(Qt::Key_Plus)) << 0.65 << freeZoom;
        QTest::newRow("'-' below the fit fits") << 0.6 << Key << QVariant(int(Qt::Key_Minus)) << 0.5 << fit;
        QTest::newRow("'0' fits") << 1.5 << Key << QVariant(int(Qt::Key_0)) << 0.5 << fit;
        QTest::newRow("a resize that lets the picture fit fits it") << 0.6 << Resize << QVariant(QSize(800, 600))
                                                                   << 0.625 << fit;
        QTest::newRow("a resize that does not keeps the zoom") << 0.7 << Resize << QVariant(QSize(800, 600)) << 0.7
                                                              << freeZoom;
        QTest::newRow("in fit mode a resize fits again") << 0.5 << Resize << QVariant(QSize(320, 480)) << 0.25 << fit;
    }

    void zoom()
    {
        QFETCH(double, start);
        QFETCH(Action, action);
        QFETCH(QVariant, argument);
        QFETCH(double, scale);
        ZuGsEditor* editor = VistrelFixture::editor();
        // Rows that start at 0.5 leave the manipulator untouched, still in the fit mode init()
        // left it in, which the row about a resize in fit mode needs.
        if (!qFuzzyCompare(start, 0.5))
            manipulator()->zoomTo(start, QPointF(0, 0), false);
        QVERIFY(qAbs(editor->scale() - start) < 1e-9);
        switch (action) {
        case Wheel: {
            QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
            wheel.setDelta(argument.toInt());
            wheel.setPos(editor->boundingRect().center());
            manipulator()->wheelEvent(&wheel);
            QVERIFY(wheel.isAccepted());
            break;
        }
        case Key: {
            QKeyEvent key(QEvent::KeyPress, argument.toInt(), Qt::NoModifier);
            manipulator()->keyPressEvent(&key);
            QVERIFY(key.isAccepted());
            break;
        }
        case Resize:
            // The scale is checked without waiting, so the new fit must be in place when resize()
            // returns.
            m_fixture->node->window()->resize(argument.toSize());
            break;
        }
        // The scale is compared with a tolerance, as it comes from multiplied factors.
        QVERIFY2(qAbs(editor->scale() - scale) < 1e-9, qPrintable(QString::number(editor->scale())));
        QTEST(manipulator()->zoomMode(), "mode");
        // The text cuts the percentage off instead of rounding it: a scale of 0.625 reads 62%.
        QCOMPARE(manipulator()->zoomText(), QStringLiteral("%1%").arg(int(editor->scale() * 100)));
    }

    void wheelKeepsThePointUnderThePointer()
    {
        ZuGsEditor* editor = VistrelFixture::editor();
        manipulator()->zoomTo(1.0, QPointF(0, 0), false);
        // A point in the editor's coordinates, away from its origin. Scaling by 1.1 alone would
        // move it by 70 and 50 in the parent's coordinates, so the test passes only if the editor
        // is shifted back as well.
        const QPointF anchor(700, 500);
        const QPointF before = editor->mapToScene(anchor);
        QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
        wheel.setDelta(120);
        wheel.setPos(anchor);
        manipulator()->wheelEvent(&wheel);
        QCOMPARE(editor->scale(), 1.1);
        QVERIFY(QLineF(editor->mapToScene(anchor), before).length() < 0.5);
    }

    void actualSizeIsAnimated()
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Slash, Qt::NoModifier);
        manipulator()->keyPressEvent(&key);
        QVERIFY(manipulator()->isAnimating());
        // The mode changes with the key press, while scale and text arrive later and are therefore
        // waited for.
        QCOMPARE(manipulator()->zoomMode(), int(ZurGsManipMain::ActualSize));
        QTRY_COMPARE_WITH_TIMEOUT(VistrelFixture::editor()->scale(), 1.0, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(manipulator()->zoomText(), QStringLiteral("100%"), kWaitMs);
        // With Control held, '+' is accepted but must not zoom. The zoom table shows that a plain
        // '+' acts at once, so an unchanged scale right after the key is proof enough.
        QKeyEvent control(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier);
        manipulator()->keyPressEvent(&control);
        QVERIFY(control.isAccepted());
        QCOMPARE(VistrelFixture::editor()->scale(), 1.0);
    }

    void aFitEndsAZoomUnderWay()
    {
        QKeyEvent actualSize(QEvent::KeyPress, Qt::Key_Slash, Qt::NoModifier);
        manipulator()->keyPressEvent(&actualSize);
        QVERIFY(manipulator()->isAnimating());
        QKeyEvent fit(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier);
        manipulator()->keyPressEvent(&fit);
        QVERIFY(!manipulator()->isAnimating());
        // Twice the length of an animation: one that had not really been stopped would have moved
        // the scale towards 1.0 by then.
        QTest::qWait(2 * TaZoomArithmetic::kAnimationMs);
        QCOMPARE(VistrelFixture::editor()->scale(), 0.5);
        QCOMPARE(manipulator()->zoomMode(), int(ZurGsManipMain::FitToWindow));
    }

    void clicksAndSwipes_data()
    {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("direction");
        // Distances count from the press at (300, 200). This row moves by 6 and 8, a distance of
        // exactly 10, so the limit itself is still a click. The diagonal moves by 80 and 60, and
        // 80 is less than twice 60. The last row moves by 22: too far for a click, too short for a
        // swipe.
        QTest::newRow("within 10 units: a click") << QPointF(306, 208) << 1 << 0;
        QTest::newRow("100 to the right: swipe 2") << QPointF(400, 200) << 0 << int(ZurGsManipMain::SwipeRight);
        QTest::newRow("100 to the left: swipe 1") << QPointF(200, 200) << 0 << int(ZurGsManipMain::SwipeLeft);
        QTest::newRow("80 up: swipe 3") << QPointF(300, 120) << 0 << int(ZurGsManipMain::SwipeUp);
        QTest::newRow("80 down: swipe 4") << QPointF(300, 280) << 0 << int(ZurGsManipMain::SwipeDown);
        QTest::newRow("diagonal: nothing") << QPointF(380, 260) << 0 << 0;
        QTest::newRow("beyond a click, within the threshold: nothing") << QPointF(322, 200) << 0 << 0;
    }

    void clicksAndSwipes()
    {
        QFETCH(QPointF, to);
        // A quarter inch of the screen: 24 or 25 pixels on the screens of the tests.
        QCOMPARE(manipulator()->swipeThreshold(), int(QGuiApplication::primaryScreen()->physicalDotsPerInchX()) / 4);
        int clicks = 0;
        int direction = 0;
        QPointF clickedAt;
        QPointF swipedFrom;
        // The slots write to locals by reference, so the signals have to arrive while this
        // function runs.
        connect(manipulator(), &ZurGsManipMain::signalMouseClick, this, [&](QPointF pos, bool&) {
            ++clicks;
            clickedAt = pos;
        });
        connect(manipulator(), &ZurGsManipMain::signalMouseSwipe, this, [&](QPointF pos, int swipe, bool&) {
            direction = swipe;
            swipedFrom = pos;
        });
        const QPointF from(300, 200);
        pressAndRelease(from, to);
        QTEST(clicks, "clicks");
        QTEST(direction, "direction");
        // A click reports the point of release, a swipe the point of the press, both in the
        // coordinates of the window frame rather than the scene.
        const QGraphicsRectItem* frame = VistrelFixture::editor()->getEditorWindowFrame();
        if (clicks)
            QCOMPARE(clickedAt, frame->mapFromScene(to));
        if (direction)
            QCOMPARE(swipedFrom, frame->mapFromScene(from));
    }

    void swipeDirections_data()
    {
        // With a threshold of 24 the longer axis must exceed 24 and be at least twice the other:
        // (-60, 25) passes as 60 >= 50, (60, 40) fails as 60 < 80, and 24 itself is not enough.
        // Scene y grows downwards, so a negative y is up.
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<int>("direction");
        QTest::newRow("right") << QPointF(100, 0) << 2;
        QTest::newRow("left, a little slanted") << QPointF(-60, 25) << 1;
        QTest::newRow("down") << QPointF(10, 30) << 4;
        QTest::newRow("up") << QPointF(0, -25) << 3;
        QTest::newRow("at the threshold") << QPointF(24, 0) << 0;
        QTest::newRow("not twice as far along one axis") << QPointF(60, 40) << 0;
    }

    void swipeDirections()
    {
        QFETCH(QPointF, delta);
        // Takes the threshold as an argument, so these rows do not depend on the screen.
        QTEST(ZurGsManipMain::swipeDirection(delta, 24), "direction");
    }
};

QTEST_MAIN(TestZurGsManipMain)
#include "tst_ZurGsManipMain.moc"
