#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuFrameLimits.h"
#include "ZuStreamFrame.h"

#include <memory>

class ZuImage;
class ZuMediaInfo;

// Turns a pipeline frame (an image and a media record, either of which may be missing) into a
// frame of the stream and back. Pure, no sockets.
//
// Raw images travel row after row without padding; when the image's rows have no padding
// either, the stream frame points at the image's pixels (kept alive by the frame) instead of
// copying them. JPEG carries 8-bit grey and colour images; other images go raw whatever the
// codec asked for. The media record travels as the frame's metadata (ZuMediaRecordCodec).
class PIPELINE_EXPORT ZuImageFrameCodec
{
public:
    enum class Codec { Raw, Jpeg };

    struct Encoding
    {
        Codec codec = Codec::Raw;
        // 1 to 100.
        int jpegQuality = 80;
    };

    // Fails when the image cannot be carried within the limits (the frame is then not to be
    // sent); a media record that cannot be carried whole is a failure too. `frame` is filled
    // only on success. The image's pixels must not change until the frame has been sent.
    static ZuAppStatus encode(const std::shared_ptr<ZuImage>& image, const ZuMediaInfo* info,
                              const Encoding& encoding, ZuStreamFrame& frame,
                              const ZuFrameLimits& limits = ZuFrameLimits());

    // The frame's image (null without one) and media record (null without one). A JPEG that
    // does not decode to the size and channels its header promised is refused. The outputs
    // change only on success.
    static ZuAppStatus decode(const ZuStreamFrame& frame, std::shared_ptr<ZuImage>& image,
                              std::shared_ptr<ZuMediaInfo>& info);

    // The four-character code that names the image's pixel layout on the stream.
    static quint32 pixelFormatOf(int channelNum);
};
