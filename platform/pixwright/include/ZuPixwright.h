#pragma once

#include "PixwrightExport.h"

#include "ZuAppStatus.h"
#include "ZuImage.h"

// The image operations, one instance per process. Operations change the image in place and
// keep its size, region of interest, time stamp and row alignment; on failure the image is
// left as it was. They run on the caller's thread; the instance holds no state of its own.
class PIXWRIGHT_EXPORT ZuPixwright
{
public:
    static ZuPixwright* getInstance();
    virtual ~ZuPixwright();

    // 8 to 16 bits spreads 0..255 over 0..65535 (value times 257); 16 to 8 bits rounds to the
    // nearest value, so 8 to 16 and back gives the same pixels.
    virtual ZuAppStatus convertBitDepth(ZuImage& image, ZuImage::BitDepth bitDepth);
    // Between 1 (grey), 3 (RGB) and 4 (RGBA) channels: grey is copied into red, green and blue;
    // colour becomes its Rec. 601 luma; alpha is added opaque and dropped without a trace.
    virtual ZuAppStatus convertChannels(ZuImage& image, int channelNum);
    // Copies the source's region of interest into the target's region of interest, from their
    // top left corners, as far as the smaller of the two reaches. Channels and depth must match.
    virtual ZuAppStatus copyRoi(const ZuImage& source, ZuImage& target);

protected:
    ZuPixwright() = default;

private:
    ZuPixwright(const ZuPixwright&) = delete;
    ZuPixwright& operator=(const ZuPixwright&) = delete;
};
