#pragma once

#include "CorvelExport.h"
#include "ZuGsMeasureObject.h"

// A straight line measured for its length: from the item's position to the end point, which is
// kept relative to it. Handles: 0 the start, 1 the end.
class CORVEL_EXPORT ZuGsLineObject : public ZuGsMeasureObject
{
    Q_OBJECT

public:
    static constexpr int kItemType = 66653;

    ZuGsLineObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name);

    int type() const override { return kItemType; }

    // The end point relative to the start (the item's position).
    QPointF getEnd() const { return m_end; }
    void setEnd(const QPointF& end);
    // Length in image pixels.
    double length() const;

    QVector<QPointF> getHandles() const override;
    void moveHandle(int handle, const QPointF& point) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF shapeRect() const override;
    QPainterPath strokeOutline() const override;
    QPointF labelAnchor() const override;

private:
    QPointF m_end;
};
