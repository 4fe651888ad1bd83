#include "SimCameraRenderer.h"

#include "SimColumnMap.h"
#include "SimGaussianBlur.h"
#include "SimImageEffects.h"
#include "SimPixelLoops.h"
#include "SimPixelTile.h"
#include "SimPixelTiles.h"
#include "SimTileWindow.h"
#include "SimToneMapper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace {

const char* const kRenderSource = "SimCameraRenderer::render";

// Below this blur (in pixels) a frame is left sharp.
constexpr double kMinBlurSigmaPx = 0.5;
// Blurred frames are formed at 1/reduction of the size, the largest power of two that leaves a blur of
// at least kMinWorkingSigmaPx pixels there; enlarging then adds little blur of its own, and the blur
// kernel stays a few pixels wide however far the focus is off.
constexpr double kMinWorkingSigmaPx = 0.75;
constexpr int kMaxReduction = 1024;
// The reduced grid is kept within the scales the specimen's levels serve.
constexpr double kMaxWorkingUmPerPixel = 4096.0;
// Beyond this blur on the reduced grid the field is a plain wash of colour anyway; the cap keeps the
// kernel and the margin of the reduced image small.
constexpr double kMaxWorkingSigmaPx = 4.0;

ZuAppStatus renderError(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, QString::fromLatin1(kRenderSource));
}

bool isFiniteIn(double value, double low, double high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

ZuAppStatus checkTarget(const SimFrameBuffer& target)
{
    if (!target.data)
        return renderError(QStringLiteral("No image memory"));
    if (target.width < 1 || target.height < 1 || target.width > SimCameraRenderer::kMaxSidePx
        || target.height > SimCameraRenderer::kMaxSidePx
        || qint64(target.width) * target.height > SimCameraRenderer::kMaxPixels)
        return renderError(QStringLiteral("Image size %1 x %2 out of range").arg(target.width).arg(target.height));
    if (target.channels != 1 && target.channels != 3)
        return renderError(QStringLiteral("%1 channels; 1 or 3 are possible").arg(target.channels));
    if (target.bitsPerChannel != 8 && target.bitsPerChannel != 16)
        return renderError(QStringLiteral("%1 bits per channel; 8 or 16 are possible").arg(target.bitsPerChannel));
    const qsizetype bytesPerChannel = target.bitsPerChannel / 8;
    if (target.rowStepBytes < qsizetype(target.width) * target.channels * bytesPerChannel)
        return renderError(QStringLiteral("Row step %1 bytes too small").arg(target.rowStepBytes));
    if (bytesPerChannel == 2 && ((quintptr(target.data) % 2) != 0 || target.rowStepBytes % 2 != 0))
        return renderError(QStringLiteral("16-bit image memory not aligned to 2 bytes"));
    return ZuAppStatus();
}

ZuAppStatus checkSettings(const SimCameraSettings& settings, const SimStageSnapshot& stage)
{
    const bool balanceValid = std::all_of(settings.colorBalance.begin(), settings.colorBalance.end(),
                                          [](double gain) { return isFiniteIn(gain, 0.0, 1.0e6); });
    if (!isFiniteIn(settings.umPerPixel, SimCameraRenderer::kMinUmPerPixel, SimCameraRenderer::kMaxUmPerPixel)
        || !isFiniteIn(settings.exposureMs, 0.0, 1.0e9) || !isFiniteIn(settings.referenceExposureMs, 1.0e-9, 1.0e9)
        || !isFiniteIn(settings.gain, 0.0, 1.0e6) || !isFiniteIn(settings.gamma, 0.05, 20.0) || !balanceValid
        || !isFiniteIn(settings.vignetting, 0.0, 0.999) || !isFiniteIn(settings.noiseStdDev, 0.0, 1.0)
        || !isFiniteIn(settings.focusZUm, -1.0e9, 1.0e9) || !isFiniteIn(settings.defocusBlurUmPerUmZ, 0.0, 1.0e3)
        || !SimImageEffects::isValid(settings))
        return renderError(QStringLiteral("Camera settings out of range"));
    const double maxUm = SimCameraRenderer::kMaxPositionUm;
    if (!isFiniteIn(stage.xUm, -maxUm, maxUm) || !isFiniteIn(stage.yUm, -maxUm, maxUm)
        || !isFiniteIn(stage.zUm, -1.0e9, 1.0e9))
        return renderError(QStringLiteral("Stage position out of range"));
    return ZuAppStatus();
}

} // namespace

class SimCameraRenderer::Private
{
public:
    explicit Private(std::shared_ptr<const SimVirtualSpecimen> specimen) : pixelTiles(std::move(specimen)) {}

    // Loads the pixel tiles of the grid of umPerPixel under pixels firstX .. lastX by firstY .. lastY.
    void loadWindow(double umPerPixel, qint64 firstX, qint64 lastX, qint64 firstY, qint64 lastY)
    {
        const double exponent = tone.exponent();
        window.load(
            [this, umPerPixel, exponent](qint64 x, qint64 y) { return pixelTiles.tile(umPerPixel, exponent, x, y); },
            firstX, lastX, firstY, lastY);
    }

    // Grid row y + fraction of the window, as the tone mapper's input channels.
    const float* blendRow(qint64 y, float fraction)
    {
        blended.resize(std::size_t(window.span()) * 3);
        window.blendRow(y, fraction, blended.data());
        if (tone.inputChannels() == 3)
            return blended.data();
        grey.resize(std::size_t(window.span()));
        SimPixelLoops::greyFromRgb(blended.data(), tone.greyWeights(), grey.data(), window.span());
        return grey.data();
    }

    void renderSharp(const SimCameraSettings& settings, const SimStageSnapshot& stage, quint64 frameNumber,
                     const SimFrameBuffer& target);
    void renderDefocused(const SimCameraSettings& settings, const SimStageSnapshot& stage, double sigmaPx,
                         quint64 frameNumber, const SimFrameBuffer& target);

    SimPixelTiles pixelTiles;
    SimTileWindow<SimPixelTile> window;
    SimToneMapper tone;
    SimColumnMap columns;
    std::vector<float> blended;
    std::vector<float> grey;
    std::vector<float> working;
    std::vector<float> resampled;
    std::vector<float> blurScratch;
};

void SimCameraRenderer::Private::renderSharp(const SimCameraSettings& settings, const SimStageSnapshot& stage,
                                             quint64 frameNumber, const SimFrameBuffer& target)
{
    // Target pixel k lies at grid coordinate stage / umPerPixel - size / 2 + k (grid pixel n centred on
    // (n + 0.5) * umPerPixel): the same fraction for every pixel.
    const double gridX = stage.xUm / settings.umPerPixel - 0.5 * target.width;
    const double gridY = stage.yUm / settings.umPerPixel - 0.5 * target.height;
    const qint64 firstX = qint64(std::floor(gridX));
    const qint64 firstY = qint64(std::floor(gridY));
    const float fractionX = float(gridX - double(firstX));
    const float fractionY = float(gridY - double(firstY));
    loadWindow(settings.umPerPixel, firstX, firstX + target.width, firstY, firstY + target.height);
    for (int row = 0; row < target.height; ++row)
        tone.writeShifted(blendRow(firstY + row, fractionY), fractionX, row, frameNumber);
    window.release();
}

void SimCameraRenderer::Private::renderDefocused(const SimCameraSettings& settings, const SimStageSnapshot& stage,
                                                 double sigmaPx, quint64 frameNumber, const SimFrameBuffer& target)
{
    // Form the image on the grid of reduction x umPerPixel with a margin for the blur, blur it there, and
    // enlarge it bilinearly into the target. Enlarging blurs by about reduction^2 / 6 squared target
    // pixels by itself; the blur on the grid makes up the rest.
    int maxReduction = 1;
    while (maxReduction < kMaxReduction && settings.umPerPixel * maxReduction * 2.0 <= kMaxWorkingUmPerPixel)
        maxReduction *= 2;
    sigmaPx = std::min(sigmaPx, maxReduction * kMaxWorkingSigmaPx);
    int reduction = 1;
    while (sigmaPx / (2.0 * reduction) >= kMinWorkingSigmaPx && reduction < maxReduction)
        reduction *= 2;
    const double enlargeVariance = reduction > 1 ? reduction * reduction / 6.0 : 0.0;
    const double workingSigma = std::sqrt(std::max(0.0, sigmaPx * sigmaPx - enlargeVariance)) / reduction;
    const int margin = SimGaussianBlur::radiusFor(workingSigma) + 2;
    const double workingUmPerPixel = settings.umPerPixel * reduction;
    // Target pixel k lies at working grid coordinate firstX + k / reduction.
    const double firstX = (stage.xUm / settings.umPerPixel - 0.5 * target.width + 0.5) / reduction - 0.5;
    const double firstY = (stage.yUm / settings.umPerPixel - 0.5 * target.height + 0.5) / reduction - 0.5;
    const qint64 gridX = qint64(std::floor(firstX)) - margin;
    const qint64 gridY = qint64(std::floor(firstY)) - margin;
    const int width = (target.width + reduction - 1) / reduction + 2 * margin + 2;
    const int height = (target.height + reduction - 1) / reduction + 2 * margin + 2;
    const int channels = tone.inputChannels();
    const std::size_t rowLength = std::size_t(width) * channels;

    loadWindow(workingUmPerPixel, gridX, gridX + width, gridY, gridY + height);
    working.resize(rowLength * height);
    for (int row = 0; row < height; ++row) {
        const float* values = blendRow(gridY + row, 0.0f);
        std::copy(values, values + rowLength, working.data() + row * rowLength);
    }
    window.release();
    SimGaussianBlur::blur(working.data(), width, height, channels, workingSigma, blurScratch);

    const double step = 1.0 / reduction;
    columns.build(firstX - double(gridX), step, target.width, channels, tone.valueGains());
    blended.resize(rowLength);
    resampled.resize(std::size_t(target.width) * channels);
    for (int row = 0; row < target.height; ++row) {
        const double v = firstY - double(gridY) + row * step;
        const int y = int(std::floor(v));
        const float* upper = working.data() + std::size_t(y) * rowLength;
        SimPixelLoops::blend(upper, upper + rowLength, float(v - y), blended.data(), int(rowLength));
        columns.resample(blended.data() + columns.firstSource() * channels, resampled.data());
        tone.writeScaled(resampled.data(), row, frameNumber);
    }
}

SimCameraRenderer::SimCameraRenderer(std::shared_ptr<const SimVirtualSpecimen> specimen)
    : m_specimen(std::move(specimen)), d(std::make_unique<Private>(m_specimen))
{}

SimCameraRenderer::~SimCameraRenderer() = default;

double SimCameraRenderer::defocusSigmaPx(const SimCameraSettings& settings, double stageZUm)
{
    return settings.defocusBlurUmPerUmZ * std::abs(stageZUm - settings.focusZUm) / settings.umPerPixel;
}

ZuAppStatus SimCameraRenderer::render(const SimCameraSettings& settings, const SimStageSnapshot& stage,
                                      quint64 frameNumber, const SimFrameBuffer& target)
{
    if (!m_specimen)
        return renderError(QStringLiteral("No specimen"));
    ZuAppStatus status = checkTarget(target);
    if (status.isOk())
        status = checkSettings(settings, stage);
    if (!status.isOk())
        return status;
    try {
        const bool grey = settings.monochrome || target.channels == 1;
        d->tone.prepare(settings, stage.illumination.lightRgb(), grey, target);
        const double sigmaPx = defocusSigmaPx(settings, stage.zUm);
        if (sigmaPx < kMinBlurSigmaPx)
            d->renderSharp(settings, stage, frameNumber, target);
        else
            d->renderDefocused(settings, stage, sigmaPx, frameNumber, target);
        SimImageEffects::apply(settings, target);
    } catch (const std::exception& error) {
        d->window.release();
        return renderError(QStringLiteral("Rendering failed: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    return ZuAppStatus();
}
