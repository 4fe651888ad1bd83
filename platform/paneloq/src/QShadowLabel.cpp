#include "QShadowLabel.h"

#include <QPainter>
#include <QStyle>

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

void QShadowLabel::paintEvent(QPaintEvent* event)
{
    // Rich text and pictures have no plain text to shadow; they paint as a plain label.
    if (!text().isEmpty() && textFormat() != Qt::RichText && m_shadowColor.alpha() > 0) {
        QPainter painter(this);
        painter.setPen(m_shadowColor);
        const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
        painter.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()).translated(m_shadowOffset),
                         flags, text());
    }
    QLabel::paintEvent(event);
}
