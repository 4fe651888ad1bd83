/*
 * Turns control messages into JSON objects and back. The factory methods fill in a message of one
 * kind; toJson checks it and writes only the keys that kind uses, and fromJson makes the matching
 * checks while reading. Both directions share the key constants, kindName and needsOperation, so a
 * change to one of these alters writer and reader together. Failures come back as a ZuAppStatus
 * whose source names the direction, except that an error from writing the values map is passed on
 * as it is.
 */
#include "ZuControlMessage.h"

#include "ZuPipelineError.h"
#include "ZuTypedValue.h"

#include <cmath>
#include <limits>

namespace {

const QString kToSource = QStringLiteral("ZuControlMessage::toJson");
const QString kFromSource = QStringLiteral("ZuControlMessage::fromJson");

const QString kVersionKey = QStringLiteral("ver");
const QString kKindKey = QStringLiteral("kind");
const QString kIdKey = QStringLiteral("id");
const QString kOperationKey = QStringLiteral("op");
const QString kStatusKey = QStringLiteral("status");
const QString kValuesKey = QStringLiteral("values");

const QString kCategoryKey = QStringLiteral("cat");
const QString kCodeKey = QStringLiteral("code");
const QString kMessageKey = QStringLiteral("msg");
const QString kSourceKey = QStringLiteral("src");
const QString kCauseKey = QStringLiteral("cause");

ZuAppStatus malformed(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Malformed, message, kFromSource);
}

// An integral JSON number inside [low, high].
bool readInteger(const QJsonValue& json, double low, double high, double& value)
{
    // A value that is not a number returns before the output is touched, but a number that fails
    // the test below has already been stored, so callers may use it only after true. Both bounds
    // are inclusive: for 0 to 3, the number 3 passes while 2.5 and 4 do not.
    if (!json.isDouble())
        return false;
    value = json.toDouble();
    return std::isfinite(value) && std::floor(value) == value && value >= low && value <= high;
}

// Writes at most causesLeft causes below the top status and drops deeper ones silently. With
// causesLeft 2, a chain of four statuses is written as its first three. statusFromJson counts down
// the same way, so with the same limit it never meets a chain from here that is too deep.
QJsonObject statusToJson(const ZuAppStatus& status, int causesLeft)
{
    QJsonObject json{{kCategoryKey, int(status.getCategory())},
                     {kCodeKey, status.getCode()},
                     {kMessageKey, status.getMessage()},
                     {kSourceKey, status.getSource()}};
    if (status.hasCause() && causesLeft > 0)
        json.insert(kCauseKey, statusToJson(status.getCause(), causesLeft - 1));
    return json;
}

// Assigns status only once every field and the whole cause chain have been read, so a failure
// leaves the caller's object as it was. A chain deeper than causesLeft makes the entire status
// unreadable instead of being cut short.
bool statusFromJson(const QJsonObject& json, int causesLeft, ZuAppStatus& status)
{
    double category = 0;
    double code = 0;
    if (!readInteger(json.value(kCategoryKey), ZuAppStatus::Ok, ZuAppStatus::Critical, category)
        || !readInteger(json.value(kCodeKey), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), code))
        return false;
    const QJsonValue message = json.value(kMessageKey);
    const QJsonValue source = json.value(kSourceKey);
    if (!message.isString() || !source.isString())
        return false;
    const QJsonValue cause = json.value(kCauseKey);
    // Only an absent key ends the chain. A cause of JSON null is defined but is not an object, so
    // it fails the test further down.
    if (cause.isUndefined()) {
        status = ZuAppStatus(ZuAppStatus::Category(int(category)), int(code), message.toString(), source.toString());
        return true;
    }
    ZuAppStatus causeStatus;
    if (!cause.isObject() || causesLeft <= 0 || !statusFromJson(cause.toObject(), causesLeft - 1, causeStatus))
        return false;
    status = ZuAppStatus(ZuAppStatus::Category(int(category)), int(code), message.toString(), source.toString(),
                         causeStatus);
    return true;
}

bool kindFromName(const QString& name, ZuControlMessage::Kind& kind)
{
    // Comparing against kindName keeps the spelling of each kind in one place. A new kind must be
    // added to this list too, or it can be written but not read. On false, kind is unchanged.
    for (auto candidate : {ZuControlMessage::Kind::Request, ZuControlMessage::Kind::Reply,
                           ZuControlMessage::Kind::Notification, ZuControlMessage::Kind::Heartbeat}) {
        if (name == ZuControlMessage::kindName(candidate)) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

bool needsOperation(ZuControlMessage::Kind kind)
{
    return kind == ZuControlMessage::Kind::Request || kind == ZuControlMessage::Kind::Notification;
}

} // namespace

ZuControlMessage ZuControlMessage::request(quint64 requestId, const QString& operation, const QVariantMap& values)
{
    ZuControlMessage message;
    message.kind = Kind::Request;
    message.requestId = requestId;
    message.operation = operation;
    message.values = values;
    return message;
}

ZuControlMessage ZuControlMessage::reply(quint64 requestId, const ZuAppStatus& status, const QVariantMap& values)
{
    ZuControlMessage message;
    message.kind = Kind::Reply;
    message.requestId = requestId;
    message.status = status;
    message.values = values;
    return message;
}

ZuControlMessage ZuControlMessage::notification(const QString& operation, const QVariantMap& values)
{
    ZuControlMessage message;
    message.kind = Kind::Notification;
    message.operation = operation;
    message.values = values;
    return message;
}

ZuControlMessage ZuControlMessage::heartbeat()
{
    // Relies on the default member values describing a heartbeat; changing the default kind would
    // change what this returns.
    return ZuControlMessage();
}

QString ZuControlMessage::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Request:
        return QStringLiteral("request");
    case Kind::Reply:
        return QStringLiteral("reply");
    case Kind::Notification:
        return QStringLiteral("notification");
    case Kind::Heartbeat:
        break;
    }
    // Heartbeat shares this return with any value outside the enumeration.
    return QStringLiteral("heartbeat");
}

ZuAppStatus ZuControlMessage::toJson(QJsonObject& json) const
{
    // Cleared first so that no keys from an earlier use survive. A later failure in the values can
    // leave some keys behind, so the object is meaningful only when the returned status is not an
    // error.
    json = QJsonObject();
    // Checked for every kind, even those whose id is not written. Ids travel as doubles, which
    // hold each integer exactly only up to 2^53.
    if (requestId > MaxRequestId)
        return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::TooLarge, QStringLiteral("Request id out of range"), kToSource);
    if (needsOperation(kind) && (operation.isEmpty() || operation.size() > MaxOperationChars))
        return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Malformed,
                           QStringLiteral("Operation name empty or longer than %1").arg(MaxOperationChars), kToSource);
    // Zero stands for no id, and a reply without one could not be matched to its request. A
    // request with id 0 is let through.
    if (kind == Kind::Reply && requestId == 0)
        return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Malformed, QStringLiteral("Reply without a request id"), kToSource);

    json.insert(kVersionKey, ProtocolVersion);
    json.insert(kKindKey, kindName(kind));
    // A heartbeat consists of version and kind alone; anything else set in the message is not
    // written.
    if (kind == Kind::Heartbeat)
        return ZuAppStatus();
    if (kind != Kind::Notification)
        json.insert(kIdKey, double(requestId));
    if (needsOperation(kind))
        json.insert(kOperationKey, operation);
    if (kind == Kind::Reply)
        json.insert(kStatusKey, statusToJson(status, MaxStatusCauses));
    // An empty map is left out entirely; fromJson treats the missing key as no values.
    if (!values.isEmpty()) {
        QJsonObject valuesJson;
        const ZuAppStatus valueStatus = ZuTypedValue::mapToJson(values, valuesJson);
        if (valueStatus.isError())
            return valueStatus;
        json.insert(kValuesKey, valuesJson);
    }
    return ZuAppStatus();
}

ZuAppStatus ZuControlMessage::fromJson(const QJsonObject& json, ZuControlMessage& result)
{
    // The result is reset at once and filled only at the end from a local message, so a failed
    // read never exposes a half-filled one.
    result = ZuControlMessage();
    double version = 0;
    if (!readInteger(json.value(kVersionKey), 0, 1e9, version) || version != ProtocolVersion)
        return malformed(QStringLiteral("Missing or unsupported protocol version"));
    ZuControlMessage message;
    // A missing or non-string kind becomes an empty string here, which matches no name and is
    // refused like an unknown one.
    if (!kindFromName(json.value(kKindKey).toString(), message.kind))
        return malformed(QStringLiteral("Unknown message kind"));
    if (message.kind == Kind::Heartbeat) {
        result = message;
        return ZuAppStatus();
    }

    // Only requests and replies have an id; a notification's is an unknown key, ignored, so that
    // a notification read and written again stays the same message.
    const QJsonValue id = message.kind == Kind::Notification ? QJsonValue(QJsonValue::Undefined) : json.value(kIdKey);
    // A request may come without an id and then keeps the default; a reply is caught by the zero
    // check below.
    if (!id.isUndefined()) {
        double number = 0;
        if (!readInteger(id, 0, double(MaxRequestId), number))
            return malformed(QStringLiteral("Request id out of range"));
        message.requestId = quint64(number);
    }
    if (message.kind == Kind::Reply && message.requestId == 0)
        return malformed(QStringLiteral("Reply without a request id"));

    if (needsOperation(message.kind)) {
        const QJsonValue operation = json.value(kOperationKey);
        if (!operation.isString() || operation.toString().isEmpty() || operation.toString().size() > MaxOperationChars)
            return malformed(QStringLiteral("Operation name missing or longer than %1").arg(MaxOperationChars));
        message.operation = operation.toString();
    }
    if (message.kind == Kind::Reply) {
        // A reply must carry a status even when it reports success, because an absent one is not
        // an object.
        const QJsonValue status = json.value(kStatusKey);
        if (!status.isObject() || !statusFromJson(status.toObject(), MaxStatusCauses, message.status))
            return malformed(QStringLiteral("Reply without a readable status"));
    }

    const QJsonValue values = json.value(kValuesKey);
    if (!values.isUndefined()) {
        if (!values.isObject())
            return malformed(QStringLiteral("Values are not an object"));
        const ZuAppStatus valueStatus = ZuTypedValue::mapFromJson(values.toObject(), message.values);
        // The code of the inner error is kept and the error itself becomes the cause, so callers
        // can still tell what kind of failure it was.
        if (valueStatus.isError())
            return ZuAppStatus(ZuAppStatus::Error, valueStatus.getCode(), QStringLiteral("Unreadable values"),
                               kFromSource, valueStatus);
    }
    result = message;
    return ZuAppStatus();
}
