/*
 * An item that clips its children to a rectangle starting at its own origin. Only the child frame
 * stores the size; bounds, shape and clip all follow from it.
 */
#include "ZuGsEditorWindow.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

ZuGsEditorWindow::ZuGsEditorWindow(QGraphicsItem* parent)
    : QGraphicsObject(parent), m_frame(new QGraphicsRectItem(QRectF(-160, -120, 320, 240), this))
{
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    setZValue(3000);
    m_frame->setZValue(3000);
    m_frame->setPos(160, 120);
    m_frame->setBrush(Qt::NoBrush);
    m_frame->setPen(QPen(QColor(QStringLiteral("black"))));
}

QRectF ZuGsEditorWindow::boundingRect() const
{
    return QRectF(QPointF(0, 0), getFrameSize());
}

QPainterPath ZuGsEditorWindow::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void ZuGsEditorWindow::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

QSizeF ZuGsEditorWindow::getFrameSize() const
{
    return m_frame->rect().size();
}

void ZuGsEditorWindow::setFrameSize(const QSizeF& size)
{
    // Qt must be told before the bounds change, or the scene's index goes stale.
    if (size != getFrameSize())
        prepareGeometryChange();
    // Centred on the frame's own origin, then shifted back by half: 320 by 240 starts at -160,-120
    // and sits at 160,120.
    m_frame->setRect(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()));
    m_frame->setPos(size.width() / 2, size.height() / 2);
}
