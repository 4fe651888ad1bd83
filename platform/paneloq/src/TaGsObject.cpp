#include "TaGsObject.h"

#include "QtAdvancedStylesheet.h"
#include "ZuGsManipulator.h"

#include <QFont>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kTrashSizePx = 16;

// The style's trash icon; without a style (or without the icon) a plain cross in a box, so that
// the button is always there to press.
QPixmap trashPixmap()
{
    QPixmap pixmap = acss::createPixmap(acss::AppIcons, QStringLiteral("trash"), QSize(kTrashSizePx, kTrashSizePx));
    if (!pixmap.isNull())
        return pixmap;
    pixmap = QPixmap(kTrashSizePx, kTrashSizePx);
    pixmap.fill(QColor(255, 255, 255, 200));
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawRect(QRectF(0.5, 0.5, kTrashSizePx - 1, kTrashSizePx - 1));
    painter.drawLine(QPointF(4, 4), QPointF(12, 12));
    painter.drawLine(QPointF(12, 4), QPointF(4, 12));
    return pixmap;
}

} // namespace

TaGsObject::TaGsObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name)
    : ZuGsObject(manipulator, parent, name),
      m_label(new QGraphicsSimpleTextItem(this)),
      m_trash(new QGraphicsPixmapItem(this))
{
    m_label->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    m_trash->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    m_trash->setFlag(QGraphicsItem::ItemIgnoresParentOpacity);
    m_trash->setPixmap(trashPixmap());
    m_trash->setPos(m_trashPos);
    m_trash->hide();
    // Only the font here: placing the label asks the subclass's geometry, which does not exist yet.
    QFont font = m_label->font();
    font.setPixelSize(m_labelFontPixSize);
    m_label->setFont(font);
}

TaGsObject::~TaGsObject() = default;

void TaGsObject::setLabelVisible(bool visible)
{
    m_labelVisible = visible;
    updateLabel();
}

void TaGsObject::setLabelFontPixSize(int pixels)
{
    m_labelFontPixSize = qBound(1, pixels, 512);
    QFont font = m_label->font();
    font.setPixelSize(m_labelFontPixSize);
    m_label->setFont(font);
    ensureLabelVisible();
}

bool TaGsObject::isPointOnLabel(const QPointF& point) const
{
    return m_label->isVisible() && m_label->contains(m_label->mapFromParent(point));
}

void TaGsObject::setTrashPos(const QPointF& pos)
{
    m_trashPos = pos;
    m_trash->setPos(pos);
    partsChanged();
}

void TaGsObject::allowTrashVisible(bool allow)
{
    m_trashAllowed = allow;
    updateTrash();
}

void TaGsObject::allowScaleAdjust(bool allow)
{
    m_scaleAdjustAllowed = allow;
}

void TaGsObject::setCurrent(bool current)
{
    ZuGsObject::setCurrent(current);
    updateTrash();
}

void TaGsObject::setAlwaysHidden(bool hidden)
{
    ZuGsObject::setAlwaysHidden(hidden);
    updateTrash();
}

void TaGsObject::paintWithChildren(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // The trash button belongs to the screen, never to a burned image.
    const bool trashShown = m_trash->isVisible();
    m_trash->setVisible(false);
    ZuGsObject::paintWithChildren(painter, option, widget);
    m_trash->setVisible(trashShown);
}

void TaGsObject::adjustScale(double scale)
{
    if (m_scaleAdjustAllowed)
        ZuGsObject::adjustScale(scale);
    ensureLabelVisible();
}

bool TaGsObject::isPointOnObject(const QPointF& point, int& node, int tolerance) const
{
    if (isPointOnLabel(point)) {
        node = -1;
        return true;
    }
    return ZuGsObject::isPointOnObject(point, node, tolerance);
}

void TaGsObject::moveObjectBy(const QPointF& delta)
{
    ZuGsObject::moveObjectBy(delta);
    ensureLabelVisible();
}

void TaGsObject::manipMousePressEvent(QMouseEvent* event)
{
    m_trashPressed = isPointOnActiveButton(event->localPos());
    event->setAccepted(m_trashPressed);
}

void TaGsObject::manipMouseMoveEvent(QMouseEvent* event)
{
    event->setAccepted(m_trashPressed);
}

void TaGsObject::manipMouseReleaseEvent(QMouseEvent* event)
{
    if (!m_trashPressed) {
        event->ignore();
        return;
    }
    m_trashPressed = false;
    event->accept();
    if (isPointOnActiveButton(event->localPos()) && getManipulator())
        getManipulator()->contextRemoveGsObject(this, true); // may delete this object
}

void TaGsObject::manipMouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
}

void TaGsObject::manipHoverEnterEvent(QHoverEvent* event)
{
    event->ignore();
}

void TaGsObject::manipHoverLeaveEvent(QHoverEvent* event)
{
    event->ignore();
}

void TaGsObject::updateLabel()
{
    m_label->setText(getDisplayValue());
    m_label->setBrush(getColor());
    m_label->setVisible(m_labelVisible && !getDisplayValue().isEmpty());
    ensureLabelVisible();
}

void TaGsObject::ensureLabelVisible()
{
    // The label sits at the object's top right, moved inside the parent's area when it would
    // leave it (a mark at the image's right edge keeps its number readable).
    QPointF at = boundingRect().topRight();
    if (const QGraphicsItem* area = parentItem()) {
        const QRectF bounds = mapRectFromParent(area->boundingRect());
        const QRectF label = m_label->boundingRect();
        const double scale = getViewScale() > 0 ? getViewScale() : 1.0;
        at.setX(qMin(at.x(), bounds.right() - label.width() / scale));
        at.setY(qBound(bounds.top(), at.y(), qMax(bounds.top(), bounds.bottom() - label.height() / scale)));
    }
    m_label->setPos(at);
    // The label may have new text as well as a new place: every caller ends here.
    partsChanged();
}

bool TaGsObject::isPointOnActiveButton(const QPointF& point) const
{
    return m_trash->isVisible() && m_trash->contains(m_trash->mapFromParent(point));
}

void TaGsObject::updateTrash()
{
    m_trash->setVisible(m_trashAllowed && isCurrent() && !isAlwaysHidden());
}
