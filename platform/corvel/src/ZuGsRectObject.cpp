/*
 * A rectangle measured from its own top left corner, where dragging a corner is worked out in the
 * parent's coordinates and then stored as a new position and size.
 */
#include "ZuGsRectObject.h"

#include <QPainter>
#include <QPainterPathStroker>

ZuGsRectObject::ZuGsRectObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name)
    : ZuGsMeasureObject(manipulator, parent, name)
{
}

void ZuGsRectObject::setSize(const QSizeF& size)
{
    const QSizeF positive(qAbs(size.width()), qAbs(size.height()));
    if (positive == m_size)
        return;
    // Must come before m_size changes, while the kept bounds still match the old size.
    shapeAboutToChange();
    m_size = positive;
    ensureLabelVisible();
}

QVector<QPointF> ZuGsRectObject::getHandles() const
{
    const QRectF rect = shapeRect();
    // Clockwise order matters: moveHandle() finds the opposite corner two places on, so handle 3
    // pairs with (3 + 2) % 4 = 1.
    return {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
}

void ZuGsRectObject::moveHandle(int handle, const QPointF& point)
{
    const QVector<QPointF> corners = getHandles();
    if (handle < 0 || handle >= corners.size())
        return;
    // Taken before setPos(), which would shift the mapping.
    const QPointF opposite = mapToParent(corners.at((handle + 2) % 4));
    const QRectF moved = QRectF(mapToParent(point), opposite).normalized();
    setPos(moved.topLeft());
    setSize(moved.size());
}

QPainterPath ZuGsRectObject::strokeOutline() const
{
    // The outline: a press inside the rectangle reaches what lies under it.
    QPainterPath path;
    path.addRect(shapeRect());
    QPainterPathStroker stroker;
    // At least one pixel wide, so a pen of width 0 can still be hit.
    stroker.setWidth(qMax(1, getPenWidth()) / getViewScale());
    return stroker.createStroke(path);
}

void ZuGsRectObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(getPaintPen());
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(shapeRect());
    paintDecorations(painter);
}

QRectF ZuGsRectObject::shapeRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

QPointF ZuGsRectObject::labelAnchor() const
{
    return QPointF(m_size.width() + 6.0 / getViewScale(), 0);
}
