#include "TaBaseTableItemDelegate.h"

#include "TaChartThemes.h"

#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace {
constexpr int kCellBackgroundSlot = 9;
constexpr int kCellTextSlot = 10;

// A cell's text keeps its own reading order: a value with its unit reads "40.000 µm" under a
// right-to-left language too, as the image's measurement labels do; the cell keeps the alignment
// of its column, placed in the program's direction. The text is laid out in the direction of its
// first letter rather than set apart by isolating marks, which the font lacks: every cell of a
// long printed table would look for them in the fallback fonts.
QTextOption cellTextOption(Qt::Alignment alignment, const QString& text)
{
    QTextOption textOption(alignment);
    textOption.setAlignment(QStyle::visualAlignment(textOption.textDirection(), alignment));
    textOption.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    return textOption;
}
} // namespace

TaBaseTableItemDelegate::TaBaseTableItemDelegate(taCharts::TaChartThemes* themes)
    : m_themes(themes)
{
}

void TaBaseTableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const auto& colors = m_themes->currentColors();
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    const QColor background = index.data(Qt::BackgroundRole).value<QColor>();
    painter->fillRect(option.rect, background.isValid() ? background : colors[kCellBackgroundSlot]);

    const QVariant fontData = index.data(Qt::FontRole);
    const QFont font = fontData.isValid() ? fontData.value<QFont>() : QFont();
    painter->setFont(font);
    const QColor foreground = index.data(Qt::ForegroundRole).value<QColor>();
    painter->setPen(foreground.isValid() ? foreground : colors[kCellTextSlot]);
    const QRect textRect = option.rect.adjusted(m_cellMargin, 0, -m_cellMargin, 0);
    // Drawn into a rectangle, a text that would run past it is clipped to it (the cell less its
    // margins, within the cell) by drawText itself: no clip of the cell is set, nor the text
    // measured for one, as either costs much on a PDF page of many cells.
    const Qt::Alignment alignment(index.data(Qt::TextAlignmentRole).toInt());
    painter->drawText(QRectF(textRect), text, cellTextOption(alignment, text));
    painter->restore();
}

QSize TaBaseTableItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(2 * m_cellMargin, 0);
}
