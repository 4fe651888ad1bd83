#include "PixelRows.h"

#include <algorithm>
#include <cstring>

namespace PixelRows {

quint32 sampleAt(const uchar* row, int index, int bitDepth)
{
    if (bitDepth == 16)
        return reinterpret_cast<const quint16*>(row)[index];
    return row[index];
}

void setSample(uchar* row, int index, int bitDepth, quint32 value)
{
    if (bitDepth == 16)
        reinterpret_cast<quint16*>(row)[index] = quint16(value);
    else
        row[index] = quint8(value);
}

void convertRow(const uchar* source, int sourceBitDepth, uchar* target, int targetBitDepth, int sampleCount)
{
    if (sourceBitDepth == targetBitDepth) {
        std::memcpy(target, source, size_t(sampleCount) * size_t(sourceBitDepth / 8));
        return;
    }
    if (sourceBitDepth == 16) {
        const quint16* from = reinterpret_cast<const quint16*>(source);
        for (int i = 0; i < sampleCount; ++i)
            target[i] = to8(from[i]);
        return;
    }
    quint16* to = reinterpret_cast<quint16*>(target);
    for (int i = 0; i < sampleCount; ++i)
        to[i] = to16(source[i]);
}

void convertRows(const uchar* source, int sourceStep, int sourceBitDepth, uchar* target, int targetStep,
                 int targetBitDepth, int samplesPerRow, int height, bool flip)
{
    for (int y = 0; y < height; ++y) {
        const int targetRow = flip ? height - 1 - y : y;
        convertRow(source + qint64(y) * sourceStep, sourceBitDepth, target + qint64(targetRow) * targetStep,
                   targetBitDepth, samplesPerRow);
    }
}

void swapFirstAndThird(uchar* row, int width, int channelNum, int bitDepth)
{
    if (channelNum < 3)
        return;
    if (bitDepth == 16) {
        quint16* pixel = reinterpret_cast<quint16*>(row);
        for (int x = 0; x < width; ++x, pixel += channelNum)
            std::swap(pixel[0], pixel[2]);
        return;
    }
    uchar* pixel = row;
    for (int x = 0; x < width; ++x, pixel += channelNum)
        std::swap(pixel[0], pixel[2]);
}

namespace {

template <int Channels>
void copySwapped(const uchar* in, uchar* out, int width)
{
    for (int x = 0; x < width; ++x, in += Channels, out += Channels) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        if (Channels == 4)
            out[3] = in[3];
    }
}

} // namespace

void copyRowsSwappingFirstAndThird(const uchar* source, int sourceStep, uchar* target, int targetStep, int width,
                                   int channelNum, int height, bool flip)
{
    for (int y = 0; y < height; ++y) {
        const uchar* in = source + qint64(y) * sourceStep;
        uchar* out = target + qint64(flip ? height - 1 - y : y) * targetStep;
        if (channelNum == 4)
            copySwapped<4>(in, out, width);
        else
            copySwapped<3>(in, out, width);
    }
}

} // namespace PixelRows
