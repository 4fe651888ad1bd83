#pragma once

#include "ZuImage.h"

#include <QtGlobal>
#include <cmath>

// Deterministic textured pictures for pattern searches: value noise of several scales (cells of
// 32 down to 2 pixels), so that every place looks different at every zoom, like a specimen.
namespace TexturedImage {

inline float hashUnit(int x, int y, quint32 seed)
{
    quint32 h = quint32(x) * 0x8da6b343u ^ quint32(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h & 0xffffu) / 65535.0f;
}

// 0..1 at integer pixel (x, y) of an endless plane.
inline float valueAt(int x, int y, quint32 seed)
{
    float total = 0.0f;
    float weights = 0.0f;
    int octave = 0;
    for (int cell = 32; cell >= 2; cell /= 2, ++octave) {
        const int cx = int(std::floor(float(x) / float(cell)));
        const int cy = int(std::floor(float(y) / float(cell)));
        const float fx = float(x - cx * cell) / float(cell);
        const float fy = float(y - cy * cell) / float(cell);
        const quint32 octaveSeed = seed + quint32(octave) * 7919u;
        const float top = hashUnit(cx, cy, octaveSeed) * (1 - fx) + hashUnit(cx + 1, cy, octaveSeed) * fx;
        const float bottom = hashUnit(cx, cy + 1, octaveSeed) * (1 - fx) + hashUnit(cx + 1, cy + 1, octaveSeed) * fx;
        const float weight = float(cell);
        total += weight * (top * (1 - fy) + bottom * fy);
        weights += weight;
    }
    return total / weights;
}

// The plane's part with its top left at (left, top), as an 8-bit image of 1 or 3 channels (the
// three channels carry the same value) or a 16-bit one.
inline ZuImage make(int width, int height, int left, int top, quint32 seed, int channelNum = 1,
                    ZuImage::BitDepth bitDepth = ZuImage::Depth8)
{
    ZuImage image(width, height, channelNum, bitDepth);
    const float full = bitDepth == ZuImage::Depth16 ? 65535.0f : 255.0f;
    for (int y = 0; y < height; ++y) {
        uchar* row = image.getScanLine(y);
        for (int x = 0; x < width; ++x) {
            const quint32 value = quint32(std::lround(valueAt(left + x, top + y, seed) * full));
            for (int c = 0; c < channelNum; ++c) {
                if (bitDepth == ZuImage::Depth16)
                    reinterpret_cast<quint16*>(row)[x * channelNum + c] = quint16(value);
                else
                    row[x * channelNum + c] = uchar(value);
            }
        }
    }
    return image;
}

} // namespace TexturedImage
