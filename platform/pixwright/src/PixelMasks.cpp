#include "PixelMasks.h"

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
    for (int y = 0; y < roi.height(); ++y) {
        uchar* row = image.getScanLine(roi.top() + y);
        for (int x = 0; x < roi.width(); ++x) {
            const float t = across[size_t(x)] * down[size_t(y)];
            const quint32 value = PixelRows::fromUnit(startValue + (endValue - startValue) * t, depth);
            for (int c = 0; c < channels; ++c)
                PixelRows::setSample(row, (roi.left() + x) * channels + c, depth, value);
        }
    }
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

    // Least squares of log(block mean) over 1, r^2, r^4.
    std::array<std::array<double, 4>, 3> normal{};
    int used = 0;
    for (int by = 0; by + block <= height; by += block) {
        for (int bx = 0; bx + block <= width; bx += block) {
            double sum = 0.0;
            for (int y = by; y < by + block; ++y) {
                const uchar* row = image.getScanLine(y);
                for (int x = bx; x < bx + block; ++x)
                    sum += lumaAt(row, x, channels, depth);
            }
            const double mean = sum / (double(block) * block * maxValue);
            if (mean < kDarkestBlock || mean > kBrightestBlock)
                continue;
            const double r2 = radiusSquared(bx + block / 2.0, by + block / 2.0);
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

    const int colourChannels = channels == 4 ? 3 : channels;
    for (int y = 0; y < height; ++y) {
        uchar* row = image.getScanLine(y);
        for (int x = 0; x < width; ++x) {
            const double r2 = radiusSquared(x + 0.5, y + 0.5);
            const double gain = qBound(kMinGain, std::exp(b * r2 + c * r2 * r2), 1.0);
            for (int ch = 0; ch < colourChannels; ++ch) {
                const int index = x * channels + ch;
                const double corrected = PixelRows::sampleAt(row, index, depth) / gain;
                PixelRows::setSample(row, index, depth, quint32(qMin(maxValue, std::round(corrected))));
            }
        }
    }
    return ZuAppStatus();
}
