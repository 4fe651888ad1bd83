/*
 * Draws a count mark's cross, answers hit tests on it and lets the pointer drag it. Outline,
 * strokes and hit area all derive from m_markSize and the pen width, and adjustScale() recomputes
 * the size for a new editor scale. The mouse handlers offer an event to the base first and act on
 * the cross only if the base leaves it unaccepted: a press sets m_moving and m_lastPos, moves
 * follow them, the release ends the drag.
 */
#include "TaGsCountMark.h"

#include "ZuKernelData.h"
#include "ZuMediaInfo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>

TaGsCountMark::TaGsCountMark(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name)
    : TaGsObject(manipulator, parent, name)
{
    allowScaleAdjust(false);
    setTrashPos(m_trashPos);
}

TaGsCountMark::~TaGsCountMark() = default;

QRectF TaGsCountMark::boundingRect() const
{
    // With a size of 24 and a pen width of 2 this is 14, so the rectangle runs from -14 to 14 on
    // both axes.
    const double reach = m_markSize / 2 + getPenWidth();
    return QRectF(QPointF(-reach, -reach), QPointF(reach, reach));
}

QPainterPath TaGsCountMark::crossPath() const
{
    const double reach = m_markSize / 2 + getPenWidth();
    const int halfPen = getPenWidth() / 2;
    QPainterPath path;
    path.moveTo(-reach, 0);
    path.lineTo(reach, 0);
    // With a pen width of 4 the arms stop at -2 and 2, the edges of the horizontal stroke.
    path.moveTo(0, -reach);
    path.lineTo(0, -halfPen);
    path.moveTo(0, halfPen);
    path.lineTo(0, reach);
    return path;
}

QPainterPath TaGsCountMark::shape() const
{
    QPainterPathStroker stroker;
    stroker.setWidth(qMax(1, getPenWidth()));
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(crossPath());
}

void TaGsCountMark::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (isAlwaysHidden())
        return;
    painter->save();
    // Qt's default square cap would draw half a pen width past the ends of the strokes, outside
    // boundingRect().
    m_normalPen.setCapStyle(Qt::FlatCap);
    m_highlightPen.setCapStyle(Qt::FlatCap);
    const QPen& pen = (isSelectedObject() || isCurrent()) ? m_highlightPen : m_normalPen;
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // Smoothing needs a pen at least one device pixel wide: width 2 at zoom 0.5 gives 1.0 and is
    // smoothed, at 0.25 it gives 0.5 and is not.
    painter->setRenderHint(QPainter::Antialiasing, pen.widthF() * painter->transform().m11() >= 1.0);
    painter->drawPath(crossPath());
    painter->restore();
}

void TaGsCountMark::setColor(const QColor& color)
{
    TaGsObject::setColor(color);
    updateLabel();
}

void TaGsCountMark::adjustScale(double scale)
{
    TaGsObject::adjustScale(scale);
    // Written as a negation so that NaN is turned away too, before the divisions below.
    if (!(scale > 0.0))
        return;
    m_selectionSize = kDefaultSelSize / scale;
    prepareGeometryChange();
    if (isScaleAdjustAllowed()) {
        m_markSize = kMarkSize / scale;
        m_trashPos = QPointF(kTrashOffset / scale, kTrashOffset / scale);
        setTrashPos(m_trashPos);
    } else {
        // A mark scale of 2 gives a size of 48; a missing value converts to 0, falls below
        // kMinMarkScale and leaves 24.
        const double markScale =
            ZuKernelData::getInstance()->getMediaInfo().getParameter(ZuMediaInfo::ParamMarkScale).toDouble();
        m_markSize = kMarkSize * (markScale < kMinMarkScale ? 1.0 : markScale);
    }
    ensureLabelVisible();
}

bool TaGsCountMark::isPointOnObject(const QPointF& point, int& node, int tolerance) const
{
    node = 0;
    if (TaGsObject::isPointOnObject(point, node, tolerance)) {
        node = 0;
        return true;
    }
    node = 0;
    if (tolerance >= 2) {
        const int half = tolerance / 2;
        return boundingRect().intersects(QRectF(point - QPointF(half, half), point + QPointF(half, half)));
    }
    return boundingRect().contains(point);
}

bool TaGsCountMark::isRectContainsObject(const QRectF& rect) const
{
    return rect.contains(boundingRect());
}

void TaGsCountMark::moveObjectBy(const QPointF& delta)
{
    // The base moves the item itself; moving here again would move the mark twice as far.
    TaGsObject::moveObjectBy(delta);
}

void TaGsCountMark::manipMousePressEvent(QMouseEvent* event)
{
    m_moving = false;
    m_pressOnLabel = false;
    if (!isVisible() || isAlwaysHidden()) {
        event->ignore();
        return;
    }
    TaGsObject::manipMousePressEvent(event);
    if (event->isAccepted()) {
        m_pressOnLabel = isPointOnLabel(event->localPos());
        return;
    }
    int node = 0;
    // int() drops the fraction; below 2 the square test falls away and the point itself has to lie
    // in the bounding rectangle.
    if (isPointOnObject(event->localPos(), node, int(m_selectionSize))) {
        m_lastPos = mapToParent(event->localPos());
        m_moving = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void TaGsCountMark::manipMouseMoveEvent(QMouseEvent* event)
{
    TaGsObject::manipMouseMoveEvent(event);
    if (event->isAccepted())
        return;
    const QPointF now = mapToParent(event->localPos());
    if (m_moving) {
        const QPointF delta = now - m_lastPos;
        moveBy(delta.x(), delta.y());
    }
    // Advanced on each move, so the next delta is the step since this event and not since the
    // press.
    m_lastPos = now;
    ensureLabelVisible();
    event->accept();
}

void TaGsCountMark::manipMouseReleaseEvent(QMouseEvent* event)
{
    // Ignored first, so that isAccepted() below tells whether the base took the release, whatever
    // state the event arrived in.
    event->ignore();
    TaGsObject::manipMouseReleaseEvent(event);
    if (event->isAccepted())
        return;
    if (m_moving) {
        m_moving = false;
        event->accept();
    }
}
