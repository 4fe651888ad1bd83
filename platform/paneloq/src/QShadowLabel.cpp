#include "QShadowLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kSmallestFontScale = 0.6;
constexpr qreal kShrinkStep = 0.02;

// Lays a wrapped text out in lines of the given width: at blanks, hyphens and soft hyphens where
// it can, inside a word only where one word alone is wider than a line. Returns the lines' height.
qreal layOutLines(QTextLayout& layout, qreal width, Qt::Alignment alignment, Qt::LayoutDirection direction)
{
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    return top;
}

} // namespace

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

bool QShadowLabel::isPlainText() const
{
    return !text().isEmpty() && textFormat() != Qt::RichText;
}

bool QShadowLabel::isPlainLine() const
{
    return isPlainText() && !wordWrap();
}

bool QShadowLabel::isWrappedText() const
{
    return isPlainText() && wordWrap();
}

QMargins QShadowLabel::inkOverhang(const QFont& font) const
{
    if (!isPlainText())
        return QMargins();
    // Of the whole text as one line; a wrapped text keeps the same room on either side of its lines.
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(text());
    const int advance = metrics.horizontalAdvance(text());
    const int shadowLeft = m_shadowColor.alpha() > 0 ? std::max(0, -m_shadowOffset.x()) : 0;
    const int shadowRight = m_shadowColor.alpha() > 0 ? std::max(0, m_shadowOffset.x()) : 0;
    return QMargins(std::max(0, -ink.left()) + shadowLeft, 0,
                    std::max(0, ink.left() + ink.width() - advance) + shadowRight, 0);
}

int QShadowLabel::wrappedTextHeight(int lineWidth) const
{
    QTextLayout layout(text(), font());
    return int(std::ceil(layOutLines(layout, std::max(1, lineWidth), alignment(), layoutDirection())));
}

int QShadowLabel::horizontalFrame() const
{
    const QMargins contents = contentsMargins();
    const QMargins overhang = inkOverhang(font());
    return contents.left() + contents.right() + 2 * margin() + overhang.left() + overhang.right();
}

int QShadowLabel::verticalFrame() const
{
    return contentsMargins().top() + contentsMargins().bottom() + 2 * margin();
}

int QShadowLabel::heightForWidth(int width) const
{
    if (!isWrappedText())
        return QLabel::heightForWidth(width);
    return wrappedTextHeight(width - horizontalFrame()) + verticalFrame();
}

QSize QShadowLabel::sizeHint() const
{
    const QMargins overhang = inkOverhang(font());
    if (!isWrappedText())
        return QLabel::sizeHint() + QSize(overhang.left() + overhang.right(), 0);
    // One line where there is room for it; at the width the label has, as many lines as that takes.
    const int oneLine = oneLineWidth();
    return QSize(oneLine, heightForWidth(width() > 0 ? width() : oneLine));
}

int QShadowLabel::oneLineWidth() const
{
    // The text's advance, rounded up, and the pixel or two more that a line asks for where its
    // last letter's ink reaches past the advance.
    const int oneLineHeight = wrappedTextHeight(QWIDGETSIZE_MAX);
    int lineWidth = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
    for (int extra = 0; extra < fontMetrics().height() && wrappedTextHeight(lineWidth) > oneLineHeight; ++extra)
        ++lineWidth;
    return lineWidth + horizontalFrame();
}

QSize QShadowLabel::minimumSizeHint() const
{
    const QMargins overhang = inkOverhang(font());
    if (isWrappedText()) {
        // However narrow its row, the title shows whole; it breaks inside a word rather than be cut.
        const int narrowest = fontMetrics().height() + horizontalFrame();
        return QSize(narrowest, heightForWidth(sizeHint().width()));
    }
    QSize size = QLabel::minimumSizeHint() + QSize(overhang.left() + overhang.right(), 0);
    if (m_shrinkToFit && isPlainLine())
        size.setWidth(std::min(size.width(), int(std::ceil(sizeHint().width() * kSmallestFontScale))));
    return size;
}

void QShadowLabel::keepHeightForWidth()
{
    // Not every layout above a tool panel asks for a height for the width it gives (the tool
    // area sizes its panels by their hints); a minimum height every layout keeps.
    if (isWrappedText() && width() > 0)
        setMinimumHeight(heightForWidth(width()));
}

void QShadowLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    keepHeightForWidth();
}

void QShadowLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        keepHeightForWidth();
}

QRect QShadowLabel::textRect(const QFont& font) const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin()) - inkOverhang(font);
}

QFont QShadowLabel::shownFont() const
{
    const QFont full = font();
    if (!m_shrinkToFit || wordWrap() || !isPlainText())
        return full;
    const int room = textRect(full).width();
    const qreal textWidth = QFontMetricsF(full).horizontalAdvance(text());
    if (room <= 0 || textWidth <= room)
        return full;
    const auto scaled = [&full](qreal scale) {
        QFont smaller = full;
        if (full.pointSizeF() > 0)
            smaller.setPointSizeF(full.pointSizeF() * scale);
        else
            smaller.setPixelSize(std::max(1, int(full.pixelSize() * scale)));
        return smaller;
    };
    // A font scaled to the room is not always as narrow as the scale promises (its letters are
    // fitted to whole pixels): smaller by steps until the text is no wider than the room.
    for (qreal scale = std::max(kSmallestFontScale, room / textWidth);; scale -= kShrinkStep) {
        scale = std::max(kSmallestFontScale, scale);
        const QFont smaller = scaled(scale);
        if (scale <= kSmallestFontScale || QFontMetricsF(smaller).horizontalAdvance(text()) <= room)
            return smaller;
    }
}

void QShadowLabel::drawText(QPainter& painter, const QRect& rect, const QColor& color) const
{
    painter.setPen(color);
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    painter.drawText(rect, flags, text());
}

void QShadowLabel::drawWrappedText(QPainter& painter, const QRect& rect, const QColor& color) const
{
    QTextLayout layout(text(), font());
    const qreal height = layOutLines(layout, rect.width(), alignment(), layoutDirection());
    qreal top = rect.top();
    if (alignment() & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += rect.height() - height;
    painter.setPen(color);
    layout.draw(&painter, QPointF(rect.left(), top));
}

void QShadowLabel::paintEvent(QPaintEvent* event)
{
    // Rich text and pictures have no plain text to shadow; they paint as a plain label.
    if (!isPlainText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QFont shown = shownFont();
    painter.setFont(shown);
    // The text keeps clear of the label's edges by as much as its first and last letters reach past
    // their advance, so that no stroke is cut off: an Arabic title starts at the right edge.
    const QRect rect = textRect(shown);
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    if (isWrappedText()) {
        if (m_shadowColor.alpha() > 0)
            drawWrappedText(painter, rect.translated(m_shadowOffset), m_shadowColor);
        drawWrappedText(painter, rect, ink);
        return;
    }
    if (m_shadowColor.alpha() > 0)
        drawText(painter, rect.translated(m_shadowOffset), m_shadowColor);
    drawText(painter, rect, ink);
}
