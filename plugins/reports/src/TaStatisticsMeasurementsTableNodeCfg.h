#pragma once

#include "TaStatisticsBlockCfg.h"

// The measurements table's configuration: "alignment", "widthPercent", "columns" (all four keys by
// default), "orderColumn" (a column key; empty keeps the data source's order) and
// "orderAscending". Unlike the other blocks it reads every key that is present and needs none;
// it refuses only an integer that cannot be read (TaBlockInteger), keeping every value then.
class TaStatisticsMeasurementsTableNodeCfg : public TaStatisticsBlockCfg
{
public:
    explicit TaStatisticsMeasurementsTableNodeCfg(TaTemplateContext* context);

    // "Object Name", "Object Type", "Value Name", "Value": the order of the columns.
    static const QStringList& columnKeys();

    bool saveToJson(QJsonObject& json) const override;
    bool loadFromJson(const QJsonObject& json) override;

    const QString& orderColumn() const { return m_orderColumn; }
    bool orderAscending() const { return m_orderAscending; }
    // Whether the order changed.
    bool setOrder(const QString& column, bool ascending);

private:
    QString m_orderColumn;
    bool m_orderAscending = true;
};
