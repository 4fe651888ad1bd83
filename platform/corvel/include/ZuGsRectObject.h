#pragma once

#include "CorvelExport.h"
#include "ZuGsMeasureObject.h"

#include <QSizeF>

// A rectangle measured for its area and perimeter: from the item's position (its top left) over
// its size. Handles: the corners 0 top left, 1 top right, 2 bottom right, 3 bottom left; dragging
// a corner past the opposite one turns the rectangle over, which stays normalised.
class CORVEL_EXPORT ZuGsRectObject : public ZuGsMeasureObject
{
    Q_OBJECT

public:
    static constexpr int kItemType = 66656;

    ZuGsRectObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name);

    int type() const override { return kItemType; }

    QSizeF getSize() const { return m_size; }
    // Negative sides are taken as their magnitude.
    void setSize(const QSizeF& size);

    QVector<QPointF> getHandles() const override;
    void moveHandle(int handle, const QPointF& point) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF shapeRect() const override;
    QPainterPath strokeOutline() const override;
    QPointF labelAnchor() const override;

private:
    QSizeF m_size;
};
