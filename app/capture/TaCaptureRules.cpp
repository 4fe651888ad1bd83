/*
 * Decides from plain values alone and keeps no state, so callers read the camera first and act on
 * the answer afterwards.
 */
#include "TaCaptureRules.h"

#include "TaCameraIds.h"

using namespace TaCameraIds;

bool TaCaptureRules::isSlowMotionAvailable(const QVariant& capabilities, const QVariant& highestFps)
{
    const int caps = capabilities.toInt();
    if (!(caps & kCapSlowMotion) || (caps & kCapRemote))
        return false;
    return highestFps.isValid() && highestFps.toInt() > 25;
}

int TaCaptureRules::stillNotificationDelayMs(int exposureMs, int reviewSeconds)
{
    int delayMs = exposureMs + 1000;
    const int reviewMs = reviewSeconds * 1000;
    // An exposure of 500 ms and a review of 2 s give 1500 + 2200 = 3700 ms; without a review it
    // stays at 1500.
    if (reviewMs > 0)
        delayMs = int(reviewMs * 1.1 + delayMs);
    return delayMs;
}

int TaCaptureRules::recordingResolution(const QList<QPair<QSize, int>>& videoSizes, int currentResolution,
                                        const QSize& imageSize)
{
    for (const auto& entry : videoSizes) {
        if (entry.second == currentResolution)
            return currentResolution;
    }
    // A size without height counts as ratio 0, which avoids a division by zero.
    const auto aspect = [](const QSize& size) { return size.height() > 0 ? double(size.width()) / size.height() : 0.0; };
    const double wanted = aspect(imageSize);
    int best = -1;
    double bestDifference = 10000.0;
    for (const auto& entry : videoSizes) {
        const double difference = qAbs(aspect(entry.first) - wanted);
        // The strict comparison keeps the first of equals. For a 2048 x 1536 image (1.33), 1280 x
        // 960 (1.33) wins over 1920 x 1080 (1.78).
        if (difference < bestDifference) {
            bestDifference = difference;
            best = entry.second;
        }
    }
    return best;
}

TaCaptureRules::LiveResume TaCaptureRules::liveResume(int cameraState)
{
    if (cameraState == 0)
        return LiveResume::Start;
    // The paused bit decides even when others are set: state 5, live and paused, is unpaused.
    if (cameraState & kStatePaused)
        return LiveResume::Unpause;
    return LiveResume::None;
}
