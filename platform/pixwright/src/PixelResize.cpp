#include "PixelResize.h"

#include "ZuImage.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstring>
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
    int stride = 1;
    bool identity = false;
};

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
            const double centre = qBound(0.0, (t + 0.5) * step - 0.5, double(sourceLength - 1));
            const int left = qMin(int(std::floor(centre)), sourceLength - 1);
            const double fraction = centre - left;
            float* weight = &taps.weights[size_t(t) * 2];
            taps.first[size_t(t)] = left;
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
    taps.weights.assign(size_t(targetLength) * size_t(taps.stride), 0.0f);
    for (int t = 0; t < targetLength; ++t) {
        const double start = t * step;
        const double end = qMin(double(sourceLength), (t + 1) * step);
        const int first = qMin(int(std::floor(start)), sourceLength - 1);
        const int last = qBound(first, int(std::ceil(end)) - 1, sourceLength - 1);
        float* weight = &taps.weights[size_t(t) * size_t(taps.stride)];
        double sum = 0.0;
        int count = 0;
        for (int s = first; s <= last && count < taps.stride; ++s) {
            const double covered = qMin(double(s + 1), end) - qMax(double(s), start);
            weight[count++] = float(covered);
            sum += covered;
        }
        for (int k = 0; k < count; ++k)
            weight[k] = float(weight[k] / sum);
        taps.first[size_t(t)] = first;
        taps.count[size_t(t)] = count;
    }
    return taps;
}

template <typename Sample>
inline Sample toSample(float value, float maxValue)
{
    const float rounded = value + 0.5f;
    return Sample(rounded <= 0.0f ? 0.0f : (rounded >= maxValue ? maxValue : rounded));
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
    if (count == 1) {
        const float* row = rows[0];
        for (int i = 0; i < samples; ++i)
            out[i] = toSample<Sample>(row[i], maxValue);
        return;
    }
    if (count == 2) {
        const float* first = rows[0];
        const float* second = rows[1];
        const float w0 = weight[0];
        const float w1 = weight[1];
        for (int i = 0; i < samples; ++i)
            out[i] = toSample<Sample>(w0 * first[i] + w1 * second[i], maxValue);
        return;
    }
    for (int i = 0; i < samples; ++i) {
        float sum = 0.0f;
        for (int k = 0; k < count; ++k)
            sum += weight[k] * rows[k][i];
        out[i] = toSample<Sample>(sum, maxValue);
    }
}

template <typename Sample, int Channels>
void resizeTyped(const ZuImage& source, const QRect& from, ZuImage& target, const QRect& to)
{
    const int targetWidth = to.width();
    const int samples = targetWidth * Channels;
    const float maxValue = float((1u << (8 * sizeof(Sample))) - 1u);
    const AxisTaps xTaps = makeTaps(from.width(), targetWidth);
    const AxisTaps yTaps = makeTaps(from.height(), to.height());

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
    std::vector<int> slotRow(size_t(ringRows), -1);
    std::vector<const float*> rows(static_cast<size_t>(ringRows));
    for (int ty = 0; ty < to.height(); ++ty) {
        const int first = yTaps.first[size_t(ty)];
        const int count = yTaps.count[size_t(ty)];
        for (int k = 0; k < count; ++k) {
            const int sourceRow = first + k;
            const int slot = sourceRow % ringRows;
            float* resampled = &ring[size_t(slot) * size_t(samples)];
            if (slotRow[size_t(slot)] != sourceRow) {
                const auto* in = reinterpret_cast<const Sample*>(source.getScanLine(from.top() + sourceRow))
                                 + qptrdiff(from.left()) * Channels;
                resampleRow<Sample, Channels>(in, xTaps, targetWidth, resampled);
                slotRow[size_t(slot)] = sourceRow;
            }
            rows[size_t(k)] = resampled;
        }
        auto* out = reinterpret_cast<Sample*>(target.getScanLine(to.top() + ty)) + qptrdiff(to.left()) * Channels;
        blendRows<Sample>(rows.data(), &yTaps.weights[size_t(ty) * size_t(yTaps.stride)], count, samples, out,
                          maxValue);
    }
}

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
