/*
 * Turns a media description into compact JSON and back: a version number beside an object whose
 * keys are parameter numbers in decimal. Values go through ZuTypedValue, except that
 * four-character codes and transforms are wrapped here in objects with a single key, so
 * encodeRecordValue() and decodeRecordValue() must change together. Encoding is lenient and leaves
 * out what it cannot express. Decoding is strict: one bad parameter fails the whole record.
 */
#include "ZuMediaRecordCodec.h"

#include "FourCC.h"
#include "ZuJsonPrecheck.h"
#include "ZuMediaInfo.h"
#include "ZuPipelineError.h"
#include "ZuTypedValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTransform>
#include <cmath>

namespace {

const QString kMediaRecordCodecDecodeSource = QStringLiteral("ZuMediaRecordCodec::decode");
const QString kMediaRecordCodecVersionKey = QStringLiteral("ver");
const QString kParamsKey = QStringLiteral("params");
const QString kFourCCKey = QStringLiteral("fourcc");
const QString kTransformKey = QStringLiteral("transform");
// The longest decimal text of a parameter number (ZuMediaInfo::kMaxParameterId has four digits).
constexpr int kMaxIdChars = 4;

ZuAppStatus malformedRecord(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Malformed, message, kMediaRecordCodecDecodeSource);
}

bool encodeRecordValue(const QVariant& value, QJsonValue& json)
{
    if (value.userType() == qMetaTypeId<FourCC>()) {
        // Written as a double because codes above 2147483647 do not fit an int, while a double
        // holds every 32-bit number exactly.
        json = QJsonObject{{kFourCCKey, double(value.value<FourCC>().value())}};
        return true;
    }
    if (value.userType() == QMetaType::QTransform) {
        const QTransform t = value.value<QTransform>();
        // Row by row, the order in which decodeTransform() gives the nine numbers to the
        // QTransform constructor.
        json = QJsonObject{{kTransformKey, QJsonArray{t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(),
                                                      t.m32(), t.m33()}}};
        return true;
    }
    return ZuTypedValue::toJson(value, json).isOk();
}

// A parameter number: decimal digits only, no sign, no leading zero (so that two keys can never
// name one number), within the record's range.
bool parseId(const QString& key, int& id)
{
    // The length limit also keeps toInt() below from overflowing, as four digits give at most
    // 9999. "0" passes, "007" does not.
    if (key.isEmpty() || key.size() > kMaxIdChars || (key.size() > 1 && key.at(0) == QLatin1Char('0')))
        return false;
    for (const QChar c : key) {
        // Compared with the ASCII range because QChar::isDigit() would accept the digits of other
        // scripts too.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // id is written even when the range test then fails, so a caller may use it only after true.
    id = key.toInt();
    return id <= ZuMediaInfo::kMaxParameterId;
}

ZuAppStatus decodeFourCC(const QJsonValue& json, QVariant& value)
{
    const double number = json.toDouble(-1);
    // These tests must come before the cast: converting 4294967296 to quint32 would be undefined,
    // and 1.5 would silently lose its fraction.
    if (!json.isDouble() || number < 0 || number > 4294967295.0 || std::floor(number) != number)
        return malformedRecord(QStringLiteral("A four-character code that is no 32-bit number"));
    value = QVariant::fromValue(FourCC(quint32(number)));
    return ZuAppStatus();
}

ZuAppStatus decodeTransform(const QJsonValue& json, QVariant& value)
{
    const QJsonArray array = json.toArray();
    if (!json.isArray() || array.size() != 9)
        return malformedRecord(QStringLiteral("A transform that is no array of nine numbers"));
    double m[9];
    for (int i = 0; i < 9; ++i) {
        // A non-finite element is refused before anything is assigned, so value changes only when
        // all nine numbers are good.
        if (!array.at(i).isDouble() || !std::isfinite(array.at(i).toDouble()))
            return malformedRecord(QStringLiteral("A transform that is no array of nine numbers"));
        m[i] = array.at(i).toDouble();
    }
    value = QTransform(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
    return ZuAppStatus();
}

ZuAppStatus decodeRecordValue(const QJsonValue& json, QVariant& value)
{
    const QJsonObject object = json.toObject();
    // The wrapper must hold its one key and nothing else; an object with a second key beside it
    // goes to ZuTypedValue. For JSON that is no object, toObject() gives an empty one.
    if (json.isObject() && object.size() == 1 && object.contains(kFourCCKey))
        return decodeFourCC(object.value(kFourCCKey), value);
    if (json.isObject() && object.size() == 1 && object.contains(kTransformKey))
        return decodeTransform(object.value(kTransformKey), value);
    return ZuTypedValue::fromJson(json, value);
}

} // namespace

QByteArray ZuMediaRecordCodec::encode(const ZuMediaInfo& info, int* skipped)
{
    QJsonObject params;
    int left = 0;
    const QMap<int, QVariant>& parameters = info.getParameters();
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        QJsonValue value;
        if (encodeRecordValue(it.value(), value))
            params.insert(QString::number(it.key()), value);
        else
            ++left;
    }
    // The count is optional and is set to 0 when nothing was left out. With three parameters of
    // which one cannot be expressed, the record holds two and the count is 1.
    if (skipped)
        *skipped = left;
    const QJsonObject record{{kMediaRecordCodecVersionKey, Version}, {kParamsKey, params}};
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

ZuAppStatus ZuMediaRecordCodec::decode(const char* data, qsizetype size, ZuMediaInfo& info)
{
    switch (zuJsonPrecheck(data, size, MaxJsonDepth)) {
    case ZuJsonCheck::Ok:
        break;
    case ZuJsonCheck::TooDeep:
        return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::TooLarge,
                           QStringLiteral("Media record nested deeper than %1").arg(MaxJsonDepth), kMediaRecordCodecDecodeSource);
    case ZuJsonCheck::Invalid:
        return malformedRecord(QStringLiteral("Media record is no JSON object"));
    }
    // fromRawData() does not copy, so the caller's bytes must stay valid while they are parsed.
    const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromRawData(data, int(size))).object();
    // The default of -1 keeps a missing or fractional version from being read as 0 or cut to a
    // whole number.
    if (record.value(kMediaRecordCodecVersionKey).toInt(-1) != Version || !record.value(kMediaRecordCodecVersionKey).isDouble())
        return malformedRecord(QStringLiteral("Media record of an unknown version"));
    const QJsonValue paramsValue = record.value(kParamsKey);
    if (!paramsValue.isObject())
        return malformedRecord(QStringLiteral("Media record without parameters"));
    const QJsonObject params = paramsValue.toObject();

    // Filled apart from info, so the caller's object stays untouched when a later parameter is
    // refused.
    ZuMediaInfo decoded;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        int id = 0;
        // The message quotes at most 16 characters of the key, so a very long one cannot swell it.
        if (!parseId(it.key(), id))
            return malformedRecord(QStringLiteral("Media parameter number '%1'").arg(it.key().left(16)));
        QVariant value;
        const ZuAppStatus status = decodeRecordValue(it.value(), value);
        // The inner status keeps its code and becomes the cause, while the new message adds which
        // parameter failed.
        if (status.isError())
            return ZuAppStatus(ZuAppStatus::Error, status.getCode(), QStringLiteral("Media parameter %1").arg(id),
                               kMediaRecordCodecDecodeSource, status);
        // A value that decodes without error to an invalid variant leaves its parameter unset and
        // does not fail the record.
        if (value.isValid())
            decoded.setParameter(id, value);
    }
    // The id is created once all parameters are in; a record with none is still a success but gets
    // no createId() call.
    if (!decoded.getParameters().isEmpty())
        decoded.createId();
    info = decoded;
    return ZuAppStatus();
}
