#pragma once

#include "TaMeasuredValue.h"
#include "TaStatisticsBaseTableWidget.h"
#include "TaStatisticsOptionsWidget.h"

class TaStatisticsStatsTableNodeCfg;

// The statistics table's pane: the shared rows, the grouping and the six statistic check boxes,
// three per row. Its centre alignment is 4.
class TaStatisticsStatsTableOptionsWidget : public TaStatisticsOptionsWidget
{
    Q_OBJECT

public:
    TaStatisticsStatsTableOptionsWidget(QWidget* parent, bool showPlacementOptions);
};

// The statistics table block: per group of measured values (by value name, or by object type and
// value name) its minimum, maximum, average, sigma, 3 and 6 sigma, each in the unit that suits it.
class TaStatisticsStatsTableWidget : public TaStatisticsBaseTableWidget
{
    Q_OBJECT

public:
    TaStatisticsStatsTableWidget(QWidget* parent, TaStatisticsStatsTableNodeCfg* cfg);
    ~TaStatisticsStatsTableWidget() override;

    static const QString& staticDisplayName();
    // The titles of the statistic keys, in key order.
    static const QStringList& columnTitles();
    const QString& displayName() const override;

    // The texts of the shown statistics of a group of rows, in key order.
    static QStringList statisticTexts(const TaMeasuredValues& rows, const QSet<QString>& columns);

public slots:
    void slotGroupByChanged(TaStatisticsBlockCfg::GroupBy aGroupBy);

protected:
    void fillCells() override;
    TaStatisticsOptionsWidget* makeOptionsWidget(QWidget* parent, bool showPlacementOptions) override;
    bool storeOwnConfig() override;

private:
    void addGroupRow(int row, const QStringList& names, const TaMeasuredValues& rows);

    TaStatisticsStatsTableNodeCfg* m_cfg;
    int m_groupBy;
};
