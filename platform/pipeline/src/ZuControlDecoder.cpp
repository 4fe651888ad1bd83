/*
 * Cuts a byte stream into control messages, however the bytes are split across reads. feed()
 * collects the length prefix, then the body, and has parseBody() turn the whole body into either a
 * ready message or a failure. In both of these states feed() consumes nothing more: the caller
 * fetches a ready message with takeMessage() and feeds the remaining bytes again, while a failed
 * decoder stays failed until it is replaced.
 */
#include "ZuControlDecoder.h"

#include "ZuJsonPrecheck.h"
#include "ZuPipelineError.h"

#include <QJsonDocument>
#include <QtEndian>
#include <algorithm>
#include <cstring>

qsizetype ZuControlDecoder::feed(const char* data, qsizetype size)
{
    qsizetype used = 0;
    // Stops right after a completed message, so the result may be less than size: with two 20-byte
    // frames in one 40-byte read, the first call returns 20.
    while (m_state == State::NeedMore && used < size) {
        if (m_lengthFill < ZuControlCodec::LengthBytes) {
            const qsizetype take = std::min<qsizetype>(ZuControlCodec::LengthBytes - m_lengthFill, size - used);
            std::memcpy(m_length + m_lengthFill, data + used, size_t(take));
            m_lengthFill += int(take);
            used += take;
            if (m_lengthFill < ZuControlCodec::LengthBytes)
                break;
            const quint32 length = qFromBigEndian<quint32>(m_length);
            if (length == 0) {
                fail(ZuPipelineError::Malformed, QStringLiteral("Empty message"));
                break;
            }
            // Compared as unsigned, so a prefix of FF FF FF FF is refused as too large rather than
            // read as -1.
            if (length > quint32(ZuControlCodec::MaxMessageBytes)) {
                fail(ZuPipelineError::TooLarge, QStringLiteral("Message of %1 bytes exceeds %2")
                                                    .arg(length).arg(ZuControlCodec::MaxMessageBytes));
                break;
            }
            // Allocated only now that the length is known to be within the limit.
            m_body.resize(int(length));
            m_bodyFill = 0;
            continue;
        }
        const qsizetype take = std::min<qsizetype>(m_body.size() - m_bodyFill, size - used);
        std::memcpy(m_body.data() + m_bodyFill, data + used, size_t(take));
        m_bodyFill += take;
        used += take;
        if (m_bodyFill == m_body.size())
            parseBody();
    }
    return used;
}

ZuControlMessage ZuControlDecoder::takeMessage()
{
    ZuControlMessage message = std::move(m_message);
    m_message = ZuControlMessage();
    // Only a ready message reopens the decoder; a failure survives this call.
    if (m_state == State::MessageReady)
        m_state = State::NeedMore;
    return message;
}

void ZuControlDecoder::fail(int code, const QString& message)
{
    m_state = State::Failed;
    m_error = ZuAppStatus(ZuAppStatus::Error, code, message, QStringLiteral("ZuControlDecoder::feed"));
    m_body = QByteArray();
}

void ZuControlDecoder::parseBody()
{
    // Reset before parsing, so that the bytes after this message are read as a new length prefix.
    m_lengthFill = 0;
    const QByteArray body = std::move(m_body);
    m_body = QByteArray();
    m_bodyFill = 0;
    // Nesting is checked on the raw bytes, before QJsonDocument builds anything from them.
    switch (zuJsonPrecheck(body.constData(), body.size(), ZuControlCodec::MaxJsonDepth)) {
    case ZuJsonCheck::TooDeep:
        fail(ZuPipelineError::TooLarge, QStringLiteral("JSON nested deeper than %1").arg(ZuControlCodec::MaxJsonDepth));
        return;
    case ZuJsonCheck::Invalid:
        fail(ZuPipelineError::Malformed, QStringLiteral("Message is not one well-formed JSON object"));
        return;
    case ZuJsonCheck::Ok:
        break;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        fail(ZuPipelineError::Malformed, QStringLiteral("Unreadable JSON: %1").arg(parseError.errorString()));
        return;
    }
    const ZuAppStatus status = ZuControlMessage::fromJson(document.object(), m_message);
    if (status.isError()) {
        m_state = State::Failed;
        // Keeps the code fromJson() gave and carries its status along as the cause.
        m_error = ZuAppStatus(ZuAppStatus::Error, status.getCode(), QStringLiteral("Refused control message"),
                              QStringLiteral("ZuControlDecoder::feed"), status);
        return;
    }
    m_state = State::MessageReady;
}
