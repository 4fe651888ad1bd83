/*
 * Draws a measured text box as a child item that Qt keeps at screen size; setText fixes both the
 * geometry and the visibility, and paint only uses the stored rectangle.
 */
#include "MeasureLabelItem.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int kFontPixels = 14;
constexpr double kPaddingPx = 3.0;

} // namespace

MeasureLabelItem::MeasureLabelItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    m_font.setPixelSize(kFontPixels);
    setVisible(false);
}

void MeasureLabelItem::setText(const QString& text)
{
    // Must come before m_rect changes, since the scene still needs the old bounds to clear and
    // re-index the item.
    prepareGeometryChange();
    m_text = text;
    const QRectF textRect = QFontMetricsF(m_font).boundingRect(m_text);
    m_rect = QRectF(0, 0, textRect.width() + 2 * kPaddingPx, textRect.height() + 2 * kPaddingPx);
    setVisible(!m_text.isEmpty());
}

void MeasureLabelItem::setColor(const QColor& color)
{
    m_color = color;
    // The geometry stays the same here, so the repaint has to be requested explicitly.
    update();
}

QRectF MeasureLabelItem::boundingRect() const
{
    return m_rect;
}

void MeasureLabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 160));
    painter->drawRoundedRect(m_rect, 3, 3);
    painter->setFont(m_font);
    painter->setPen(m_color);
    painter->drawText(m_rect, Qt::AlignCenter, m_text);
}
