/*
 * Applies the camera's colour and tone settings to a finished 8- or 16-bit frame in place. apply()
 * decodes the buffer to floats, runs the per-pixel effects, then sharpening, then the black level,
 * and encodes the result. The order matters: sharpening starts from values already limited to
 * 0..1, and whatever it or the black level pushes outside that range is clipped in write().
 * isValid() gives the ranges for which the arithmetic is meant, but apply() does not call it.
 */
#include "SimImageEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SimImageEffects {

namespace {

// Gain change per unit of colour tilt: a tilt of 10 multiplies red by 1.4 and blue by 0.6.
constexpr double kTiltPerUnit = 0.04;
// Level 3 gives the exponent 1 / 1.9, about 0.53, which lifts a value of 0.25 to about 0.48 and
// leaves 0 and 1 in place.
constexpr double kDynamicPerLevel = 0.3;

bool finiteIn(double value, double low, double high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

// The frame as floats 0..1, row by row, channels interleaved.
std::vector<float> read(const SimFrameBuffer& target)
{
    const int values = target.width * target.channels;
    std::vector<float> pixels(std::size_t(values) * target.height);
    const float scale = target.bitsPerChannel == 16 ? 1.0f / 65535.0f : 1.0f / 255.0f;
    for (int y = 0; y < target.height; ++y) {
        // The row step is in bytes, so the offset is taken on a char pointer before the cast to
        // the sample type; padding after a row is skipped.
        const char* row = static_cast<const char*>(target.data) + y * target.rowStepBytes;
        float* out = pixels.data() + std::size_t(y) * values;
        for (int i = 0; i < values; ++i)
            out[i] = (target.bitsPerChannel == 16 ? float(reinterpret_cast<const quint16*>(row)[i])
                                                  : float(reinterpret_cast<const quint8*>(row)[i]))
                * scale;
    }
    return pixels;
}

void write(const std::vector<float>& pixels, const SimFrameBuffer& target)
{
    const int values = target.width * target.channels;
    const float full = target.bitsPerChannel == 16 ? 65535.0f : 255.0f;
    for (int y = 0; y < target.height; ++y) {
        char* row = static_cast<char*>(target.data) + y * target.rowStepBytes;
        const float* in = pixels.data() + std::size_t(y) * values;
        for (int i = 0; i < values; ++i) {
            // Clipping comes before the conversion to an integer, since a value outside the code
            // range would wrap or be undefined there.
            const float code = std::round(std::clamp(in[i], 0.0f, 1.0f) * full);
            if (target.bitsPerChannel == 16)
                reinterpret_cast<quint16*>(row)[i] = quint16(code);
            else
                reinterpret_cast<quint8*>(row)[i] = quint8(code);
        }
    }
}

void pointEffects(const SimCameraSettings& settings, std::vector<float>& pixels, int channels)
{
    const float redGain = float(1.0 + kTiltPerUnit * settings.colourTilt);
    const float blueGain = float(std::max(0.0, 1.0 - kTiltPerUnit * settings.colourTilt));
    const float saturation = float(settings.saturation);
    const float contrast = float(settings.contrast);
    const float dynamicExponent = float(1.0 / (1.0 + kDynamicPerLevel * settings.dynamicLevel));
    for (std::size_t i = 0; i + channels <= pixels.size(); i += channels) {
        float* p = pixels.data() + i;
        // Tilt and saturation need three channels; other frames get contrast and dynamic
        // enhancement alone.
        if (channels == 3) {
            p[0] *= redGain;
            p[2] *= blueGain;
            // Grey is taken after the tilt. Saturation then scales each channel's distance from
            // it: 0 gives pure grey, 1 changes nothing, 2 doubles the distance.
            const float grey = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
            for (int c = 0; c < 3; ++c)
                p[c] = grey + saturation * (p[c] - grey);
        }
        for (int c = 0; c < channels; ++c) {
            // Contrast pivots on mid grey, so 0.5 stays put. The clamp must precede pow, which
            // gives NaN for a negative base with a fractional exponent.
            float v = std::clamp(0.5f + contrast * (p[c] - 0.5f), 0.0f, 1.0f);
            if (settings.dynamicLevel > 0)
                v = std::pow(v, dynamicExponent);
            p[c] = v;
        }
    }
}

void sharpen(const SimCameraSettings& settings, std::vector<float>& pixels, const SimFrameBuffer& target)
{
    const int w = target.width;
    const int h = target.height;
    const int ch = target.channels;
    // Neighbours are read from an unsharpened copy; working on pixels directly would feed results
    // already written into the next means.
    const std::vector<float> source = pixels;
    const float amount = float(2.0 * settings.sharpening);
    // The outermost pixels lack a full 3 x 3 neighbourhood and stay unsharpened.
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            for (int c = 0; c < ch; ++c) {
                float sum = 0.0f;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx)
                        sum += source[(std::size_t(y + dy) * w + (x + dx)) * ch + c];
                }
                const std::size_t at = (std::size_t(y) * w + x) * ch + c;
                // Adds back the difference from the local mean: with sharpening 0.5 the amount is
                // 1, so 0.6 over a mean of 0.5 becomes 0.7.
                pixels[at] = source[at] + amount * (source[at] - sum / 9.0f);
            }
        }
    }
}

void blackLevel(const SimCameraSettings& settings, std::vector<float>& pixels)
{
    const float black = float(settings.blackLevel);
    // White stays at 1 while black moves to 0: at a level of 0.1 a value of 0.55 becomes 0.5. The
    // floor keeps the divisor away from 0.
    const float stretch = 1.0f / std::max(1.0e-3f, 1.0f - black);
    for (float& v : pixels)
        v = (v - black) * stretch;
}

} // namespace

bool isNeutral(const SimCameraSettings& settings)
{
    // Exact comparison is intended for the stored neutral values; the slightest deviation sends
    // the frame through the full float round trip.
    return settings.colourTilt == 0.0 && settings.saturation == 1.0 && settings.contrast == 1.0
        && settings.dynamicLevel == 0 && settings.sharpening == 0.0 && settings.blackLevel == 0.0;
}

bool isValid(const SimCameraSettings& settings)
{
    return finiteIn(settings.colourTilt, 0.0, 10.0) && finiteIn(settings.saturation, 0.0, 2.0)
        && finiteIn(settings.contrast, 0.0, 2.0) && settings.dynamicLevel >= 0 && settings.dynamicLevel <= 3
        && finiteIn(settings.sharpening, 0.0, 1.0) && finiteIn(settings.blackLevel, 0.0, 0.999);
}

void apply(const SimCameraSettings& settings, const SimFrameBuffer& target)
{
    if (isNeutral(settings))
        return;
    std::vector<float> pixels = read(target);
    pointEffects(settings, pixels, target.channels);
    if (settings.sharpening > 0.0)
        sharpen(settings, pixels, target);
    if (settings.blackLevel > 0.0)
        blackLevel(settings, pixels);
    write(pixels, target);
}

} // namespace SimImageEffects
