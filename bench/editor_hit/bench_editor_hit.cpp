// Hover and press of the pointer manipulator over 1,000 and 10,000 measurement objects (small
// lines and rectangles) spread over a 1920 x 1080 image, time per event, beside a naive scan that
// asks every object whether the pointer is on it (what a manipulator without the search box
// around the pointer would do), measured in the same run on the same points.
//  - handler: the pointer manipulator's hoverMoveEvent and mousePressEvent alone;
//  - view: the whole path of a mouse event through the view, the scene and the editor.
// Goal at 10,000 objects: the handler at least 10 times faster than the naive scan and under 1 ms
// per event. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "EditorViewFixture.h"
#include "TaGsManipPointer.h"
#include "ZuGsManipLine.h"
#include "ZuGsManipRect.h"

#include <QElapsedTimer>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QRandomGenerator>

#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kEvents = 2000;

struct Timing
{
    double hoverUs = 0;
    double pressUs = 0;
    double viewHoverUs = 0;
    double naiveUs = 0;
};

// A path of hover positions in steps of at most 8 pixels, so that no move skips the search.
std::vector<QPointF> hoverPath(QRandomGenerator& random)
{
    std::vector<QPointF> path;
    QPointF at(kWidth / 2.0, kHeight / 2.0);
    for (int i = 0; i < kEvents; ++i) {
        at += QPointF(random.bounded(17) - 8, random.bounded(17) - 8);
        at.setX(qBound(0.0, at.x(), kWidth - 1.0));
        at.setY(qBound(0.0, at.y(), kHeight - 1.0));
        path.push_back(at);
    }
    return path;
}

std::vector<QPointF> pressPoints(QRandomGenerator& random)
{
    std::vector<QPointF> points;
    for (int i = 0; i < kEvents; ++i)
        points.emplace_back(random.bounded(kWidth), random.bounded(kHeight));
    return points;
}

void fill(ZuGsManipLine& lines, ZuGsManipRect& rects, int count, QRandomGenerator& random)
{
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.bounded(kWidth - 20), random.bounded(kHeight - 20));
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

Timing measure(int count)
{
    EditorViewFixture view(QSize(kWidth, kHeight), QSize(kWidth, kHeight));
    if (qEnvironmentVariableIsSet("BSP"))
        view.scene->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    TaGsManipPointer pointer(view.view, nullptr, &view.undo);
    ZuGsManipLine lines(nullptr, &view.undo);
    ZuGsManipRect rects(nullptr, &view.undo);
    view.show();
    view.view->adjustView(QRectF());
    view.editor->setManipulator(&pointer);
    QRandomGenerator random(count);
    fill(lines, rects, count, random);
    view.undo.clear();

    const std::vector<QPointF> path = hoverPath(random);
    const std::vector<QPointF> presses = pressPoints(random);
    Timing timing;

    QElapsedTimer timer;
    timer.start();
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
    std::printf("editor_hit: pointer manipulator over measurement objects on a %d x %d image, %d events each\n",
                kWidth, kHeight, kEvents);
    bool met = true;
    for (int count : {1000, 10000}) {
        const Timing timing = measure(count);
        const double slowest = qMax(timing.hoverUs, timing.pressUs);
        const double ratio = timing.naiveUs / slowest;
        std::printf("  %5d objects: hover %.1f us, press %.1f us per event (handler); hover through the view %.1f us;"
                    " naive scan %.1f us: %.1f x faster\n",
                    count, timing.hoverUs, timing.pressUs, timing.viewHoverUs, timing.naiveUs, ratio);
        if (count == 10000) {
            const bool goal = ratio >= 10.0 && slowest < 1000.0;
            met = met && goal;
            std::printf("  goal at 10,000 objects (>= 10 x the naive scan, under 1 ms per event): %s\n",
                        goal ? "met" : "not met");
        }
    }
    return met ? 0 : 1;
}
