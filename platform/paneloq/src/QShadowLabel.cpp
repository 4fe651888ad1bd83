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

bool QShadowLabel::isPlainLine() const
{
    return !text().isEmpty() && textFormat() != Qt::RichText && !wordWrap();
}

QMargins QShadowLabel::inkOverhang(const QFont& font) const
{
    if (!isPlainLine())
        return QMargins();
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(text());
    const int advance = metrics.horizontalAdvance(text());
    const int shadowLeft = m_shadowColor.alpha() > 0 ? std::max(0, -m_shadowOffset.x()) : 0;
    const int shadowRight = m_shadowColor.alpha() > 0 ? std::max(0, m_shadowOffset.x()) : 0;
    return QMargins(std::max(0, -ink.left()) + shadowLeft, 0,
                    std::max(0, ink.left() + ink.width() - advance) + shadowRight, 0);
}

QSize QShadowLabel::sizeHint() const
{
    const QMargins overhang = inkOverhang(font());
    return QLabel::sizeHint() + QSize(overhang.left() + overhang.right(), 0);
}

QSize QShadowLabel::minimumSizeHint() const
{
    const QMargins overhang = inkOverhang(font());
    QSize size = QLabel::minimumSizeHint() + QSize(overhang.left() + overhang.right(), 0);
    if (m_shrinkToFit && isPlainLine())
        size.setWidth(std::min(size.width(), int(std::ceil(sizeHint().width() * kSmallestFontScale))));
    return size;
}

QRect QShadowLabel::textRect(const QFont& font) const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin()) - inkOverhang(font);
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
    QPainter painter(this);
    drawFrame(&painter);
    QFont shown = font();
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int room = textRect(shown).width();
    if (m_shrinkToFit && !wordWrap() && textWidth > room && room > 0) {
        const qreal scale = std::max(kSmallestFontScale, qreal(room) / textWidth);
        if (shown.pointSizeF() > 0)
            shown.setPointSizeF(shown.pointSizeF() * scale);
        else
            shown.setPixelSize(std::max(1, int(shown.pixelSize() * scale)));
        painter.setFont(shown);
    }
    // The text keeps clear of the label's edges by as much as its first and last letters reach past
    // their advance, so that no stroke is cut off: an Arabic title starts at the right edge.
    const QRect rect = textRect(shown);
    if (m_shadowColor.alpha() > 0)
        drawText(painter, rect.translated(m_shadowOffset), m_shadowColor);
    drawText(painter, rect, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
}
