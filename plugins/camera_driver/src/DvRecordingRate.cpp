/*
 * Picks a recording's frame rate as the smallest usable limit and truncates it for the video file.
 */
#include "DvRecordingRate.h"

#include <cmath>
#include <limits>

namespace {

bool limits(double rate)
{
    return std::isfinite(rate) && rate > 0.0;
}

} // namespace

namespace DvRecordingRate {

float choose(double exposureMs, double requestedFps, double mediaFps)
{
    // Infinity loses to any usable limit: 20 ms gives 50, and a request for 30 lowers it to 30.
    double rate = std::numeric_limits<double>::infinity();
    if (limits(exposureMs))
        rate = 1000.0 / exposureMs;
    if (limits(requestedFps) && rate > requestedFps)
        rate = requestedFps;
    if (limits(mediaFps) && rate > mediaFps)
        rate = mediaFps;
    const float chosen = float(rate);
    // Checked again as float, since the narrowing can yield zero or infinity.
    return limits(chosen) ? chosen : kFallbackRate;
}

int wholeRate(float rate)
{
    // Written negated so that NaN also gives 1.
    if (!(rate >= 1.0f))
        return 1;
    if (rate >= float(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(rate);
}

} // namespace DvRecordingRate
