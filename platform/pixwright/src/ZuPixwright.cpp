/*
 * Offers pixel operations on images through one shared instance: conversion of format, copying,
 * pasting, resizing, ramps, seam matching and pattern search. The methods check their arguments
 * and then either work on rows themselves or pass the work to the helper units. Conversions fill a
 * new image and swap it in at the end, while copies, pastes and resizes write into the target they
 * are given. Larger work on rows is split into bands, each writing rows of its own. A ZuAppStatus
 * thrown while converting, resizing or pasting is caught and returned under the name of the public
 * method.
 */
#include "ZuPixwright.h"

#include "PixelMasks.h"
#include "PixelParallel.h"
#include "PixelResize.h"
#include "PixelRows.h"
#include "SeamMatch.h"
#include "ZuNccSearch.h"

#include <cstring>

namespace {

// Samples below which a band of rows is not worth a thread.
constexpr int kSamplesPerBand = 128 * 1024;

// Rows of that many samples that make a band worth a thread.
int rowsPerBand(int samplesPerRow)
{
    // For 1000 RGB pixels a row has 3000 samples, and 131072 / 3000 gives 43 rows. The inner qMax
    // keeps an empty row from dividing by zero, the outer one gives at least one row when a single
    // row exceeds the limit.
    return qMax(1, kSamplesPerBand / qMax(1, samplesPerRow));
}

ZuAppStatus operationFailure(const QString& message, const char* source)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, QLatin1String(source));
}

// A blank image like image but for channels and depth, with its region of interest and time
// stamp; it takes image's pixels through swapData once filled.
ZuImage makeTarget(const ZuImage& image, int channelNum, ZuImage::BitDepth bitDepth)
{
    // The row alignment is kept, but the step can differ from image's, since channels and depth
    // change the bytes in a row. Rows must therefore be addressed by each image's own step.
    ZuImage target(image.getWidth(), image.getHeight(), channelNum, bitDepth, nullptr, image.getRowAlignment());
    if (image.hasRoi())
        target.setQRoi(image.getQRoi());
    target.setTimestampUs(image.getTimestampUs());
    return target;
}

// Converts one row. Each pixel is widened to four samples in a local array and then written out in
// the target's layout, so one loop serves the combinations of 1, 3 and 4 channels.
void convertPixelChannels(const uchar* source, int sourceChannels, uchar* target, int targetChannels, int width,
                          int bitDepth)
{
    if (bitDepth == 8 && sourceChannels == 3 && targetChannels == 4) {
        // A tile taking an alpha channel for its seams: the commonest conversion, spelt out.
        for (int x = 0; x < width; ++x, source += 3, target += 4) {
            target[0] = source[0];
            target[1] = source[1];
            target[2] = source[2];
            target[3] = 255;
        }
        return;
    }
    const quint32 opaque = bitDepth == 16 ? 65535u : 255u;
    for (int x = 0; x < width; ++x) {
        // Alpha starts opaque and is overwritten only by a source with four channels. An 8-bit
        // grey of 90 becomes 90, 90, 90, 255 once the grey is spread below.
        quint32 in[4] = {0, 0, 0, opaque};
        for (int c = 0; c < sourceChannels; ++c)
            in[c] = PixelRows::sampleAt(source, x * sourceChannels + c, bitDepth);
        if (sourceChannels == 1)
            in[1] = in[2] = in[0];
        // Grey is the luma of the colours as they stand; alpha is dropped without weighting them.
        if (targetChannels == 1) {
            PixelRows::setSample(target, x, bitDepth, PixelRows::luma(in[0], in[1], in[2]));
            continue;
        }
        // With three target channels the loop stops before in[3], so alpha is dropped here as
        // well.
        for (int c = 0; c < targetChannels; ++c)
            PixelRows::setSample(target, x * targetChannels + c, bitDepth, in[c]);
    }
}

bool sameFormat(const ZuImage& a, const ZuImage& b)
{
    return a.getChannelNum() == b.getChannelNum() && a.getBitDepth() == b.getBitDepth();
}

// Copies rows of size.width() pixels from source at from to target at to; same format.
void copyRows(const ZuImage& source, const QPoint& from, ZuImage& target, const QPoint& to, const QSize& size)
{
    // Nothing is clipped here: both rectangles must already lie within their images. Offsets are
    // counted in bytes, so equal formats are needed for a pixel to keep its meaning.
    const size_t pixelBytes = size_t(source.getBytesPerPixel());
    const size_t rowBytes = size_t(size.width()) * pixelBytes;
    for (int y = 0; y < size.height(); ++y)
        memcpy(target.getScanLine(to.y() + y) + size_t(to.x()) * pixelBytes,
               source.getScanLine(from.y() + y) + size_t(from.x()) * pixelBytes, rowBytes);
}

// The region of the source as a new image of the given channels and depth. Throws ZuAppStatus.
ZuImage convertedPart(const ZuImage& source, const QRect& region, int channelNum, ZuImage::BitDepth bitDepth)
{
    // Copying the region first means that only its pixels are converted, not the whole source. The
    // part's pixels start at (0, 0), so callers must no longer use the source's coordinates.
    ZuImage part(region.width(), region.height(), source.getChannelNum(), source.getBitDepth());
    copyRows(source, region.topLeft(), part, QPoint(0, 0), region.size());
    ZuPixwright* pixwright = ZuPixwright::getInstance();
    // Channels change first, at the source's depth: the luma of a 16-bit source is taken from
    // 16-bit samples before they are narrowed.
    ZuAppStatus status = pixwright->convertChannels(part, channelNum);
    if (status.isOk())
        status = pixwright->convertBitDepth(part, bitDepth);
    if (!status.isOk())
        throw status;
    return part;
}

// An 8-bit RGBA row blended by its alpha onto an RGB row: the blend below in 32-bit arithmetic,
// which holds every 8-bit sum, so that the compiler can keep several pixels in one register.
void blendRow8(const uchar* in, uchar* out, int width)
{
    // Adding 127 rounds to the nearest value. With alpha 128, a source of 200 over 100 gives
    // (25600 + 12700 + 127) / 255 = 150. The largest sum is 255 * 255 + 127 = 65152.
    for (int x = 0; x < width; ++x, in += 4, out += 3) {
        const quint32 alpha = in[3];
        for (int c = 0; c < 3; ++c)
            out[c] = uchar((alpha * in[c] + (255u - alpha) * out[c] + 127u) / 255u);
    }
}

// Blends rows of a 4-channel source from its pixel at from by its alpha onto a target of 1 or 3
// channels at to, same depth; bands of rows side by side.
void blendPastedRows(const ZuImage& source, const QPoint& from, ZuImage& target, const QPoint& to, const QSize& size)
{
    const int depth = target.getBitDepth();
    const int channels = target.getChannelNum();
    const quint32 opaque = depth == 16 ? 65535u : 255u;
    // The bands need no lock, as each writes its own target rows. Their size is reckoned from the
    // four samples of a source pixel, whatever the target has.
    PixelParallel::forEachBand(size.height(), rowsPerBand(size.width() * 4), [&](int, int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const uchar* in = source.getScanLine(from.y() + y);
            uchar* row = target.getScanLine(to.y() + y);
            // The commonest layout of plain 8-bit colour takes the fast row; grey and 16-bit
            // targets go through the general loop below.
            if (depth == 8 && channels == 3) {
                blendRow8(in + from.x() * 4, row + to.x() * 3, size.width());
                continue;
            }
            for (int x = 0; x < size.width(); ++x) {
                const int first = (from.x() + x) * 4;
                // Three entries are enough because paste() does not send targets with four
                // channels here; such a target would read past the array.
                quint32 colour[3];
                for (int c = 0; c < 3; ++c)
                    colour[c] = PixelRows::sampleAt(in, first + c, depth);
                const quint64 alpha = PixelRows::sampleAt(in, first + 3, depth);
                // The source is reduced to grey before the blend, so that a grey target mixes a
                // single value with its own.
                if (channels == 1)
                    colour[0] = PixelRows::luma(colour[0], colour[1], colour[2]);
                for (int c = 0; c < channels; ++c) {
                    const int index = (to.x() + x) * channels + c;
                    const quint64 under = PixelRows::sampleAt(row, index, depth);
                    // Half of opaque is added for rounding. Alpha 0 gives back the value
                    // underneath, and full alpha gives the source colour exactly.
                    const quint64 mixed = (alpha * colour[c] + (opaque - alpha) * under + opaque / 2) / opaque;
                    PixelRows::setSample(row, index, depth, quint32(mixed));
                }
            }
        }
    });
}

} // namespace

ZuPixwright* ZuPixwright::getInstance()
{
    // Created on the first call; the language makes this initialisation happen once even when
    // several threads call together.
    static ZuPixwright instance;
    return &instance;
}

ZuPixwright::~ZuPixwright() = default;

int ZuPixwright::threadCount()
{
    return PixelParallel::threadCount();
}

ZuAppStatus ZuPixwright::convertBitDepth(ZuImage& image, ZuImage::BitDepth bitDepth)
{
    const char* source = "ZuPixwright::convertBitDepth";
    if (bitDepth != ZuImage::Depth8 && bitDepth != ZuImage::Depth16)
        return operationFailure(QStringLiteral("Unsupported bit depth %1").arg(int(bitDepth)), source);
    if (image.isNull())
        return operationFailure(QStringLiteral("No image to convert"), source);
    // Nothing is allocated or swapped here, so the pixels stay where they are.
    if (image.getBitDepth() == bitDepth)
        return ZuAppStatus();
    try {
        ZuImage target = makeTarget(image, image.getChannelNum(), bitDepth);
        // The row length is passed in samples, not pixels: 640 RGB pixels count as 1920. Steps are
        // passed separately because rows may end in padding.
        PixelRows::convertRows(image.getData(), image.getStep(), image.getBitDepth(), target.getData(),
                               target.getStep(), bitDepth, image.getWidth() * image.getChannelNum(),
                               image.getHeight(), false);
        // The image is untouched up to this swap, so a status thrown earlier leaves it as it was.
        image.swapData(target);
    } catch (const ZuAppStatus& status) {
        return operationFailure(status.getMessage(), source);
    }
    return ZuAppStatus();
}

ZuAppStatus ZuPixwright::convertChannels(ZuImage& image, int channelNum)
{
    const char* source = "ZuPixwright::convertChannels";
    // Two channels are refused, since the row conversion knows grey, RGB and RGBA layouts alone.
    if (channelNum != 1 && channelNum != 3 && channelNum != 4)
        return operationFailure(QStringLiteral("Unsupported channel count %1").arg(channelNum), source);
    if (image.isNull())
        return operationFailure(QStringLiteral("No image to convert"), source);
    if (image.getChannelNum() == channelNum)
        return ZuAppStatus();
    try {
        ZuImage target = makeTarget(image, channelNum, image.getBitDepth());
        const ZuImage& from = image;
        // The larger of the two channel counts sets the work per row. Going from 1 to 4 channels
        // at a width of 2000 counts 8000 samples, which makes 16 rows worth a thread.
        PixelParallel::forEachBand(image.getHeight(), rowsPerBand(image.getWidth() * qMax(channelNum, image.getChannelNum())),
                                   [&](int, int begin, int end) {
                                       for (int y = begin; y < end; ++y)
                                           convertPixelChannels(from.getScanLine(y), from.getChannelNum(),
                                                                target.getScanLine(y), channelNum, from.getWidth(),
                                                                from.getBitDepth());
                                   });
        // Reached after the bands are done, and it is the first change to the caller's image.
        image.swapData(target);
    } catch (const ZuAppStatus& status) {
        return operationFailure(status.getMessage(), source);
    }
    return ZuAppStatus();
}

ZuAppStatus ZuPixwright::copyRoi(const ZuImage& source, ZuImage& target)
{
    const char* where = "ZuPixwright::copyRoi";
    if (source.isNull() || target.isNull())
        return operationFailure(QStringLiteral("No image to copy"), where);
    // The rows are copied as raw bytes, so differing formats are refused rather than converted;
    // paste() is the method that converts.
    if (!sameFormat(source, target))
        return operationFailure(QStringLiteral("Images differ in channels or depth"), where);
    const QRect from = source.getQRoi();
    const QRect to = target.getQRoi();
    // The smaller extent wins in each direction, measured from both top left corners. A region of
    // 100 x 80 copied into one of 60 x 90 moves 60 x 80 pixels and leaves the target's last 10
    // rows alone.
    const int width = qMin(from.width(), to.width());
    const int height = qMin(from.height(), to.height());
    if (width <= 0 || height <= 0)
        return operationFailure(QStringLiteral("Empty region of interest"), where);
    copyRows(source, from.topLeft(), target, to.topLeft(), QSize(width, height));
    return ZuAppStatus();
}

// Scales the source's region of interest to the size of the target's. The target must already
// exist, and its own channels and depth decide the format of the result.
ZuAppStatus ZuPixwright::resize(const ZuImage& source, ZuImage& target)
{
    const char* where = "ZuPixwright::resize";
    if (source.isNull() || target.isNull())
        return operationFailure(QStringLiteral("No image to resize"), where);
    const QRect from = source.getQRoi();
    const QRect to = target.getQRoi();
    if (from.isEmpty() || to.isEmpty())
        return operationFailure(QStringLiteral("Empty region of interest"), where);
    try {
        if (sameFormat(source, target)) {
            PixelResize::resize(source, from, target, to);
        } else {
            // The resizer is given two images of one format. The converted part holds just the
            // region, so its rectangle is moved to (0, 0) in the next call.
            const ZuImage part = convertedPart(source, from, target.getChannelNum(), target.getBitDepth());
            PixelResize::resize(part, QRect(QPoint(0, 0), from.size()), target, to);
        }
    } catch (const ZuAppStatus& status) {
        return operationFailure(status.getMessage(), where);
    }
    return ZuAppStatus();
}

// Writes one channel of the target and leaves its others as they are, for instance a grey mask
// into the alpha of an RGBA image. The channel counts may differ, but the depths must match,
// because samples are carried over unscaled.
ZuAppStatus ZuPixwright::copyChannel(const ZuImage& source, int sourceChannel, ZuImage& target, int targetChannel)
{
    const char* where = "ZuPixwright::copyChannel";
    if (source.isNull() || target.isNull())
        return operationFailure(QStringLiteral("No image to copy"), where);
    if (source.getBitDepth() != target.getBitDepth())
        return operationFailure(QStringLiteral("Images differ in depth"), where);
    if (sourceChannel < 0 || sourceChannel >= source.getChannelNum() || targetChannel < 0
        || targetChannel >= target.getChannelNum())
        return operationFailure(QStringLiteral("No such channel"), where);
    const QRect from = source.getQRoi();
    const QRect to = target.getQRoi();
    // As in copyRoi(), the common size of the two regions is copied and nothing is scaled.
    const int width = qMin(from.width(), to.width());
    const int height = qMin(from.height(), to.height());
    if (width <= 0 || height <= 0)
        return operationFailure(QStringLiteral("Empty region of interest"), where);
    const int depth = source.getBitDepth();
    const int sourceChannels = source.getChannelNum();
    const int targetChannels = target.getChannelNum();
    PixelParallel::forEachBand(height, rowsPerBand(width * targetChannels), [&](int, int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const uchar* in = source.getScanLine(from.top() + y);
            uchar* out = target.getScanLine(to.top() + y);
            // Sample indices run along the whole row, not the region. With a region starting at
            // column 5, pixel 2 of it and channel 3 of 4 lie at (5 + 2) * 4 + 3 = 31.
            for (int x = 0; x < width; ++x)
                PixelRows::setSample(out, (to.left() + x) * targetChannels + targetChannel, depth,
                                     PixelRows::sampleAt(in, (from.left() + x) * sourceChannels + sourceChannel, depth));
        }
    });
    return ZuAppStatus();
}

ZuAppStatus ZuPixwright::matchSeam(const ZuImage& previous, const ZuImage& next, int direction, const QSize& overlap,
                                   QPoint& offset, float& score)
{
    return SeamMatch::match(previous, next, direction, overlap, offset, score);
}

ZuAppStatus ZuPixwright::fillRamp(ZuImage& image, float startValue, float endValue, int mode, bool reversed, int shape)
{
    return PixelMasks::fillRamp(image, startValue, endValue, mode, reversed, shape);
}

ZuAppStatus ZuPixwright::correctVignetting(ZuImage& image, int method)
{
    // Checked before the image is touched, so an unknown method leaves it unchanged.
    if (method != 0)
        return operationFailure(QStringLiteral("Unknown vignetting method %1").arg(method), "ZuPixwright::correctVignetting");
    return PixelMasks::correctVignetting(image);
}

// Places the source's region of interest with its top left corner at pos, counted from the
// target's own corner; the target's region of interest plays no part. What lies outside the target
// is cut off, and a source with alpha is blended onto a target without it.
ZuAppStatus ZuPixwright::paste(const ZuImage& source, ZuImage& target, const QPoint& pos)
{
    const char* where = "ZuPixwright::paste";
    if (source.isNull() || target.isNull())
        return operationFailure(QStringLiteral("No image to paste"), where);
    const QRect from = source.getQRoi();
    // A 50 x 40 region pasted at (-10, 5) into a 100 x 100 target is cut to 40 x 40 at (0, 5).
    const QRect placed = QRect(pos, from.size()) & QRect(QPoint(0, 0), target.getSize());
    if (placed.isEmpty())
        return operationFailure(QStringLiteral("The pasted image lies outside the target"), where);
    // Moves the source rectangle by as much as was cut at the left and top. In that example it
    // starts 10 columns further right, so the visible pixels keep their place.
    const QRect landing(from.topLeft() + (placed.topLeft() - pos), placed.size());
    // Equal formats are copied, alpha included: RGBA pasted on RGBA replaces the pixels and is not
    // blended.
    if (sameFormat(source, target)) {
        copyRows(source, landing.topLeft(), target, placed.topLeft(), placed.size());
        return ZuAppStatus();
    }
    try {
        if (source.getChannelNum() == 4 && target.getChannelNum() != 4) {
            if (source.getBitDepth() == target.getBitDepth()) {
                blendPastedRows(source, landing.topLeft(), target, placed.topLeft(), placed.size());
                return ZuAppStatus();
            }
            // The part keeps its four channels, as the blend still needs alpha, but takes the
            // target's depth, because the blend reads both images at one depth.
            const ZuImage part = convertedPart(source, landing, 4, target.getBitDepth());
            blendPastedRows(part, QPoint(0, 0), target, placed.topLeft(), placed.size());
            return ZuAppStatus();
        }
        // Here either the source has no alpha or the target has its own. A grey or RGB source
        // becomes opaque in an RGBA target, and RGBA of another depth keeps its alpha values.
        const ZuImage part = convertedPart(source, landing, target.getChannelNum(), target.getBitDepth());
        copyRows(part, QPoint(0, 0), target, placed.topLeft(), placed.size());
    } catch (const ZuAppStatus& status) {
        return operationFailure(status.getMessage(), where);
    }
    return ZuAppStatus();
}

// Finds the best place of the pattern in the image. On failure location and score are left as the
// caller had them.
ZuAppStatus ZuPixwright::findPattern(const ZuImage& image, const ZuImage& pattern, int method, QPoint& location,
                                     float& score)
{
    const char* where = "ZuPixwright::findPattern";
    if (method != PatternCorrelationCoefficient)
        return operationFailure(QStringLiteral("Unsupported pattern method %1").arg(method), where);
    if (image.isNull() || pattern.isNull())
        return operationFailure(QStringLiteral("No image to search"), where);
    const ZuNccPlane imagePlane = ZuNccPlane::fromImage(image);
    const ZuNccPlane patternPlane = ZuNccPlane::fromImage(pattern);
    ZuNccMatch best;
    // The order matters: empty planes are caught before the search is run on them.
    if (imagePlane.isEmpty() || patternPlane.isEmpty()
        || !ZuNccSearch::search(imagePlane, patternPlane, QRect(), best))
        return operationFailure(QStringLiteral("The pattern does not fit into the image"), where);
    // Adding the corner of the region of interest gives a position in the whole image: an offset
    // of (12, 7) with a region at (100, 50) becomes (112, 57).
    location = best.offset + image.getQRoi().topLeft();
    score = best.score;
    return ZuAppStatus();
}
