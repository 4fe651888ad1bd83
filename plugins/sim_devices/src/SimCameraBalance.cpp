// The simulated camera's balance functions: automatic white balance and the grey, white and black
// areas. Each aims one setting by measuring the frame as it would be rendered now, and reports the
// setting it found as a parameter change.
#include "SimCameraDriver.h"

#include "SimCameraMeter.h"
#include "SimStage.h"
#include "SimVirtualSpecimen.h"

#include <algorithm>
#include <cmath>

namespace {

// Measuring again after a correction takes out what clipping and noise left.
constexpr int kAimSteps = 3;
// The white area's brightest channel is aimed here, below full scale, so that it does not clip.
constexpr double kWhiteTarget = 0.92;
constexpr double kBalanceLimit = 100.0;
constexpr double kBlackLevelMax = 255.0;
// Black level codes above the area's brightest pixel, so that its noise reads black too.
constexpr double kBlackMarginCodes = 3.0;

double balanceValue(double gain)
{
    return std::clamp(100.0 * std::log2(gain), -kBalanceLimit, kBalanceLimit);
}

} // namespace

std::optional<std::array<double, 3>> SimCameraDriver::measureArea(const QRect& area, bool withBlackLevel)
{
    const auto reading = readArea(area, withBlackLevel);
    return reading ? std::optional<std::array<double, 3>>(reading->mean) : std::nullopt;
}

std::optional<SimCameraMeter::Reading> SimCameraDriver::readArea(const QRect& area, bool withBlackLevel)
{
    if (!m_meter)
        m_meter = std::make_unique<SimCameraMeter>(
            SimVirtualSpecimen::shared(m_switches.get(QStringLiteral("SpecimenSeed")).toULongLong()));
    SimFrameRequest request = frameRequest(getCameraParam(kDeviceId, CamParamLiveResolution).toInt(), ZuImage::Depth8);
    request.settings.noiseStdDev = 0.0;
    if (!withBlackLevel)
        request.settings.blackLevel = 0.0;
    return m_meter->read(request, m_stage.snapshot(), area);
}

void SimCameraDriver::reportParam(int id, const QVariant& value)
{
    setParamValueDirect(kDeviceId, id, value);
    emit signalPhotoDeviceParameterChanged(kDeviceId, id, getCameraParam(kDeviceId, id));
}

bool SimCameraDriver::balanceGrey(const QRect& area)
{
    const double gamma = paramDouble(CamParamGamma);
    for (int step = 0; step < kAimSteps; ++step) {
        const auto mean = measureArea(area, true);
        if (!mean || (*mean)[1] <= 0.0)
            return false;
        const QVariantList balance = getCameraParam(kDeviceId, CamParamColorBalance).toList();
        QVariantList aimed;
        const double green = std::pow((*mean)[1], gamma);
        for (int c = 0; c < 3; ++c) {
            const double gain = std::pow(2.0, balance.value(c).toDouble() / 100.0);
            const double linear = std::pow(std::max((*mean)[c], 1.0 / 255.0), gamma);
            aimed.append(c == 1 ? balance.value(c).toDouble() : balanceValue(gain * green / linear));
        }
        reportParam(CamParamColorBalance, aimed);
        updateWorker();
    }
    return true;
}

bool SimCameraDriver::balanceWhite(const QRect& area)
{
    const double gamma = paramDouble(CamParamGamma);
    for (int step = 0; step < kAimSteps; ++step) {
        const auto mean = measureArea(area, true);
        if (!mean)
            return false;
        const double peak = std::pow(std::max({(*mean)[0], (*mean)[1], (*mean)[2], 1.0 / 255.0}), gamma);
        const QPair<QVariant, QVariant> limits = getParamMinMax(kDeviceId, CamParamExposureTime);
        const double exposure = std::clamp(paramDouble(CamParamExposureTime) * std::pow(kWhiteTarget, gamma) / peak,
                                           limits.first.toDouble(), limits.second.toDouble());
        reportParam(CamParamExposureTime, exposure);
        emit signalPhotoDeviceExposureChanged(exposure);
        updateWorker();
    }
    return true;
}

bool SimCameraDriver::balanceBlack(const QRect& area)
{
    // The area's brightest pixel sets the level: everything in it reads black.
    const auto reading = readArea(area, false);
    if (!reading)
        return false;
    reportParam(CamParamBlackLevel, std::clamp(reading->peak * 255.0 + kBlackMarginCodes, 0.0, kBlackLevelMax));
    updateWorker();
    return true;
}

void SimCameraDriver::applyBalance(int id)
{
    const QRect area = getCameraParam(kDeviceId, id).toRect();
    switch (id) {
    case CamParamAutoWhiteBalance:
        // Automatic white balance takes the whole field as grey.
        if (getCameraParam(kDeviceId, id).toBool())
            balanceGrey(QRect(QPoint(0, 0), getCameraParam(kDeviceId, CamParamImageSize).toSize()));
        return;
    case CamParamGrayBalanceArea:
        balanceGrey(area);
        return;
    case CamParamWhiteBalanceArea:
        balanceWhite(area);
        return;
    case CamParamBlackBalanceArea:
        balanceBlack(area);
        return;
    default:
        return;
    }
}
