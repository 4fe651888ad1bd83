#pragma once

#include "SimCameraSettings.h"
#include "SimFrameBuffer.h"

// The effects of SimCameraSettings on a finished frame (colour tilt, saturation, contrast, dynamic
// enhancement, sharpening, black level). Frames whose effects are all neutral are left untouched
// and cost nothing.
namespace SimImageEffects {

bool isNeutral(const SimCameraSettings& settings);
// Settings whose effects lie in their ranges.
bool isValid(const SimCameraSettings& settings);
// The buffer has been checked by the renderer.
void apply(const SimCameraSettings& settings, const SimFrameBuffer& target);

} // namespace SimImageEffects
