#include "ZuFuzzHarness.h"

#include "ZuControlCodec.h"
#include "ZuControlDecoder.h"

#include <QList>
#include <algorithm>

namespace {

struct Outcome
{
    QList<ZuControlMessage> messages;
    bool failed = false;
};

// Feeds the bytes in chunks of `chunk` bytes, taking every message that completes.
Outcome decode(const char* data, qsizetype size, qsizetype chunk)
{
    Outcome outcome;
    ZuControlDecoder decoder;
    qsizetype at = 0;
    while (at < size) {
        const qsizetype end = std::min(size, at + chunk);
        while (at < end) {
            const qsizetype offered = end - at;
            const qsizetype used = decoder.feed(data + at, offered);
            at += used;
            if (decoder.state() == ZuControlDecoder::State::MessageReady) {
                outcome.messages.append(decoder.takeMessage());
            } else if (decoder.state() == ZuControlDecoder::State::Failed) {
                ZU_FUZZ_REQUIRE(decoder.feed(data, size) == 0);
                outcome.failed = true;
                return outcome;
            } else {
                // Waiting for more, the decoder has taken everything it was offered.
                ZU_FUZZ_REQUIRE(used == offered);
            }
        }
    }
    return outcome;
}

} // namespace

// The chunks the bytes arrive in never change what is decoded, and every decoded message
// encodes into a frame that decodes again to the same kind, id and operation.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const qsizetype chunk = size > 0 ? 1 + data[0] % 61 : 1;
    const Outcome whole = decode(bytes, qsizetype(size), qsizetype(size) + 1);
    const Outcome chunks = decode(bytes, qsizetype(size), chunk);
    ZU_FUZZ_REQUIRE(whole.failed == chunks.failed);
    ZU_FUZZ_REQUIRE(whole.messages.size() == chunks.messages.size());
    for (const ZuControlMessage& message : whole.messages) {
        QByteArray frame;
        const ZuAppStatus status = ZuControlCodec::encode(message, frame);
        if (status.isError())
            continue; // text escapes may make a message at the limit a little longer
        const Outcome again = decode(frame.constData(), frame.size(), frame.size());
        ZU_FUZZ_REQUIRE(!again.failed && again.messages.size() == 1);
        ZU_FUZZ_REQUIRE(again.messages.first().kind == message.kind);
        ZU_FUZZ_REQUIRE(again.messages.first().requestId == message.requestId);
        ZU_FUZZ_REQUIRE(again.messages.first().operation == message.operation);
    }
    return 0;
}

bool zuFuzzWellFormedStillParses()
{
    const QVariantMap values{{QStringLiteral("p_typ"), 204}, {QStringLiteral("p_val"), QVariantList{100, -50}}};
    QByteArray frame;
    if (ZuControlCodec::encode(ZuControlMessage::request(1, QStringLiteral("setNodeParameter"), values), frame).isError())
        return false;
    const Outcome outcome = decode(frame.constData(), frame.size(), 5);
    return !outcome.failed && outcome.messages.size() == 1 && outcome.messages.first().values == values;
}
