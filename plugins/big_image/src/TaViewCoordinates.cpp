/*
 * Converts points, sizes and rectangles in two steps, into image pixels and out again, so a
 * coordinate system needs one branch per helper and not one per pair. Points use an origin and a
 * factor, sizes the factor alone; numbers other than 1 to 3 count as image pixels. Both steps
 * round, so a trip through a coarser system and back can miss its start.
 */
#include "TaViewCoordinates.h"

#include <QSize>
#include <cmath>

double TaViewCoordinates::pictureFactor() const
{
    // Level 3 gives 2^-2 = 0.25. Levels below 1 count as 1, and the upper bound keeps the factor
    // above zero for the divisions by it.
    return std::ldexp(1.0, -qBound(0, pictureLevel - 1, 62));
}

QPoint TaViewCoordinates::toImage(const QPoint& point, int from) const
{
    switch (from) {
    case 1:
        return point + areaOrigin;
    case 2:
        // Written as a negation so that NaN is caught too.
        if (!(viewScale > 0.0))
            return viewRect.topLeft();
        return viewRect.topLeft() + QPoint(nearestPixel(point.x() / viewScale), nearestPixel(point.y() / viewScale));
    case 3:
        return pictureArea.topLeft() + QPoint(nearestPixel(point.x() / pictureFactor()), nearestPixel(point.y() / pictureFactor()));
    default:
        return point;
    }
}

QPoint TaViewCoordinates::fromImage(const QPoint& point, int to) const
{
    switch (to) {
    case 1:
        return point - areaOrigin;
    case 2: {
        const QPoint offset = point - viewRect.topLeft();
        return QPoint(nearestPixel(offset.x() * viewScale), nearestPixel(offset.y() * viewScale));
    }
    case 3: {
        const QPoint offset = point - pictureArea.topLeft();
        return QPoint(nearestPixel(offset.x() * pictureFactor()), nearestPixel(offset.y() * pictureFactor()));
    }
    default:
        return point;
    }
}

QSize TaViewCoordinates::sizeToImage(const QSize& size, int from) const
{
    // An unusable scale falls through and leaves the size unchanged.
    if (from == 2 && viewScale > 0.0)
        return QSize(nearestPixel(size.width() / viewScale), nearestPixel(size.height() / viewScale));
    if (from == 3)
        return QSize(nearestPixel(size.width() / pictureFactor()), nearestPixel(size.height() / pictureFactor()));
    return size;
}

QSize TaViewCoordinates::sizeFromImage(const QSize& size, int to) const
{
    if (to == 2)
        return QSize(nearestPixel(size.width() * viewScale), nearestPixel(size.height() * viewScale));
    if (to == 3)
        return QSize(nearestPixel(size.width() * pictureFactor()), nearestPixel(size.height() * pictureFactor()));
    return size;
}

QPoint TaViewCoordinates::translate(const QPoint& point, int from, int to) const
{
    if (from == to)
        return point;
    return fromImage(toImage(point, from), to);
}

QRect TaViewCoordinates::translate(const QRect& rect, int from, int to) const
{
    if (from == to)
        return rect;
    // The size is converted apart from the corner: at pictureLevel 2, an image width of 5 becomes
    // 3 at any x.
    return QRect(translate(rect.topLeft(), from, to), sizeFromImage(sizeToImage(rect.size(), from), to));
}
