#pragma once

#include "ZuGsManipulator.h"

#include <QString>
#include <QVariant>
#include <QVector>

// One measured value of one object of the image editor, as the measurement data source lists it
// and the statistics group it: a plain value that is copied freely.
struct TaMeasuredValue
{
    // The graphics object type of the object's manipulator (66741 for count marks), not the kernel
    // object type under which the kernel keeps the object.
    qint32 objectType = 0;
    // The kind of value (1 a counter's count, 2 its share of the total, ...); 0 when not known.
    qint32 valueIndex = 0;
    // The object's index within its kernel object type.
    qint32 objectIndex = 0;
    QString typeName;
    QString objectName;
    QString valueName;
    // In base units: an int, an unsigned int or a double. A double may be NaN (a share of a total
    // of 0); such values stay in the list but no statistic uses them.
    QVariant value;
    ZuGsManipulator::BaseUnit unit = ZuGsManipulator::UnitNone;
    // The value as the manipulator writes it for display; never empty in a listed row.
    QString text;
};
Q_DECLARE_TYPEINFO(TaMeasuredValue, Q_MOVABLE_TYPE);

using TaMeasuredValues = QVector<TaMeasuredValue>;
