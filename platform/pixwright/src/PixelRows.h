#pragma once

#include <QtGlobal>
#include <cmath>

// Row and sample conversions shared by the image, its file codec and the image operations.
// Samples are 8-bit bytes or native-endian 16-bit words; rows are read and written whole.
namespace PixelRows {

// 16 to 8 bits rounds to nearest; 8 to 16 bits spreads 0..255 over 0..65535, so that a sample
// taken to 16 bits and back is the same sample.
inline quint8 to8(quint16 value)
{
    return quint8((quint32(value) * 255u + 32767u) / 65535u);
}

inline quint16 to16(quint8 value)
{
    return quint16(value * 257u);
}

// A 0..1 value as a sample of the given depth, clipped.
inline quint32 fromUnit(float value, int bitDepth)
{
    const float maxValue = bitDepth == 16 ? 65535.0f : 255.0f;
    const float clipped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    return quint32(std::lround(clipped * maxValue));
}

// Rec. 601 luma of a colour, weights in 1/1000.
inline quint32 luma(quint32 red, quint32 green, quint32 blue)
{
    return (red * 299u + green * 587u + blue * 114u + 500u) / 1000u;
}

// Inline: every per-pixel loop of the image operations goes through them.
inline quint32 sampleAt(const uchar* row, int index, int bitDepth)
{
    if (bitDepth == 16)
        return reinterpret_cast<const quint16*>(row)[index];
    return row[index];
}

inline void setSample(uchar* row, int index, int bitDepth, quint32 value)
{
    if (bitDepth == 16)
        reinterpret_cast<quint16*>(row)[index] = quint16(value);
    else
        row[index] = quint8(value);
}

// Copies sampleCount samples, converting between 8 and 16 bits when the depths differ.
void convertRow(const uchar* source, int sourceBitDepth, uchar* target, int targetBitDepth, int sampleCount);

// Copies height rows; with flip the first source row lands in the last target row.
void convertRows(const uchar* source, int sourceStep, int sourceBitDepth, uchar* target, int targetStep,
                 int targetBitDepth, int samplesPerRow, int height, bool flip);

// Exchanges the first and third sample of each pixel (red and blue).
void swapFirstAndThird(uchar* row, int width, int channelNum, int bitDepth);

// Turns height rows stepBytes apart upside down in place, each row width pixels of channelNum
// samples of bitDepth bits; with swapFirstAndThird (8-bit pixels of 3 or 4 channels only) the
// first and third sample of each pixel are exchanged on the way. Takes one row of scratch memory.
void flipRowsInPlace(uchar* data, int stepBytes, int width, int channelNum, int bitDepth, int height,
                     bool swapFirstAndThird);

} // namespace PixelRows
