/*
 * Gives measuring shapes a text label, draggable handles and cached geometry. boundingRect() works
 * out bounds, outline and hit shape in one go and keeps them until forgetGeometry(), so whatever
 * they depend on should change after that call. A left press chooses between reshaping and moving,
 * mouse moves apply it step by step, and the release ends it and reports a reshape to the
 * manipulator.
 */
#include "ZuGsMeasureObject.h"

#include "MeasureLabel.h"
#include "ZuGsManipulator.h"

#include <QMouseEvent>
#include <QPainter>

ZuGsMeasureObject::ZuGsMeasureObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name)
    : ZuGsObject(manipulator, parent, name), m_label(std::make_unique<MeasureLabel>())
{
    setPenStyle(Qt::SolidLine, 2);
}

ZuGsMeasureObject::~ZuGsMeasureObject() = default;

int ZuGsMeasureObject::handleAt(const QPointF& point) const
{
    // Dividing by the view scale keeps the grip area the same size on screen at any zoom.
    const double grip = kHandleGripPx / getViewScale();
    const QVector<QPointF> handles = getHandles();
    for (int i = 0; i < handles.size(); ++i) {
        const QPointF gap = point - handles.at(i);
        // Edges count as hits. Where handles coincide, as on a rectangle of zero size, the lowest
        // index wins.
        if (qAbs(gap.x()) <= grip && qAbs(gap.y()) <= grip)
            return i;
    }
    return -1;
}

void ZuGsMeasureObject::snapPositionToPixel()
{
    const QPointF whole = pos().toPoint();
    // Only handle 0 moves: a 5 by 5 rectangle at (10.4, 20.6) goes to (10, 21) and becomes 5.4 by
    // 4.6, its far corner staying put.
    if (pos() != whole)
        moveHandle(0, mapFromParent(whole));
}

QRectF ZuGsMeasureObject::boundingRect() const
{
    // The flag is set only at the end of this block, so labelRect(), shapeRect() and
    // strokeOutline() must not call boundingRect() or shape(): that would recurse without end.
    if (!m_geometryKept) {
        const double margin = (kHandleSidePx + getPenWidth()) / getViewScale();
        const QRectF label = labelRect();
        m_bounds = shapeRect().normalized().adjusted(-margin, -margin, margin, margin) | label;
        m_outline = strokeOutline();
        m_shape = m_outline;
        if (!label.isEmpty())
            m_shape.addRect(label);
        m_geometryKept = true;
    }
    return m_bounds;
}

QPainterPath ZuGsMeasureObject::outline() const
{
    boundingRect();
    return m_outline;
}

void ZuGsMeasureObject::forgetGeometry()
{
    // Qt must hear of the change before the bounds differ. The flag falls afterwards, so a
    // boundingRect() call made from inside still gets the old kept bounds.
    prepareGeometryChange();
    m_geometryKept = false;
}

void ZuGsMeasureObject::setPenStyle(Qt::PenStyle style, int width)
{
    forgetGeometry();
    ZuGsObject::setPenStyle(style, width);
}

QRectF ZuGsMeasureObject::labelRect() const
{
    return m_label->rect(labelAnchor(), getViewScale());
}

QPainterPath ZuGsMeasureObject::shape() const
{
    boundingRect();
    return m_shape;
}

bool ZuGsMeasureObject::isRectContainsObject(const QRectF& rect) const
{
    // The outline leaves out the label, so a label sticking out does not stop the object from
    // counting as enclosed.
    return rect.contains(outline().boundingRect());
}

void ZuGsMeasureObject::setCurrent(bool current)
{
    ZuGsObject::setCurrent(current);
    if (!current)
        m_selectedNodes.clear();
}

void ZuGsMeasureObject::setSelected(bool selected)
{
    ZuGsObject::setSelected(selected);
    if (!selected)
        m_selectedNodes.clear();
}

void ZuGsMeasureObject::setColor(const QColor& color)
{
    ZuGsObject::setColor(color);
    m_label->setColor(color);
}

void ZuGsMeasureObject::paintWithChildren(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Handles belong to the screen, never to a burned image.
    m_burning = true;
    ZuGsObject::paintWithChildren(painter, option, widget);
    m_burning = false;
}

void ZuGsMeasureObject::adjustScale(double scale)
{
    forgetGeometry();
    ZuGsObject::adjustScale(scale);
}

void ZuGsMeasureObject::selectNodes(const QPoint& point, const QSize& size)
{
    // A band dragged up and left has a negative size: (50, 50) with (-20, -10) becomes (30, 40) to
    // (50, 50).
    const QRectF band = QRectF(QPointF(point), QSizeF(size)).normalized();
    m_selectedNodes.clear();
    const QVector<QPointF> handles = getHandles();
    for (int i = 0; i < handles.size(); ++i) {
        if (band.contains(mapToParent(handles.at(i))))
            m_selectedNodes << i;
    }
    update();
}

void ZuGsMeasureObject::manipMousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Handles can be grabbed only on the current object; on another one the press starts a move.
    m_activeHandle = isCurrent() ? handleAt(event->localPos()) : -1;
    m_drag = m_activeHandle >= 0 ? Drag::Reshape : Drag::Move;
    // Parent coordinates hold still while the item moves under the pointer; local ones would shift
    // with each step.
    m_lastParentPos = mapToParent(event->localPos());
    event->accept();
}

void ZuGsMeasureObject::manipMouseMoveEvent(QMouseEvent* event)
{
    const QPointF parentPos = mapToParent(event->localPos());
    switch (m_drag) {
    case Drag::Move:
        moveObjectBy(parentPos - m_lastParentPos);
        break;
    case Drag::Reshape:
        moveHandle(m_activeHandle, event->localPos());
        ensureLabelVisible();
        break;
    case Drag::None:
        event->ignore();
        return;
    }
    m_lastParentPos = parentPos;
    event->accept();
}

void ZuGsMeasureObject::manipMouseReleaseEvent(QMouseEvent* event)
{
    const Drag finished = m_drag;
    // Reset first, so the manipulator's callback finds the drag already over.
    m_drag = Drag::None;
    m_activeHandle = -1;
    if (finished == Drag::None) {
        event->ignore();
        return;
    }
    event->accept();
    if (finished == Drag::Reshape && getManipulator())
        getManipulator()->gsObjectChangedShape(this);
}

void ZuGsMeasureObject::updateLabel()
{
    forgetGeometry();
    m_label->setText(getDisplayValue());
    m_label->setColor(getColor());
    update();
}

void ZuGsMeasureObject::ensureLabelVisible()
{
    // The label follows its anchor in paint; the geometry changed with whatever moved it.
    update();
}

void ZuGsMeasureObject::shapeAboutToChange()
{
    forgetGeometry();
}

bool ZuGsMeasureObject::handlesShown() const
{
    return !m_burning && (isCurrent() || isSelectedObject());
}

void ZuGsMeasureObject::paintDecorations(QPainter* painter) const
{
    m_label->paint(painter, labelAnchor(), getViewScale());
    if (!handlesShown())
        return;
    const double side = kHandleSidePx / getViewScale();
    const QVector<QPointF> handles = getHandles();
    painter->save();
    painter->setPen(QPen(Qt::black, 0));
    for (int i = 0; i < handles.size(); ++i) {
        painter->setBrush(m_selectedNodes.contains(i) ? QColor(Qt::red) : QColor(Qt::white));
        painter->drawRect(QRectF(handles.at(i) - QPointF(side / 2, side / 2), QSizeF(side, side)));
    }
    painter->restore();
}
