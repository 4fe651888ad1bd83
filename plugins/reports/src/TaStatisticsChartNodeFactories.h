/*
 * Binds each chart block's configuration class to its widget class through the shared factory
 * template, adding a type name, a menu title and an icon. The classes differ only in these
 * arguments; what is done with them is up to the template.
 */
#pragma once

#include "TaStatisticsChartWidgets.h"
#include "TaStatisticsNodeFactory.h"

// The node types "Counters", "MinMedMaxBox" and "Trend".

class TaStatisticsCounterPieNodeFactory
    : public TaStatisticsNodeFactory<TaStatisticsCounterPieNodeCfg, TaStatisticsCounterPieWidget>
{
public:
    // typeName() is static, so it can be called here before the base is constructed.
    // QT_TRANSLATE_NOOP only marks the title for translation and passes on the untranslated text.
    TaStatisticsCounterPieNodeFactory()
        : TaStatisticsNodeFactory(typeName(), QT_TRANSLATE_NOOP("TaBaseEditorNodeFactory", "Counters"),
                                  "Icons/ToolIconPie.svg")
    {
    }
    static QString typeName() { return QStringLiteral("Counters"); }
};

class TaStatisticsMinMedMaxBoxNodeFactory
    : public TaStatisticsNodeFactory<TaStatisticsMinMedMaxBoxNodeCfg, TaStatisticsMinMedMaxBoxWidget>
{
public:
    TaStatisticsMinMedMaxBoxNodeFactory()
        : TaStatisticsNodeFactory(typeName(), QT_TRANSLATE_NOOP("TaBaseEditorNodeFactory", "Min / Median / Max Box"),
                                  "Icons/ToolIconMinMax.svg")
    {
    }
    static QString typeName() { return QStringLiteral("MinMedMaxBox"); }
};

class TaStatisticsTrendNodeFactory : public TaStatisticsNodeFactory<TaStatisticsTrendNodeCfg, TaStatisticsTrendWidget>
{
public:
    TaStatisticsTrendNodeFactory()
        : TaStatisticsNodeFactory(typeName(), QT_TRANSLATE_NOOP("TaBaseEditorNodeFactory", "Trend"),
                                  "Icons/ToolIconTrend.svg")
    {
    }
    static QString typeName() { return QStringLiteral("Trend"); }
};
