/*
 * Copies rows of samples between buffers, converting depth, exchanging the first and third channel
 * or reversing the row order on the way. convertRows works between two buffers and hands each row
 * to convertRow. flipRowsInPlace works within one buffer, exchanging rows in pairs through a
 * scratch row, and uses word-wise copies when channels are exchanged too.
 */
#include "PixelRows.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace PixelRows {

void convertRow(const uchar* source, int sourceBitDepth, uchar* target, int targetBitDepth, int sampleCount)
{
    if (sourceBitDepth == targetBitDepth) {
        std::memcpy(target, source, size_t(sampleCount) * size_t(sourceBitDepth / 8));
        return;
    }
    // Past the equal depths, a source that is not 16-bit is read as 8-bit and widened, so 8 and 16
    // are the depths to pass.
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

// With flip the buffers must be separate: the first row lands on the last before that one has been
// read. Offsets are computed in 64 bits, since 50000 rows of 60000 bytes exceed an int.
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
    // With fewer than three samples, index 2 would belong to a later pixel.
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

// memcpy allows an address that is not aligned to four bytes. Little-endian order puts the first
// byte in the lowest bits on any machine, which the masks and shifts in copySwapped rely on.
quint32 load32(const uchar* at)
{
    quint32 word;
    std::memcpy(&word, at, 4);
    return qFromLittleEndian(word);
}

void store32(uchar* at, quint32 word)
{
    word = qToLittleEndian(word);
    std::memcpy(at, &word, 4);
}

template <int Channels>
void copySwapped(const uchar* in, uchar* out, int width)
{
    int x = 0;
    if (Channels == 3) {
        // Four pixels as three words: b0 g0 r0 b1 | g1 r1 b2 g2 | r2 b3 g3 r3.
        for (; x + 4 <= width; x += 4, in += 12, out += 12) {
            // The three words are read before the first is stored, as samples cross word borders:
            // r1 comes from the second word but ends up in the first. The result is r0 g0 b0 r1 |
            // g1 b1 r2 g2 | b2 r3 g3 b3.
            const quint32 w0 = load32(in);
            const quint32 w1 = load32(in + 4);
            const quint32 w2 = load32(in + 8);
            store32(out, ((w0 >> 16) & 0xffu) | (w0 & 0xff00u) | ((w0 & 0xffu) << 16) | (((w1 >> 8) & 0xffu) << 24));
            store32(out + 4, (w1 & 0xffu) | (((w0 >> 24) & 0xffu) << 8) | ((w2 & 0xffu) << 16) | (w1 & 0xff000000u));
            store32(out + 8, ((w1 >> 16) & 0xffu) | (((w2 >> 24) & 0xffu) << 8) | (w2 & 0xff0000u) | (((w2 >> 8) & 0xffu) << 24));
        }
    } else {
        for (; x < width; ++x, in += 4, out += 4) {
            const quint32 w = load32(in);
            // The second and fourth byte stay, the other two trade places: 0x44332211 becomes
            // 0x44112233.
            store32(out, (w & 0xff00ff00u) | ((w >> 16) & 0xffu) | ((w & 0xffu) << 16));
        }
    }
    // Finishes the one to three pixels left over with three channels: a width of 10 leaves two.
    // With four channels nothing is left.
    for (; x < width; ++x, in += Channels, out += Channels) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        if (Channels == 4)
            out[3] = in[3];
    }
}

void copyRowSwapped(const uchar* in, uchar* out, int width, int channelNum)
{
    if (channelNum == 4)
        copySwapped<4>(in, out, width);
    else
        copySwapped<3>(in, out, width);
}

} // namespace

void flipRowsInPlace(uchar* data, int stepBytes, int width, int channelNum, int bitDepth, int height,
                     bool swapFirstAndThird)
{
    const size_t rowBytes = size_t(width) * size_t(channelNum) * size_t(bitDepth / 8);
    std::vector<uchar> scratch(rowBytes);
    // The swapping copy cannot work in place (it writes the last pixels of a row sample by
    // sample), so every row goes to the scratch row or to the other row of its pair.
    auto move = [&](const uchar* in, uchar* out) {
        if (swapFirstAndThird)
            copyRowSwapped(in, out, width, channelNum);
        else
            std::memcpy(out, in, rowBytes);
    };
    // An odd height leaves a middle row paired with itself. It still goes through the scratch row,
    // so that its channels are exchanged as well.
    for (int top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        uchar* upper = data + qint64(top) * stepBytes;
        uchar* lower = data + qint64(bottom) * stepBytes;
        move(upper, scratch.data());
        if (top != bottom)
            move(lower, upper);
        // A plain copy, because move has already exchanged the channels on the way into the
        // scratch row. Padding beyond rowBytes keeps its place.
        std::memcpy(lower, scratch.data(), rowBytes);
    }
}

} // namespace PixelRows
