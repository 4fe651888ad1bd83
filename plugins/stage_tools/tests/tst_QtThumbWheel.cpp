// The thumb wheel: its position mapping, wrapping, drags, keys, mouse-wheel turns and drawing.
#include "QtThumbWheel.h"
#include "QtThumbWheelMath.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Lets a table row become an axis in one call. lo and hi are pixel positions and min and max are
// values, but all four are plain ints, so a swapped pair compiles and shows up only as wrong
// results.
QtThumbWheelMath::Axis axis(int lo, int hi, int min, int max, double ratio, bool limited)
{
    QtThumbWheelMath::Axis result;
    result.lo = lo;
    result.hi = hi;
    result.min = min;
    result.max = max;
    result.ratio = ratio;
    result.limitedDrag = limited;
    return result;
}

// sendEvent delivers the turn before it returns, so the caller can compare the value on its next
// line. The turn is in the y of the angle delta, where Qt counts 120 for a usual notch; the pixel
// delta stays null.
void sendWheel(QWidget* widget, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// x is the position along a horizontal wheel; y stays at half the height, so only x decides what a
// drag does.
void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, int x)
{
    const QPointF at(x, widget->height() / 2.0);
    // Qt's buttons() holds the state after the event, so a released button is no longer in it,
    // while a press and a drag move still carry it.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at.toPoint()), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Qt Test runs a slot named with _data first and then its partner once per row, so the column
// names and types must match the QFETCH lines there. The first four pairs call the arithmetic in
// QtThumbWheelMath without a widget; the slots after them set up a QtThumbWheel that is never
// shown and send it events, set its properties or grab its picture. The class has no members, and
// each slot makes its own wheel, so no test depends on another.
class TestQtThumbWheel : public QObject
{
    Q_OBJECT

private slots:
    // Inside the contents a drag from edge to edge is half a turn: range / (2 x ratio) units,
    // fastest near the edges.
    void positionsMapOntoTheVisibleHalfTurn_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("value");
        // lo 0, hi 100 in every row.
        QTest::newRow("left edge") << 0 << 360 << 1.0 << true << 0 << 0;
        // The expected values follow the angle on a cylinder seen from the side: acos(1 - 2 x 50 /
        // 100) is 90 degrees, and with range 360 and ratio 1 a degree is one unit.
        QTest::newRow("middle is a quarter turn") << 0 << 360 << 1.0 << true << 50 << 90;
        QTest::newRow("right edge is half a turn") << 0 << 360 << 1.0 << true << 100 << 180;
        // acos(1 - 2 x 10 / 100) = acos(0.8) is 36.87 degrees, cut to 36; a mapping in proportion
        // to the pixels would give 18.
        QTest::newRow("near the edge moves faster") << 0 << 360 << 1.0 << true << 10 << 36;
        QTest::newRow("ratio 2 halves the value") << 0 << 360 << 2.0 << true << 100 << 90;
        QTest::newRow("minimum offsets") << 100 << 460 << 1.0 << true << 100 << 280;
        QTest::newRow("limited: beyond the right edge") << 0 << 360 << 1.0 << true << 500 << 180;
        QTest::newRow("limited: beyond the left edge") << 0 << 360 << 1.0 << true << -500 << 0;
        // Unlimited: 2 x len x ratio / range = 200 / 360 pixels per unit.
        QTest::newRow("unlimited: 10 px beyond the right") << 0 << 360 << 1.0 << false << 110 << 198;
        QTest::newRow("unlimited: 10 px beyond the left") << 0 << 360 << 1.0 << false << -10 << -18;
        // The right edge stands for 100 + 180 = 280, and 10 px further add 10 x 360 / 200 = 18.
        QTest::newRow("unlimited right with a minimum") << 100 << 460 << 1.0 << false << 110 << 298;
        QTest::newRow("unlimited left with a minimum") << 100 << 460 << 1.0 << false << -10 << 82;
        // Here 200 / 100 = 2 pixels make a unit, so -3 px are -1.5 units, which become -1 and not
        // -2.
        QTest::newRow("halves round upward") << 0 << 100 << 1.0 << false << -3 << -1;
        // Nearly 2000000000 px at 1.8 units each come to about 3.6 thousand million, more than an
        // int holds; the answer stops at the largest int instead of overflowing.
        QTest::newRow("far beyond stays a number") << 0 << 360 << 1.0 << false << 2000000000 << 2147483647;
    }
    void positionsMapOntoTheVisibleHalfTurn()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(double, ratio);
        QFETCH(bool, limited);
        QFETCH(int, p);
        QFETCH(int, value);
        QCOMPARE(QtThumbWheelMath::valueAt(axis(0, 100, min, max, ratio, limited), p), value);
    }

    // Beyond the right edge the value continues from the edge's own value, also when the range
    // does not start at 0: no jump between the last pixel inside and the first outside.
    void unlimitedDragIsContinuousAtTheEdges_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<double>("ratio");
        QTest::newRow("0 to 360") << 0 << 360 << 1.0;
        QTest::newRow("1000 to 1360") << 1000 << 1360 << 1.0;
        QTest::newRow("-500 to 700, ratio 3") << -500 << 700 << 3.0;
        QTest::newRow("-2000 to -1000, ratio 0.5") << -2000 << -1000 << 0.5;
    }
    void unlimitedDragIsContinuousAtTheEdges()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(double, ratio);
        const QtThumbWheelMath::Axis wheel = axis(20, 220, min, max, ratio, false);
        // The slope beyond the edges, for the wheel's length of 220 - 20 = 200 px: 0.9, 1 and 5
        // units per pixel in the three rows. Rounded up and with one unit more for the rounding of
        // both values, a step may be at most 2, 2 and 6.
        const double unitsPerPixel = (max - min) / (2.0 * 200 * ratio);
        const int lastInside = QtThumbWheelMath::valueAt(wheel, 220);
        const int firstOutside = QtThumbWheelMath::valueAt(wheel, 221);
        QVERIFY2(std::abs(firstOutside - lastInside) <= std::ceil(unitsPerPixel) + 1,
                 qPrintable(QStringLiteral("%1 then %2").arg(lastInside).arg(firstOutside)));
        // The same bound at the left edge, between the first pixel inside (20) and the last
        // outside (19).
        QVERIFY(std::abs(QtThumbWheelMath::valueAt(wheel, 19) - QtThumbWheelMath::valueAt(wheel, 20))
                <= std::ceil(unitsPerPixel) + 1);
    }

    // A wheel without extent, range or a positive ratio has nothing to map: no division, no loop.
    void degenerateWheelsAnswerTheMinimum_data()
    {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<double>("ratio");
        QTest::newRow("no extent") << 5 << 5 << 10 << 20 << 1.0;
        QTest::newRow("no range") << 0 << 100 << 10 << 10 << 1.0;
        QTest::newRow("ratio 0") << 0 << 100 << 10 << 20 << 0.0;
        QTest::newRow("negative ratio") << 0 << 100 << 10 << 20 << -1.0;
        // Every ordering comparison with NaN is false, so a check for ratio <= 0 would let it
        // through; this row needs a check that the ratio is greater than 0.
        QTest::newRow("ratio not a number") << 0 << 100 << 10 << 20 << std::nan("");
    }
    void degenerateWheelsAnswerTheMinimum()
    {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(double, ratio);
        // Both modes are tried because they part ways outside the edges: -1000 and 1000 lie beyond
        // lo and hi in every row, and lo and hi are the edges themselves.
        for (bool limited : {true, false}) {
            for (int p : {-1000, lo, hi, 1000})
                QCOMPARE(QtThumbWheelMath::valueAt(axis(lo, hi, min, max, ratio, limited), p), min);
        }
    }

    void candidatesWrapOrClamp_data()
    {
        QTest::addColumn<long long>("candidate");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<int>("value");
        // The period is max - min = 359 and not 360, so -1 becomes -1 + 359 = 358. The two ends of
        // the range are the same place on the wheel.
        QTest::newRow("wrap one below") << -1LL << 0 << 359 << true << 358;
        QTest::newRow("wrap one above") << 360LL << 0 << 359 << true << 1;
        QTest::newRow("wrap exactly one range below") << -359LL << 0 << 359 << true << 0;
        // This candidate does not fit an int, hence the long long column, and it lies many turns
        // away, so adding or subtracting the range once would not bring it back.
        QTest::newRow("wrap far above") << 10000000000LL << 0 << 359 << true << int(10000000000LL % 359);
        // The remainder is taken of the distance from the minimum: 99 - 100 = -1 wraps to 99, and
        // 100 + 99 = 199.
        QTest::newRow("wrap with a minimum") << 99LL << 100 << 200 << true << 199;
        QTest::newRow("inside stays") << 42LL << 0 << 359 << true << 42;
        QTest::newRow("clamp above") << 1000LL << 0 << 100 << false << 100;
        QTest::newRow("clamp below") << -5LL << 0 << 100 << false << 0;
        // With max equal to min the period is 0, and a remainder by it is undefined in C++;
        // wrapping has to answer the minimum before it divides.
        QTest::newRow("range 0 wraps to min") << 12345LL << 7 << 7 << true << 7;
        QTest::newRow("range 0 clamps to min") << -12345LL << 7 << 7 << false << 7;
    }
    void candidatesWrapOrClamp()
    {
        QFETCH(long long, candidate);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, wraps);
        QFETCH(int, value);
        QCOMPARE(QtThumbWheelMath::wrapped(candidate, min, max, wraps), value);
    }

    // The widget works by differences: a press anywhere does not change the value, a drag adds
    // what the mapped position changed.
    void dragsChangeTheValueByDifferences_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("value");
        // The wheel is 201 px wide: lo 0, hi 200.
        QTest::newRow("one value below 0 wraps to 358") << 0 << 359 << true << true << 0 << 100 << 98 << 358;
        // Pixel 100 maps to 89.75, cut to 89, and pixel 102 to 90.9, cut to 90. The difference of
        // 1 takes 359 to 360, which wraps to 360 - 359 = 1.
        QTest::newRow("one above 359 wraps to 1") << 0 << 359 << true << true << 359 << 100 << 102 << 1;
        // Pixel 100 maps to 25 and pixel 5000 to 50 + 4800 x 100 / 400 = 1250, so the sum 40 +
        // 1225 is far above the range and is clamped.
        QTest::newRow("far right stops at 100") << 0 << 100 << false << false << 40 << 100 << 5000 << 100;
        // Pixel 900 counts as the edge at 200, which maps to 500; less the 250 of the middle that
        // leaves 250.
        QTest::newRow("limited: beyond the edge adds nothing more") << 0 << 1000 << false << true << 0 << 100 << 900
                                                                    << 250;
        // Pixel 300 maps to 500 + 100 x 1000 / 400 = 750; less the 250 of the middle that is 500.
        QTest::newRow("unlimited keeps going") << 0 << 1000 << false << false << 0 << 100 << 300 << 500;
    }
    void dragsChangeTheValueByDifferences()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, wraps);
        QFETCH(bool, limited);
        QFETCH(int, start);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, value);
        QtThumbWheel wheel;
        wheel.resize(201, 20);
        wheel.setRange(min, max);
        wheel.setValue(start);
        wheel.setWrapsAround(wraps);
        wheel.setLimitedDrag(limited);
        sendMouse(&wheel, QEvent::MouseButtonPress, Qt::LeftButton, from);
        QCOMPARE(wheel.value(), start);
        sendMouse(&wheel, QEvent::MouseMove, Qt::LeftButton, to);
        QCOMPARE(wheel.value(), value);
        // The release is at the place of the last move, so its difference is 0; a release that
        // counted from the press again would add the drag twice.
        sendMouse(&wheel, QEvent::MouseButtonRelease, Qt::LeftButton, to);
        QCOMPARE(wheel.value(), value);
    }

    void withoutTrackingTheDragLandsAtTheRelease()
    {
        QtThumbWheel wheel;
        wheel.resize(201, 20);
        wheel.setRange(0, 360);
        wheel.setTracking(false);
        sendMouse(&wheel, QEvent::MouseButtonPress, Qt::LeftButton, 100);
        sendMouse(&wheel, QEvent::MouseMove, Qt::LeftButton, 200);
        // With tracking off the value must hold still during the move. The release then applies
        // the whole difference, 180 at the right edge less 90 in the middle.
        QCOMPARE(wheel.value(), 0);
        sendMouse(&wheel, QEvent::MouseButtonRelease, Qt::LeftButton, 200);
        QCOMPARE(wheel.value(), 90);
    }

    // A right press starts no drag, so a move does nothing; its release still applies the change
    // from the last drag position.
    void onlyTheLeftButtonDrags()
    {
        QtThumbWheel wheel;
        wheel.resize(201, 20);
        wheel.setRange(0, 360);
        // This click changes nothing but leaves 100 as the last drag position, from which the
        // right release below is measured.
        sendMouse(&wheel, QEvent::MouseButtonPress, Qt::LeftButton, 100);
        sendMouse(&wheel, QEvent::MouseButtonRelease, Qt::LeftButton, 100);
        QCOMPARE(wheel.value(), 0);
        sendMouse(&wheel, QEvent::MouseButtonPress, Qt::RightButton, 150);
        sendMouse(&wheel, QEvent::MouseMove, Qt::RightButton, 200);
        QCOMPARE(wheel.value(), 0);
        sendMouse(&wheel, QEvent::MouseButtonRelease, Qt::RightButton, 200);
        // 180 at pixel 200 less 90 at pixel 100. Had the right press at 150 been remembered, which
        // maps to 120, the result would be 60.
        QCOMPARE(wheel.value(), 90);
    }

    // The rows fit a change of step x delta / 600, cut towards 0: a notch with the page step gives
    // 10 x 120 / 600 = 2. With Control the single step gives 120 / 600 = 0.2, which is lost, and
    // it takes a delta of 600 to reach 1.
    void wheelTurnsByPageOrSingleSteps_data()
    {
        QTest::addColumn<bool>("revert");
        QTest::addColumn<bool>("control");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("value");
        // Value 50, page step 10, single step 1.
        QTest::newRow("one notch up lowers by 2") << false << false << 120 << 48;
        QTest::newRow("reverted raises by 2") << true << false << 120 << 52;
        QTest::newRow("one notch down raises by 2") << false << false << -120 << 52;
        QTest::newRow("control: one notch truncates to 0") << false << true << 120 << 50;
        QTest::newRow("control: five notches lower by 1") << false << true << 600 << 49;
        // 10 x 12000 / 600 = 200 would lead to -150. Clamping gives 0, where wrapping over 359
        // would give 209.
        QTest::newRow("clamped, never wrapped") << false << false << 12000 << 0;
    }
    void wheelTurnsByPageOrSingleSteps()
    {
        QFETCH(bool, revert);
        QFETCH(bool, control);
        QFETCH(int, delta);
        QFETCH(int, value);
        QtThumbWheel wheel;
        wheel.resize(130, 20);
        wheel.setRange(0, 359);
        // Wrapping is on in every row, so the clamped row shows that mouse-wheel turns stop at the
        // ends even on a wheel whose drags go round.
        wheel.setWrapsAround(true);
        wheel.setPageStep(10);
        wheel.setSingleStep(1);
        wheel.setValue(50);
        wheel.setMouseWheelRevert(revert);
        sendWheel(&wheel, delta, control ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(wheel.value(), value);
    }

    // An arrow across the wheel's direction leaves the value alone but is still accepted, so it
    // does not travel on to a parent widget. Up and PageUp lower the value, as Left does.
    void keysStepTheValue_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        // Range 0 to 100, value 50, single step 1, page step 10.
        QTest::newRow("Home") << Qt::Horizontal << int(Qt::Key_Home) << 0 << true;
        QTest::newRow("End") << Qt::Horizontal << int(Qt::Key_End) << 100 << true;
        QTest::newRow("Left on horizontal") << Qt::Horizontal << int(Qt::Key_Left) << 49 << true;
        QTest::newRow("Right on horizontal") << Qt::Horizontal << int(Qt::Key_Right) << 51 << true;
        QTest::newRow("Up on horizontal does nothing") << Qt::Horizontal << int(Qt::Key_Up) << 50 << true;
        QTest::newRow("Down on horizontal does nothing") << Qt::Horizontal << int(Qt::Key_Down) << 50 << true;
        QTest::newRow("Up on vertical") << Qt::Vertical << int(Qt::Key_Up) << 49 << true;
        QTest::newRow("Down on vertical") << Qt::Vertical << int(Qt::Key_Down) << 51 << true;
        QTest::newRow("Left on vertical does nothing") << Qt::Vertical << int(Qt::Key_Left) << 50 << true;
        QTest::newRow("PageUp") << Qt::Horizontal << int(Qt::Key_PageUp) << 40 << true;
        QTest::newRow("PageDown") << Qt::Vertical << int(Qt::Key_PageDown) << 60 << true;
        // A QEvent starts out accepted, so false here means that the wheel itself ignored the key.
        QTest::newRow("a letter goes to the parent") << Qt::Horizontal << int(Qt::Key_A) << 50 << false;
    }
    void keysStepTheValue()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(int, key);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        QtThumbWheel wheel;
        wheel.setOrientation(orientation);
        wheel.setRange(0, 100);
        wheel.setPageStep(10);
        // The single step is not set here; the arrow rows rely on its default of 1.
        wheel.setValue(50);
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&wheel, &event);
        QCOMPARE(wheel.value(), value);
        QCOMPARE(event.isAccepted(), accepted);
    }

    void propertiesAndDefaults()
    {
        QtThumbWheel wheel;
        QCOMPARE(wheel.orientation(), Qt::Horizontal);
        QCOMPARE(wheel.sizeHint(), QSize(130, 20));
        QCOMPARE(wheel.focusPolicy(), Qt::WheelFocus);
        // With this attribute Qt does not fill the background before painting, so the wheel's own
        // drawing has to cover every pixel.
        QVERIFY(wheel.testAttribute(Qt::WA_OpaquePaintEvent));
        // Reading by name goes through Qt's property system, so the declared names are tested
        // along with the defaults; a renamed property would no longer give 1.0, 17 or true here.
        QCOMPARE(wheel.property("transmissionRatio").toDouble(), 1.0);
        QCOMPARE(wheel.property("wrapsAround").toBool(), false);
        QCOMPARE(wheel.property("cogCount").toInt(), 17);
        QCOMPARE(wheel.property("limitedDrag").toBool(), true);
        QCOMPARE(wheel.property("mouseWheelRevert").toBool(), false);
        wheel.setOrientation(Qt::Vertical);
        QCOMPARE(wheel.sizeHint(), QSize(20, 130));

        // setProperty answers true only for a property declared in the class; for an unknown name
        // it adds a dynamic one and answers false.
        QVERIFY(wheel.setProperty("cogCount", 24));
        QCOMPARE(wheel.cogCount(), 24);
        // A count below 1 is refused and the last good one kept, not replaced by a minimum or the
        // default.
        wheel.setCogCount(0);
        QCOMPARE(wheel.cogCount(), 24);
        wheel.setCogCount(-3);
        QCOMPARE(wheel.cogCount(), 24);
    }

    // The drawing is a shaded cylinder whose ridges move with the value; a turn changes the
    // picture, and degenerate sizes and ranges draw without failing.
    void theDrawingTurnsWithTheValue()
    {
        QtThumbWheel wheel;
        wheel.resize(130, 20);
        wheel.setRange(0, 3600);
        // grab() renders the wheel into a pixmap without showing it. This picture at value 0 is
        // the reference for both the shading and the turn.
        const QImage atZero = wheel.grab().toImage();
        QVERIFY(!atZero.isNull());
        // The middle of the cylinder is lighter than its ends.
        const auto meanGrey = [&atZero](int from, int to) {
            int sum = 0;
            for (int x = from; x < to; ++x)
                sum += qGray(atZero.pixel(x, 10));
            // The mean over several columns of the middle row evens out single ridges, which could
            // be darker or lighter than the shading around them.
            return sum / (to - from);
        };
        QVERIFY(meanGrey(55, 75) > meanGrey(2, 8) + 20);
        // At ratio 1 the range is a full turn, so 50 of 3600 is 5 degrees. That is well short of
        // the 360 / 17 = 21.2 degrees between 17 evenly spaced ridges, so the picture cannot fall
        // back onto itself.
        wheel.setValue(50);
        QVERIFY(wheel.grab().toImage() != atZero);

        // A range of 0 leaves nothing to divide by when the value becomes an angle. From here on
        // the test asks only that painting finishes and gives a picture.
        wheel.setRange(5, 5);
        QVERIFY(!wheel.grab().isNull());
        // At 3 x 3 pixels hardly any room is left for the cylinder inside the widget's edges.
        wheel.resize(3, 3);
        QVERIFY(!wheel.grab().isNull());
        // The vertical wheel gets a usual size and range again, so that its drawing is tried apart
        // from the degenerate cases.
        wheel.setOrientation(Qt::Vertical);
        wheel.resize(20, 130);
        wheel.setRange(0, 100);
        QVERIFY(!wheel.grab().isNull());
    }
};

// Makes a main() with the QApplication that widgets and sendEvent need, and runs the slots. The
// moc file is included after it because the Q_OBJECT class is defined in this source file and its
// generated code has to see that definition.
QTEST_MAIN(TestQtThumbWheel)
#include "tst_QtThumbWheel.moc"
