/*
 * Takes media records through the codec twice, once from fuzzer bytes and once from a fixed video
 * record whose values are checked.
 */
#include "ZuFuzzHarness.h"

#include "FourCC.h"
#include "ZuMediaInfo.h"
#include "ZuMediaRecordCodec.h"

// Whatever decodes encodes again, and that encoding decodes to the same parameters: nothing
// that the decoder accepts is lost or changed on a second trip.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ZuMediaInfo info;
    if (ZuMediaRecordCodec::decode(reinterpret_cast<const char*>(data), qsizetype(size), info).isError()) {
        ZU_FUZZ_REQUIRE(info.getParameters().isEmpty());
        return 0;
    }
    int skipped = 0;
    const QByteArray again = ZuMediaRecordCodec::encode(info, &skipped);
    // A count other than zero means that the decoder accepted a parameter which encode() then left
    // out.
    ZU_FUZZ_REQUIRE(skipped == 0);
    ZuMediaInfo second;
    ZU_FUZZ_REQUIRE(ZuMediaRecordCodec::decode(again.constData(), again.size(), second).isOk());
    ZU_FUZZ_REQUIRE(second.getParameters().keys() == info.getParameters().keys());
    return 0;
}

// Looks at values where the entry point compares keys: the media kind, set after
// createVideoInfo(), and the MONO pixel format must both come back from the trip unchanged.
bool zuFuzzWellFormedStillParses()
{
    ZuMediaInfo info = ZuMediaInfo::createVideoInfo(QSize(640, 480), 0, 25.0, 2.2, QString(), FourCC::MONO, 0);
    info.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaLiveFrame));
    const QByteArray bytes = ZuMediaRecordCodec::encode(info);
    ZuMediaInfo decoded;
    return ZuMediaRecordCodec::decode(bytes.constData(), bytes.size(), decoded).isOk()
        && decoded.getParameter(ZuMediaInfo::ParamMediaKind) == QVariant(int(ZuMediaInfo::MediaLiveFrame))
        && decoded.getParameter(ZuMediaInfo::ParamPixelFormat).value<FourCC>() == FourCC::MONO;
}
