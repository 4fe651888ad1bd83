#pragma once

#include "TaGsManipCounter.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"

#include <QStringList>

// What the statistics list for the counters of the current medium, one row per counter: its
// name, count and share, as "Counter1: 3 pcs, 75 %".
inline QStringList counterStatisticsRows(TaGsManipCounter* manipulator)
{
    QStringList rows;
    const QMap<int, ZuKernelObjectData*>& stored =
        ZuKernelData::getInstance()->getObjectsOfType(TaGsManipCounter::kKernelType);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        QStringList units;
        const QList<QVariant> values = manipulator->getCalculatedValues(manipulator->getValueNames(), it.value(), units);
        rows << QStringLiteral("%1: %2 %3, %4 %5")
                    .arg(manipulator->getObjectName(it.key()), values.value(0).toString(), units.value(0),
                         values.value(1).toString(), units.value(1));
    }
    return rows;
}
