#pragma once

#include <QtGlobal>

// The per-pixel loops of the renderer, kept apart so that each is a plain loop over arrays that the
// compiler turns into vector code. Where the compiler supports it they are built twice, for the
// baseline instruction set and for AVX2, and the loader picks the one the processor runs.
namespace SimPixelLoops {

// out[k] = a[k] + (b[k] - a[k]) * fraction.
void blend(const quint8* a, const quint8* b, float fraction, float* out, int count);
void blend(const quint16* a, const quint16* b, float fraction, float* out, int count);
void blend(const float* a, const float* b, float fraction, float* out, int count);
// out[k] = rgb[3k] * weights[0] + rgb[3k + 1] * weights[1] + rgb[3k + 2] * weights[2].
void greyFromRgb(const float* rgb, const float* weights, float* out, int count);
// out[k] = source[offset[k]] * left[k] + source[offset[k] + stride] * right[k].
void resample(const float* source, const int* offset, const float* left, const float* right, int stride, float* out,
              int count);
// out[k] = sum over t of weights[t] * in[k + (t - radius) * stride], for k in 0 .. count; the caller
// keeps radius * stride values readable before and after.
void convolve(const float* in, const float* weights, int radius, int stride, float* out, int count);

// One output row: (source[k] * left[k] + source[k + stride] * right[k]) * rowGain + noise[k] * noiseScale,
// rounded and clipped to 0 .. maxCode. Without right weights (null) the second term is left out.
struct ToneRow
{
    const float* source = nullptr;
    const float* left = nullptr;
    const float* right = nullptr;
    int stride = 0;
    const float* noise = nullptr;
    float noiseScale = 0.0f;
    float rowGain = 1.0f;
    float maxCode = 255.0f;
    int count = 0;
};

void tone(const ToneRow& row, quint8* out);
void tone(const ToneRow& row, quint16* out);

} // namespace SimPixelLoops
