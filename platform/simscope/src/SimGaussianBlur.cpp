/*
 * Blurs an interleaved float image in place with a separable Gaussian. blur() samples and
 * normalises one set of weights, runs it across every row into scratch, then down the columns back
 * into the image. The second pass reads scratch alone, so no finished pixel feeds another, and
 * pixels within the radius of an edge keep their input values.
 */
#include "SimGaussianBlur.h"

#include "SimPixelLoops.h"

#include <algorithm>
#include <cmath>

namespace SimGaussianBlur {

int radiusFor(double sigmaPx)
{
    return sigmaPx > 0.0 ? int(std::ceil(3.0 * sigmaPx)) : 0;
}

void blur(float* image, int width, int height, int channels, double sigmaPx, std::vector<float>& scratch)
{
    const int radius = radiusFor(sigmaPx);
    // Both sides must exceed 2 * radius, or no pixel has a full neighbourhood: sigma 1.5 gives
    // radius 5, so a width of 10 leaves the image as it was.
    if (radius == 0 || width <= 2 * radius || height <= 2 * radius)
        return;
    std::vector<float> weights(std::size_t(2 * radius + 1));
    double sum = 0.0;
    for (int t = -radius; t <= radius; ++t)
        sum += weights[t + radius] = float(std::exp(-0.5 * t * t / (sigmaPx * sigmaPx)));
    for (float& weight : weights)
        weight = float(weight / sum);

    const std::size_t rowLength = std::size_t(width) * channels;
    scratch.resize(rowLength * height);
    float* across = scratch.data();
    // Across each row, into scratch; then down the columns, back into the image.
    const int inner = (width - 2 * radius) * channels;
    // The rows near the top and bottom are needed too: the column pass reads radius rows above and
    // below each output row.
    for (int y = 0; y < height; ++y) {
        const std::size_t start = y * rowLength + std::size_t(radius) * channels;
        SimPixelLoops::convolve(image + start, weights.data(), radius, channels, across + start, inner);
    }
    for (int y = radius; y < height - radius; ++y) {
        const std::size_t start = y * rowLength + std::size_t(radius) * channels;
        SimPixelLoops::convolve(across + start, weights.data(), radius, int(rowLength), image + start, inner);
    }
}

} // namespace SimGaussianBlur
