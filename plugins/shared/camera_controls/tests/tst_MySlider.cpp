/*
 * Sends synthetic mouse and wheel events to a MySlider and checks the value it ends with.
 * makeSlider gives each mouse test a slider of known width, so a click position has a value that
 * can be worked out by hand, and handleRect finds the handle for the tests that must hit it.
 * Starting values are chosen so that the handle lies either well away from the click or exactly
 * under it.
 */
#include "MySlider.h"

#include <QtTest>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// A horizontal slider laid out at a known width, its handle at the start.
std::unique_ptr<MySlider> makeSlider(int min, int max, int value, bool doubleClick = true)
{
    auto slider = std::make_unique<MySlider>();
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(min, max);
    slider->setValue(value);
    slider->setDoubleClickHandling(doubleClick);
    // The width fixes the arithmetic: in the range 0..100 a click at x = 34 gives 34 * 100 / 136 =
    // 25.
    slider->setFixedSize(136, 20);
    slider->show();
    return slider;
}

// Fills the style option by hand, because QSlider's initStyleOption() is protected and cannot be
// called from here.
QRect handleRect(MySlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

} // namespace

class TestMySlider : public QObject
{
    Q_OBJECT

private slots:
    void clickBesideTheHandleJumps()
    {
        // At value 100 the handle is at the right end, so x = 34 is beside it.
        auto slider = makeSlider(0, 100, 100);
        QTest::mouseClick(slider.get(), Qt::LeftButton, Qt::NoModifier, QPoint(34, 10));
        QCOMPARE(slider->value(), 25);
        // A right click is no jump.
        QTest::mouseClick(slider.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, 10));
        // A jump to x = 100 would have given 74.
        QCOMPARE(slider->value(), 25);
    }

    void handleDragsAsUsual()
    {
        auto slider = makeSlider(0, 100, 0);
        const QPoint start = handleRect(slider.get()).center();
        QTest::mousePress(slider.get(), Qt::LeftButton, Qt::NoModifier, start);
        // A press on the handle takes hold of it without changing the value.
        QCOMPARE(slider->value(), 0);
        QMouseEvent move(QEvent::MouseMove, start + QPoint(60, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider.get(), &move);
        QVERIFY(slider->isSliderDown());
        // A loose bound, since the handle's travel depends on its width in the current style; 60
        // of 136 pixels is about 44 percent.
        QVERIFY(slider->value() > 30);
        QTest::mouseRelease(slider.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 0));
    }

    void doubleClickSetsTheMiddle_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("middle");
        QTest::newRow("0..100") << 0 << 100 << 50;
        QTest::newRow("69..115") << 69 << 115 << 92;
        // Integer division drops the fraction toward zero: (0 + -7) / 2 is -3, not -4.
        QTest::newRow("-7..0 toward zero") << -7 << 0 << -3;
    }
    void doubleClickSetsTheMiddle()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, middle);
        // Starts at the maximum, away from the middle. In the range 0..100 the first press at x =
        // 10 jumps to 7, so the 50 at the end can only come from the double-click.
        auto slider = makeSlider(min, max, max);
        // Beside the handle, as a person double-clicks: press, release, double-click, release.
        // The press the double-click delivers steps no page away from the middle.
        QTest::mouseDClick(slider.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(slider->value(), middle);
    }

    // On the handle the press that a double-click delivers is the slider's own: a drag may follow.
    void aDoubleClickOnTheHandleMayDrag()
    {
        // At 50 the handle is already in the middle, so the double-click leaves it under the
        // pointer and the press that follows lands on it.
        auto slider = makeSlider(0, 100, 50);
        const QPoint start = handleRect(slider.get()).center();
        // The button state describes the time after the event, which is why a release is sent with
        // NoButton.
        const auto send = [&slider](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(slider.get(), &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, start, Qt::LeftButton);
        QCOMPARE(slider->value(), 50);
        // The slider being down shows that the base class took the press, which a drag depends on.
        QVERIFY(slider->isSliderDown());
        send(QEvent::MouseMove, start + QPoint(30, 0), Qt::LeftButton);
        QVERIFY(slider->value() > 60);
        send(QEvent::MouseButtonRelease, start + QPoint(30, 0), Qt::NoButton);
        QVERIFY(!slider->isSliderDown());
    }

    // The first press jumps to 25. The second either lands on the moved handle or computes 25
    // again, so the value holds in both cases, and no middle is set.
    void withoutDoubleClickHandlingEveryPressJumps()
    {
        auto slider = makeSlider(0, 100, 100, false);
        QTest::mouseDClick(slider.get(), Qt::LeftButton, Qt::NoModifier, QPoint(34, 10));
        QCOMPARE(slider->value(), 25);
    }

    void wheelIsLeftToTheParent()
    {
        QWidget parent;
        auto* slider = new MySlider(&parent);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(40);
        parent.show();
        // An angle delta of 120 is one notch, which a plain QSlider would turn into a change of
        // value.
        QWheelEvent wheel(QPointF(10, 10), slider->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        QCOMPARE(slider->value(), 40);
        // The plain parent widget ignores the wheel as well, so the event comes back unaccepted.
        QVERIFY(!wheel.isAccepted());
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestMySlider)
#include "tst_MySlider.moc"
