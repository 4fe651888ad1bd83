#include "PixelMasks.h"

#include "PixelParallel.h"
#include "PixelRows.h"
#include "ZuImage.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

enum RampMode { RampDown = 0, RampRight = 1, RampCorner = 2 };
enum RampShape { ShapeLinear = 1, ShapeSmooth = 2 };

// Blocks whose mean luma lies outside this range say nothing about the fall-off (log of black,
// clipped highlights).
constexpr double kDarkestBlock = 2.0 / 255.0;
constexpr double kBrightestBlock = 0.98;
constexpr int kBlocksAcross = 32;
constexpr int kMinBlocks = 16;
constexpr double kMinGain = 0.2;
// Pixels below which a band of work is not worth a thread.
constexpr int kPixelsPerBand = 64 * 1024;

ZuAppStatus maskFailure(const QString& message, const char* source)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, QLatin1String(source));
}

// Ramp position of index i of count (0 at the edge), shaped.
float rampAt(int i, int count, bool reversed, int shape)
{
    float t = float(reversed ? count - 1 - i : i) / float(count);
    if (shape == ShapeSmooth)
        t = t * t * (3.0f - 2.0f * t);
    return t;
}

// Solves the 3 x 3 system in place (Gaussian elimination with partial pivoting); false when
// singular.
bool solve3(std::array<std::array<double, 4>, 3>& m)
{
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 3; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        if (std::fabs(m[pivot][col]) < 1e-12)
            return false;
        std::swap(m[col], m[pivot]);
        for (int r = 0; r < 3; ++r) {
            if (r == col)
                continue;
            const double f = m[r][col] / m[col][col];
            for (int k = col; k < 4; ++k)
                m[r][k] -= f * m[col][k];
        }
    }
    for (int r = 0; r < 3; ++r)
        m[r][3] /= m[r][r];
    return true;
}

double lumaAt(const uchar* row, int x, int channels, int depth)
{
    const int first = x * channels;
    quint32 value = PixelRows::sampleAt(row, first, depth);
    if (channels >= 3)
        value = PixelRows::luma(value, PixelRows::sampleAt(row, first + 1, depth), PixelRows::sampleAt(row, first + 2, depth));
    return double(value);
}

// The luma of the block of side pixels with its top left at (left, top), summed row by row.
double blockSum(const ZuImage& image, int left, int top, int side)
{
    const int channels = image.getChannelNum();
    const int depth = image.getBitDepth();
    double sum = 0.0;
    for (int y = top; y < top + side; ++y) {
        const uchar* row = image.getScanLine(y);
        for (int x = left; x < left + side; ++x)
            sum += lumaAt(row, x, channels, depth);
    }
    return sum;
}

// Divides the colour samples of a row of pixels of Sample by the gains of its pixels, rounded to
// the nearest (halves up) and clipped to the sample range (alpha is kept). The dearest step of
// placing a scan tile, so without a branch or a division per sample: each sample is multiplied by
// its pixel's inverse gain, and a half added before truncation rounds it (the quotient is at
// least 0), where a test of the fraction would go either way at random for the processor.
template <typename Sample>
void divideSamples(Sample* row, int width, int channels, const double* inverseGains)
{
    const int colourChannels = channels == 4 ? 3 : channels;
    const double maxValue = sizeof(Sample) == 2 ? 65535.0 : 255.0;
    for (int x = 0; x < width; ++x, row += channels) {
        const double inverse = inverseGains[x];
        for (int ch = 0; ch < colourChannels; ++ch)
            row[ch] = Sample(qint32(qMin(maxValue, double(row[ch]) * inverse + 0.5)));
    }
}

void divideRow(uchar* row, int width, int channels, int depth, const double* inverseGains)
{
    if (depth == ZuImage::Depth16)
        divideSamples(reinterpret_cast<quint16*>(row), width, channels, inverseGains);
    else
        divideSamples(row, width, channels, inverseGains);
}

} // namespace

ZuAppStatus PixelMasks::fillRamp(ZuImage& image, float startValue, float endValue, int mode, bool reversed, int shape)
{
    const char* source = "ZuPixwright::fillRamp";
    if (image.isNull())
        return maskFailure(QStringLiteral("No image to fill"), source);
    if (mode != RampDown && mode != RampRight && mode != RampCorner)
        return maskFailure(QStringLiteral("Unknown ramp mode %1").arg(mode), source);
    if (shape != ShapeLinear && shape != ShapeSmooth)
        return maskFailure(QStringLiteral("Unknown ramp shape %1").arg(shape), source);
    const QRect roi = image.getQRoi();
    if (roi.isEmpty())
        return maskFailure(QStringLiteral("Empty region of interest"), source);
    const int depth = image.getBitDepth();
    const int channels = image.getChannelNum();
    std::vector<float> across(size_t(roi.width()), 1.0f);
    std::vector<float> down(size_t(roi.height()), 1.0f);
    if (mode != RampDown)
        for (int i = 0; i < roi.width(); ++i)
            across[size_t(i)] = rampAt(i, roi.width(), reversed, shape);
    if (mode != RampRight)
        for (int i = 0; i < roi.height(); ++i)
            down[size_t(i)] = rampAt(i, roi.height(), reversed, shape);
    PixelParallel::forEachBand(roi.height(), qMax(1, kPixelsPerBand / roi.width()), [&](int, int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* row = image.getScanLine(roi.top() + y);
            for (int x = 0; x < roi.width(); ++x) {
                const float t = across[size_t(x)] * down[size_t(y)];
                const quint32 value = PixelRows::fromUnit(startValue + (endValue - startValue) * t, depth);
                for (int c = 0; c < channels; ++c)
                    PixelRows::setSample(row, (roi.left() + x) * channels + c, depth, value);
            }
        }
    });
    return ZuAppStatus();
}

ZuAppStatus PixelMasks::correctVignetting(ZuImage& image)
{
    const char* source = "ZuPixwright::correctVignetting";
    if (image.isNull())
        return maskFailure(QStringLiteral("No image to correct"), source);
    const int width = image.getWidth();
    const int height = image.getHeight();
    const int depth = image.getBitDepth();
    const int channels = image.getChannelNum();
    const double maxValue = depth == ZuImage::Depth16 ? 65535.0 : 255.0;
    const int block = qMax(1, qMin(width, height) / kBlocksAcross);
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double cornerSquared = cx * cx + cy * cy;
    const auto radiusSquared = [&](double x, double y) {
        return ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / cornerSquared;
    };

    // The blocks' luma sums, bands of block rows side by side; then the least squares of
    // log(block mean) over 1, r^2, r^4, summed block by block in row order.
    const int blocksAcross = width / block;
    const int blocksDown = height / block;
    std::vector<double> sums(size_t(blocksAcross) * size_t(blocksDown));
    PixelParallel::forEachBand(blocksDown, qMax(1, kPixelsPerBand / qMax(1, width * block)), [&](int, int begin, int end) {
        for (int blockRow = begin; blockRow < end; ++blockRow) {
            for (int blockColumn = 0; blockColumn < blocksAcross; ++blockColumn)
                sums[size_t(blockRow) * size_t(blocksAcross) + size_t(blockColumn)] =
                    blockSum(image, blockColumn * block, blockRow * block, block);
        }
    });
    std::array<std::array<double, 4>, 3> normal{};
    int used = 0;
    for (int blockRow = 0; blockRow < blocksDown; ++blockRow) {
        for (int blockColumn = 0; blockColumn < blocksAcross; ++blockColumn) {
            const double sum = sums[size_t(blockRow) * size_t(blocksAcross) + size_t(blockColumn)];
            const double mean = sum / (double(block) * block * maxValue);
            if (mean < kDarkestBlock || mean > kBrightestBlock)
                continue;
            const double r2 = radiusSquared(blockColumn * block + block / 2.0, blockRow * block + block / 2.0);
            const double terms[3] = {1.0, r2, r2 * r2};
            const double value = std::log(mean);
            for (int i = 0; i < 3; ++i) {
                for (int k = 0; k < 3; ++k)
                    normal[size_t(i)][size_t(k)] += terms[i] * terms[k];
                normal[size_t(i)][3] += terms[i] * value;
            }
            ++used;
        }
    }
    if (used < kMinBlocks || !solve3(normal))
        return maskFailure(QStringLiteral("Too little of the image to fit its vignetting"), source);
    const double b = normal[1][3];
    const double c = normal[2][3];

    // The gain depends on the distance from the centre only, and a pixel and its mirror images
    // across the middle column and row lie at the same distance (the same double, exactly: the
    // coordinates are halves): the gain of a pixel of a row's left half serves its mirror in the
    // right half and the two in the row mirrored across the middle, computed once for all four.
    const int halfWidth = (width + 1) / 2;
    const int rowPairs = (height + 1) / 2;
    PixelParallel::forEachBand(rowPairs, qMax(1, kPixelsPerBand / (2 * width)), [&](int, int begin, int end) {
        std::vector<double> inverseGains(static_cast<size_t>(width));
        for (int pair = begin; pair < end; ++pair) {
            for (int x = 0; x < halfWidth; ++x) {
                const double r2 = radiusSquared(x + 0.5, pair + 0.5);
                inverseGains[size_t(x)] = inverseGains[size_t(width - 1 - x)] =
                    1.0 / qBound(kMinGain, std::exp(b * r2 + c * r2 * r2), 1.0);
            }
            divideRow(image.getScanLine(pair), width, channels, depth, inverseGains.data());
            const int mirror = height - 1 - pair;
            if (mirror != pair)
                divideRow(image.getScanLine(mirror), width, channels, depth, inverseGains.data());
        }
    });
    return ZuAppStatus();
}
