#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPolygon>

// The stored form of a counter's marks, the parameter "cord" of its kernel object: a polygon of
// exactly two points per mark, the mark's position (each coordinate truncated toward zero, plus
// the image-area origin, so in full-image pixels) and then (0, 0). Readers take the pair count
// as size / 2 and read the even points only. Project files keep this layout.
namespace TaCounterCord {

// Positions in editor coordinates (the marks' parent).
QPolygon encode(const QList<QPointF>& positions, const QPoint& origin);
// The positions of the pairs, back in editor coordinates.
QList<QPointF> decode(const QPolygon& cord, const QPoint& origin);
inline int pairCount(const QPolygon& cord)
{
    return cord.size() / 2;
}

// A counter's reference point scaled by a ratio (a camera that changed its resolution), each
// coordinate rounded half away from zero.
QPoint scaled(const QPoint& point, double ratio);
// Every point of a cord scaled as QPoint's own scaling rounds (qRound: halves upward); the zero
// points stay zero.
QPolygon scaled(const QPolygon& cord, double ratio);

} // namespace TaCounterCord
