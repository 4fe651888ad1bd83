#pragma once

#include <QByteArray>
#include <QVector>
#include <QtEndian>

// BMP files written byte by byte, as ordinary writers lay them out, for the tests that read them.
namespace BmpFixtures {

inline constexpr quint32 kStored = 0;
inline constexpr quint32 kRle8 = 1;
inline constexpr quint32 kRle4 = 2;
inline constexpr quint32 kBitFields = 3;
inline constexpr quint32 kJpeg = 4;
inline constexpr quint32 kPng = 5;

inline void putLe32(QByteArray& bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

inline void putLe16(QByteArray& bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

// The parts of a BMP besides its headers' framing.
struct Bmp
{
    int headerBytes = 40; // 12 (OS/2 1.x), 40, 108 (version 4), 124 (version 5)
    qint32 width = 0;
    qint32 height = 0;
    int bitsPerPixel = 8;
    quint32 compression = kStored;
    // Red, green, blue, alpha: in a header of version 4 or 5, else after a 40-byte header.
    QVector<quint32> masks;
    // Blue, green, red of each entry.
    QVector<quint32> palette;
    QByteArray pixels;

    QByteArray bytes() const
    {
        const bool core = headerBytes == 12;
        const int maskBytes = headerBytes == 40 && !masks.isEmpty() ? 4 * masks.size() : 0;
        const int paletteBytes = palette.size() * (core ? 3 : 4);
        const quint32 pixelsAt = quint32(14 + headerBytes + maskBytes + paletteBytes);
        QByteArray file("BM");
        putLe32(file, pixelsAt + quint32(pixels.size()));
        putLe32(file, 0);
        putLe32(file, pixelsAt);
        putLe32(file, quint32(headerBytes));
        if (core) {
            putLe16(file, quint16(width));
            putLe16(file, quint16(height));
            putLe16(file, 1);
            putLe16(file, quint16(bitsPerPixel));
        } else {
            putLe32(file, quint32(width));
            putLe32(file, quint32(height));
            putLe16(file, 1);
            putLe16(file, quint16(bitsPerPixel));
            putLe32(file, compression);
            putLe32(file, quint32(pixels.size()));
            putLe32(file, 2835);
            putLe32(file, 2835);
            putLe32(file, quint32(palette.size()));
            putLe32(file, 0);
            QByteArray rest;
            for (int i = 0; i < 4; ++i)
                putLe32(rest, i < masks.size() ? masks.at(i) : 0);
            if (headerBytes > 40) {
                // Masks, then the colour space "sRGB" and the rest of the header left zero.
                rest += QByteArray("BGRs") + QByteArray(headerBytes - 40 - 20, '\0');
                file += rest;
            } else if (maskBytes > 0) {
                file += rest.left(maskBytes);
            }
        }
        for (quint32 entry : palette) {
            putLe16(file, quint16(entry));
            file.append(char(entry >> 16));
            if (!core)
                file.append('\0');
        }
        return file + pixels;
    }
};

} // namespace BmpFixtures
