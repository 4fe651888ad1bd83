/*
 * Checks a proposed parameter value against the parameter's type and limits and stores it only
 * when it passes. setValue runs checkValue, which rejects an invalid QVariant, converts the value
 * and hands the result to checkLimits; on success setValue converts once more and keeps that typed
 * copy. Min/max limits take precedence over named values, and a parameter with neither accepts
 * whatever converts. A failure leaves the current value as it was and returns the error status
 * built by refusal.
 */
#include "DeviceParamDescr.h"

#include <QMetaType>

namespace {

// Named as the source of each refusal, also when checkValue is called on its own.
const char* const kSource = "DeviceParamDescr::setValue";

bool isNumericType(int type)
{
    // Bool and the char types are not listed, so a parameter of such a type passes checkLimits
    // uncompared even when it has limits.
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isList(const QVariant& value)
{
    return value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList;
}

// Compares one number against its limits; both limits must convert to numbers.
bool withinNumeric(const QVariant& value, const QVariant& minimum, const QVariant& maximum, bool& comparable)
{
    bool valueOk = false;
    bool minOk = false;
    bool maxOk = false;
    const double number = value.toDouble(&valueOk);
    const double low = minimum.toDouble(&minOk);
    const double high = maximum.toDouble(&maxOk);
    // Lets the caller tell a number outside its limits from one that could not be compared; the
    // result is false for both. The limits themselves are allowed: with 0 .. 10, 10 passes and
    // 10.5 does not.
    comparable = valueOk && minOk && maxOk;
    return comparable && number >= low && number <= high;
}

} // namespace

DeviceParamDescr::DeviceParamDescr(int id, const QString& name, int valueType)
    : m_id(id), m_name(name), m_valueType(valueType)
{
}

// The default also becomes the current value, taken as given: it is neither converted nor checked
// here.
DeviceParamDescr::DeviceParamDescr(int id, const QString& name, int valueType, const QVariant& defaultValue,
                                   int flags)
    : m_id(id), m_name(name), m_valueType(valueType), m_default(defaultValue), m_flags(flags),
      m_value(defaultValue)
{
}

DeviceParamDescr::DeviceParamDescr(int id, const QString& name, int valueType, const QVariant& defaultValue,
                                   const MinMax& minMax, int flags)
    : m_id(id), m_name(name), m_valueType(valueType), m_default(defaultValue), m_minMax(minMax), m_flags(flags),
      m_value(defaultValue)
{
}

DeviceParamDescr::DeviceParamDescr(int id, const QString& name, int valueType, const QVariant& defaultValue,
                                   const NamedValues& namedValues, int flags)
    : m_id(id), m_name(name), m_valueType(valueType), m_default(defaultValue), m_namedValues(namedValues),
      m_flags(flags), m_value(defaultValue)
{
}

ZuAppStatus DeviceParamDescr::setValue(const QVariant& value)
{
    const ZuAppStatus status = checkValue(value);
    // Kept in the declared type: a double parameter given the string "2.5" holds the number 2.5.
    if (status.isOk())
        m_value = converted(value);
    return status;
}

ZuAppStatus DeviceParamDescr::checkValue(const QVariant& value) const
{
    if (!value.isValid())
        return refusal(QStringLiteral("no value given"));
    const QVariant typed = converted(value);
    if (!typed.isValid())
        return refusal(QStringLiteral("a value of type %1 does not convert to %2")
                           .arg(QString::fromLatin1(value.typeName()),
                                QString::fromLatin1(QMetaType::typeName(m_valueType))));
    return checkLimits(typed);
}

QVariant DeviceParamDescr::converted(const QVariant& value) const
{
    // A parameter declared without a type takes the value as it comes.
    if (m_valueType == QVariant::Invalid || value.userType() == m_valueType)
        return value;
    // Only the two list types of isList become a list; a lone value is not wrapped into a list of
    // one but fails.
    if (m_valueType == QMetaType::QVariantList)
        return isList(value) ? QVariant(value.toList()) : QVariant();
    // convert works in place, hence the copy. A failed conversion yields an invalid QVariant,
    // which checkValue reports as a refusal.
    QVariant copy = value;
    if (!copy.convert(m_valueType))
        return QVariant();
    return copy;
}

ZuAppStatus DeviceParamDescr::checkLimits(const QVariant& value) const
{
    if (hasMinMax()) {
        if (isList(value)) {
            const QVariantList values = value.toList();
            const QVariantList lows = m_minMax.first.toList();
            const QVariantList highs = m_minMax.second.toList();
            // A list with limits has exactly one value per limit: an x, y position takes two.
            if (values.size() != lows.size() || lows.size() != highs.size())
                return refusal(QStringLiteral("%1 values given, %2 expected").arg(values.size()).arg(lows.size()));
            // With limits (0, 0) .. (100, 50) the value (20, 60) passes element 0 and is refused
            // at element 1. An element that cannot be compared is refused as well, unlike the
            // single value below.
            for (int i = 0; i < lows.size(); ++i) {
                bool comparable = false;
                if (!withinNumeric(values.at(i), lows.at(i), highs.at(i), comparable))
                    return refusal(QStringLiteral("element %1 (%2) outside %3 .. %4")
                                       .arg(i)
                                       .arg(values.at(i).toString(), lows.at(i).toString(), highs.at(i).toString()));
            }
            return ZuAppStatus();
        }
        // The value's own type decides for a parameter declared without one. Limits that do not
        // convert to numbers refuse nothing here.
        if (isNumericType(m_valueType) || isNumericType(value.userType())) {
            bool comparable = false;
            if (!withinNumeric(value, m_minMax.first, m_minMax.second, comparable) && comparable)
                return refusal(QStringLiteral("%1 outside %2 .. %3")
                                   .arg(value.toString(), m_minMax.first.toString(), m_minMax.second.toString()));
        }
        return ZuAppStatus();
    }
    if (hasNamedValues()) {
        // The second half of each pair counts, not the name. It is converted first because value
        // already has the declared type: a named int 2 then matches 2.0 of a double parameter.
        for (const auto& named : m_namedValues) {
            if (converted(named.second) == value)
                return ZuAppStatus();
        }
        return refusal(QStringLiteral("%1 is none of its %2 named values").arg(value.toString()).arg(m_namedValues.size()));
    }
    return ZuAppStatus();
}

ZuAppStatus DeviceParamDescr::refusal(const QString& reason) const
{
    // Name and reason go in with one arg call, so a "%3" inside the name is not replaced by the
    // reason.
    return ZuAppStatus(ZuAppStatus::Error, -1,
                       QStringLiteral("Parameter %1 \"%2\": %3").arg(m_id).arg(m_name, reason),
                       QString::fromLatin1(kSource));
}
