#include "TaViewCoordinates.h"

#include <QSize>
#include <cmath>

namespace {

int nearest(double value)
{
    return int(std::floor(value + 0.5));
}

} // namespace

double TaViewCoordinates::pictureFactor() const
{
    return std::ldexp(1.0, -qBound(0, pictureLevel - 1, 62));
}

QPoint TaViewCoordinates::toImage(const QPoint& point, int from) const
{
    switch (from) {
    case 1:
        return point + areaOrigin;
    case 2:
        if (!(viewScale > 0.0))
            return viewRect.topLeft();
        return viewRect.topLeft() + QPoint(nearest(point.x() / viewScale), nearest(point.y() / viewScale));
    case 3:
        return pictureArea.topLeft() + QPoint(nearest(point.x() / pictureFactor()), nearest(point.y() / pictureFactor()));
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
        return QPoint(nearest(offset.x() * viewScale), nearest(offset.y() * viewScale));
    }
    case 3: {
        const QPoint offset = point - pictureArea.topLeft();
        return QPoint(nearest(offset.x() * pictureFactor()), nearest(offset.y() * pictureFactor()));
    }
    default:
        return point;
    }
}

QSize TaViewCoordinates::sizeToImage(const QSize& size, int from) const
{
    if (from == 2 && viewScale > 0.0)
        return QSize(nearest(size.width() / viewScale), nearest(size.height() / viewScale));
    if (from == 3)
        return QSize(nearest(size.width() / pictureFactor()), nearest(size.height() / pictureFactor()));
    return size;
}

QSize TaViewCoordinates::sizeFromImage(const QSize& size, int to) const
{
    if (to == 2)
        return QSize(nearest(size.width() * viewScale), nearest(size.height() * viewScale));
    if (to == 3)
        return QSize(nearest(size.width() * pictureFactor()), nearest(size.height() * pictureFactor()));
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
    return QRect(translate(rect.topLeft(), from, to), sizeFromImage(sizeToImage(rect.size(), from), to));
}
