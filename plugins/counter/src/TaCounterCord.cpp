/*
 * Converts marks to their stored polygon and back, and scales stored points.
 */
#include "TaCounterCord.h"

#include <cmath>

namespace TaCounterCord {

// With origin (100, 50), position (12.7, -3.2) becomes (112, 47), followed by (0, 0). Decoding
// gives (12, -3): the fractions are lost.
QPolygon encode(const QList<QPointF>& positions, const QPoint& origin)
{
    QPolygon cord;
    cord.reserve(2 * positions.size());
    for (const QPointF& position : positions)
        cord << QPoint(int(position.x()), int(position.y())) + origin << QPoint(0, 0);
    return cord;
}

// An odd last point is ignored: five points give two pairs.
QList<QPointF> decode(const QPolygon& cord, const QPoint& origin)
{
    QList<QPointF> positions;
    const int pairs = pairCount(cord);
    positions.reserve(pairs);
    for (int pair = 0; pair < pairs; ++pair)
        positions << QPointF(cord.at(2 * pair) - origin);
    return positions;
}

QPoint scaled(const QPoint& point, double ratio)
{
    return QPoint(int(std::lround(point.x() * ratio)), int(std::lround(point.y() * ratio)));
}

QPolygon scaled(const QPolygon& cord, double ratio)
{
    QPolygon result = cord;
    for (QPoint& point : result)
        point *= ratio;
    return result;
}

} // namespace TaCounterCord
