/*
 * A line from the item's origin to m_end, so the item's position is the start and only the end is
 * stored. Handles, outline, label and painting are all worked out from that point.
 */
#include "ZuGsLineObject.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>

ZuGsLineObject::ZuGsLineObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name)
    : ZuGsMeasureObject(manipulator, parent, name)
{
}

void ZuGsLineObject::setEnd(const QPointF& end)
{
    if (end == m_end)
        return;
    // Must run while m_end still holds the old end, since shapeRect depends on it.
    shapeAboutToChange();
    m_end = end;
    ensureLabelVisible();
}

double ZuGsLineObject::length() const
{
    return QLineF(QPointF(0, 0), m_end).length();
}

QVector<QPointF> ZuGsLineObject::getHandles() const
{
    return {QPointF(0, 0), m_end};
}

void ZuGsLineObject::moveHandle(int handle, const QPointF& point)
{
    if (handle == 1) {
        setEnd(point);
    } else if (handle == 0) {
        // The start is the item's position: move it and keep the end where it was.
        const QPointF end = mapToParent(m_end);
        // Both points are mapped before the item moves. From position 10,10 with end 50,0,
        // dragging the start to 5,0 gives position 15,10 and end 45,0.
        setPos(mapToParent(point));
        setEnd(mapFromParent(end));
    }
}

QPainterPath ZuGsLineObject::strokeOutline() const
{
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(m_end);
    QPainterPathStroker stroker;
    // Dividing by the view scale keeps the width steady on screen: pen width 4 at scale 2 gives 2
    // item units.
    stroker.setWidth(qMax(1, getPenWidth()) / getViewScale());
    return stroker.createStroke(line);
}

void ZuGsLineObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen = getPaintPen();
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->drawLine(QPointF(0, 0), m_end);
    paintDecorations(painter);
}

QRectF ZuGsLineObject::shapeRect() const
{
    return QRectF(QPointF(0, 0), m_end).normalized();
}

QPointF ZuGsLineObject::labelAnchor() const
{
    // Beside the end, away from the line.
    const double gap = 8.0 / getViewScale();
    return m_end + QPointF(m_end.x() >= 0 ? gap : -gap, m_end.y() >= 0 ? gap : -gap);
}
