#pragma once

#include "TaStatisticsBlockCfg.h"

// The configurations of the three chart blocks. The counter pie stores its placement only; the
// box and the trend also store their grouping. Defaults: centred (132), 75 % wide, by object.

class TaStatisticsCounterPieNodeCfg : public TaStatisticsBlockCfg
{
public:
    explicit TaStatisticsCounterPieNodeCfg(TaTemplateContext* context)
        : TaStatisticsBlockCfg(context, NoKeys, Qt::AlignCenter)
    {
    }
};

class TaStatisticsMinMedMaxBoxNodeCfg : public TaStatisticsBlockCfg
{
public:
    explicit TaStatisticsMinMedMaxBoxNodeCfg(TaTemplateContext* context)
        : TaStatisticsBlockCfg(context, KeyGroupBy, Qt::AlignCenter)
    {
    }
};

class TaStatisticsTrendNodeCfg : public TaStatisticsBlockCfg
{
public:
    explicit TaStatisticsTrendNodeCfg(TaTemplateContext* context)
        : TaStatisticsBlockCfg(context, KeyGroupBy, Qt::AlignCenter)
    {
    }
};
