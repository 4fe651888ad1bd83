#pragma once

#include "TaStatisticsBaseTableWidgetModel.h"

#include <QWidget>

class QTableView;
class QVBoxLayout;
class TaBaseTableItemDelegate;
class TaTemplateContext;

namespace taCharts {
class TaChartThemes;
}

// One page of a paged statistic table: a borderless table view of its own cells, as wide as the
// page's content in a template. Made without a parent; whoever places it owns it. It deletes
// itself later when its view is destroyed.
class TaStatisticSubTable : public QWidget
{
public:
    static constexpr int kDefaultRowHeight = 24;

    TaStatisticSubTable(TaTemplateContext* context, taCharts::TaChartThemes* themes);
    ~TaStatisticSubTable() override;

    TaStatisticsBaseTableWidgetModel& model() { return m_model; }
    QTableView* view() const { return m_view; }
    TaBaseTableItemDelegate* delegate() const { return m_delegate; }

    // No cells and no spans.
    void clear();
    void setRowHeight(int height);
    void setCellMargin(int pixels);
    void setContentAlignment(int alignment);
    // The columns keep the widths set with setColumnWidth instead of following their contents.
    void fixColumns();
    void setColumnWidth(int column, int width);
    // Each column once as wide as its widest cell, while the columns stay fixed.
    void fitColumnsToContents();
    void setSpan(int row, int column, int rowSpan, int columnSpan);
    // The grid lines in theme slot 8.
    void updateStyle();

private:
    QVBoxLayout* m_layout;
    QTableView* m_view;
    TaBaseTableItemDelegate* m_delegate;
    TaTemplateContext* m_context;
    taCharts::TaChartThemes* m_themes;
    TaStatisticsBaseTableWidgetModel m_model;
};
