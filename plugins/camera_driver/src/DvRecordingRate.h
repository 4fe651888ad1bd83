#pragma once

// The frame rate of a network camera recording. A camera delivers no more than one frame per
// exposure, the operator may ask for less, and the stream may carry less still (its media
// record's rate); the smallest of those known is the recording's. The frame durations use that
// rate as it is; the video file has whole frames per second.
namespace DvRecordingRate {

// The rate when nothing limits it, or what limits it makes no sense.
constexpr float kFallbackRate = 25.0f;

// exposureMs <= 0 sets no limit; requestedFps and mediaFps limit only when above 0.
float choose(double exposureMs, double requestedFps, double mediaFps);
// The whole frames per second of the video file: the rate truncated, at least 1.
int wholeRate(float rate);

} // namespace DvRecordingRate
