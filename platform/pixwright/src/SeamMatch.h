#pragma once

#include "ZuAppStatus.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class ZuImage;

// Where the next tile of a scan lies against the previous one, found by the normalised
// cross-correlation of their overlap (ZuNccSearch, coarse to fine).
namespace SeamMatch {

// The nominal offset of the next tile from the previous one (size of the previous tile) for a
// move 1 down, 2 up or 4 right with that overlap in pixels; (0, 0) for another direction.
QPoint nominalOffset(const QSize& previous, int direction, const QSize& overlap);

// The offsets searched: the nominal one plus or minus half the overlap on each axis (at least
// one pixel).
QRect offsetWindow(const QSize& previous, int direction, const QSize& overlap);

// The part of the next tile that lies on the previous tile at every offset of the window; empty
// when the window leaves no common part.
QRect sharedPart(const QSize& previous, const QSize& next, const QRect& window);

// Finds the offset; score gets the correlation (-1..1, 0 for a featureless overlap). An error,
// with offset untouched and score 0, when the images or the overlap leave nothing to compare.
ZuAppStatus match(const ZuImage& previous, const ZuImage& next, int direction, const QSize& overlap,
                  QPoint& offset, float& score);

} // namespace SeamMatch
