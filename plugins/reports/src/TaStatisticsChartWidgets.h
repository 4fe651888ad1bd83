#pragma once

#include "TaStatisticsChartNodeCfgs.h"
#include "TaStatisticsChartWidget.h"
#include "TaStatisticsOptionsWidget.h"

namespace taCharts {
class TaHorizontalBoxChart;
class TaLineChart;
class TaPieChart;
} // namespace taCharts

// The panes of the chart blocks: the shared rows; the box and the trend also group.
class TaStatisticsCounterPieOptionsWidget : public TaStatisticsOptionsWidget
{
    Q_OBJECT

public:
    TaStatisticsCounterPieOptionsWidget(QWidget* parent, bool showPlacementOptions);
};

class TaStatisticsMinMedMaxBoxOptionsWidget : public TaStatisticsOptionsWidget
{
    Q_OBJECT

public:
    TaStatisticsMinMedMaxBoxOptionsWidget(QWidget* parent, bool showPlacementOptions);
};

class TaStatisticsTrendOptionsWidget : public TaStatisticsOptionsWidget
{
    Q_OBJECT

public:
    TaStatisticsTrendOptionsWidget(QWidget* parent, bool showPlacementOptions);
};

// The counter pie: one slice per counter of the counting tool, sized by its count, in the order
// of the counters.
class TaStatisticsCounterPieWidget : public TaStatisticsChartWidget
{
    Q_OBJECT

public:
    TaStatisticsCounterPieWidget(QWidget* parent, TaStatisticsCounterPieNodeCfg* cfg);

    static const QString& staticDisplayName();
    const QString& displayName() const override;
    taCharts::TaPieChart* chart() const { return m_chart; }

public slots:
    void updateValues() override;

protected:
    TaStatisticsOptionsWidget* makeOptionsWidget(QWidget* parent, bool showPlacementOptions) override;

private:
    taCharts::TaPieChart* m_chart;
};

// The min/median/max box: one horizontal box per group of usable values.
class TaStatisticsMinMedMaxBoxWidget : public TaStatisticsChartWidget
{
    Q_OBJECT

public:
    TaStatisticsMinMedMaxBoxWidget(QWidget* parent, TaStatisticsMinMedMaxBoxNodeCfg* cfg);

    static const QString& staticDisplayName();
    const QString& displayName() const override;
    taCharts::TaHorizontalBoxChart* chart() const { return m_chart; }

public slots:
    void updateValues() override;

protected:
    TaStatisticsOptionsWidget* makeOptionsWidget(QWidget* parent, bool showPlacementOptions) override;

private:
    taCharts::TaHorizontalBoxChart* m_chart;
};

// The trend: one line series per group, object by object, each with its least-squares line.
class TaStatisticsTrendWidget : public TaStatisticsChartWidget
{
    Q_OBJECT

public:
    TaStatisticsTrendWidget(QWidget* parent, TaStatisticsTrendNodeCfg* cfg);

    static const QString& staticDisplayName();
    const QString& displayName() const override;
    taCharts::TaLineChart* chart() const { return m_chart; }

public slots:
    void updateValues() override;

protected:
    TaStatisticsOptionsWidget* makeOptionsWidget(QWidget* parent, bool showPlacementOptions) override;

private:
    taCharts::TaLineChart* m_chart;
};
