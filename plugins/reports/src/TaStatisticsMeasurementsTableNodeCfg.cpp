/*
 * Adds a sort column and direction to the shared block settings, with their JSON form, and fixes
 * the column keys that the table, its pane and the stored order all use.
 */
#include "TaStatisticsMeasurementsTableNodeCfg.h"

#include <QJsonValue>

namespace {
const QString kOrderColumnKey = QStringLiteral("orderColumn");
const QString kOrderAscendingKey = QStringLiteral("orderAscending");
} // namespace

TaStatisticsMeasurementsTableNodeCfg::TaStatisticsMeasurementsTableNodeCfg(TaTemplateContext* context)
    : TaStatisticsBlockCfg(context, KeyColumns, Qt::AlignCenter, columnKeys())
{
}

const QStringList& TaStatisticsMeasurementsTableNodeCfg::columnKeys()
{
    static const QStringList keys{QStringLiteral("Object Name"), QStringLiteral("Object Type"),
                                  QStringLiteral("Value Name"), QStringLiteral("Value")};
    return keys;
}

bool TaStatisticsMeasurementsTableNodeCfg::saveToJson(QJsonObject& json) const
{
    TaStatisticsBlockCfg::saveToJson(json);
    json.insert(kOrderColumnKey, m_orderColumn);
    json.insert(kOrderAscendingKey, m_orderAscending);
    return true;
}

bool TaStatisticsMeasurementsTableNodeCfg::loadFromJson(const QJsonObject& json)
{
    TaStatisticsThemedNodeCfg::loadFromJson(json);
    // Runs before the order is read, so a refused block leaves the order members as they were.
    if (!readPresentKeys(json))
        return false;
    if (json.contains(kOrderColumnKey))
        m_orderColumn = json.value(kOrderColumnKey).toString();
    // An absent key keeps the current direction, but a present value that is not a boolean reads
    // as false, which means descending.
    if (json.contains(kOrderAscendingKey))
        m_orderAscending = json.value(kOrderAscendingKey).toBool(false);
    return true;
}

bool TaStatisticsMeasurementsTableNodeCfg::setOrder(const QString& column, bool ascending)
{
    // Compared before the assignments, which would otherwise hide the change.
    const bool changed = column != m_orderColumn || ascending != m_orderAscending;
    m_orderColumn = column;
    m_orderAscending = ascending;
    return changed;
}
