#include "TaBaseTableItemDelegate.h"

#include "TaChartThemes.h"

#include <QPainter>
#include <QTextOption>

namespace {
constexpr int kCellBackgroundSlot = 9;
constexpr int kCellTextSlot = 10;
} // namespace

TaBaseTableItemDelegate::TaBaseTableItemDelegate(taCharts::TaChartThemes* themes)
    : m_themes(themes)
{
}

void TaBaseTableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const auto& colors = m_themes->currentColors();
    painter->save();
    painter->setClipRect(option.rect);
    const QColor background = index.data(Qt::BackgroundRole).value<QColor>();
    painter->fillRect(option.rect, background.isValid() ? background : colors[kCellBackgroundSlot]);

    QTextOption textOption(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    const QVariant font = index.data(Qt::FontRole);
    painter->setFont(font.isValid() ? font.value<QFont>() : QFont());
    const QColor foreground = index.data(Qt::ForegroundRole).value<QColor>();
    painter->setPen(foreground.isValid() ? foreground : colors[kCellTextSlot]);
    const QRect textRect = option.rect.adjusted(m_cellMargin, 0, -m_cellMargin, 0);
    painter->drawText(QRectF(textRect), index.data(Qt::DisplayRole).toString(), textOption);
    painter->restore();
}

QSize TaBaseTableItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(2 * m_cellMargin, 0);
}
