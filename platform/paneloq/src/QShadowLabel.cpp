#include "QShadowLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kSmallestFontScale = 0.6;
}

QShadowLabel::QShadowLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

QShadowLabel::QShadowLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags) : QLabel(text, parent, flags)
{
}

QShadowLabel::QShadowLabel(const QString& fontFamily, int pointSize, QWidget* parent) : QLabel(parent)
{
    QFont titleFont = font();
    titleFont.setFamily(fontFamily);
    titleFont.setPointSize(pointSize);
    setFont(titleFont);
}

void QShadowLabel::setShadowColor(const QColor& color)
{
    m_shadowColor = color;
    update();
}

void QShadowLabel::setShadowOffset(const QPoint& offset)
{
    m_shadowOffset = offset;
    update();
}

void QShadowLabel::setShrinkToFit(bool shrink)
{
    m_shrinkToFit = shrink;
    updateGeometry();
    update();
}

QSize QShadowLabel::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    if (m_shrinkToFit && !wordWrap() && textFormat() != Qt::RichText)
        size.setWidth(std::min(size.width(), int(std::ceil(sizeHint().width() * kSmallestFontScale))));
    return size;
}

QRect QShadowLabel::textRect() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

void QShadowLabel::drawText(QPainter& painter, const QRect& rect, const QColor& color) const
{
    painter.setPen(color);
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    painter.drawText(rect, flags, text());
}

void QShadowLabel::paintEvent(QPaintEvent* event)
{
    // Rich text and pictures have no plain text to shadow; they paint as a plain label.
    if (text().isEmpty() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect rect = textRect();
    const int textWidth = fontMetrics().horizontalAdvance(text());
    if (m_shrinkToFit && !wordWrap() && textWidth > rect.width() && rect.width() > 0) {
        QFont smaller = font();
        const qreal scale = std::max(kSmallestFontScale, qreal(rect.width()) / textWidth);
        if (smaller.pointSizeF() > 0)
            smaller.setPointSizeF(smaller.pointSizeF() * scale);
        else
            smaller.setPixelSize(std::max(1, int(smaller.pixelSize() * scale)));
        QPainter painter(this);
        painter.setFont(smaller);
        if (m_shadowColor.alpha() > 0)
            drawText(painter, rect.translated(m_shadowOffset), m_shadowColor);
        drawText(painter, rect, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        return;
    }
    if (m_shadowColor.alpha() > 0) {
        QPainter painter(this);
        drawText(painter, rect.translated(m_shadowOffset), m_shadowColor);
    }
    QLabel::paintEvent(event);
}
