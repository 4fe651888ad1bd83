#pragma once

#include "TaBaseDisplayWidget.h"
#include "TaChartThemes.h"
#include "TaMeasuredValue.h"
#include "TaStatisticsBlockCfg.h"

#include <QWidget>

class QVBoxLayout;
class TaStatisticsEngine;
class TaStatisticsOptionsWidget;

namespace taCharts {
class TaChart;
class TaChartView;
} // namespace taCharts

// What the chart blocks (counter pie, min/median/max box, trend) share: a chart view at a share of
// the page's content width, placed left, centred or right, redrawn after every regrouping of the
// statistics engine and every theme change; each option changed in the pane is written back to
// the configuration at once. The block is its own single page part. When its view is destroyed
// (a page view that owns it rebuilds) the block deletes itself later.
class TaStatisticsChartWidget : public QWidget, public TaBaseDisplayWidget
{
    Q_OBJECT

public:
    static constexpr int kMinimumHeight = 20;
    // The count marks of the counting tool: the counter pie shows them, the other charts never.
    static constexpr qint32 kCountMarkObjectType = 66741;

    // One group of rows a chart draws: by measurement the type name is empty.
    struct Group
    {
        QString typeName;
        QString valueName;
        TaMeasuredValues rows;
        // "type/value(suffix)" by object, "value(suffix)" by measurement.
        QString name(const QString& unitSuffix) const;
    };

    ~TaStatisticsChartWidget() override;

    QWidget* widget(int index) override;
    TaBaseOptionsWidget* createOptionsWidget(QWidget* parent, bool showPlacementOptions) override;
    QSize sizeHint() const override;

    taCharts::TaChartView* view() const { return m_view; }
    int alignment() const { return m_alignment; }
    float widthFraction() const { return m_widthFraction; }
    // The chart's width on the page: the content width times the width fraction.
    int chartWidth() const;

    // The groups of the engine in key order, without empty groups and without count marks.
    static QVector<Group> chartGroups(const TaStatisticsEngine* engine, int groupBy);

public slots:
    virtual void updateValues() = 0;
    void slotWidthChanged(int aWidth);
    void slotAlignmentChanged(Qt::Alignment aAlignment);
    void slotThemeChanged(taCharts::TaChartThemes::ThemeType aTheme);
    void slotGroupByChanged(TaStatisticsBlockCfg::GroupBy aGroupBy);

protected:
    TaStatisticsChartWidget(QWidget* parent, TaStatisticsBlockCfg* cfg);

    // Shows the chart (the view owns it), draws it once and follows the theme and the engine.
    void setChart(taCharts::TaChart* chart);
    // After the chart was refilled: one rebuild, a repaint, and the page view told.
    void finishUpdate(taCharts::TaChart* chart);
    virtual TaStatisticsOptionsWidget* makeOptionsWidget(QWidget* parent, bool showPlacementOptions) = 0;
    void storeConfig();

    TaStatisticsEngine* engine() const { return m_engine; }
    int groupBy() const { return m_groupBy; }

private:
    int m_alignment;
    int m_groupBy;
    float m_widthFraction;
    taCharts::TaChartThemes::ThemeType m_theme;
    TaStatisticsBlockCfg* m_cfg;
    TaStatisticsEngine* m_engine;
    taCharts::TaChartView* m_view;
    QVBoxLayout* m_layout;
};
