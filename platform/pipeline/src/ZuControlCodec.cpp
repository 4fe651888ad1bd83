/*
 * Turns a control message into one wire frame: a big-endian 32-bit length, then that many bytes of
 * compact JSON, the layout ZuControlDecoder takes apart again.
 */
#include "ZuControlCodec.h"

#include "ZuPipelineError.h"

#include <QJsonDocument>
#include <QtEndian>

ZuAppStatus ZuControlCodec::encode(const ZuControlMessage& message, QByteArray& frame)
{
    // Cleared first, so that both error returns leave the caller an empty frame.
    frame.clear();
    QJsonObject json;
    const ZuAppStatus status = message.toJson(json);
    if (status.isError())
        return status;
    const QByteArray body = QJsonDocument(json).toJson(QJsonDocument::Compact);
    if (body.size() > MaxMessageBytes)
        return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::TooLarge,
                           QStringLiteral("Message of %1 bytes exceeds %2").arg(body.size()).arg(MaxMessageBytes),
                           QStringLiteral("ZuControlCodec::encode"));
    frame.resize(LengthBytes);
    qToBigEndian(quint32(body.size()), frame.data());
    frame.append(body);
    return ZuAppStatus();
}
