#pragma once

#include <QStyledItemDelegate>

namespace taCharts {
class TaChartThemes;
}

// Paints a table cell flat: its background (theme slot 9 when it has none), its text inset by the
// cell margin on both sides in its colour (theme slot 10 when it has none). Colours are taken
// from the themes at every paint, so a theme change shows at the next repaint.
class TaBaseTableItemDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kDefaultCellMargin = 12;

    explicit TaBaseTableItemDelegate(taCharts::TaChartThemes* themes);

    int cellMargin() const { return m_cellMargin; }
    void setCellMargin(int pixels) { m_cellMargin = pixels; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_cellMargin = kDefaultCellMargin;
    taCharts::TaChartThemes* m_themes;
};
