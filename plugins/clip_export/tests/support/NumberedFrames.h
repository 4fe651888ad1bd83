#pragma once

// Frames that carry their number in large blocks, so that the number survives compression and
// resizing: eight blocks, four across and two down, light for a set bit and dark for a clear one
// (bit 0 top left). Written into a picture, read back from any picture of the same layout.

#include "ZuImage.h"

#include <QSize>

namespace NumberedFrames {

constexpr int kBits = 8;
constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr int kLight = 235;
constexpr int kDark = 20;

inline QRect blockOf(int bit, const QSize& size)
{
    const int column = bit % kColumns;
    const int row = bit / kColumns;
    const int left = column * size.width() / kColumns;
    const int top = row * size.height() / kRows;
    return QRect(left, top, (column + 1) * size.width() / kColumns - left, (row + 1) * size.height() / kRows - top);
}

// An 8-bit RGB picture showing the number (0 .. 255).
inline ZuImage numberedFrame(const QSize& size, int number)
{
    ZuImage frame(size.width(), size.height(), 3, ZuImage::Depth8);
    for (int bit = 0; bit < kBits; ++bit) {
        const QRect block = blockOf(bit, size);
        const uchar level = uchar((number >> bit) & 1 ? kLight : kDark);
        for (int y = block.top(); y <= block.bottom(); ++y) {
            uchar* row = frame.getScanLine(y);
            for (int x = block.left() * 3; x < (block.right() + 1) * 3; ++x)
                row[x] = level;
        }
    }
    return frame;
}

// The number an RGB picture of 8 bits per channel shows, read from the middle of each block;
// rows are `stride` bytes apart.
inline int readNumber(const uchar* pixels, int stride, const QSize& size)
{
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const QRect block = blockOf(bit, size);
        const QRect middle = block.adjusted(block.width() / 4, block.height() / 4, -block.width() / 4, -block.height() / 4);
        qint64 sum = 0;
        qint64 samples = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            const uchar* row = pixels + qint64(y) * stride;
            for (int x = middle.left(); x <= middle.right(); ++x) {
                sum += row[x * 3 + 1];
                ++samples;
            }
        }
        if (samples > 0 && sum / samples > (kLight + kDark) / 2)
            number |= 1 << bit;
    }
    return number;
}

inline int readNumber(const ZuImage& picture)
{
    return readNumber(picture.getData(), picture.getStep(), picture.getSize());
}

} // namespace NumberedFrames
