/*
 * Converts variants to JSON and back without losing their type. Each value becomes a small object
 * holding its Qt type number and the value in a form JSON can carry, and decoding uses that number
 * to choose how to check and rebuild it. Lists and maps call back into the same conversion for
 * their entries, with a depth count that stops nesting beyond a fixed limit. Unsupported types,
 * mismatched values and excessive sizes end the conversion with an error status. Encoding and
 * decoding mirror each other case by case, so a change to one needs its counterpart in the other.
 */
#include "ZuTypedValue.h"

#include "ZuPipelineError.h"

#include <QDateTime>
#include <QJsonArray>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QStringList>
#include <QUuid>
#include <cmath>
#include <limits>

namespace {

const QString kTypedValueToSource = QStringLiteral("ZuTypedValue::toJson");
const QString kTypedValueFromSource = QStringLiteral("ZuTypedValue::fromJson");
// The two members of each typed value: the type number and the value. The integer 5 becomes {"t":
// 2, "v": 5}, as 2 is Qt's number for int.
const QString kTypedValueTypeKey = QStringLiteral("t");
const QString kTypedValueValueKey = QStringLiteral("v");

ZuAppStatus fail(int code, const QString& message, const QString& source)
{
    return ZuAppStatus(ZuAppStatus::Error, code, message, source);
}

ZuAppStatus malformedValue(const QString& message)
{
    return fail(ZuPipelineError::Malformed, message, kTypedValueFromSource);
}

QJsonValue doubleToJson(double value)
{
    // JSON has no NaN or infinity; they travel as text.
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return value;
}

// Accepts a number or one of the three texts that doubleToJson() writes. Anything else, including
// null or a missing member, reads as a text that matches none of them and is refused.
bool doubleFromJson(const QJsonValue& json, double& value)
{
    if (json.isDouble()) {
        value = json.toDouble();
        return true;
    }
    const QString text = json.toString();
    if (text == QLatin1String("nan"))
        value = std::numeric_limits<double>::quiet_NaN();
    else if (text == QLatin1String("inf"))
        value = std::numeric_limits<double>::infinity();
    else if (text == QLatin1String("-inf"))
        value = -std::numeric_limits<double>::infinity();
    else
        return false;
    return true;
}

// An integral JSON number inside [low, high].
bool integerFromJson(const QJsonValue& json, double low, double high, double& value)
{
    if (!json.isDouble())
        return false;
    value = json.toDouble();
    // 2.0 passes and 2.5 does not, since rounding down changes it. The limits are inclusive.
    return std::isfinite(value) && std::floor(value) == value && value >= low && value <= high;
}

// The range test comes before the cast, as converting a double outside the range of int is
// undefined in C++. On failure the caller's value is left alone.
bool intFromJson(const QJsonValue& json, int& value)
{
    double number = 0;
    if (!integerFromJson(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number))
        return false;
    value = int(number);
    return true;
}

// Reads an array of exactly `count` numbers; integral ones when `integral` is set.
bool numbersFromJson(const QJsonValue& json, int count, bool integral, double* numbers)
{
    if (!json.isArray())
        return false;
    const QJsonArray array = json.toArray();
    // The count must match exactly: a size given as three numbers is refused rather than cut to
    // two.
    if (array.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (integral) {
            int value = 0;
            // On failure the numbers read so far remain in the caller's array, so it must not be
            // used then.
            if (!intFromJson(array.at(i), value))
                return false;
            numbers[i] = value;
        } else if (!doubleFromJson(array.at(i), numbers[i])) {
            return false;
        }
    }
    return true;
}

QJsonArray intsToJson(std::initializer_list<int> values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

QJsonArray doublesToJson(std::initializer_list<double> values)
{
    QJsonArray array;
    for (double value : values)
        array.append(doubleToJson(value));
    return array;
}

// Declared ahead because maps and values call each other: a value may be a map, whose entries are
// values again.
ZuAppStatus encodeValue(const QVariant& value, int depth, QJsonValue& json);
ZuAppStatus decodeValue(const QJsonValue& json, int depth, QVariant& value);

// Writes each entry under its own key as a typed value. The depth is passed on unchanged, so the
// caller counts the level of the map. After a failure the object holds the entries done before it.
ZuAppStatus encodeMap(const QVariantMap& values, int depth, QJsonObject& json)
{
    if (values.size() > ZuTypedValue::MaxElements)
        return fail(ZuPipelineError::TooLarge, QStringLiteral("Map of %1 entries").arg(values.size()), kTypedValueToSource);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QJsonValue entry;
        const ZuAppStatus status = encodeValue(it.value(), depth, entry);
        if (status.isError())
            return status;
        json.insert(it.key(), entry);
    }
    return ZuAppStatus();
}

// The counterpart of encodeMap(). The entry count is tested before anything is decoded, so an
// oversized map costs no further work.
ZuAppStatus decodeMap(const QJsonObject& json, int depth, QVariantMap& values)
{
    if (json.size() > ZuTypedValue::MaxElements)
        return fail(ZuPipelineError::TooLarge, QStringLiteral("Map of %1 entries").arg(json.size()), kTypedValueFromSource);
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        QVariant entry;
        const ZuAppStatus status = decodeValue(it.value(), depth, entry);
        if (status.isError())
            return status;
        values.insert(it.key(), entry);
    }
    return ZuAppStatus();
}

// Picks a JSON form by the variant's type and wraps it together with the type number. The result
// is assigned only at the end, so a failure leaves the caller's value as it was.
ZuAppStatus encodeValue(const QVariant& value, int depth, QJsonValue& json)
{
    // The outermost value has depth 0 and each list or map adds one. A value at exactly MaxDepth
    // still passes.
    if (depth > ZuTypedValue::MaxDepth)
        return fail(ZuPipelineError::TooLarge, QStringLiteral("Value nested deeper than %1").arg(ZuTypedValue::MaxDepth), kTypedValueToSource);
    const int type = value.userType();
    QJsonValue carried;
    switch (type) {
    // An invalid variant carries nothing, and its object is written without the value member.
    case QMetaType::UnknownType:
        break;
    case QMetaType::Bool:
        carried = value.toBool();
        break;
    case QMetaType::Int:
        carried = value.toInt();
        break;
    case QMetaType::UInt:
        // Every 32-bit unsigned number fits a double exactly, so it can go as a JSON number.
        carried = double(value.toUInt());
        break;
    // 64-bit integers travel as decimal text: a JSON number is a double and would round them.
    case QMetaType::LongLong:
        carried = QString::number(value.toLongLong());
        break;
    case QMetaType::ULongLong:
        carried = QString::number(value.toULongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        carried = doubleToJson(value.toDouble());
        break;
    case QMetaType::QString:
        carried = value.toString();
        break;
    case QMetaType::QStringList:
        // The entries go as bare strings without a type of their own, since the list's type
        // already settles it.
        carried = QJsonArray::fromStringList(value.toStringList());
        break;
    case QMetaType::QByteArray:
        // Base64 text is plain ASCII, so the Latin-1 conversion loses nothing.
        carried = QString::fromLatin1(value.toByteArray().toBase64());
        break;
    case QMetaType::QDateTime:
        carried = value.toDateTime().toString(Qt::ISODateWithMs);
        break;
    case QMetaType::QUuid:
        carried = value.toUuid().toString();
        break;
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        carried = intsToJson({size.width(), size.height()});
        break;
    }
    case QMetaType::QPoint: {
        const QPoint point = value.toPoint();
        carried = intsToJson({point.x(), point.y()});
        break;
    }
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        // Stored as position and size, in the order the QRect constructor takes them when
        // decoding.
        carried = intsToJson({rect.x(), rect.y(), rect.width(), rect.height()});
        break;
    }
    case QMetaType::QSizeF: {
        const QSizeF size = value.toSizeF();
        carried = doublesToJson({size.width(), size.height()});
        break;
    }
    case QMetaType::QPointF: {
        const QPointF point = value.toPointF();
        carried = doublesToJson({point.x(), point.y()});
        break;
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        if (list.size() > ZuTypedValue::MaxElements)
            return fail(ZuPipelineError::TooLarge, QStringLiteral("List of %1 entries").arg(list.size()), kTypedValueToSource);
        QJsonArray array;
        for (const QVariant& element : list) {
            QJsonValue entry;
            // Each element carries its own type, so a list may mix types; being inside the list
            // makes it one level deeper.
            const ZuAppStatus status = encodeValue(element, depth + 1, entry);
            if (status.isError())
                return status;
            array.append(entry);
        }
        carried = array;
        break;
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const ZuAppStatus status = encodeMap(value.toMap(), depth + 1, object);
        if (status.isError())
            return status;
        carried = object;
        break;
    }
    case QMetaType::QJsonObject:
        // JSON content goes through unchanged, without type objects around its members.
        carried = value.toJsonObject();
        break;
    case QMetaType::QJsonArray:
        carried = value.toJsonArray();
        break;
    default:
        // A type that has no case here fails the whole conversion, including the list or map that
        // contains it, instead of being left out.
        return fail(ZuPipelineError::Unsupported,
                    QStringLiteral("Values of type '%1' cannot be sent").arg(QString::fromLatin1(value.typeName())),
                    kTypedValueToSource);
    }
    QJsonObject object{{kTypedValueTypeKey, type}};
    // The member is left out for an invalid variant; decoding does not look for it in that case.
    if (type != QMetaType::UnknownType)
        object.insert(kTypedValueValueKey, carried);
    json = object;
    return ZuAppStatus();
}

// Reads the type number and then insists that the value has the form encodeValue() writes for that
// type. The result is cleared first and set only on success, so after a failure the caller holds
// an invalid variant.
ZuAppStatus decodeValue(const QJsonValue& json, int depth, QVariant& value)
{
    value = QVariant();
    // Checked before going further down, so deeply nested input cannot drive the recursion without
    // end.
    if (depth > ZuTypedValue::MaxDepth)
        return fail(ZuPipelineError::TooLarge, QStringLiteral("Value nested deeper than %1").arg(ZuTypedValue::MaxDepth), kTypedValueFromSource);
    if (!json.isObject())
        return malformedValue(QStringLiteral("Typed value is not an object"));
    const QJsonObject object = json.toObject();
    int type = 0;
    // A missing type reads as an undefined JSON value, which is not a number and fails here too.
    if (!intFromJson(object.value(kTypedValueTypeKey), type))
        return malformedValue(QStringLiteral("Typed value without a type"));
    // May be undefined when the member is missing; the cases below refuse that wherever they need
    // a value.
    const QJsonValue carried = object.value(kTypedValueValueKey);
    const QString badValue = QStringLiteral("Value does not match its type %1").arg(type);

    switch (type) {
    case QMetaType::UnknownType:
        return ZuAppStatus();
    case QMetaType::Bool:
        // No conversion takes place: a 0 or the text "true" is not accepted as a bool.
        if (!carried.isBool())
            return malformedValue(badValue);
        value = carried.toBool();
        return ZuAppStatus();
    case QMetaType::Int: {
        int number = 0;
        if (!intFromJson(carried, number))
            return malformedValue(badValue);
        value = number;
        return ZuAppStatus();
    }
    case QMetaType::UInt: {
        double number = 0;
        // Both -1 and 4294967296 fall outside the range and are refused; 4294967295 is the largest
        // number accepted.
        if (!integerFromJson(carried, 0, std::numeric_limits<uint>::max(), number))
            return malformedValue(badValue);
        value = uint(number);
        return ZuAppStatus();
    }
    case QMetaType::LongLong: {
        bool ok = false;
        // Only text is accepted. A JSON number gives an empty string here, which does not parse
        // and leaves ok false.
        const qlonglong number = carried.toString().toLongLong(&ok, 10);
        if (!ok)
            return malformedValue(badValue);
        value = number;
        return ZuAppStatus();
    }
    case QMetaType::ULongLong: {
        bool ok = false;
        const qulonglong number = carried.toString().toULongLong(&ok, 10);
        if (!ok)
            return malformedValue(badValue);
        value = number;
        return ZuAppStatus();
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        double number = 0;
        if (!doubleFromJson(carried, number))
            return malformedValue(badValue);
        value = number;
        // The number was stored as a double; converting it gives the variant its float type back.
        if (type == QMetaType::Float)
            value.convert(QMetaType::Float);
        return ZuAppStatus();
    }
    case QMetaType::QString:
        if (!carried.isString())
            return malformedValue(badValue);
        value = carried.toString();
        return ZuAppStatus();
    case QMetaType::QStringList: {
        if (!carried.isArray())
            return malformedValue(badValue);
        const QJsonArray array = carried.toArray();
        if (array.size() > ZuTypedValue::MaxElements)
            return fail(ZuPipelineError::TooLarge, QStringLiteral("List of %1 entries").arg(array.size()), kTypedValueFromSource);
        QStringList list;
        for (const QJsonValue& element : array) {
            // One entry that is not a string refuses the whole list.
            if (!element.isString())
                return malformedValue(badValue);
            list.append(element.toString());
        }
        value = list;
        return ZuAppStatus();
    }
    case QMetaType::QByteArray: {
        if (!carried.isString())
            return malformedValue(badValue);
        // By default Qt skips characters that are not Base64; this option makes them an error, so
        // damaged text does not decode to wrong bytes.
        const auto decoded = QByteArray::fromBase64Encoding(carried.toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return malformedValue(badValue);
        value = decoded.decoded;
        return ZuAppStatus();
    }
    case QMetaType::QDateTime: {
        // An invalid time travels as empty text.
        const QString text = carried.toString();
        const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
        // Empty text gives an invalid time and is accepted as such, while text that is not empty
        // must parse. The string test keeps a number or null from passing as empty text.
        if (!carried.isString() || (!text.isEmpty() && !time.isValid()))
            return malformedValue(badValue);
        value = time;
        return ZuAppStatus();
    }
    case QMetaType::QUuid: {
        const QUuid id(carried.toString());
        // Text that cannot be parsed also gives a null id, so a null result counts only if the
        // text is exactly what a null id is written as.
        if (id.isNull() && carried.toString() != QUuid().toString())
            return malformedValue(badValue);
        value = id;
        return ZuAppStatus();
    }
    case QMetaType::QSize:
    case QMetaType::QPoint:
    case QMetaType::QSizeF:
    case QMetaType::QPointF: {
        // The four types share one form of two numbers and differ in whether fractions are
        // allowed: [1.5, 2] is accepted for QPointF and refused for QPoint.
        const bool integral = type == QMetaType::QSize || type == QMetaType::QPoint;
        double n[2] = {0, 0};
        if (!numbersFromJson(carried, 2, integral, n))
            return malformedValue(badValue);
        if (type == QMetaType::QSize)
            value = QSize(int(n[0]), int(n[1]));
        else if (type == QMetaType::QPoint)
            value = QPoint(int(n[0]), int(n[1]));
        else if (type == QMetaType::QSizeF)
            value = QSizeF(n[0], n[1]);
        else
            value = QPointF(n[0], n[1]);
        return ZuAppStatus();
    }
    case QMetaType::QRect: {
        double n[4] = {0, 0, 0, 0};
        // The integers pass through doubles on the way, which hold every int exactly, so the casts
        // below change nothing.
        if (!numbersFromJson(carried, 4, true, n))
            return malformedValue(badValue);
        value = QRect(int(n[0]), int(n[1]), int(n[2]), int(n[3]));
        return ZuAppStatus();
    }
    case QMetaType::QVariantList: {
        if (!carried.isArray())
            return malformedValue(badValue);
        const QJsonArray array = carried.toArray();
        // Tested before memory is reserved for the elements.
        if (array.size() > ZuTypedValue::MaxElements)
            return fail(ZuPipelineError::TooLarge, QStringLiteral("List of %1 entries").arg(array.size()), kTypedValueFromSource);
        QVariantList list;
        list.reserve(array.size());
        for (const QJsonValue& element : array) {
            QVariant entry;
            // Counts one level per list, as encoding does, so both directions reach the limit at
            // the same nesting.
            const ZuAppStatus status = decodeValue(element, depth + 1, entry);
            if (status.isError())
                return status;
            list.append(entry);
        }
        value = list;
        return ZuAppStatus();
    }
    case QMetaType::QVariantMap: {
        if (!carried.isObject())
            return malformedValue(badValue);
        // Filled as a local and assigned once complete, so a bad entry does not leave the caller
        // half a map.
        QVariantMap map;
        const ZuAppStatus status = decodeMap(carried.toObject(), depth + 1, map);
        if (status.isError())
            return status;
        value = map;
        return ZuAppStatus();
    }
    case QMetaType::QJsonObject:
        // Only the outer form is checked; the members are kept as JSON and not read as typed
        // values.
        if (!carried.isObject())
            return malformedValue(badValue);
        value = carried.toObject();
        return ZuAppStatus();
    case QMetaType::QJsonArray:
        if (!carried.isArray())
            return malformedValue(badValue);
        value = carried.toArray();
        return ZuAppStatus();
    default:
        // A type number without a case cannot be checked or rebuilt, so it is an error and not an
        // empty value.
        return fail(ZuPipelineError::Unsupported, QStringLiteral("Unknown value type %1").arg(type), kTypedValueFromSource);
    }
}

} // namespace

// Starts at depth 0. On failure json keeps what it held before.
ZuAppStatus ZuTypedValue::toJson(const QVariant& value, QJsonValue& json)
{
    return encodeValue(value, 0, json);
}

// Starts at depth 0 and leaves value invalid on failure.
ZuAppStatus ZuTypedValue::fromJson(const QJsonValue& json, QVariant& value)
{
    return decodeValue(json, 0, value);
}

// Gives a plain object with one typed value per key; the map itself gets no type number. Its
// entries therefore start at depth 0, while those of a map inside a variant are one level deeper
// than that variant.
ZuAppStatus ZuTypedValue::mapToJson(const QVariantMap& values, QJsonObject& json)
{
    // encodeMap() only inserts, so keys left from an earlier use would otherwise stay in the
    // result.
    json = QJsonObject();
    return encodeMap(values, 0, json);
}

// Reads what mapToJson() writes. After a failure the map may hold the entries decoded before the
// bad one, so the status must be checked before it is used.
ZuAppStatus ZuTypedValue::mapFromJson(const QJsonObject& json, QVariantMap& values)
{
    // Cleared for the same reason as in mapToJson(): decodeMap() adds entries and removes none.
    values.clear();
    return decodeMap(json, 0, values);
}
