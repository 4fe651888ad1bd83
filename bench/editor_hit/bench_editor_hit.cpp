// Hover and press of the pointer manipulator over 1,000, 10,000 and 100,000 measurement objects
// (small lines and rectangles) spread over a 1920 x 1080 image, time per event, beside a naive
// scan that asks every object whether the pointer is on it (what a manipulator without the search
// box around the pointer would do), measured in the same run on the same points.
//  - handler: the pointer manipulator's hoverMoveEvent and mousePressEvent alone;
//  - first event: the first hover after the objects were made, which works them into the
//    editor's index;
//  - view: the whole path of a mouse event through the view, the scene and the editor (the scene
//    itself walks every child of the editor item to find what is under the mouse).
// Goals: at 10,000 objects the handler at least 30 times faster than the naive scan and a hover
// within 100 us; at 100,000 objects hover and press at most 3 times their time at 10,000, at the
// same density (on an image ten times as large), so that the count alone is measured. On the
// screen-sized image 100,000 objects also put ten times as many near the pointer, each of which
// the manipulator tests exactly; that row is printed with the time per object near the pointer.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "EditorViewFixture.h"
#include "TaGsManipPointer.h"
#include "ZuGsManipLine.h"
#include "ZuGsManipRect.h"

#include <QElapsedTimer>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kEvents = 2000;

struct Timing
{
    double firstUs = 0;
    double hoverUs = 0;
    double pressUs = 0;
    double viewHoverUs = 0;
    double naiveUs = 0;
    // Objects whose reach meets the search box, on average over the hover path: each is tested
    // exactly.
    double nearPerEvent = 0;
    double slowest() const { return qMax(hoverUs, pressUs); }
};

struct Row
{
    int count;
    QSize image;
};

// A path of hover positions in steps of at most 8 pixels, so that no move skips the search.
std::vector<QPointF> hoverPath(QRandomGenerator& random, const QSize& image)
{
    std::vector<QPointF> path;
    QPointF at(image.width() / 2.0, image.height() / 2.0);
    for (int i = 0; i < kEvents; ++i) {
        at += QPointF(random.bounded(17) - 8, random.bounded(17) - 8);
        at.setX(qBound(0.0, at.x(), image.width() - 1.0));
        at.setY(qBound(0.0, at.y(), image.height() - 1.0));
        path.push_back(at);
    }
    return path;
}

std::vector<QPointF> pressPoints(QRandomGenerator& random, const QSize& image)
{
    std::vector<QPointF> points;
    for (int i = 0; i < kEvents; ++i)
        points.emplace_back(random.bounded(image.width()), random.bounded(image.height()));
    return points;
}

void fill(ZuGsManipLine& lines, ZuGsManipRect& rects, int count, const QSize& image, QRandomGenerator& random)
{
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.bounded(image.width() - 20), random.bounded(image.height() - 20));
        if (i % 2)
            lines.createLine(QLineF(at, at + QPointF(random.bounded(16), random.bounded(16))), Qt::yellow);
        else
            rects.createRect(QRectF(at, QSizeF(4 + random.bounded(12), 4 + random.bounded(12))), Qt::cyan);
    }
}

double naiveScanUs(EditorViewFixture& view, std::vector<QPointF> points)
{
    points.resize(qMin<size_t>(points.size(), 200)); // one scan of every object per point is slow
    const QList<ZuGsObject*> objects = view.editor->getAllChildGsObjects();
    int hits = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QPointF& point : points) {
        for (ZuGsObject* object : objects) {
            int node = -1;
            if (object->isVisible() && object->isPointOnObject(object->mapFromParent(point), node, 10)) {
                ++hits;
                break;
            }
        }
    }
    const double us = timer.nsecsElapsed() / 1e3 / points.size();
    return hits >= 0 ? us : 0;
}

Timing measure(const Row& row)
{
    EditorViewFixture view(QSize(kWidth, kHeight), row.image);
    if (qEnvironmentVariableIsSet("BSP"))
        view.scene->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    TaGsManipPointer pointer(view.view, nullptr, &view.undo);
    ZuGsManipLine lines(nullptr, &view.undo);
    ZuGsManipRect rects(nullptr, &view.undo);
    view.show();
    view.view->adjustView(QRectF());
    view.editor->setManipulator(&pointer);
    QRandomGenerator random(row.count);
    fill(lines, rects, row.count, row.image, random);
    view.undo.clear();

    const std::vector<QPointF> path = hoverPath(random, row.image);
    const std::vector<QPointF> presses = pressPoints(random, row.image);
    Timing timing;

    QElapsedTimer timer;
    timer.start();
    {
        QGraphicsSceneHoverEvent first(QEvent::GraphicsSceneHoverMove);
        first.setPos(path.front());
        first.setLastPos(path.front());
        first.setScenePos(view.editor->mapToScene(path.front()));
        pointer.hoverMoveEvent(&first);
    }
    timing.firstUs = timer.nsecsElapsed() / 1e3;

    timer.restart();
    QPointF last = path.front();
    for (const QPointF& at : path) {
        QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
        hover.setPos(at);
        hover.setLastPos(last);
        hover.setScenePos(view.editor->mapToScene(at));
        pointer.hoverMoveEvent(&hover);
        last = at;
    }
    timing.hoverUs = timer.nsecsElapsed() / 1e3 / path.size();
    qint64 near = 0;
    for (const QPointF& at : path) {
        const QPointF half(TaGsManipPointer::kSearchHalfBox, TaGsManipPointer::kSearchHalfBox);
        near += view.editor->getGsObjectsNear(QRectF(at - half, at + half)).size();
    }
    timing.nearPerEvent = double(near) / path.size();

    qint64 pressNs = 0;
    for (const QPointF& at : presses) {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        press.setPos(at);
        press.setScenePos(view.editor->mapToScene(at));
        timer.restart();
        pointer.mousePressEvent(&press);
        pressNs += timer.nsecsElapsed();
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::LeftButton);
        release.setPos(at);
        release.setScenePos(view.editor->mapToScene(at));
        pointer.mouseReleaseEvent(&release);
    }
    timing.pressUs = pressNs / 1e3 / presses.size();

    timer.restart();
    for (const QPointF& at : path)
        view.hover(at);
    timing.viewHoverUs = timer.nsecsElapsed() / 1e3 / path.size();

    timing.naiveUs = naiveScanUs(view, presses);
    view.editor->setManipulator(nullptr);
    return timing;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("editor_hit: pointer manipulator over measurement objects, %d events each\n", kEvents);
    const QSize screen(kWidth, kHeight);
    // The same density as 10,000 objects on the screen-sized image.
    const QSize tenTimesLarger(int(kWidth * std::sqrt(10.0)), int(kHeight * std::sqrt(10.0)));
    const std::vector<Row> rows = {{1000, screen}, {10000, screen}, {100000, screen}, {100000, tenTimesLarger}};
    std::vector<Timing> timings;
    for (const Row& row : rows) {
        const Timing timing = measure(row);
        timings.push_back(timing);
        std::printf("  %6d objects on %4d x %4d (%4.1f near the pointer): hover %6.1f us, press %6.1f us per event"
                    " (handler); first event %5.1f ms; hover through the view %8.1f us; naive scan %8.1f us:"
                    " %6.1f x faster\n",
                    row.count, row.image.width(), row.image.height(), timing.nearPerEvent, timing.hoverUs,
                    timing.pressUs, timing.firstUs / 1e3, timing.viewHoverUs, timing.naiveUs,
                    timing.naiveUs / timing.slowest());
    }
    const Timing& at10k = timings[1];
    const double ratio = at10k.naiveUs / at10k.slowest();
    const bool fastAt10k = ratio >= 30.0 && at10k.hoverUs <= 100.0;
    std::printf("  goal at 10,000 objects (>= 30 x the naive scan, hover within 100 us): %.1f x, hover %.1f us: %s\n",
                ratio, at10k.hoverUs, fastAt10k ? "met" : "not met");
    bool met = fastAt10k;
    // The count alone: ten times the objects at the same density.
    const Timing& at100k = timings[3];
    const double hoverGrowth = at100k.hoverUs / at10k.hoverUs;
    const double pressGrowth = at100k.pressUs / at10k.pressUs;
    const bool flat = hoverGrowth <= 3.0 && pressGrowth <= 3.0;
    std::printf("  goal at 100,000 objects (on %d x %d, as dense as 10,000 on the screen-sized image; hover and press"
                " at most 3 x their time at 10,000): hover %.2f x, press %.2f x: %s\n",
                rows[3].image.width(), rows[3].image.height(), hoverGrowth, pressGrowth, flat ? "met" : "not met");
    met = met && flat;
    // Ten times as dense: ten times the objects near the pointer, each of which is tested exactly.
    const Timing& dense = timings[2];
    const double nearGrowth = dense.nearPerEvent / at10k.nearPerEvent;
    std::printf("  100,000 objects on the screen-sized image: %.1f x the objects near the pointer; hover %.2f x,"
                " press %.2f x; per object near the pointer hover %.2f x, press %.2f x (not a goal)\n",
                nearGrowth, dense.hoverUs / at10k.hoverUs, dense.pressUs / at10k.pressUs,
                dense.hoverUs / at10k.hoverUs / nearGrowth, dense.pressUs / at10k.pressUs / nearGrowth);
    return met ? 0 : 1;
}
