#pragma once

#include "TaReportKernelData.h"
#include "TaStatisticsEngine.h"
#include "TaStatisticsUnitConverter.h"
#include "TaTemplateContext.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>

// Measured-value rows handed straight to a template's data source and to the statistics engine,
// as the data source's rebuild and the engine's regrouping would deliver them.
class RowsSource : public TaReportKernelData
{
public:
    void setRows(const TaMeasuredValues& rows)
    {
        m_measuredValues = rows;
        TaStatisticsEngine::getInstance()->regroup(rows);
    }
};

inline TaMeasuredValue measuredRow(const QString& typeName, int objectIndex, const QString& valueName,
                                   const QVariant& value, ZuGsManipulator::BaseUnit unit = ZuGsManipulator::UnitLength,
                                   qint32 objectType = 1, qint32 valueIndex = 0)
{
    TaMeasuredValue row;
    row.objectType = objectType;
    row.valueIndex = valueIndex;
    row.objectIndex = objectIndex;
    row.typeName = typeName;
    row.objectName = typeName + QStringLiteral(" %1").arg(objectIndex + 1);
    row.valueName = valueName;
    row.value = value;
    row.unit = unit;
    row.text = value.toString() + QStringLiteral(" u");
    return row;
}

// A count row of the counting tool: the counter's count (value index 1) or its share (2).
inline TaMeasuredValue counterRow(const QString& name, int objectIndex, int valueIndex, const QVariant& value)
{
    TaMeasuredValue row = measuredRow(QStringLiteral("Counter"), objectIndex,
                                      valueIndex == 1 ? QStringLiteral("Count") : QStringLiteral("% Of Total"), value,
                                      valueIndex == 1 ? ZuGsManipulator::UnitCount : ZuGsManipulator::UnitPercent,
                                      66741, valueIndex);
    row.objectName = name;
    return row;
}

inline QJsonObject jsonObject(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// A template context on a source of rows, with the default page.
struct StatisticsFixture
{
    RowsSource source;
    TaTemplateContext context{&source};
};
