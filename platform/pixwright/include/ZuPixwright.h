#pragma once

#include "PixwrightExport.h"

#include "ZuAppStatus.h"
#include "ZuImage.h"

#include <QPoint>

// The image operations, one instance per process. Operations change the image in place and
// keep its size, region of interest, time stamp and row alignment; on failure the image is
// left as it was. They return when done; large ones share their rows out among threadCount()
// threads of Qt's global pool, with the caller taking its share, and answer exactly what one
// thread would. The instance holds no state of its own.
class PIXWRIGHT_EXPORT ZuPixwright
{
public:
    // Methods of findPattern.
    enum PatternMethod {
        // The correlation coefficient of ZuNccSearch: -1..1, 0 for a featureless pattern.
        PatternCorrelationCoefficient = 2
    };

    // Directions of matchSeam: the move from the previous tile to the next.
    enum SeamDirection { SeamDown = 1, SeamUp = 2, SeamRight = 4 };
    // Modes of fillRamp.
    enum RampMode { RampFromTop = 0, RampFromLeft = 1, RampFromTopLeft = 2 };
    // Shapes of fillRamp.
    enum RampShape { RampLinear = 1, RampSmooth = 2 };

    static ZuPixwright* getInstance();
    virtual ~ZuPixwright();

    // The threads a large operation runs on, the caller's included: as many as the cores the
    // calling thread may run on (its CPU affinity; a process started on some cores of a machine
    // hands them to every thread), at most the threads of Qt's global pool, which Qt sizes by the
    // cores of the whole machine.
    static int threadCount();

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
    // Copies one channel of the source into one channel of the target over the common part of
    // their regions of interest, from their top left corners. Depths must match.
    virtual ZuAppStatus copyChannel(const ZuImage& source, int sourceChannel, ZuImage& target, int targetChannel);
    // Copies the source's region of interest into the target with its top left at pos (target
    // pixels), clipped to the target (its region of interest plays no part). A source of other
    // channels or depth is converted on the way; a 4-channel source is blended by its alpha onto
    // a target of 1 or 3 channels (onto 4 channels it is copied, alpha included). An error when
    // nothing of the source lands on the target.
    virtual ZuAppStatus paste(const ZuImage& source, ZuImage& target, const QPoint& pos);
    // Where the pattern's region of interest lies best inside the image's region of interest:
    // location gets the top left of the best match in image pixels, score its quality (see
    // ZuNccSearch: coarse to fine, exact at full resolution; a featureless pattern scores 0 at
    // the first place). Any channel count and depth, grey or luma. An error, with location and
    // score untouched, for a null image, a pattern larger than the image or an unknown method.
    virtual ZuAppStatus findPattern(const ZuImage& image, const ZuImage& pattern, int method, QPoint& location,
                                    float& score);

    // Where the next tile of a scan lies against the previous one: offset gets the next tile's
    // top left in the previous tile's pixels, found by the normalised cross-correlation of their
    // overlap (coarse to fine, exact at full resolution) within half the overlap either way of
    // the nominal offset for the direction (see SeamDirection) and the overlap in pixels. score
    // gets the correlation, -1..1; 0.5 or more means the offset can be trusted, a featureless
    // overlap scores 0. Its value on entry is not used. An error, with offset untouched and score
    // 0, when there is nothing to compare.
    virtual ZuAppStatus matchSeam(const ZuImage& previous, const ZuImage& next, int direction, const QSize& overlap,
                                  QPoint& offset, float& score);
    // Fills the region of interest with a ramp from startValue at its edge to endValue inside
    // (0..1, every channel): see RampMode and RampShape; reversed starts at the bottom or right
    // edge instead.
    virtual ZuAppStatus fillRamp(ZuImage& image, float startValue, float endValue, int mode, bool reversed,
                                 int shape);
    // Divides out the image's vignetting: a smooth radial gain (exp(b r^2 + c r^4), r 1 at the
    // corners) fitted to the logarithm of its block brightness. method 0 is the only one. An
    // error, with the image untouched, for an image too small or dark to fit.
    virtual ZuAppStatus correctVignetting(ZuImage& image, int method);

protected:
    ZuPixwright() = default;

private:
    ZuPixwright(const ZuPixwright&) = delete;
    ZuPixwright& operator=(const ZuPixwright&) = delete;
};
