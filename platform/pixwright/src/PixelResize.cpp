/*
 * Resamples a rectangle of one image into a rectangle of another, choosing a method by sample
 * type, channel count and size ratio. Control narrows from resize to resizeTyped, which tries
 * exact halving and exact doubling in integers first. The paths after those work from two tables
 * built by makeTaps, one per axis: 8-bit growing in fixed point, a plain row copy, and a float
 * path for the rest. Where rows are blended, source rows are first resampled along x into a small
 * ring, then mixed along y into the target row. The tables walk down the source, so a row kept in
 * the ring can serve several target rows.
 */
#include "PixelResize.h"

#include "ZuImage.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// Which source pixels make each target pixel along one axis, and with which weights. The taps
// of target index t are count[t] consecutive source indices from first[t], weights at
// weights[t * stride]; they add up to 1.
struct AxisTaps
{
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;
    // Weights reserved per target index, which also tells the cases apart: 1 for equal lengths, 2
    // for growing, 3 or more for shrinking, since a step above 1 rounds up to at least 2 and gets
    // one more. resampleRow and resizeTyped choose their path by it.
    int stride = 1;
    bool identity = false;
};

// Builds the table for one axis. Both lengths must be above zero: the target length is a divisor,
// and sourceLength - 1 is the highest index that the clamps allow.
AxisTaps makeTaps(int sourceLength, int targetLength)
{
    AxisTaps taps;
    taps.first.resize(size_t(targetLength));
    taps.count.resize(size_t(targetLength));
    if (sourceLength == targetLength) {
        taps.identity = true;
        taps.weights.assign(size_t(targetLength), 1.0f);
        for (int t = 0; t < targetLength; ++t) {
            taps.first[size_t(t)] = t;
            taps.count[size_t(t)] = 1;
        }
        return taps;
    }
    const double step = double(sourceLength) / double(targetLength);
    if (step < 1.0) {
        // Growing: between the two source pixel centres around the target pixel's centre.
        taps.stride = 2;
        taps.weights.assign(size_t(targetLength) * 2, 0.0f);
        for (int t = 0; t < targetLength; ++t) {
            // Pixel centres lie at index + 0.5, hence the shift by half on both scales. From 2
            // pixels to 4 the step is 0.5: target 1 gives 1.5 * 0.5 - 0.5 = 0.25, so weights 0.75
            // and 0.25 on pixels 0 and 1. Target 0 gives -0.25, which is clamped to 0 and takes
            // the edge pixel alone.
            const double centre = qBound(0.0, (t + 0.5) * step - 0.5, double(sourceLength - 1));
            const int left = qMin(int(std::floor(centre)), sourceLength - 1);
            const double fraction = centre - left;
            float* weight = &taps.weights[size_t(t) * 2];
            taps.first[size_t(t)] = left;
            // With no right neighbour, or none needed, the second weight keeps the 0 it was filled
            // with. resampleRow reads that weight without looking at the count, so it has to stay
            // 0.
            if (left + 1 >= sourceLength || fraction <= 0.0) {
                taps.count[size_t(t)] = 1;
                weight[0] = 1.0f;
            } else {
                taps.count[size_t(t)] = 2;
                weight[0] = float(1.0 - fraction);
                weight[1] = float(fraction);
            }
        }
        return taps;
    }
    // Shrinking: the footprint [t * step, (t + 1) * step) of each target pixel.
    taps.stride = int(std::ceil(step)) + 1;
    // The stride has one slot more than the rounded-up step because a footprint that starts inside
    // a pixel can touch one more: a length of 2.5 from 0.75 to 3.25 touches pixels 0 to 3.
    taps.weights.assign(size_t(targetLength) * size_t(taps.stride), 0.0f);
    for (int t = 0; t < targetLength; ++t) {
        const double start = t * step;
        const double end = qMin(double(sourceLength), (t + 1) * step);
        const int first = qMin(int(std::floor(start)), sourceLength - 1);
        // A footprint ending exactly on a pixel edge leaves out the pixel beyond it: an end of 5.0
        // gives 4, an end of 2.5 gives 2.
        const int last = qBound(first, int(std::ceil(end)) - 1, sourceLength - 1);
        float* weight = &taps.weights[size_t(t) * size_t(taps.stride)];
        double sum = 0.0;
        int count = 0;
        for (int s = first; s <= last && count < taps.stride; ++s) {
            // The length of source pixel [s, s + 1) inside the footprint. From 5 pixels to 2 the
            // step is 2.5: target 0 covers 1, 1 and 0.5 of pixels 0 to 2, which become weights
            // 0.4, 0.4 and 0.2; target 1 covers 0.5, 1 and 1 of pixels 2 to 4.
            const double covered = qMin(double(s + 1), end) - qMax(double(s), start);
            weight[count++] = float(covered);
            sum += covered;
        }
        // Dividing by the sum actually covered, not by the step, keeps the weights adding up to 1
        // where rounding moved an edge of the footprint.
        for (int k = 0; k < count; ++k)
            weight[k] = float(weight[k] / sum);
        taps.first[size_t(t)] = first;
        taps.count[size_t(t)] = count;
    }
    return taps;
}

// Rounds to nearest by adding a half and letting the conversion cut the fraction. The clamp comes
// after the half is added, so 255.4 becomes 255.9, then 255, and does not wrap to 0 in an 8-bit
// sample.
template <typename Sample>
inline Sample toSample(float value, float maxValue)
{
    return Sample(std::min(std::max(value + 0.5f, 0.0f), maxValue));
}

// One source row resampled along x into floats, channels interleaved.
template <typename Sample, int Channels>
void resampleRow(const Sample* in, const AxisTaps& taps, int targetLength, float* out)
{
    if (taps.identity) {
        for (int i = 0; i < targetLength * Channels; ++i)
            out[i] = float(in[i]);
        return;
    }
    if (taps.stride == 2) {
        // Growing: two taps at most, written as the step from the first to the second.
        for (int t = 0; t < targetLength; ++t) {
            const Sample* first = in + qptrdiff(taps.first[size_t(t)]) * Channels;
            // A single tap uses the same pixel twice, so nothing past the end of the row is read
            // and the difference below is zero.
            const Sample* second = taps.count[size_t(t)] == 2 ? first + Channels : first;
            const float towards = taps.weights[size_t(t) * 2 + 1];
            for (int c = 0; c < Channels; ++c)
                out[t * Channels + c] = float(first[c]) + towards * (float(second[c]) - float(first[c]));
        }
        return;
    }
    for (int t = 0; t < targetLength; ++t) {
        const int count = taps.count[size_t(t)];
        const float* weight = &taps.weights[size_t(t) * size_t(taps.stride)];
        const Sample* pixel = in + qptrdiff(taps.first[size_t(t)]) * Channels;
        float sum[Channels] = {};
        for (int k = 0; k < count; ++k, pixel += Channels) {
            for (int c = 0; c < Channels; ++c)
                sum[c] += weight[k] * float(pixel[c]);
        }
        for (int c = 0; c < Channels; ++c)
            out[t * Channels + c] = sum[c];
    }
}

// Weighted sum of resampled rows into one target row.
template <typename Sample>
void blendRows(const float* const* rows, const float* weight, int count, int samples, Sample* out, float maxValue)
{
    // A single tap has weight 1 in each of the makeTaps cases, so the weight need not be applied.
    if (count == 1) {
        const float* row = rows[0];
        for (int i = 0; i < samples; ++i)
            out[i] = toSample<Sample>(row[i], maxValue);
        return;
    }
    // The two weights add up to 1, so one multiplication by the second is enough.
    if (count == 2) {
        const float* first = rows[0];
        const float* second = rows[1];
        const float towards = weight[1];
        for (int i = 0; i < samples; ++i)
            out[i] = toSample<Sample>(first[i] + towards * (second[i] - first[i]), maxValue);
        return;
    }
    for (int i = 0; i < samples; ++i) {
        float sum = 0.0f;
        for (int k = 0; k < count; ++k)
            sum += weight[k] * rows[k][i];
        out[i] = toSample<Sample>(sum, maxValue);
    }
}

// Wide enough for the sums of four samples weighted up to 16 in all.
template <typename Sample>
using Wide = typename std::conditional<sizeof(Sample) == 1, quint16, quint32>::type;

// Takes image coordinates, so callers add the corner of their region. x counts pixels and is
// scaled to samples here; the row start comes from the image, which leaves row padding to it.
template <typename Sample>
const Sample* rowOf(const ZuImage& image, int y, int x, int channels)
{
    return reinterpret_cast<const Sample*>(image.getScanLine(y)) + qptrdiff(x) * channels;
}

template <typename Sample>
Sample* rowOf(ZuImage& image, int y, int x, int channels)
{
    return reinterpret_cast<Sample*>(image.getScanLine(y)) + qptrdiff(x) * channels;
}

// Halving both axes: each target pixel is the rounded mean of its 2 x 2 block, as the general
// path gives it, in integers.
template <typename Sample, int Channels>
void halve(const ZuImage& source, const QRect& from, ZuImage& target, const QRect& to)
{
    const int samples = from.width() * Channels;
    // Sums of two rows, sample by sample. Adding vertically first lets the second loop finish each
    // block with one more addition per channel.
    std::vector<Wide<Sample>> pairs(static_cast<size_t>(samples));
    for (int ty = 0; ty < to.height(); ++ty) {
        const Sample* upper = rowOf<Sample>(source, from.top() + 2 * ty, from.left(), Channels);
        const Sample* lower = rowOf<Sample>(source, from.top() + 2 * ty + 1, from.left(), Channels);
        for (int i = 0; i < samples; ++i)
            pairs[size_t(i)] = Wide<Sample>(upper[i] + lower[i]);
        Sample* out = rowOf<Sample>(target, to.top() + ty, to.left(), Channels);
        const Wide<Sample>* sum = pairs.data();
        // sum moves two pixels for each target pixel. A block of 1, 2, 2, 2 adds up to 7, and (7 +
        // 2) >> 2 gives 2, the mean 1.75 rounded.
        for (int x = 0; x < to.width(); ++x, out += Channels, sum += 2 * Channels) {
            for (int c = 0; c < Channels; ++c)
                out[c] = Sample((sum[c] + sum[Channels + c] + 2) >> 2);
        }
    }
}

// One source row doubled along x in quarters: between pixel centres 1/4 and 3/4 of the
// neighbours, the outermost target pixels take the edge pixel alone (4/4).
template <typename Sample, int Channels>
void doubleRow(const Sample* in, int width, Wide<Sample>* out)
{
    // The loop below writes target pixels 1 to 2 * width - 2, so the two outermost are set here.
    for (int c = 0; c < Channels; ++c) {
        out[c] = Wide<Sample>(4 * in[c]);
        out[(2 * width - 1) * Channels + c] = Wide<Sample>(4 * in[(width - 1) * Channels + c]);
    }
    // Each gap between neighbours yields two target pixels. A row of 10 and 20 becomes 40, 50, 70,
    // 80 in quarters, that is 10, 12.5, 17.5 and 20.
    for (int x = 0; x + 1 < width; ++x) {
        const Sample* left = in + x * Channels;
        Wide<Sample>* pair = out + (2 * x + 1) * Channels;
        for (int c = 0; c < Channels; ++c) {
            pair[c] = Wide<Sample>(3 * left[c] + left[Channels + c]);
            pair[Channels + c] = Wide<Sample>(left[c] + 3 * left[Channels + c]);
        }
    }
}

// Doubling both axes: linear interpolation between pixel centres as the general path gives it,
// with the weights in sixteenths.
template <typename Sample, int Channels>
void doubleSize(const ZuImage& source, const QRect& from, ZuImage& target, const QRect& to)
{
    const int samples = to.width() * Channels;
    std::vector<Wide<Sample>> rows[2] = {std::vector<Wide<Sample>>(size_t(samples)),
                                         std::vector<Wide<Sample>>(size_t(samples))};
    // The source row that each slot holds, -1 for none. Slots go by parity, and the two rows mixed
    // for a target row are neighbours, so fetching the second leaves the pointer to the first
    // valid.
    int held[2] = {-1, -1};
    auto doubled = [&](int sourceRow) -> const Wide<Sample>* {
        const int slot = sourceRow & 1;
        if (held[slot] != sourceRow) {
            doubleRow<Sample, Channels>(rowOf<Sample>(source, from.top() + sourceRow, from.left(), Channels),
                                        from.width(), rows[slot].data());
            held[slot] = sourceRow;
        }
        return rows[slot].data();
    };
    for (int ty = 0; ty < to.height(); ++ty) {
        Sample* out = rowOf<Sample>(target, to.top() + ty, to.left(), Channels);
        // Target row 2i lies between source rows i - 1 and i, row 2i + 1 between i and i + 1.
        const int near = ty / 2;
        // The nearer row weighs 3/4 and the farther 1/4. Target row 3 takes source row 1 as near
        // and row 2 as far; target row 4 takes row 2 as near and row 1 as far, both still held.
        const int far = ty % 2 == 0 ? near - 1 : near + 1;
        const Wide<Sample>* a = doubled(near);
        // Outside the region there is no far row, so the near one counts four times, which keeps
        // the scale at sixteenths.
        if (far < 0 || far >= from.height()) {
            for (int i = 0; i < samples; ++i)
                out[i] = Sample((4 * quint32(a[i]) + 8) >> 4);
            continue;
        }
        const Wide<Sample>* b = doubled(far);
        // The 8 is half of 16 and rounds to nearest: quarters of 50 and 90 give (150 + 90 + 8) >>
        // 4 = 15.
        for (int i = 0; i < samples; ++i)
            out[i] = Sample((3 * quint32(a[i]) + quint32(b[i]) + 8) >> 4);
    }
}

// Growing 8-bit pictures (no axis shrinks): the weights in 128ths and 32768ths, rows resampled
// along x in 16 bits (value x 128), so that the step between rows, which writes every target
// sample, runs on many samples at a time (a signed multiply keeping the high half). Within one
// level of the exact weights.
template <int Channels>
void growBytes(const ZuImage& source, const QRect& from, ZuImage& target, const QRect& to, const AxisTaps& xTaps,
               const AxisTaps& yTaps)
{
    const int width = to.width();
    const int samples = width * Channels;
    std::vector<int> firstAt(static_cast<size_t>(width));
    std::vector<int> secondAt(static_cast<size_t>(width));
    std::vector<qint16> towards(static_cast<size_t>(width));
    for (int t = 0; t < width; ++t) {
        // An axis of equal length has one weight per index, not two, so the second weight may be
        // looked up only when the count is 2.
        const bool two = xTaps.count[size_t(t)] == 2;
        firstAt[size_t(t)] = xTaps.first[size_t(t)] * Channels;
        secondAt[size_t(t)] = firstAt[size_t(t)] + (two ? Channels : 0);
        towards[size_t(t)] = two ? qint16(std::lround(xTaps.weights[size_t(t) * 2 + 1] * 128.0f)) : qint16(0);
    }
    std::vector<qint16> ring[2] = {std::vector<qint16>(static_cast<size_t>(samples)),
                                   std::vector<qint16>(static_cast<size_t>(samples))};
    int held[2] = {-1, -1};
    auto resampled = [&](int sourceRow) -> const qint16* {
        const int slot = sourceRow & 1;
        qint16* out = ring[slot].data();
        // The two weights add up to 128, so the largest result is 255 * 128 = 32640, which fits 16
        // signed bits, as does the difference of two such values.
        if (held[slot] != sourceRow) {
            const quint8* in = rowOf<quint8>(source, from.top() + sourceRow, from.left(), Channels);
            for (int t = 0; t < width; ++t) {
                const quint8* first = in + firstAt[size_t(t)];
                const quint8* second = in + secondAt[size_t(t)];
                const int w = towards[size_t(t)];
                for (int c = 0; c < Channels; ++c)
                    out[t * Channels + c] = qint16(first[c] * (128 - w) + second[c] * w);
            }
            held[slot] = sourceRow;
        }
        return out;
    };
    for (int ty = 0; ty < to.height(); ++ty) {
        quint8* out = rowOf<quint8>(target, to.top() + ty, to.left(), Channels);
        const int first = yTaps.first[size_t(ty)];
        // A fraction just below 1 can round to 32768, one more than a signed 16-bit number holds,
        // hence the cap.
        const int towardsNext = yTaps.count[size_t(ty)] == 2
                                    ? qMin(32767, int(std::lround(yTaps.weights[size_t(ty) * 2 + 1] * 32768.0f)))
                                    : 0;
        const qint16* a = resampled(first);
        // Also taken when there is no second tap, as on the last source row, so the row after it
        // is not fetched.
        if (towardsNext == 0) {
            for (int i = 0; i < samples; ++i)
                out[i] = quint8((a[i] + 64) >> 7);
            continue;
        }
        const qint16* b = resampled(first + 1);
        const qint16 weight = qint16(towardsNext);
        // The weight is in 32768ths but the shift divides by 65536, so step is half the way and is
        // doubled afterwards. From 100 to 200 at a quarter: 12800 * 8192 >> 16 = 1600, then (12800
        // + 3200 + 64) >> 7 = 125.
        for (int i = 0; i < samples; ++i) {
            const qint16 step = qint16((int(qint16(b[i] - a[i])) * int(weight)) >> 16);
            out[i] = quint8((a[i] + 2 * step + 64) >> 7);
        }
    }
}

template <typename Sample, int Channels>
void resizeTyped(const ZuImage& source, const QRect& from, ZuImage& target, const QRect& to)
{
    // The exact ratios are tested before the tables are built, as these two paths need none. Both
    // axes must have the ratio; halving just one goes to the float path.
    if (from.width() == 2 * to.width() && from.height() == 2 * to.height()) {
        halve<Sample, Channels>(source, from, target, to);
        return;
    }
    if (to.width() == 2 * from.width() && to.height() == 2 * from.height() && from.width() > 1
        && from.height() > 1) {
        doubleSize<Sample, Channels>(source, from, target, to);
        return;
    }
    const int targetWidth = to.width();
    const int samples = targetWidth * Channels;
    // 255 for 8-bit samples and 65535 for 16-bit ones.
    const float maxValue = float((1u << (8 * sizeof(Sample))) - 1u);
    const AxisTaps xTaps = makeTaps(from.width(), targetWidth);
    const AxisTaps yTaps = makeTaps(from.height(), to.height());
    // True when no axis shrinks and at least one grows. Growing 16-bit images still take the float
    // path below, because growBytes computes in 16-bit integers.
    const bool growing = xTaps.stride <= 2 && yTaps.stride <= 2 && !(xTaps.identity && yTaps.identity);
    if (growing && sizeof(Sample) == 1) {
        growBytes<Channels>(source, from, target, to, xTaps, yTaps);
        return;
    }

    // Regions of equal size need no arithmetic. memcpy requires that source and target rows do not
    // overlap.
    if (xTaps.identity && yTaps.identity) {
        const size_t rowBytes = size_t(samples) * sizeof(Sample);
        for (int y = 0; y < to.height(); ++y)
            std::memcpy(target.getScanLine(to.top() + y) + size_t(to.left()) * Channels * sizeof(Sample),
                        source.getScanLine(from.top() + y) + size_t(from.left()) * Channels * sizeof(Sample), rowBytes);
        return;
    }

    // Rows resampled along x, kept while target rows still need them. The source rows that
    // target rows use never go back up, so a ring of as many rows as one target row uses is enough.
    const int ringRows = yTaps.stride;
    std::vector<float> ring(size_t(ringRows) * size_t(samples));
    // Source row held by each slot, -1 for none, so a row is resampled again only after its slot
    // went to another one.
    std::vector<int> slotRow(size_t(ringRows), -1);
    std::vector<const float*> rows(static_cast<size_t>(ringRows));
    for (int ty = 0; ty < to.height(); ++ty) {
        const int first = yTaps.first[size_t(ty)];
        const int count = yTaps.count[size_t(ty)];
        for (int k = 0; k < count; ++k) {
            const int sourceRow = first + k;
            // A target row uses at most ringRows consecutive source rows, so their slots differ.
            // For heights 5 to 2 the ring has four slots: target row 0 fills slots 0 to 2 with
            // rows 0 to 2; target row 1 finds row 2 still there and puts row 3 in slot 3 and row 4
            // in slot 0.
            const int slot = sourceRow % ringRows;
            float* resampled = &ring[size_t(slot) * size_t(samples)];
            if (slotRow[size_t(slot)] != sourceRow) {
                const auto* in = reinterpret_cast<const Sample*>(source.getScanLine(from.top() + sourceRow))
                                 + qptrdiff(from.left()) * Channels;
                resampleRow<Sample, Channels>(in, xTaps, targetWidth, resampled);
                slotRow[size_t(slot)] = sourceRow;
            }
            // Collected in tap order, because the order of the slots turns with the ring and
            // blendRows pairs row k with weight k.
            rows[size_t(k)] = resampled;
        }
        auto* out = reinterpret_cast<Sample*>(target.getScanLine(to.top() + ty)) + qptrdiff(to.left()) * Channels;
        blendRows<Sample>(rows.data(), &yTaps.weights[size_t(ty) * size_t(yTaps.stride)], count, samples, out,
                          maxValue);
    }
}

// Fixes the channel count at compile time, so the inner loops run over a constant. The count is
// asked of the source alone, and the target must have the same; counts other than 1 and 3 are
// handled as 4.
template <typename Sample>
void resizeDepth(const ZuImage& source, const QRect& from, ZuImage& target, const QRect& to)
{
    switch (source.getChannelNum()) {
    case 1:
        resizeTyped<Sample, 1>(source, from, target, to);
        break;
    case 3:
        resizeTyped<Sample, 3>(source, from, target, to);
        break;
    default:
        resizeTyped<Sample, 4>(source, from, target, to);
        break;
    }
}

} // namespace

namespace PixelResize {

void resize(const ZuImage& source, const QRect& from, ZuImage& target, const QRect& to)
{
    if (source.getBitDepth() == ZuImage::Depth16)
        resizeDepth<quint16>(source, from, target, to);
    else
        resizeDepth<quint8>(source, from, target, to);
}

} // namespace PixelResize
