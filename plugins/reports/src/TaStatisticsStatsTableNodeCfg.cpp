/*
 * Supplies the shared block configuration with the table's stored keys, centred default alignment
 * and six statistic keys, whose order the table widget's titles and values must follow.
 */
#include "TaStatisticsStatsTableNodeCfg.h"

TaStatisticsStatsTableNodeCfg::TaStatisticsStatsTableNodeCfg(TaTemplateContext* context)
    : TaStatisticsBlockCfg(context, KeyGroupBy | KeyColumns, Qt::AlignHCenter, columnKeys())
{
}

const QStringList& TaStatisticsStatsTableNodeCfg::columnKeys()
{
    static const QStringList keys{QStringLiteral("Min"),   QStringLiteral("Max"),     QStringLiteral("Average"),
                                  QStringLiteral("Sigma"), QStringLiteral("3 Sigma"), QStringLiteral("6 Sigma")};
    return keys;
}
