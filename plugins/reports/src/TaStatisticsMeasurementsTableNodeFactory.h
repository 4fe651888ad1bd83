/*
 * Registers the measurements table as a node type by binding its configuration and widget classes
 * to the shared factory template.
 */
#pragma once

#include "TaStatisticsMeasurementsTableNodeCfg.h"
#include "TaStatisticsMeasurementsTableWidget.h"
#include "TaStatisticsNodeFactory.h"

// The node type "Measurement table".
class TaStatisticsMeasurementsTableNodeFactory
    : public TaStatisticsNodeFactory<TaStatisticsMeasurementsTableNodeCfg, TaStatisticsMeasurementsTableWidget>
{
public:
    TaStatisticsMeasurementsTableNodeFactory()
        : TaStatisticsNodeFactory(typeName(), QT_TRANSLATE_NOOP("TaBaseEditorNodeFactory", "Measurements Table"),
                                  "Icons/ToolIconTable.svg")
    {
    }
    // Static, because the constructor calls it for a base class argument, before the object itself
    // exists.
    static QString typeName() { return QStringLiteral("Measurement table"); }
};
