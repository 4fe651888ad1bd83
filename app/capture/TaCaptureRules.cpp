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
    if (reviewMs > 0)
        delayMs = int(reviewMs * 1.1 + delayMs);
    return delayMs;
}
