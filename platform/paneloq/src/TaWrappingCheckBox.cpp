#include "TaWrappingCheckBox.h"

#include <QRegularExpression>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {
// Tall enough for any text the box is given; the text's own height is what is measured.
constexpr int kUnboundedHeight = 1 << 20;
constexpr int kFlags = Qt::TextWordWrap;
}

TaWrappingCheckBox::TaWrappingCheckBox(QWidget* parent) : QCheckBox(parent)
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TaWrappingCheckBox::textIndent() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this)
           + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
}

QRect TaWrappingCheckBox::textRect(const QRect& box) const
{
    const QRect startAligned = box.adjusted(textIndent(), 0, 0, 0);
    return QStyle::visualRect(layoutDirection(), box, startAligned);
}

int TaWrappingCheckBox::heightForWidth(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    const int textWidth = std::max(1, width - textIndent());
    const int textHeight = fontMetrics().boundingRect(QRect(0, 0, textWidth, kUnboundedHeight), kFlags, text()).height();
    // As tall as a plain check box for one line.
    return std::max({textHeight, indicator, QCheckBox::sizeHint().height()});
}

QSize TaWrappingCheckBox::sizeHint() const
{
    const int width = QCheckBox::sizeHint().width();
    return QSize(width, heightForWidth(width));
}

void TaWrappingCheckBox::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    // Not every layout above a tool panel asks for a height for the width it gives; a minimum height
    // every layout keeps.
    setMinimumHeight(heightForWidth(event->size().width()));
}

QSize TaWrappingCheckBox::minimumSizeHint() const
{
    // The longest word is the narrowest the text can be broken to.
    int widestWord = 0;
    // A soft hyphen is a place to break a long word at as well.
    static const QRegularExpression breaks(QStringLiteral("[ \\x{00AD}]"));
    for (const QString& word : text().split(breaks, Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, fontMetrics().horizontalAdvance(word));
    const int width = textIndent() + widestWord;
    return QSize(width, heightForWidth(width));
}

void TaWrappingCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the indicator (and the focus frame) alone; the text follows in lines.
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    const int alignment = int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)) | kFlags;
    painter.drawItemText(textRect(rect()), alignment, palette(), isEnabled(), text(), QPalette::WindowText);
}

bool TaWrappingCheckBox::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}
