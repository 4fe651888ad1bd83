/*
 * Ties the table's configuration and widget to the shared factory template; the type name comes
 * from a static method, so it can be called before the base class is constructed.
 */
#pragma once

#include "TaStatisticsNodeFactory.h"
#include "TaStatisticsStatsTableNodeCfg.h"
#include "TaStatisticsStatsTableWidget.h"

// The node type "Statistics Table".
class TaStatisticsStatsTableNodeFactory
    : public TaStatisticsNodeFactory<TaStatisticsStatsTableNodeCfg, TaStatisticsStatsTableWidget>
{
public:
    TaStatisticsStatsTableNodeFactory()
        : TaStatisticsNodeFactory(typeName(), QT_TRANSLATE_NOOP("TaBaseEditorNodeFactory", "Statistics Table"),
                                  "Icons/ToolIconTable.svg")
    {
    }
    static QString typeName() { return QStringLiteral("Statistics Table"); }
};
