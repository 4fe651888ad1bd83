#pragma once

#include "PixwrightExport.h"

#include "ZuAppStatus.h"
#include "ZuImage.h"

#include <QPoint>

// The image operations, one instance per process. Operations change the image in place and
// keep its size, region of interest, time stamp and row alignment; on failure the image is
// left as it was. They run on the caller's thread; the instance holds no state of its own.
class PIXWRIGHT_EXPORT ZuPixwright
{
public:
    // Methods of findPattern.
    enum PatternMethod {
        // The correlation coefficient of ZuNccSearch: -1..1, 0 for a featureless pattern.
        PatternCorrelationCoefficient = 2
    };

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
    // Resamples the source's region of interest into the whole of the target's region of
    // interest: each axis that shrinks takes the area mean (a target pixel is the mean of the
    // source pixels its footprint covers), each axis that grows interpolates linearly between
    // pixel centres. A source of other channels or depth is converted on the way (see
    // convertChannels, convertBitDepth). Only the target's region of interest changes.
    virtual ZuAppStatus resize(const ZuImage& source, ZuImage& target);
    // Copies the source's region of interest into the target with its top left at pos (target
    // pixels), clipped to the target (its region of interest plays no part). A source of other
    // channels or depth is converted on the way. An error when nothing of the source lands on
    // the target.
    virtual ZuAppStatus paste(const ZuImage& source, ZuImage& target, const QPoint& pos);
    // Where the pattern's region of interest lies best inside the image's region of interest:
    // location gets the top left of the best match in image pixels, score its quality (see
    // ZuNccSearch: coarse to fine, exact at full resolution; a featureless pattern scores 0 at
    // the first place). Any channel count and depth, grey or luma. An error, with location and
    // score untouched, for a null image, a pattern larger than the image or an unknown method.
    virtual ZuAppStatus findPattern(const ZuImage& image, const ZuImage& pattern, int method, QPoint& location,
                                    float& score);

protected:
    ZuPixwright() = default;

private:
    ZuPixwright(const ZuPixwright&) = delete;
    ZuPixwright& operator=(const ZuPixwright&) = delete;
};
