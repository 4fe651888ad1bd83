/*
 * Converts a JSON value into a variant of a requested Qt meta type and refuses what does not fit,
 * with no rounding of fractions to integers. toVariant picks the rule by type, and the helpers
 * above it check whole numbers, number arrays and 64-bit integers. A refusal comes back as a
 * Malformed status that names the type; nothing is logged here.
 */
#include "ZuParamJson.h"

#include "ZuPipelineError.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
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

const QString kParamJsonSource = QStringLiteral("ZuParamJson::toVariant");

ZuAppStatus refuseParams(const QString& what, int valueType)
{
    // typeName gives null for an id that is not registered, which fromLatin1 turns into an empty
    // string.
    return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Malformed,
                       QStringLiteral("%1 for a value of type %2").arg(what, QString::fromLatin1(QMetaType::typeName(valueType))),
                       kParamJsonSource);
}

// JSON has a single number type, so 3.0 passes as whole and 3.5 does not. Both bounds are
// inclusive. A double holds every 32-bit integer exactly, so callers can cast the result to int or
// uint once it is in range.
bool wholeNumber(const QJsonValue& json, double low, double high, double& number)
{
    if (!json.isDouble())
        return false;
    number = json.toDouble();
    return std::isfinite(number) && std::floor(number) == number && number >= low && number <= high;
}

// Two or four numbers as an array; whole ones when asked.
bool numbers(const QJsonValue& json, int count, bool whole, double* out)
{
    const QJsonArray array = json.toArray();
    // The count has to match exactly, so extra numbers are refused, not ignored. A value that is
    // no array gives an empty one in toArray().
    if (!json.isArray() || array.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        const QJsonValue item = array.at(i);
        if (whole ? !wholeNumber(item, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), out[i])
                  : !(item.isDouble() && std::isfinite(item.toDouble())))
            return false;
        out[i] = item.toDouble();
    }
    return true;
}

// 64-bit integers may come as decimal text, which a JSON number cannot hold exactly.
bool int64(const QJsonValue& json, bool isSigned, QVariant& value)
{
    bool ok = false;
    // Text is parsed as a whole, and ok turns false for other characters or for a number outside
    // the 64-bit range.
    if (json.isString()) {
        if (isSigned) {
            const qlonglong number = json.toString().toLongLong(&ok);
            value = number;
        } else {
            const qulonglong number = json.toString().toULongLong(&ok);
            value = number;
        }
        return ok;
    }
    double number = 0;
    // Within +-2^53 a double holds every integer exactly.
    constexpr double kExact = 9007199254740992.0;
    // A larger number is refused because it may already have been rounded: 9007199254740994 fails
    // as a JSON number but passes as text. For unsigned values the lower bound of 0 refuses
    // negative numbers.
    if (!wholeNumber(json, isSigned ? -kExact : 0.0, kExact, number))
        return false;
    value = isSigned ? QVariant(qlonglong(number)) : QVariant(qulonglong(number));
    return true;
}

} // namespace

ZuAppStatus ZuParamJson::toVariant(const QJsonValue& json, int valueType, QVariant& value)
{
    // Room for the largest case, the four numbers of a rectangle; the single-number cases use only
    // n[0].
    double n[4] = {};
    switch (valueType) {
    // Without a requested type there is nothing to check, so the value keeps the type JSON gives
    // it, null included.
    case QMetaType::UnknownType:
        value = json.toVariant();
        return ZuAppStatus();
    case QMetaType::Bool:
        if (json.isBool()) {
            value = json.toBool();
            return ZuAppStatus();
        }
        // Besides true and false, the numbers 0 and 1 are taken; 2 or the text "true" is refused.
        if (wholeNumber(json, 0, 1, n[0])) {
            value = n[0] != 0;
            return ZuAppStatus();
        }
        return refuseParams(QStringLiteral("No truth value"), valueType);
    case QMetaType::Int:
        if (!wholeNumber(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n[0]))
            return refuseParams(QStringLiteral("No whole number in range"), valueType);
        value = int(n[0]);
        return ZuAppStatus();
    case QMetaType::UInt:
        if (!wholeNumber(json, 0, std::numeric_limits<uint>::max(), n[0]))
            return refuseParams(QStringLiteral("No whole number in range"), valueType);
        value = uint(n[0]);
        return ZuAppStatus();
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        if (!int64(json, valueType == QMetaType::LongLong, value))
            return refuseParams(QStringLiteral("No whole number in range"), valueType);
        return ZuAppStatus();
    case QMetaType::Double:
    case QMetaType::Float:
        // JSON text such as "1.5" is not converted here, in contrast to the 64-bit integers.
        if (!json.isDouble() || !std::isfinite(json.toDouble()))
            return refuseParams(QStringLiteral("No number"), valueType);
        value = valueType == QMetaType::Float ? QVariant(float(json.toDouble())) : QVariant(json.toDouble());
        return ZuAppStatus();
    case QMetaType::QString:
        if (!json.isString())
            return refuseParams(QStringLiteral("No text"), valueType);
        value = json.toString();
        return ZuAppStatus();
    case QMetaType::QByteArray:
        if (!json.isString())
            return refuseParams(QStringLiteral("No text"), valueType);
        // The bytes are the UTF-8 form of the text; no other encoding such as Base64 is undone.
        value = json.toString().toUtf8();
        return ZuAppStatus();
    case QMetaType::QStringList: {
        if (!json.isArray())
            return refuseParams(QStringLiteral("No array of text"), valueType);
        QStringList list;
        for (const QJsonValue item : json.toArray()) {
            // One item that is no text refuses the whole array, while an empty array gives an
            // empty list.
            if (!item.isString())
                return refuseParams(QStringLiteral("No array of text"), valueType);
            list.append(item.toString());
        }
        value = list;
        return ZuAppStatus();
    }
    case QMetaType::QVariantList:
        if (!json.isArray())
            return refuseParams(QStringLiteral("No array"), valueType);
        // The items are not checked and keep the types JSON gives them.
        value = json.toArray().toVariantList();
        return ZuAppStatus();
    case QMetaType::QVariantMap:
        if (!json.isObject())
            return refuseParams(QStringLiteral("No object"), valueType);
        value = json.toObject().toVariantMap();
        return ZuAppStatus();
    case QMetaType::QSize:
    case QMetaType::QPoint:
        if (!numbers(json, 2, true, n))
            return refuseParams(QStringLiteral("No pair of whole numbers"), valueType);
        // The order is width, height or x, y: [640, 480] becomes a size 640 wide and 480 high.
        value = valueType == QMetaType::QSize ? QVariant(QSize(int(n[0]), int(n[1]))) : QVariant(QPoint(int(n[0]), int(n[1])));
        return ZuAppStatus();
    case QMetaType::QSizeF:
    case QMetaType::QPointF:
        if (!numbers(json, 2, false, n))
            return refuseParams(QStringLiteral("No pair of numbers"), valueType);
        value = valueType == QMetaType::QSizeF ? QVariant(QSizeF(n[0], n[1])) : QVariant(QPointF(n[0], n[1]));
        return ZuAppStatus();
    case QMetaType::QRect:
        if (!numbers(json, 4, true, n))
            return refuseParams(QStringLiteral("No four whole numbers"), valueType);
        // The order is x, y, width, height, so [10, 20, 100, 50] is 100 wide and does not end at x
        // = 100.
        value = QRect(int(n[0]), int(n[1]), int(n[2]), int(n[3]));
        return ZuAppStatus();
    case QMetaType::QUuid: {
        const QUuid uuid(json.toString());
        // For a value that is no text, toString() is empty and the id null. Malformed text also
        // gives a null id, so it is refused along with an id written as all zeros.
        if (!json.isString() || uuid.isNull())
            return refuseParams(QStringLiteral("No identifier"), valueType);
        value = uuid;
        return ZuAppStatus();
    }
    case QMetaType::QDateTime: {
        const QDateTime time = QDateTime::fromString(json.toString(), Qt::ISODateWithMs);
        if (!json.isString() || !time.isValid())
            return refuseParams(QStringLiteral("No ISO 8601 time"), valueType);
        value = time;
        return ZuAppStatus();
    }
    default: {
        // Other types rely on QVariant's own conversions, such as text to QUrl. A null or absent
        // value is refused before any conversion is tried, and the work is done on a copy so that
        // a failed conversion leaves the caller's value alone.
        QVariant converted = json.toVariant();
        if (json.isNull() || json.isUndefined() || !converted.convert(valueType))
            return refuseParams(QStringLiteral("A value that does not convert"), valueType);
        value = converted;
        return ZuAppStatus();
    }
    }
}
