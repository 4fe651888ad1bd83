#include "ZuFuzzHarness.h"

#include "ZuFrameDecoder.h"

#include <algorithm>
#include <cstring>

namespace {

// Below the library's defaults so that a run does not spend its time allocating; the checks
// before allocation are the same.
ZuFrameLimits fuzzLimits()
{
    ZuFrameLimits limits;
    limits.maxPayloadBytes = 64u << 20;
    return limits;
}

void checkFrame(const ZuStreamFrame& frame, const ZuFrameLimits& limits)
{
    ZU_FUZZ_REQUIRE(frame.header.validate(limits).isOk());
    ZU_FUZZ_REQUIRE(frame.pixels.size() == qsizetype(frame.header.payloadBytes));
    ZU_FUZZ_REQUIRE(frame.metadata.size() == qsizetype(frame.header.metadataBytes));
    const QByteArray encoded = frame.header.encode();
    ZuFrameHeader again;
    ZU_FUZZ_REQUIRE(ZuFrameHeader::decode(encoded.constData(), encoded.size(), again).isOk());
    ZU_FUZZ_REQUIRE(again.encode() == encoded);
}

// Decodes all bytes, through feed() alone or through the direct buffers for payload and
// metadata; returns the number of frames, or -1 after a refusal.
int decode(const char* data, qsizetype size, bool direct)
{
    const ZuFrameLimits limits = fuzzLimits();
    ZuFrameDecoder decoder(limits);
    int frames = 0;
    qsizetype at = 0;
    while (at < size) {
        qsizetype room = 0;
        char* target = direct ? decoder.directBuffer(room) : nullptr;
        if (target) {
            const qsizetype count = std::min(room, size - at);
            std::memcpy(target, data + at, size_t(count));
            decoder.commitDirect(count);
            at += count;
        } else {
            at += decoder.feed(data + at, size - at);
        }
        if (decoder.state() == ZuFrameDecoder::State::Failed) {
            ZU_FUZZ_REQUIRE(decoder.feed(data, size) == 0);
            return -1;
        }
        if (decoder.state() == ZuFrameDecoder::State::FrameReady) {
            checkFrame(decoder.takeFrame(), limits);
            ++frames;
        }
    }
    return frames;
}

} // namespace

// Reading through feed() or straight into the frame buffers decodes the same frames, and
// every frame that comes out is within the limits and as large as its header says.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    ZU_FUZZ_REQUIRE(decode(bytes, qsizetype(size), false) == decode(bytes, qsizetype(size), true));
    return 0;
}

bool zuFuzzWellFormedStillParses()
{
    ZuStreamFrame frame;
    frame.header.width = 3;
    frame.header.height = 2;
    frame.header.channels = 3;
    frame.header.bitsPerChannel = 8;
    frame.header.pixelFormat = ZuFrameHeader::fourCC("RGB2");
    frame.header.payloadBytes = 18;
    frame.header.metadataBytes = 2;
    frame.header.sequence = 1;
    const QByteArray wire = frame.header.encode() + QByteArray(18, 'p') + QByteArray("md");
    return decode(wire.constData(), wire.size(), false) == 1 && decode(wire.constData(), wire.size(), true) == 1;
}
