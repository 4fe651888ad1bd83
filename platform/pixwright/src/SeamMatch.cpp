#include "SeamMatch.h"

#include "ZuImage.h"
#include "ZuNccSearch.h"

namespace {

enum Direction { Down = 1, Up = 2, Right = 4 };

ZuAppStatus failure(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, QStringLiteral("ZuPixwright::matchSeam"));
}

} // namespace

QPoint SeamMatch::nominalOffset(const QSize& previous, int direction, const QSize& overlap)
{
    switch (direction) {
    case Down:
        return QPoint(0, previous.height() - overlap.height());
    case Up:
        return QPoint(0, overlap.height() - previous.height());
    case Right:
        return QPoint(previous.width() - overlap.width(), 0);
    default:
        return QPoint(0, 0);
    }
}

QRect SeamMatch::offsetWindow(const QSize& previous, int direction, const QSize& overlap)
{
    const QPoint nominal = nominalOffset(previous, direction, overlap);
    const QPoint reach(qMax(1, overlap.width() / 2), qMax(1, overlap.height() / 2));
    return QRect(nominal - reach, nominal + reach);
}

QRect SeamMatch::sharedPart(const QSize& previous, const QSize& next, const QRect& window)
{
    // A rectangle's translates over a box of offsets share what the two extreme translates share.
    const QRect onPrevious(QPoint(0, 0), previous);
    return QRect(QPoint(0, 0), next) & onPrevious.translated(-window.topLeft())
         & onPrevious.translated(-window.bottomRight());
}

ZuAppStatus SeamMatch::match(const ZuImage& previous, const ZuImage& next, int direction, const QSize& overlap,
                             QPoint& offset, float& score)
{
    score = 0.0f;
    if (previous.isNull() || next.isNull())
        return failure(QStringLiteral("No tile to match"));
    if (direction != Down && direction != Up && direction != Right)
        return failure(QStringLiteral("Unknown direction %1").arg(direction));
    if (overlap.width() <= 0 || overlap.height() <= 0)
        return failure(QStringLiteral("The tiles do not overlap"));
    const QRect window = offsetWindow(previous.getSize(), direction, overlap);
    const QRect shared = sharedPart(previous.getSize(), next.getSize(), window);
    if (shared.isEmpty())
        return failure(QStringLiteral("The tiles do not overlap"));
    // Only the part of the previous tile that the shared part can reach is read.
    const QRect reached = QRect(shared.topLeft() + window.topLeft(), shared.bottomRight() + window.bottomRight())
                        & QRect(QPoint(0, 0), previous.getSize());
    const ZuNccPlane image = ZuNccPlane::fromImage(previous, reached);
    const ZuNccPlane pattern = ZuNccPlane::fromImage(next, shared);
    const QPoint origin = reached.topLeft() - shared.topLeft();
    ZuNccMatch best;
    if (!ZuNccSearch::search(image, pattern, window.translated(-origin), best))
        return failure(QStringLiteral("The tiles do not overlap"));
    offset = best.offset + origin;
    score = best.score;
    return ZuAppStatus();
}
