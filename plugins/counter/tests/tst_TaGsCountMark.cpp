// The count mark: its cross, hit tests, size from the medium, and dragging at any zoom.
#include "TaGsCountMark.h"

#include "SettingsFixture.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

namespace {

// One straight stroke of a painter path, in the coordinates of that path.
struct Segment
{
    QPointF from;
    QPointF to;
};

// Pairs each line element with the element before it. A move element starts a new stroke and
// yields no segment, so separate strokes are not joined by a false one. The result keeps the
// drawing order, which crossGeometry() relies on.
QList<Segment> segmentsOf(const QPainterPath& path)
{
    QList<Segment> segments;
    for (int i = 0; i + 1 < path.elementCount(); ++i) {
        if (path.elementAt(i + 1).isLineTo())
            segments << Segment{QPointF(path.elementAt(i)), QPointF(path.elementAt(i + 1))};
    }
    return segments;
}

// A mouse event as the pointer hands it on: the position in the mark's coordinates, the global
// position where the screen has it (here the scene, shown one to one).
void send(TaGsCountMark& mark, QEvent::Type type, const QPointF& scenePos)
{
    // On a release the set of held buttons no longer contains the left one, while the button that
    // caused the event is still the left one.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // The local position is mapped when the event is sent, so it takes in whatever earlier events
    // have already moved the mark by.
    QMouseEvent event(type, mark.mapFromScene(scenePos), scenePos, scenePos, Qt::LeftButton, buttons, Qt::NoModifier);
    mark.manipMouseEvent(&event);
}

} // namespace

// Tests of a single mark, mostly without a manipulator. Geometry and hit tests call the mark
// directly, painting goes through a scene rendered into an image, and dragging goes through
// send(). The size tests pass the medium's scale through the kernel singleton, which outlives a
// test and is therefore put back in cleanup().
class TestTaGsCountMark : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_settings;

    // Builds new media information on each call, so that no parameter of an earlier call remains
    // in it. An invalid variant stands for a medium without a mark scale.
    static void setMarkScale(const QVariant& scale)
    {
        ZuMediaInfo info = ZuMediaInfo::createImageInfo(QSize(640, 480), 1.0, QString());
        info.setParameter(ZuMediaInfo::ParamMarkScale, scale);
        ZuKernelData::getInstance()->setMediaInfo(info);
    }

private slots:
    // Runs after every test function and data row, because the kernel would otherwise carry the
    // last scale into the next one.
    void cleanup() { setMarkScale(QVariant()); }

    void crossGeometry_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<double>("reach");
        QTest::addColumn<double>("gap");
        QTest::newRow("pen 2") << 2 << 14.0 << 1.0;
        // The reach is 24 / 2 + 3 = 15, and the gap is 3 / 2 = 1 in integers, not 1.5.
        QTest::newRow("pen 3: integer halves") << 3 << 15.0 << 1.0;
        QTest::newRow("pen 1: no gap") << 1 << 13.0 << 0.0;
    }

    void crossGeometry()
    {
        QFETCH(int, penWidth);
        QFETCH(double, reach);
        QFETCH(double, gap);
        TaGsCountMark mark(nullptr, nullptr, QString());
        mark.setPenStyle(Qt::SolidLine, penWidth);
        QCOMPARE(mark.type(), 66741);
        QCOMPARE(mark.markSize(), 24.0);
        QCOMPARE(mark.boundingRect(), QRectF(QPointF(-reach, -reach), QPointF(reach, reach)));
        const QList<Segment> segments = segmentsOf(mark.crossPath());
        QCOMPARE(segments.size(), 3);
        // The horizontal stroke runs through the centre uncut; the vertical one is split in two
        // around the gap.
        QCOMPARE(segments.at(0).from, QPointF(-reach, 0));
        QCOMPARE(segments.at(0).to, QPointF(reach, 0));
        QCOMPARE(segments.at(1).from, QPointF(0, -reach));
        QCOMPARE(segments.at(1).to, QPointF(0, -gap));
        QCOMPARE(segments.at(2).from, QPointF(0, gap));
        QCOMPARE(segments.at(2).to, QPointF(0, reach));
    }

    // With tolerance 4 a square of 2 around the point must overlap the rectangle (±14): 1.5
    // outside overlaps, 2 outside only touches. Smaller tolerances need the point inside.
    void hitTolerance_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<bool>("hit");
        QTest::newRow("centre") << QPointF(0, 0) << 4 << true;
        QTest::newRow("empty quadrant inside") << QPointF(-10, 10) << 4 << true;
        QTest::newRow("1.5 outside") << QPointF(-15.5, 15.5) << 4 << true;
        QTest::newRow("2 outside") << QPointF(-16, 16) << 4 << false;
        QTest::newRow("further out") << QPointF(-20, 20) << 4 << false;
        QTest::newRow("inside, tolerance 1") << QPointF(-10, 10) << 1 << true;
        QTest::newRow("0.5 outside, tolerance 1") << QPointF(-14.5, 14.5) << 1 << false;
        // The square around this point ends at x = -15, short of the rectangle's edge at -14, so
        // the rectangle alone would give a miss.
        QTest::newRow("on the arm beyond its end") << QPointF(-17, 0) << 4 << true; // the base's stroke
    }

    void hitTolerance()
    {
        QFETCH(QPointF, point);
        QFETCH(int, tolerance);
        QFETCH(bool, hit);
        TaGsCountMark mark(nullptr, nullptr, QString());
        mark.setPenStyle(Qt::SolidLine, 2);
        // Preset to a value the call must overwrite, so that the check for 0 means something on a
        // miss as well as on a hit.
        int node = -5;
        QCOMPARE(mark.isPointOnObject(point, node, tolerance), hit);
        QCOMPARE(node, 0);
        QVERIFY(mark.isRectContainsObject(QRectF(-14, -14, 28, 28)));
        // Shifted by one, the rectangle starts at x = -13 and cuts off the left end of the mark at
        // -14.
        QVERIFY(!mark.isRectContainsObject(QRectF(-13, -14, 28, 28)));
    }

    void anAlwaysHiddenMarkNeitherPaintsNorDrags()
    {
        // The scene's centre lands at pixel (40, 40), so the pixel (30, 40) read below is the
        // point (-10, 0) on the left arm.
        QGraphicsScene scene(-40, -40, 80, 80);
        auto* mark = new TaGsCountMark(nullptr, nullptr, QString());
        // The scene owns the mark from here on and deletes it.
        scene.addItem(mark);
        mark->setColor(Qt::red);
        mark->setPenStyle(Qt::SolidLine, 2);
        // Renders afresh on each call, so the result shows the mark's state at that moment. The
        // picture is filled first because a new QImage has undefined contents.
        const auto render = [&] {
            QImage picture(80, 80, QImage::Format_ARGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            scene.render(&painter, QRectF(0, 0, 80, 80), QRectF(-40, -40, 80, 80));
            return picture;
        };
        QVERIFY(qRed(render().pixel(30, 40)) > 200 && qGreen(render().pixel(30, 40)) < 100);
        mark->setAlwaysHidden(true);
        // Asking for visibility afterwards must not bring the mark back.
        mark->setVisible(true);
        QCOMPARE(render().pixel(30, 40), qRgb(255, 255, 255));
        send(*mark, QEvent::MouseButtonPress, QPointF(0, 0));
        QVERIFY(!mark->isMoving());
    }

    void sizeFollowsTheMediumsMarkScale_data()
    {
        QTest::addColumn<QVariant>("markScale");
        QTest::addColumn<double>("size");
        QTest::newRow("none") << QVariant() << 24.0;
        QTest::newRow("below 0.001 counts as none") << QVariant(0.0005) << 24.0;
        QTest::newRow("2.0") << QVariant(2.0) << 48.0;
        QTest::newRow("0.5") << QVariant(0.5) << 12.0;
    }

    void sizeFollowsTheMediumsMarkScale()
    {
        QFETCH(QVariant, markScale);
        QFETCH(double, size);
        setMarkScale(markScale);
        TaGsCountMark mark(nullptr, nullptr, QString());
        mark.adjustScale(4.0);
        // The view's scale of 4.0 has no effect yet: the size is 24 times the medium's scale, for
        // example 24 * 2.0 = 48.
        QCOMPARE(mark.markSize(), size);
        QCOMPARE(mark.selectionSize(), 2.0);
        // With scale adjustment the mark keeps its size on the screen instead.
        mark.allowScaleAdjust(true);
        mark.adjustScale(4.0);
        // 24 / 4.0 = 6 is expected in every row, so the medium's scale no longer counts once the
        // mark adjusts itself.
        QCOMPARE(mark.markSize(), 6.0);
        QCOMPARE(mark.getTrashPos(), QPointF(5, 5));
    }

    // Dragged on an image shown at twice its size, the mark stays under the pointer: the
    // pointer's move on the screen is half as many image pixels.
    void aDraggedMarkStaysUnderThePointerAtAnyZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("zoomed in") << 2.0;
        QTest::newRow("one to one") << 1.0;
        QTest::newRow("zoomed out") << 0.25;
    }

    void aDraggedMarkStaysUnderThePointerAtAnyZoom()
    {
        QFETCH(double, zoom);
        QGraphicsScene scene;
        auto* image = new QGraphicsRectItem(0, 0, 400, 300);
        image->setScale(zoom);
        scene.addItem(image);
        auto* mark = new TaGsCountMark(nullptr, image, QString());
        mark->setPenStyle(Qt::SolidLine, 2);
        mark->setPos(50, 50);
        // The mark is gripped off its centre, so a mark that jumped to put its centre under the
        // pointer would fail.
        const QPointF start = mark->mapToScene(QPointF(3, 2));
        send(*mark, QEvent::MouseButtonPress, start);
        QVERIFY(mark->isMoving());
        send(*mark, QEvent::MouseMove, start + QPointF(12, 4));
        // Both moves are measured from the start of the drag. Adding them up would end at (32, 14)
        // instead of (20, 10).
        send(*mark, QEvent::MouseMove, start + QPointF(20, 10));
        send(*mark, QEvent::MouseButtonRelease, start + QPointF(20, 10));
        QVERIFY(!mark->isMoving());
        QCOMPARE(mark->mapToScene(QPointF(3, 2)), start + QPointF(20, 10));
        // The position is in image pixels: at zoom 2 the mark goes from (50, 50) to (60, 55), at
        // zoom 0.25 to (130, 90).
        QCOMPARE(mark->pos(), QPointF(50, 50) + QPointF(20, 10) / zoom);
    }

    void movedByMovesOnce()
    {
        TaGsCountMark mark(nullptr, nullptr, QString());
        mark.setPos(10, 10);
        mark.moveObjectBy(QPointF(5, -3));
        // Applied twice, the move would end at (20, 4).
        QCOMPARE(mark.pos(), QPointF(15, 7));
    }
};

QTEST_MAIN(TestTaGsCountMark)
#include "tst_TaGsCountMark.moc"
