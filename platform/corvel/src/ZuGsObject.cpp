/*
 * Base of the editor's graphics objects: it holds pens, state flags and view scale, paints an
 * object with its children, and hands mouse events to overridable handlers. The handlers here
 * ignore their events, so a subclass takes part by overriding and accepting. Moves,
 * transformations, geometry changes and added or removed children all end in reachChanged(), which
 * climbs to the outermost object and tells the editor there. Sizes meant for the screen are
 * divided by the view scale, which therefore has to stay above zero.
 */
#include "ZuGsObject.h"

#include "ZuGsEditor.h"
#include "ZuGsManipulator.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>

ZuGsObject::ZuGsObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name)
    : QGraphicsObject(parent), m_manipulator(manipulator), m_name(name)
{
    // Moves and transformations reach itemChange, which tells the editor's index.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    // During construction this runs the version of this class, not a subclass's override, so a
    // subclass wanting another pen sets it in its own constructor.
    setPenStyle(Qt::SolidLine, 1);
}

ZuGsObject::~ZuGsObject()
{
    // The editor keeps the current object and the selection as plain pointers.
    if (ZuGsEditor::hasInstance())
        ZuGsEditor::getInstance()->forgetObject(this);
}

ZuGsManipulator* ZuGsObject::getManipulator() const
{
    return m_manipulator;
}

int ZuGsObject::type() const
{
    return kObjectTypeBase + 1;
}

void ZuGsObject::setColor(const QColor& color)
{
    m_color = color;
    m_normalPen.setColor(color);
    m_highlightPen.setColor(color.lighter(150));
    update();
}

QColor ZuGsObject::getColor() const
{
    return m_color;
}

void ZuGsObject::setPenStyle(Qt::PenStyle style, int width)
{
    m_penWidth = qMax(0, width);
    m_normalPen = QPen(m_color, m_penWidth, style);
    // The highlight pen is one wider and brighter: a width of 2 is drawn as 3 while the object is
    // current or selected.
    m_highlightPen = QPen(m_color.lighter(150), m_penWidth + 1, style);
    update();
}

void ZuGsObject::setCurrent(bool current)
{
    m_current = current;
    update();
}

void ZuGsObject::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

bool ZuGsObject::isCurrent() const
{
    return m_current;
}

bool ZuGsObject::isLocked() const
{
    return m_locked;
}

void ZuGsObject::setLocked(bool locked)
{
    m_locked = locked;
}

void ZuGsObject::setAlwaysHidden(bool hidden)
{
    m_alwaysHidden = hidden;
    // Clearing the flag does not show the object again; that takes a separate setVisible(true).
    if (hidden)
        setVisible(false);
}

QList<int> ZuGsObject::getSelectedNodes() const
{
    return {};
}

void ZuGsObject::setStep(double step, const QString& unit)
{
    m_step = step;
    m_stepUnit = unit;
    updateLabel();
}

void ZuGsObject::setDisplayValue(const QString& value)
{
    m_displayValue = value;
    updateLabel();
}

void ZuGsObject::paintWithChildren(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->save();
    paint(painter, option, widget);
    painter->restore();
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        // No scene does the painting here, so hidden children have to be skipped by hand.
        if (!child->isVisible())
            continue;
        painter->save();
        // Combined with the painter's present transform, so nested calls add up the placement of
        // each generation.
        painter->setTransform(child->itemTransform(this), true);
        if (auto* object = dynamic_cast<ZuGsObject*>(child)) {
            object->paintWithChildren(painter, option, widget);
        } else {
            // The caller's option describes the parent, so a plain Qt item gets its own, exposing
            // its full bounds.
            QStyleOptionGraphicsItem childOption;
            childOption.exposedRect = child->boundingRect();
            child->paint(painter, &childOption, widget);
        }
        painter->restore();
    }
}

void ZuGsObject::adjustScale(double scale)
{
    // Zero and negative scales are dropped because pen widths and tolerances are divided by this
    // value.
    if (scale > 0.0) {
        prepareGeometryChange();
        m_viewScale = scale;
        update();
    }
}

bool ZuGsObject::isPointOnObject(const QPointF& point, int& node, int tolerance) const
{
    // This version never names a node; -1 tells the caller that only the object as a whole was
    // tested.
    node = -1;
    const QPainterPath outline = shape();
    if (outline.contains(point))
        return true;
    QPainterPathStroker stroker;
    // A stroke lies half on each side of the line, hence the doubling: a tolerance of 4 at scale 2
    // gives width 4, reaching 2 units, or 4 screen pixels, either way.
    stroker.setWidth(2.0 * qMax(0, tolerance) / m_viewScale);
    return stroker.createStroke(outline).contains(point);
}

bool ZuGsObject::isRectContainsObject(const QRectF& rect) const
{
    return rect.contains(shape().boundingRect());
}

void ZuGsObject::moveObjectBy(const QPointF& delta)
{
    moveBy(delta.x(), delta.y());
}

bool ZuGsObject::isMoving() const
{
    return false;
}

bool ZuGsObject::isReshaping() const
{
    return false;
}

bool ZuGsObject::isNodesChanged() const
{
    return false;
}

void ZuGsObject::selectNodes(const QPoint&, const QSize&) {}

bool ZuGsObject::manipMouseEvent(QMouseEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        manipMousePressEvent(event);
        break;
    case QEvent::MouseMove:
        manipMouseMoveEvent(event);
        break;
    case QEvent::MouseButtonRelease:
        manipMouseReleaseEvent(event);
        break;
    case QEvent::MouseButtonDblClick:
        manipMouseDoubleClickEvent(event);
        break;
    default:
        event->ignore();
        break;
    }
    // Qt creates events as accepted, so a handler that does nothing would still claim the event;
    // it must call ignore() to pass it on.
    return event->isAccepted();
}

void ZuGsObject::manipMousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

void ZuGsObject::manipMouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void ZuGsObject::manipMouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void ZuGsObject::manipContextMenuEvent(QContextMenuEvent* event)
{
    event->ignore();
}

void ZuGsObject::manipMouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
}

void ZuGsObject::manipHoverEnterEvent(QHoverEvent* event)
{
    event->ignore();
}

void ZuGsObject::manipHoverLeaveEvent(QHoverEvent* event)
{
    event->ignore();
}

void ZuGsObject::manipHoverMoveEvent(QHoverEvent* event)
{
    event->ignore();
}

void ZuGsObject::updateLabel() {}

void ZuGsObject::ensureLabelVisible() {}

bool ZuGsObject::isPointOnActiveButton(const QPointF&) const
{
    return false;
}

void ZuGsObject::partsChanged()
{
    // The editor's index also measures direct child parts, and a part that merely changes size
    // triggers no itemChange() here.
    reachChanged();
}

QVariant ZuGsObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemPositionHasChanged:
    case ItemTransformHasChanged:
    case ItemRotationHasChanged:
    case ItemScaleHasChanged:
    case ItemTransformOriginPointHasChanged:
    case ItemChildAddedChange:
    case ItemChildRemovedChange:
        reachChanged();
        break;
    default:
        break;
    }
    return QGraphicsObject::itemChange(change, value);
}

void ZuGsObject::prepareGeometryChange()
{
    // Qt's function is not virtual; this one hides it, so calls made through this class or its
    // subclasses also notify the editor.
    QGraphicsObject::prepareGeometryChange();
    reachChanged();
}

void ZuGsObject::reachChanged()
{
    QGraphicsItem* parent = parentItem();
    // An object nested in another passes the notice up, since the index keeps entries only for the
    // editor's own children.
    if (isGsObject(parent))
        static_cast<ZuGsObject*>(parent)->reachChanged();
    else if (auto* editor = qobject_cast<ZuGsEditor*>(parentObject()))
        editor->gsObjectReachChanged(this);
}

QPen ZuGsObject::getPaintPen() const
{
    QPen pen = (m_current || m_selected) ? m_highlightPen : m_normalPen;
    // Keeps the line equally thick on screen: width 2 at scale 4 becomes 0.5 item units. Only the
    // copy is changed.
    pen.setWidthF(pen.widthF() / m_viewScale);
    return pen;
}

const QVariant& ZuGsObject::getObjectParam(unsigned id) const
{
    static const QVariant invalid;
    const auto found = m_params.constFind(id);
    // An unknown id yields a shared invalid value and adds no entry. The reference may point into
    // m_params, so copy the value before calling setObjectParam().
    return found == m_params.cend() ? invalid : *found;
}

void ZuGsObject::setObjectParam(unsigned id, const QVariant& value)
{
    m_params.insert(id, value);
}
