#include "SeamMatch.h"

#include "PixelParallel.h"
#include "ZuImage.h"
#include "ZuNccSearch.h"

namespace {

enum Direction { Down = 1, Up = 2, Right = 4 };

// Brightness that changes over more than about this many pixels (vignetting, uneven light, a
// defocused wash) is taken out before matching: it is the same in every tile at the same place
// in the field, not in the specimen, and would pull the match towards the nominal offset.
constexpr int kHighPassRadiusPx = 24;
// The part of the seam compared is at most this long (its middle): plenty of specimen to tell
// places apart, and the cost of the fine steps stays bounded for large tiles.
constexpr int kMaxSeamLengthPx = 256;

QRect middlePart(const QRect& shared)
{
    QRect part = shared;
    if (part.width() > kMaxSeamLengthPx)
        part = QRect(part.left() + (part.width() - kMaxSeamLengthPx) / 2, part.top(), kMaxSeamLengthPx, part.height());
    if (part.height() > kMaxSeamLengthPx)
        part = QRect(part.left(), part.top() + (part.height() - kMaxSeamLengthPx) / 2, part.width(), kMaxSeamLengthPx);
    return part;
}

ZuAppStatus seamFailure(const QString& message)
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
        return seamFailure(QStringLiteral("No tile to match"));
    if (direction != Down && direction != Up && direction != Right)
        return seamFailure(QStringLiteral("Unknown direction %1").arg(direction));
    if (overlap.width() <= 0 || overlap.height() <= 0)
        return seamFailure(QStringLiteral("The tiles do not overlap"));
    const QRect window = offsetWindow(previous.getSize(), direction, overlap);
    const QRect shared = middlePart(sharedPart(previous.getSize(), next.getSize(), window));
    if (shared.isEmpty())
        return seamFailure(QStringLiteral("The tiles do not overlap"));
    // Only the part of the previous tile that the shared part can reach is read.
    const QRect reached = QRect(shared.topLeft() + window.topLeft(), shared.bottomRight() + window.bottomRight())
                        & QRect(QPoint(0, 0), previous.getSize());
    ZuNccPlane image;
    ZuNccPlane pattern;
    PixelParallel::forEachBand(2, 1, [&](int, int begin, int end) {
        for (int i = begin; i < end; ++i) {
            if (i == 0)
                image = ZuNccPlane::fromImage(previous, reached).lessBoxMeans(kHighPassRadiusPx);
            else
                pattern = ZuNccPlane::fromImage(next, shared).lessBoxMeans(kHighPassRadiusPx);
        }
    });
    const QPoint origin = reached.topLeft() - shared.topLeft();
    ZuNccMatch best;
    if (!ZuNccSearch::search(image, pattern, window.translated(-origin), best))
        return seamFailure(QStringLiteral("The tiles do not overlap"));
    offset = best.offset + origin;
    score = best.score;
    return ZuAppStatus();
}
