/*
 * Drives the zoom manipulator with simulated wheel, key, mouse, hover and resize events and checks
 * the scale, the zoom mode, the loupe and the magnifier that result. init() gives each case a
 * fresh view whose fit scale is 0.25, startAt() brings it to the scale the case begins with, and
 * cleanup() puts the shared magnifier settings back. Many tests take their numbers from a table in
 * the _data slot of the same name, one run per row. DeferredImage replaces the kernel image where
 * the order of late answers matters.
 */
#include "TaZuGsManipZoom.h"

#include "SettingsFixture.h"
#include "ZuGsManipulator.h"
#include "ZuMagnifierSettings.h"
#include "ZuSignalCenter.h"
#include "support/EditorViewFixture.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QtTest>

namespace {

// As long as a busy computer may take to run an animation or a layout: a passing test never waits
// it out.
constexpr int kWaitMs = 60000;

// A kernel image that answers every fragment request later, with a request number, as a kernel
// image composing tiles on a worker thread would.
class DeferredImage : public ZUKernelImage
{
public:
    // Takes ownership of the raw pointer, which the base class then keeps as a unique_ptr; the
    // caller must not delete it.
    explicit DeferredImage(ZuImage* image) : ZUKernelImage(std::unique_ptr<ZuImage>(image)) {}

    // Answers with a tag alone and leaves the rest of the ProxyData at its defaults. The region
    // and scale are kept under that tag, so deliver() can work out the fragment later and in
    // whatever order the test chooses. Tags count up from 1.
    ProxyData getImageFragment(const QRect& region, double scale, bool processed) override
    {
        ProxyData answer;
        answer.tag = ++m_lastTag;
        m_regions[answer.tag] = qMakePair(region, scale);
        Q_UNUSED(processed)
        return answer;
    }

    int lastTag() const { return m_lastTag; }

    // Delivers the fragment of a request as the worker would.
    void deliver(int tag)
    {
        // The request stays in the map, so a tag can be delivered more than once. A tag that was
        // never handed out yields an empty region and a scale of 0, so pass only tags read from
        // lastTag().
        const auto request = m_regions.value(tag);
        // The qualified call goes past the override above; a plain call would only record another
        // request and move lastTag() on.
        ProxyData answer = ZUKernelImage::getImageFragment(request.first, request.second, false);
        deliverFragment(FrameData(answer.image, 0, 0, answer.scale, answer.rect, tag));
    }

private:
    int m_lastTag = 0;
    QMap<int, QPair<QRect, double>> m_regions;
};

// The magnifier's picture item: the scene item above the overlays.
QGraphicsItem* magnifierItem(QGraphicsScene* scene)
{
    // QGraphicsScene::items() lists the topmost item first, so of several items above 4000 the
    // highest one is returned; null means that no item lies that high.
    for (QGraphicsItem* item : scene->items()) {
        if (item->zValue() > 4000)
            return item;
    }
    return nullptr;
}

} // namespace

class TestManipZoom : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_settings;
    std::unique_ptr<EditorViewFixture> m_view;
    // Built on the view and the undo object inside m_view, hence declared after it so that it is
    // destroyed first; cleanup() keeps the same order.
    std::unique_ptr<TaZuGsManipZoom> m_zoom;

    ZuGsEditor* editor() const { return m_view->editor; }
    double scale() const { return editor()->scale(); }

    // -1 fits, any other value is a free zoom (or one-to-one at 1.0).
    void startAt(double start)
    {
        // A negative start stands for the fit, since no real scale is negative. Both ways go
        // through m_zoom itself, so this also works while the editor has no manipulator set.
        if (start < 0)
            m_zoom->zoomToFit();
        else
            m_zoom->zoomTo(start, QPointF(0, 0), false);
        QCOMPARE(scale(), start < 0 ? 0.25 : start);
    }

private slots:
    void init()
    {
        // A 1600 x 1200 image in a 400 x 300 frame: the fit scale is 0.25.
        m_view = std::make_unique<EditorViewFixture>(QSize(400, 300), QSize(1600, 1200));
        m_zoom = std::make_unique<TaZuGsManipZoom>(m_view->view, nullptr, &m_view->undo);
        QVERIFY(m_view->show());
        m_view->editor->setManipulator(m_zoom.get());
        // The frame gets its final size through the event loop, so the fit scale is polled. Both
        // sides give the same value, 400 / 1600 = 300 / 1200 = 0.25, and the expected numbers in
        // the tables below build on it.
        QTRY_COMPARE_WITH_TIMEOUT(m_zoom->fitScale(), 0.25, kWaitMs);
        m_zoom->zoomToFit();
        QCOMPARE(scale(), 0.25);
    }

    void cleanup()
    {
        m_zoom.reset();
        m_view.reset();
        // These settings outlive the fixture. Without the reset, the huge size written by one
        // magnifier row would reach later cases; the "defaults" row writes nothing and relies on
        // the values left here.
        ZuAppSettings::setValue(QStringLiteral("MagnifierSize"), QSize(180, 180));
        ZuAppSettings::setValue(QStringLiteral("MagnifierScale"), 2.0);
    }

    void wheel_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("mode");

        // A delta of 120 is one notch and multiplies the scale by 1.1; -120 divides by it.
        QTest::newRow("one notch in") << 1.0 << 120 << 1.1 << int(TaZuGsManipZoom::Free);
        QTest::newRow("one notch out") << 1.0 << -120 << 1.0 / 1.1 << int(TaZuGsManipZoom::Free);
        QTest::newRow("half a notch: nothing") << 1.0 << 60 << 1.0 << int(TaZuGsManipZoom::OneToOne);
        // 0.25 / 1.1 would be about 0.227, smaller than the fit, so the scale stops at the fit and
        // the mode stays Fit.
        QTest::newRow("out of the fit stays fitted") << -1.0 << -120 << 0.25 << int(TaZuGsManipZoom::Fit);
        // 1 / 1.1 * 1.1 may miss 1.0 by a rounding error. The scale has to land on one-to-one all
        // the same, or the mode would read Free.
        QTest::newRow("to within 0.001 of one: one-to-one") << 1.0 / 1.1 << 120 << 1.0
                                                            << int(TaZuGsManipZoom::OneToOne);
        // 1.9 * 1.1 = 2.09 is cut to 2.0.
        QTest::newRow("no further than 2.0") << 1.9 << 120 << 2.0 << int(TaZuGsManipZoom::Free);
        // Two notches in a single event compound: 1.1 * 1.1 = 1.21, not 1.2.
        QTest::newRow("two notches") << 1.0 << 240 << 1.21 << int(TaZuGsManipZoom::Free);
    }

    void wheel()
    {
        QFETCH(double, start);
        QFETCH(int, delta);
        QFETCH(double, expected);
        QFETCH(int, mode);

        startAt(start);
        m_view->wheel(QPointF(800, 600), delta);
        // Compared to four decimals, so 1 / 1.1 counts as 9091 and rounding in the last digits
        // does not matter.
        QCOMPARE(qRound(scale() * 10000), qRound(expected * 10000));
        QCOMPARE(m_zoom->zoomMode(), mode);
    }

    void wheelKeepsThePointUnderThePointer()
    {
        // At 0.5 the image measures 800 x 600 screen pixels in a 400 x 300 frame, so it exceeds
        // the frame both ways and can shift to hold the point.
        startAt(0.5);
        const QPointF under(700, 500);
        const QPoint before = m_view->viewPoint(under);
        m_view->wheel(under, 120);
        QCOMPARE(scale(), 0.55);
        // View points are whole pixels, so rounding may move the point by one pixel, counted over
        // both axes together.
        QVERIFY((m_view->viewPoint(under) - before).manhattanLength() <= 1);
    }

    void wheelZoomsWhateverManipulatorIsCurrent()
    {
        // With no manipulator set, the wheel must still reach m_zoom; zooming may not depend on
        // being the editor's current manipulator.
        editor()->setManipulator(nullptr);
        startAt(1.0);
        m_view->wheel(QPointF(800, 600), 120);
        QCOMPARE(scale(), 1.1);
    }

    void capScale_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("expected");
        // The expected value is the smallest of the target, 2.0 and twice the ratio: target 1.5
        // with ratio 0.5 gives 2 * 0.5 = 1.0, while ratio 2.0 would allow 4.0 and leaves 2.0 as
        // the limit.
        QTest::newRow("below the cap") << 1.5 << 1.0 << 1.5;
        QTest::newRow("2.0 at most") << 3.0 << 1.0 << 2.0;
        QTest::newRow("2 f when smaller") << 1.5 << 0.5 << 1.0;
        QTest::newRow("2.0 when 2 f is larger") << 3.0 << 2.0 << 2.0;
    }

    void capScale()
    {
        QFETCH(double, target);
        QFETCH(double, ratio);
        QTEST(TaZuGsManipZoom::capScale(target, ratio), "expected");
    }

    void keys_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("animated");

        // The key for one-to-one animates only when it enlarges; from 2.0 down to 1.0 the next row
        // expects a jump.
        QTest::newRow("/ from the fit: animated inwards") << -1.0 << int(Qt::Key_Slash) << 1.0
                                                         << int(TaZuGsManipZoom::OneToOne) << true;
        QTest::newRow("/ from above one-to-one: a jump") << 2.0 << int(Qt::Key_Slash) << 1.0
                                                        << int(TaZuGsManipZoom::OneToOne) << false;
        QTest::newRow("0 fits") << 1.5 << int(Qt::Key_0) << 0.25 << int(TaZuGsManipZoom::Fit) << false;
        // The keys step by 1.3 rather than the wheel's 1.1: 0.25 * 1.3 = 0.325, and 0.325 / 1.3
        // leads back to 0.25, which must count as Fit again and not as Free.
        QTest::newRow("+ from the fit") << -1.0 << int(Qt::Key_Plus) << 0.325 << int(TaZuGsManipZoom::Free) << false;
        QTest::newRow("- back to the fit") << 0.325 << int(Qt::Key_Minus) << 0.25 << int(TaZuGsManipZoom::Fit)
                                           << false;
        QTest::newRow("- from one-to-one") << 1.0 << int(Qt::Key_Minus) << 1.0 / 1.3 << int(TaZuGsManipZoom::Free)
                                           << false;
    }

    void keys()
    {
        QFETCH(double, start);
        QFETCH(int, key);
        QFETCH(double, expected);
        QFETCH(int, mode);
        QFETCH(bool, animated);

        startAt(start);
        m_view->keyClick(key);
        QCOMPARE(m_zoom->isScaleAnimationRunning(), animated);
        // The mode names the target as soon as the key is handled, even while the scale is still
        // on its way there.
        QCOMPARE(m_zoom->zoomMode(), mode);
        QTRY_COMPARE_WITH_TIMEOUT(qRound(scale() * 10000), qRound(expected * 10000), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_zoom->isScaleAnimationRunning(), kWaitMs);
        // Checked again after the animation: its steps pass through scales such as 0.5 that would
        // otherwise count as Free, and they must not change the mode.
        QCOMPARE(m_zoom->zoomMode(), mode);
    }

    void resizeKeepsTheMode_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QSize>("newSize");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("mode");

        // The fit follows the frame: 800 / 1600 = 0.5.
        QTest::newRow("fit refits at once") << -1.0 << QSize(800, 600) << 0.5 << int(TaZuGsManipZoom::Fit);
        // At 0.5 the image is 800 x 600 and still larger than the 500 x 400 frame, so the chosen
        // scale is kept.
        QTest::newRow("free zoom that still exceeds keeps its scale")
            << 0.5 << QSize(500, 400) << 0.5 << int(TaZuGsManipZoom::Free);
        // At 0.3 the image is 480 x 360 and lies wholly inside 500 x 400, so the zoom turns into a
        // fit: the smaller of 500 / 1600 = 0.3125 and 400 / 1200 = 0.333.
        QTest::newRow("free zoom that no longer exceeds fits")
            << 0.3 << QSize(500, 400) << 0.3125 << int(TaZuGsManipZoom::Fit);
    }

    void resizeKeepsTheMode()
    {
        QFETCH(double, start);
        QFETCH(QSize, newSize);
        QFETCH(double, expected);
        QFETCH(int, mode);

        startAt(start);
        m_view->frame->resize(newSize);
        QTRY_COMPARE_WITH_TIMEOUT(m_view->frame->size(), newSize, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(scale(), expected, kWaitMs);
        QCOMPARE(m_zoom->zoomMode(), mode);
    }

    void zeroSizedFrameLeavesTheScaleAlone()
    {
        // The event is only sent, so the frame keeps its real size while its handlers see 0 x 0. A
        // fit computed from that would be a scale of 0; both the fitted and the free scale have to
        // survive it.
        QResizeEvent toNothing(QSize(0, 0), m_view->frame->size());
        QApplication::sendEvent(m_view->frame.get(), &toNothing);
        QCOMPARE(scale(), 0.25);
        startAt(0.5);
        QApplication::sendEvent(m_view->frame.get(), &toNothing);
        QCOMPARE(scale(), 0.5);
        // An infinite or negative scale handed to the animation's slot is dropped, and the last
        // good scale stays.
        m_zoom->slotAnimatedScale(qInf());
        m_zoom->slotAnimatedScale(-1.0);
        QCOMPARE(scale(), 0.5);
    }

    void newMediumKeepsTheMode_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("mode");
        // The new image is 800 x 600: its fit scale is 0.5.
        QTest::newRow("one-to-one stays") << 1.0 << 1.0 << int(TaZuGsManipZoom::OneToOne);
        QTest::newRow("fit fits the new image") << -1.0 << 0.5 << int(TaZuGsManipZoom::Fit);
        QTest::newRow("free zoom becomes a fit") << 1.5 << 0.5 << int(TaZuGsManipZoom::Fit);
    }

    void newMediumKeepsTheMode()
    {
        QFETCH(double, start);
        QFETCH(double, expected);
        QFETCH(int, mode);

        startAt(start);
        // The image is replaced before the signal goes out, so that the fit is worked out from 800
        // x 600: 400 / 800 = 0.5.
        m_view->setImage(QSize(800, 600));
        emit ZuSignalCenter::getInstance()->signalMediaLoaded();
        QCOMPARE(scale(), expected);
        QCOMPARE(m_zoom->zoomMode(), mode);
    }

    void modeFollowsScaleChangesOfOthers()
    {
        // The scale is set on the editor, past m_zoom, which has to derive the mode from the
        // number alone. 0.255 is not exactly the fit of 0.25 but near enough to count as Fit.
        editor()->setScale(1.0);
        QCOMPARE(m_zoom->zoomMode(), int(TaZuGsManipZoom::OneToOne));
        editor()->setScale(0.7);
        QCOMPARE(m_zoom->zoomMode(), int(TaZuGsManipZoom::Free));
        editor()->setScale(0.255);
        QCOMPARE(m_zoom->zoomMode(), int(TaZuGsManipZoom::Fit));
    }

    void panMovesTheImageBeyondAThreshold()
    {
        startAt(1.0);
        const QPointF before = editor()->pos();
        // Taken once, before the image moves. The moves below are offsets from this fixed view
        // point; mapping the image point anew after each pan would give a point that travels with
        // the image.
        const QPoint from = m_view->viewPoint(QPointF(800, 600));
        m_view->mouseAt(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        m_view->mouseAt(QEvent::MouseMove, from + QPoint(-5, 0), Qt::NoButton, Qt::LeftButton); // within the threshold
        QCOMPARE(editor()->pos(), before);
        // The first step runs from (-5, 0) to (-25, -12) and pans by (-20, -12); three more of
        // (-25, -12) make (-95, -48) in all.
        for (int step = 1; step <= 4; ++step)
            m_view->mouseAt(QEvent::MouseMove, from + QPoint(-25, -12) * step, Qt::NoButton, Qt::LeftButton);
        m_view->mouseAt(QEvent::MouseButtonRelease, from + QPoint(-100, -48), Qt::LeftButton, Qt::NoButton);
        // Every move beyond the threshold pans by its own step; the first one's step starts where
        // the move within the threshold ended.
        QCOMPARE(editor()->pos(), before + QPointF(-95, -48));
        // At one-to-one a drag pans; it must not open the loupe as it does in the fit.
        QVERIFY(!m_zoom->loupe());
    }

    void loupeShowsFullResolution()
    {
        // At 0.25 a screen pixel is 4 image pixels; the loupe shows image pixels one to one.
        m_view->press(QPointF(800, 600));
        m_view->drag(QPointF(900, 650));
        m_view->drag(QPointF(1000, 700)); // 50 x 25 screen pixels away
        QVERIFY(m_zoom->loupe());
        const QRectF frame = m_zoom->loupeFrame()->rect();
        // The frame is centred on the press point and reaches as far as the pointer on each axis,
        // so 50 x 25 pixels away gives 100 x 50.
        QCOMPARE(frame.size(), QSizeF(100, 50));
        const QImage picture = m_zoom->loupe()->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(100, 50));
        // The picture starts at image pixel (750, 575): white on every 10th row and column.
        QCOMPARE(qGray(picture.pixel(0, 5)), 255);
        QCOMPARE(qGray(picture.pixel(10, 5)), 255);
        // These are image pixels (751, 580) and (750, 581). Each has one coordinate off the grid
        // of ten and must be dark; a picture taken from the reduced image would not keep single
        // pixels apart like this.
        QVERIFY(qGray(picture.pixel(1, 5)) < 100);
        QVERIFY(qGray(picture.pixel(0, 6)) < 100);

        m_view->release(QPointF(1000, 700));
        // The frame goes at once on release, while the picture fades and is therefore polled.
        QVERIFY(!m_zoom->loupeFrame());
        QTRY_VERIFY_WITH_TIMEOUT(!m_zoom->loupe(), kWaitMs); // faded out
    }

    void loupeIsClippedToTheImage()
    {
        m_view->press(QPointF(40, 40)); // 10 screen pixels from the corner
        // 200 image pixels are 50 screen pixels, so the frame would run from -40 to 60 on both
        // axes. Cut at the image's corner it keeps 0 to 60, which gives the position and the 60 x
        // 60 size below.
        m_view->drag(QPointF(240, 240));
        QVERIFY(m_zoom->loupeFrame());
        QCOMPARE(m_zoom->loupeFrame()->pos(), editor()->mapToScene(QPointF(0, 0)));
        QCOMPARE(m_zoom->loupeFrame()->rect().size(), QSizeF(60, 60));
        QCOMPARE(m_zoom->loupe()->pixmap().size(), QSize(60, 60));
        m_view->release(QPointF(240, 240));
    }

    void staleFragmentIsIgnored()
    {
        auto* image = new DeferredImage(EditorViewFixture::patternImage(QSize(1600, 1200)));
        ZuKernelData::getInstance()->setImage(image);
        m_zoom->zoomToFit();
        m_view->press(QPointF(800, 600));
        // This drag asks for a 50 x 50 loupe and the next for 100 x 50, so the size of the final
        // picture tells which answer was used.
        m_view->drag(QPointF(900, 700));
        const int first = image->lastTag();
        m_view->drag(QPointF(1000, 700));
        const int second = image->lastTag();
        QCOMPARE(m_zoom->awaitedFragment(), second);
        QVERIFY(second > first);

        // The answer to the outdated request arrives first and must leave the loupe empty; only
        // the tag in awaitedFragment() may fill it.
        image->deliver(first);
        QVERIFY(m_zoom->loupe()->pixmap().isNull());
        image->deliver(second);
        QCOMPARE(m_zoom->loupe()->pixmap().size(), QSize(100, 50));
        m_view->release(QPointF(1000, 700));
    }

    void magnifierFollowsTheHoverInFitModeWithinBounds_data()
    {
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QVariant>("scale");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("defaults") << QVariant() << QVariant() << QSize(180, 180);
        // Each side is bounded by itself: the width of 100000 drops to 1024 and the height of 5
        // rises to 32.
        QTest::newRow("huge size from the profile") << QVariant(QSize(100000, 5)) << QVariant(1e9)
                                                    << QSize(1024, 32);
        // A setting that cannot be read as a size falls back to 180 x 180.
        QTest::newRow("no size at all") << QVariant(QStringLiteral("big")) << QVariant(QStringLiteral("nan"))
                                        << QSize(180, 180);
    }

    void magnifierFollowsTheHoverInFitModeWithinBounds()
    {
        QFETCH(QVariant, size);
        QFETCH(QVariant, scale);
        QFETCH(QSize, expected);
        // An invalid size marks the row that leaves the settings untouched; the scale is written
        // only together with a size.
        if (size.isValid()) {
            ZuAppSettings::setValue(QStringLiteral("MagnifierSize"), size);
            ZuAppSettings::setValue(QStringLiteral("MagnifierScale"), scale);
        }
        m_view->hover(QPointF(800, 600));
        m_view->hover(QPointF(810, 600));
        QVERIFY(ZuGsManipulator::isLocalMagnifier());
        QGraphicsItem* magnifier = magnifierItem(m_view->scene);
        QVERIFY(magnifier);
        QCOMPARE(magnifier->boundingRect().size().toSize(), expected);
        // The magnifier is reached through static functions and not through m_zoom. It is taken
        // away here so that the last check can only see one opened by the hover at 1.0.
        ZuGsManipulator::removeLocalMagnifier();

        m_zoom->zoomTo(1.0, QPointF(), false); // no magnifier outside fit mode
        m_view->hover(QPointF(820, 600));
        QVERIFY(!ZuGsManipulator::isLocalMagnifier());
    }
};

QTEST_MAIN(TestManipZoom)
#include "tst_ManipZoom.moc"
