#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// One message of the control connection. Requests and notifications name an operation and
// carry typed values; a reply carries the id of its request, the outcome as a status and
// result values; heartbeats carry nothing and only show that the peer is alive.
struct PIPELINE_EXPORT ZuControlMessage
{
    enum class Kind { Request, Reply, Notification, Heartbeat };

    static constexpr int ProtocolVersion = 1;
    // Ids stay exact in a JSON number (a double) up to 2^53 - 1.
    static constexpr quint64 MaxRequestId = (quint64(1) << 53) - 1;
    static constexpr int MaxOperationChars = 128;
    // Causes of a reply's status that are carried; deeper ones are cut when sending.
    static constexpr int MaxStatusCauses = 8;

    Kind kind = Kind::Heartbeat;
    // Request: 0 asks for no reply. Reply: the id of the request it answers.
    quint64 requestId = 0;
    QString operation;
    ZuAppStatus status;
    QVariantMap values;

    static ZuControlMessage request(quint64 requestId, const QString& operation, const QVariantMap& values);
    static ZuControlMessage reply(quint64 requestId, const ZuAppStatus& status, const QVariantMap& values);
    static ZuControlMessage notification(const QString& operation, const QVariantMap& values);
    static ZuControlMessage heartbeat();

    static QString kindName(Kind kind);

    // Fails when a value cannot be carried (Unsupported) or a field is out of range.
    ZuAppStatus toJson(QJsonObject& json) const;
    // Checks every field; a message that breaks the protocol is refused whole.
    static ZuAppStatus fromJson(const QJsonObject& json, ZuControlMessage& message);
};
