#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuControlCodec.h"
#include "ZuControlMessage.h"

#include <QByteArray>

// Incremental decoder of the control framing. Bytes go in as they arrive, in chunks of any
// size; the length is checked against MaxMessageBytes before the body buffer is allocated, and
// the JSON syntax and nesting depth before the JSON parser runs. After a failure the decoder stays failed: the
// stream has lost its framing and the connection must be closed.
class PIPELINE_EXPORT ZuControlDecoder
{
public:
    enum class State { NeedMore, MessageReady, Failed };

    // Consumes bytes up to the end of the next message and returns how many it used. While a
    // message is ready (or after a failure) it consumes nothing.
    qsizetype feed(const char* data, qsizetype size);

    State state() const { return m_state; }
    // True between messages: no byte of the next one has arrived yet.
    bool isIdle() const { return m_state == State::NeedMore && m_lengthFill == 0; }
    // The ready message; the decoder then waits for the next one.
    ZuControlMessage takeMessage();
    ZuAppStatus error() const { return m_error; }

private:
    void fail(int code, const QString& message);
    void parseBody();

    State m_state = State::NeedMore;
    char m_length[ZuControlCodec::LengthBytes] = {};
    int m_lengthFill = 0;
    QByteArray m_body;
    qsizetype m_bodyFill = 0;
    ZuControlMessage m_message;
    ZuAppStatus m_error;
};
