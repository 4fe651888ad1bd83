#pragma once

#include "FreeImageBitmap.h"

#include <QVector>
#include <QtGlobal>

class QIODevice;

// A BMP file read here rather than by FreeImage, whose reader refused every file with a version 4
// or 5 header ("Invalid file format": the default of a common converter, with or without bit
// fields) and every RLE8 file of that converter, and showed an RLE8 file whose runs went beyond
// their rows as a picture of palette entry 0.
//
// Read: the headers of OS/2 1.x (12 bytes), OS/2 2.x (16 to 64) and Windows (40, 52, 56, 108, 124
// and longer ones), 1, 2, 4 and 8 bits per pixel with a palette, 16 and 32 with bit fields (or
// 5-5-5 and BGRA without), 24; stored as they are, RLE8 or RLE4. Not read, and named as such:
// pixels compressed in another way (JPEG, PNG, OS/2's Huffman and RLE24, CMYK) and 64 bits per
// pixel. A run that goes beyond its row or the rows, a stream that ends before its image, and
// compressed data beyond what an image of the size can need refuse the file: what is read is
// bounded by the image the header declares, from the header on.
//
// The image comes as FreeImage's bitmap, rows bottom-up in blue, green, red order: 8-bit grey (a
// palette of the 256 greys in order), colour, or colour and alpha (32 bits per pixel as stored, or
// bit fields with an alpha mask).
class BmpFile
{
public:
    enum class Kind { Readable, Malformed, CompressionNotRead, DepthNotRead };

    // The headers, bit fields and palette from the device's start; nothing of the pixels.
    static BmpFile read(QIODevice* device);

    Kind kind = Kind::Malformed;
    quint32 width = 0;
    quint32 height = 0;
    int bitsPerPixel = 0;
    // 1 (grey), 3 or 4.
    int channels = 0;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;

    // What a stream of RLE8 or RLE4 may take at most: two bytes for every pixel (a run of one) and
    // an end of line, a move and a few words more for every row.
    quint64 mostCodedBytes() const;

    enum class Failure { None, Truncated, RunBeyondRows, CodedBeyond, NoMemory };
    // The pixels into a new bitmap; on a failure bitmap is left empty.
    Failure decode(QIODevice* device, FreeImageBitmap& bitmap) const;

private:
    enum class Coding { Stored, Rle8, Rle4 };
    struct Mask
    {
        quint32 bits = 0;
        int shift = 0;
        quint32 most = 0;
    };

    bool setMasks(quint32 red, quint32 green, quint32 blue, quint32 alpha);
    // Blue, green, red and alpha of a pixel of 16 or 32 bits by its masks.
    void unpack(quint32 pixel, uchar* out) const;
    // A pixel of the palette at x of the bitmap's row.
    void putIndex(uchar* row, quint32 x, uint index) const;
    void putRow(const uchar* stored, uchar* row) const;
    Failure decodeStored(QIODevice* device, FIBITMAP* bitmap) const;
    Failure decodeRunLengths(QIODevice* device, FIBITMAP* bitmap) const;
    // The bitmap's row of a row of the file, counted in the order the file stores them.
    quint32 bitmapRow(quint32 storedRow) const;

    Coding m_coding = Coding::Stored;
    bool m_topDown = false;
    bool m_masked = false;
    qint64 m_pixelsAt = 0;
    Mask m_masks[4];
    // Blue, green, red of each palette entry.
    QVector<quint32> m_palette;
};
