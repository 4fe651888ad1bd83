/*
 * Measures the label once per text in screen pixels and divides by the view scale when it is
 * placed or drawn, so that rect and paint cover the same area at any zoom.
 */
#include "MeasureLabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int kFontPixels = 14;
constexpr double kPaddingPx = 3.0;

} // namespace

MeasureLabel::MeasureLabel()
{
    m_font.setPixelSize(kFontPixels);
}

void MeasureLabel::setText(const QString& text)
{
    m_text = text;
    const QRectF textRect = QFontMetricsF(m_font).boundingRect(m_text);
    // Padding counts on both sides: a text of 60 by 16 pixels gives a box of 66 by 22.
    m_size = m_text.isEmpty() ? QSizeF() : QSizeF(textRect.width() + 2 * kPaddingPx, textRect.height() + 2 * kPaddingPx);
}

QRectF MeasureLabel::rect(const QPointF& anchor, double viewScale) const
{
    // Written as a negation so that a NaN scale is caught too, before the division.
    if (m_text.isEmpty() || !(viewScale > 0.0))
        return {};
    return QRectF(anchor, m_size / viewScale);
}

void MeasureLabel::paint(QPainter* painter, const QPointF& anchor, double viewScale) const
{
    if (m_text.isEmpty() || !(viewScale > 0.0))
        return;
    painter->save();
    painter->translate(anchor);
    // Undoes the view's zoom, so the box, its corner radius and the font can be given in screen
    // pixels.
    painter->scale(1.0 / viewScale, 1.0 / viewScale);
    const QRectF box(QPointF(0, 0), m_size);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 160));
    painter->drawRoundedRect(box, 3, 3);
    painter->setFont(m_font);
    painter->setPen(m_color);
    // A number with its unit ("804.98 µm") reads left to right in every language: under a
    // right-to-left language the unit would otherwise stand before the number.
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(box, Qt::AlignCenter, m_text);
    painter->restore();
}
