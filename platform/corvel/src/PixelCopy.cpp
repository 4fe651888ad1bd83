/*
 * Copies pixels between images, either scaled or one to one. copyScaled checks that both formats
 * agree, clips the region and hands over to averageFootprints, instantiated for the sample size.
 * paste accepts differing formats, converts a copy of the source where needed and then moves whole
 * row pieces. Both return false when nothing overlaps.
 */
#include "PixelCopy.h"

#include "ZuImage.h"
#include "ZuPixwright.h"

#include <QtGlobal>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Each target pixel becomes the mean of the source pixels under it, channel by channel. When
// enlarging, the footprint is a single source pixel, so pixels are repeated and not blended.
template <typename Sample>
void averageFootprints(const ZuImage& source, const QRect& region, ZuImage& target)
{
    const int channels = source.getChannelNum();
    const double stepX = double(region.width()) / target.getWidth();
    const double stepY = double(region.height()) / target.getHeight();

    // Footprint bounds along one axis: [first, last) source indices for each target index.
    auto footprint = [](int index, double step, int origin, int extent, int& first, int& last) {
        if (step < 1.0) {
            first = int(std::floor((index + 0.5) * step)); // the pixel under the footprint's centre
            last = first + 1;
        } else {
            // Neighbouring footprints meet without gap or overlap: 10 source pixels on 4 target
            // pixels give a step of 2.5 and the ranges 0-2, 2-5, 5-7 and 7-10, the end excluded.
            first = int(std::floor(index * step));
            last = qMax(first + 1, int(std::floor((index + 1) * step)));
        }
        // Clamping guards against rounding at the far edge and keeps at least one pixel in the
        // range, so the count below is never zero. first already includes the origin in the next
        // line, which is why it is subtracted again there.
        first = qBound(0, first, extent - 1) + origin;
        last = qBound(first - origin + 1, last, extent) + origin;
    };

    std::vector<double> sums(size_t(channels), 0.0);
    for (int ty = 0; ty < target.getHeight(); ++ty) {
        int y0 = 0, y1 = 0;
        footprint(ty, stepY, region.top(), region.height(), y0, y1);
        auto* out = reinterpret_cast<Sample*>(target.getScanLine(ty));
        for (int tx = 0; tx < target.getWidth(); ++tx) {
            int x0 = 0, x1 = 0;
            footprint(tx, stepX, region.left(), region.width(), x0, x1);
            std::fill(sums.begin(), sums.end(), 0.0);
            for (int sy = y0; sy < y1; ++sy) {
                const auto* row = reinterpret_cast<const Sample*>(source.getScanLine(sy));
                for (int sx = x0; sx < x1; ++sx) {
                    for (int c = 0; c < channels; ++c)
                        sums[size_t(c)] += row[sx * channels + c];
                }
            }
            const double count = double(x1 - x0) * double(y1 - y0);
            // Rounds to the nearest value where a plain cast would cut off: samples 1 and 2
            // average to 2.
            for (int c = 0; c < channels; ++c)
                out[tx * channels + c] = Sample(std::lround(sums[size_t(c)] / count));
        }
    }
}

} // namespace

namespace PixelCopy {

bool copyScaled(const ZuImage& source, const QRect& sourceRegion, ZuImage& target)
{
    if (source.isNull() || target.isNull() || source.getChannelNum() != target.getChannelNum()
        || source.getBitDepth() != target.getBitDepth())
        return false;
    // The part inside the source is stretched over the whole target. A region from x -10 with
    // width 20 shrinks to x 0 with width 10.
    const QRect region = sourceRegion & QRect(QPoint(0, 0), source.getSize());
    if (region.isEmpty())
        return false;
    if (source.getBitDepth() == ZuImage::Depth16)
        averageFootprints<quint16>(source, region, target);
    else
        averageFootprints<quint8>(source, region, target);
    return true;
}

bool paste(const ZuImage& source, ZuImage& target, const QPoint& pos)
{
    if (source.isNull() || target.isNull())
        return false;
    const ZuImage* from = &source;
    ZuImage converted;
    if (source.getChannelNum() != target.getChannelNum() || source.getBitDepth() != target.getBitDepth()) {
        // Conversion changes the image it is given, so it runs on a copy and the caller's source
        // stays as it is.
        converted = source;
        ZuPixwright* pixwright = ZuPixwright::getInstance();
        if (pixwright->convertBitDepth(converted, target.getBitDepth()).isError()
            || pixwright->convertChannels(converted, target.getChannelNum()).isError())
            return false;
        from = &converted;
    }
    // In target coordinates. For pos.x -5 and a source 20 wide, placed starts at 0 with width 15,
    // and each row is read from source column 5.
    const QRect placed = QRect(pos, from->getSize()) & QRect(QPoint(0, 0), target.getSize());
    if (placed.isEmpty())
        return false;
    // Holds for both images, because their channels and depth agree by now.
    const int bytesPerPixel = target.getBytesPerPixel();
    const int rowBytes = placed.width() * bytesPerPixel;
    for (int y = placed.top(); y <= placed.bottom(); ++y) {
        const uchar* in = from->getScanLine(y - pos.y()) + (placed.left() - pos.x()) * bytesPerPixel;
        uchar* out = target.getScanLine(y) + placed.left() * bytesPerPixel;
        std::memcpy(out, in, size_t(rowBytes));
    }
    return true;
}

} // namespace PixelCopy
