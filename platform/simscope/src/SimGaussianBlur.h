#pragma once

#include <vector>

// A Gaussian blur of an image of interleaved float channels, as two passes of a sampled kernel of
// radius ceil(3 sigma). Only pixels at least that radius from every edge are blurred; the caller keeps
// the pixels it needs that far inside (the renderer forms blurred frames with such a margin).
namespace SimGaussianBlur {

void blur(float* image, int width, int height, int channels, double sigmaPx, std::vector<float>& scratch);

// The radius the blur reads around a pixel.
int radiusFor(double sigmaPx);

} // namespace SimGaussianBlur
