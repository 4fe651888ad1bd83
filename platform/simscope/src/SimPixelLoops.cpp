/*
 * Does the renderer's inner arithmetic on flat arrays: blending rows, weighting RGB to grey,
 * resampling, convolving and turning light into integer codes. Templates hold the code shared
 * between element types, and the exported overloads wrap them so that each can carry the clone
 * attribute. No state is kept and no argument is checked: callers guarantee the lengths, and an
 * output must not overlap its inputs, because the pointers are declared restrict.
 */
#include "SimPixelLoops.h"

#include <algorithm>

#if defined(__GNUC__) && defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
// Where the attribute is unavailable the macro expands to nothing and each function is built once.
#define SIM_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef SIM_VECTOR_CLONES
#define SIM_VECTOR_CLONES
#endif

namespace {

// A fraction of 0 gives a back exactly; codes 100 and 200 at 0.25 give 125.
template <typename In>
inline void blendLoop(const In* __restrict a, const In* __restrict b, float fraction, float* __restrict out, int count)
{
    for (int k = 0; k < count; ++k) {
        const float upper = float(a[k]);
        out[k] = upper + (float(b[k]) - upper) * fraction;
    }
}

template <typename Out>
inline void toneLoop(const SimPixelLoops::ToneRow& row, Out* __restrict out)
{
    const float* __restrict source = row.source;
    const float* __restrict left = row.left;
    const float* __restrict right = row.right;
    const float* __restrict noise = row.noise;
    const int stride = row.stride;
    const float rowGain = row.rowGain;
    const float noiseScale = row.noiseScale;
    // Rounding by truncation after adding a half; the top is clipped to maxCode + 0.5, which truncates
    // to maxCode.
    const float top = row.maxCode + 0.5f;
    // Testing right once, outside the loops, keeps the branch out of the per-pixel work; without
    // it source[k + stride] is not read at all.
    if (right) {
        for (int k = 0; k < row.count; ++k) {
            const float v =
                (source[k] * left[k] + source[k + stride] * right[k]) * rowGain + noise[k] * noiseScale + 0.5f;
            // With maxCode 255 a sum of 300.2 is cut to 255.5 and stored as 255. Negative sums,
            // which noise can cause in dark pixels, become 0 instead of wrapping in the unsigned
            // type.
            out[k] = Out(int(std::min(top, std::max(0.0f, v))));
        }
    } else {
        for (int k = 0; k < row.count; ++k) {
            const float v = source[k] * left[k] * rowGain + noise[k] * noiseScale + 0.5f;
            out[k] = Out(int(std::min(top, std::max(0.0f, v))));
        }
    }
}

} // namespace

namespace SimPixelLoops {

SIM_VECTOR_CLONES
void blend(const quint8* a, const quint8* b, float fraction, float* out, int count)
{
    blendLoop(a, b, fraction, out, count);
}

SIM_VECTOR_CLONES
void blend(const quint16* a, const quint16* b, float fraction, float* out, int count)
{
    blendLoop(a, b, fraction, out, count);
}

SIM_VECTOR_CLONES
void blend(const float* a, const float* b, float fraction, float* out, int count)
{
    blendLoop(a, b, fraction, out, count);
}

SIM_VECTOR_CLONES
void greyFromRgb(const float* __restrict rgb, const float* weights, float* __restrict out, int count)
{
    const float red = weights[0];
    const float green = weights[1];
    const float blue = weights[2];
    for (int k = 0; k < count; ++k)
        out[k] = rgb[3 * k] * red + rgb[3 * k + 1] * green + rgb[3 * k + 2] * blue;
}

SIM_VECTOR_CLONES
void resample(const float* __restrict source, const int* __restrict offset, const float* __restrict left,
              const float* __restrict right, int stride, float* __restrict out, int count)
{
    for (int k = 0; k < count; ++k) {
        // Both samples are read even where the right weight is 0, so s[stride] must be readable
        // for the last offset too.
        const float* s = source + offset[k];
        out[k] = s[0] * left[k] + s[stride] * right[k];
    }
}

SIM_VECTOR_CLONES
void convolve(const float* __restrict in, const float* weights, int radius, int stride, float* __restrict out,
              int count)
{
    std::fill(out, out + count, 0.0f);
    // One sweep over the whole output per weight, so the inner loop walks consecutive memory. With
    // radius 1 and stride 3, out[k] gathers in[k - 3], in[k] and in[k + 3], the same channel of
    // three neighbouring RGB pixels.
    for (int t = -radius; t <= radius; ++t) {
        const float weight = weights[t + radius];
        const float* __restrict shifted = in + t * stride;
        for (int k = 0; k < count; ++k)
            out[k] += weight * shifted[k];
    }
}

SIM_VECTOR_CLONES
void tone(const ToneRow& row, quint8* out)
{
    toneLoop(row, out);
}

SIM_VECTOR_CLONES
void tone(const ToneRow& row, quint16* out)
{
    toneLoop(row, out);
}

} // namespace SimPixelLoops
