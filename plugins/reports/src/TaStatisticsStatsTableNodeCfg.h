#pragma once

#include "TaStatisticsBlockCfg.h"

// The statistics table's configuration: "alignment" (4 centred by default, unlike the other
// blocks), "groupBy", "widthPercent" and "columns", the statistic keys shown (all six by default).
class TaStatisticsStatsTableNodeCfg : public TaStatisticsBlockCfg
{
public:
    explicit TaStatisticsStatsTableNodeCfg(TaTemplateContext* context);

    // "Min", "Max", "Average", "Sigma", "3 Sigma", "6 Sigma": the order of the columns.
    static const QStringList& columnKeys();
};
