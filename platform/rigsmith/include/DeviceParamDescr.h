#pragma once

#include "RigsmithExport.h"
#include "ZuAppStatus.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The description of one device or node parameter, together with its current value: id, name,
// value type (a QVariant::Type number), default, either a minimum and maximum or a list of named
// values, a flags word that the owner interprets (-1 marks a command parameter such as "Break"),
// and a group name for display.
//
// A value is accepted when it converts to the value type and lies within the minimum and maximum
// (element by element for lists) or equals one of the named values. Accepted values are stored
// converted to the value type. A plain copyable value type; not synchronised.
class RIGSMITH_EXPORT DeviceParamDescr
{
public:
    using MinMax = QPair<QVariant, QVariant>;
    using NamedValues = QList<QPair<QString, QVariant>>;

    DeviceParamDescr() = default;
    // An identity parameter: no default, no limits; its value stays invalid until it is set.
    DeviceParamDescr(int id, const QString& name, int valueType);
    DeviceParamDescr(int id, const QString& name, int valueType, const QVariant& defaultValue, int flags);
    DeviceParamDescr(int id, const QString& name, int valueType, const QVariant& defaultValue,
                     const MinMax& minMax, int flags);
    DeviceParamDescr(int id, const QString& name, int valueType, const QVariant& defaultValue,
                     const NamedValues& namedValues, int flags);

    int getId() const { return m_id; }
    const QString& getName() const { return m_name; }
    int getValueType() const { return m_valueType; }
    const QVariant& getDefault() const { return m_default; }
    // Two invalid variants when the parameter has no limits.
    const MinMax& getMinMax() const { return m_minMax; }
    // Empty when the parameter has no named values.
    const NamedValues& getRange() const { return m_namedValues; }
    int getFlags() const { return m_flags; }
    const QString& getGroupName() const { return m_groupName; }
    void setGroupName(const QString& groupName) { m_groupName = groupName; }

    bool hasMinMax() const { return m_minMax.first.isValid() && m_minMax.second.isValid(); }
    bool hasNamedValues() const { return !m_namedValues.isEmpty(); }

    const QVariant& getValue() const { return m_value; }
    // Checks the value and stores it converted to the value type; a refused value changes nothing.
    ZuAppStatus setValue(const QVariant& value);
    // Stores the value as given, without any check: for values the device itself reports.
    void setValueDirect(const QVariant& value) { m_value = value; }
    // Ok when setValue would accept the value, else an Error (code -1) that names the parameter.
    ZuAppStatus checkValue(const QVariant& value) const;

private:
    // The value converted to the value type; invalid when it does not convert.
    QVariant converted(const QVariant& value) const;
    ZuAppStatus checkLimits(const QVariant& value) const;
    ZuAppStatus refusal(const QString& reason) const;

    int m_id = -1;
    QString m_name;
    int m_valueType = QVariant::Invalid;
    QVariant m_default;
    MinMax m_minMax;
    NamedValues m_namedValues;
    int m_flags = 0;
    QString m_groupName;
    QVariant m_value;
};
