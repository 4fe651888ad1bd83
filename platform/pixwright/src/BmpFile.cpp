/*
 * Reads a BMP's headers, masks and palette, then turns its pixels, stored plainly or in run
 * lengths, into a FreeImage bitmap. The file starts out as Malformed and becomes Readable only at
 * the end of read(), so an early return is itself a refusal. decode() checks none of the header
 * again: it relies on the size, depth, masks and palette that read() settled, and so needs a file
 * that is Readable. Pixels with a palette go through putIndex, those with masks through unpack,
 * and file rows find their scan line by bitmapRow.
 */
#include "BmpFile.h"

#include "ForwardReader.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kCoreHeaderBytes = 12;
constexpr int kInfoHeaderBytes = 40;
constexpr int kOs2HeaderBytes = 64;
// Beyond the longest header written today (124), room for a longer one; a length beyond it is no
// header.
constexpr int kMostHeaderBytes = 4096;

enum Compression {
    kStored = 0,
    kRle8 = 1,
    kRle4 = 2,
    // OS/2 2.x: Huffman 1D; Windows: bit fields.
    kBitFields = 3,
    kAlphaBitFields = 6,
};

// What a stream may hold besides the pixels' runs: its end, and whatever a writer puts after it.
constexpr quint64 kCodedSlackBytes = 1 << 16;

// Gives fewer bytes than asked for when the device ends early and none when it cannot seek, so
// callers must compare the size before they use the bytes.
QByteArray readAt(QIODevice* device, qint64 at, int bytes)
{
    if (!device->seek(at))
        return QByteArray();
    return device->read(bytes);
}

// A field beyond the bytes reads as 0, which lets short headers share the code of long ones: a
// 16-byte header has no compression field at offset 16, so it counts as kStored, and its count of
// colours as 0, a full palette.
quint32 le32(const QByteArray& bytes, int at)
{
    return at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + at) : 0;
}

quint16 le16(const QByteArray& bytes, int at)
{
    return at + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.constData() + at) : 0;
}

bool isDepth(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: return true;
    default: return false;
    }
}

} // namespace

BmpFile BmpFile::read(QIODevice* device)
{
    BmpFile file;
    const QByteArray head = readAt(device, 0, kFileHeaderBytes + 4);
    if (head.size() < kFileHeaderBytes + 4 || !head.startsWith("BM"))
        return file;
    const quint32 pixelsAt = le32(head, 10);
    const quint32 headerBytes = le32(head, kFileHeaderBytes);
    // 16 bytes is the least that holds width, height and the depth at offset 14; only the 12-byte
    // header has its own layout of 16-bit fields.
    if (headerBytes != kCoreHeaderBytes && (headerBytes < 16 || headerBytes > kMostHeaderBytes))
        return file;
    const QByteArray header = readAt(device, kFileHeaderBytes, int(headerBytes));
    if (header.size() < int(headerBytes))
        return file;
    const bool core = headerBytes == kCoreHeaderBytes;
    // Decides what a compression of 3 or more means below: for these headers it is not bit fields,
    // and the file is not read.
    const bool os2 = headerBytes == kOs2HeaderBytes || (!core && headerBytes < kInfoHeaderBytes);
    qint64 width = 0;
    qint64 height = 0;
    quint32 compression = kStored;
    quint32 coloursUsed = 0;
    if (core) {
        width = le16(header, 4);
        height = le16(header, 6);
        file.bitsPerPixel = le16(header, 10);
    } else {
        width = qint32(le32(header, 4));
        height = qint32(le32(header, 8));
        file.bitsPerPixel = le16(header, 14);
        compression = le32(header, 16);
        file.dotsPerMeterX = qMax(0, qint32(le32(header, 24)));
        file.dotsPerMeterY = qMax(0, qint32(le32(header, 28)));
        coloursUsed = le32(header, 32);
    }
    if (width <= 0 || height == 0)
        return file;
    file.width = quint32(width);
    file.m_topDown = height < 0;
    // Taken in 64 bits, since the lowest 32-bit height, -2147483648, has no positive counterpart
    // in 32.
    file.height = quint32(qAbs(height));

    int maskBytes = 0;
    const bool masked = !os2 && (compression == kBitFields || compression == kAlphaBitFields);
    if (os2 && compression > kRle4) {
        file.kind = Kind::CompressionNotRead;
        return file;
    }
    if (compression == kRle8 || compression == kRle4) {
        file.m_coding = compression == kRle8 ? Coding::Rle8 : Coding::Rle4;
        // Each coding fixes the size of its indexes, so any other depth leaves the file Malformed.
        if (file.bitsPerPixel != (compression == kRle8 ? 8 : 4))
            return file;
    } else if (compression != kStored && !masked) {
        file.kind = Kind::CompressionNotRead;
        return file;
    }
    // Told apart from the depths isDepth turns down, which leave the file Malformed.
    if (file.bitsPerPixel == 64) {
        file.kind = Kind::DepthNotRead;
        return file;
    }
    if (!isDepth(file.bitsPerPixel))
        return file;

    if (masked) {
        if (file.bitsPerPixel != 16 && file.bitsPerPixel != 32)
            return file;
        // The masks follow a header too short to hold them.
        QByteArray masks = header.mid(kInfoHeaderBytes);
        // Masks outside the header also push the palette back: with a 40-byte header and 12 bytes
        // of masks, the pixels can start no earlier than 14 + 40 + 12 = 66.
        if (headerBytes < 52) {
            maskBytes = compression == kAlphaBitFields ? 16 : 12;
            masks = readAt(device, kFileHeaderBytes + headerBytes, maskBytes);
            if (masks.size() < maskBytes)
                return file;
        }
        // A header of 52 bytes leaves 12 after the first 40, three masks and no alpha; one of 56
        // leaves 16, and its fourth mask counts even under plain kBitFields.
        const bool alpha = compression == kAlphaBitFields || masks.size() >= 16;
        if (!file.setMasks(le32(masks, 0), le32(masks, 4), le32(masks, 8), alpha ? le32(masks, 12) : 0))
            return file;
        file.m_masked = true;
    } else if (file.bitsPerPixel == 16) {
        file.setMasks(0x7C00, 0x03E0, 0x001F, 0);
    } else if (file.bitsPerPixel == 32) {
        // Blue, green, red and a fourth byte, taken for alpha as FreeImage's reader took it.
        file.setMasks(0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    }

    const qint64 paletteAt = qint64(kFileHeaderBytes) + headerBytes + maskBytes;
    // Also keeps the room for the palette, worked out below, from being negative.
    if (pixelsAt < paletteAt)
        return file;
    file.m_pixelsAt = pixelsAt;
    if (file.bitsPerPixel <= 8) {
        const int entryBytes = core ? 3 : 4;
        const quint32 most = 1u << file.bitsPerPixel;
        quint32 entries = coloursUsed > 0 ? qMin(coloursUsed, most) : most;
        // The palette ends where the pixels start, whatever the header claims: with a 40-byte
        // header and pixels at 118, (118 - 54) / 4 leaves 16 entries, even if 256 are declared.
        entries = quint32(qMin<qint64>(entries, (pixelsAt - paletteAt) / entryBytes));
        const QByteArray palette = readAt(device, paletteAt, int(entries) * entryBytes);
        if (entries == 0 || palette.size() < int(entries) * entryBytes)
            return file;
        // Grey needs all 256 entries in order, because putIndex then writes the index itself as
        // the grey value and never looks at the palette.
        bool grey = file.bitsPerPixel == 8 && entries == 256;
        for (quint32 i = 0; i < entries; ++i) {
            const auto* entry = reinterpret_cast<const uchar*>(palette.constData()) + i * entryBytes;
            file.m_palette.append(quint32(entry[0]) | quint32(entry[1]) << 8 | quint32(entry[2]) << 16);
            grey = grey && entry[0] == i && entry[1] == i && entry[2] == i;
        }
        file.channels = grey ? 1 : 3;
    } else if (file.bitsPerPixel == 24) {
        file.channels = 3;
    } else {
        file.channels = file.m_masks[3].bits ? 4 : 3;
    }
    file.kind = Kind::Readable;
    return file;
}

// Splits each mask into its lowest bit's position and its largest value: 0x03E0 becomes shift 5
// and most 31. bitsPerPixel must be set before, as a mask with bits beyond a 16-bit pixel is
// refused. An absent mask stays zero, and unpack writes 0 for it.
bool BmpFile::setMasks(quint32 red, quint32 green, quint32 blue, quint32 alpha)
{
    if (!red && !green && !blue)
        return false;
    const quint32 widest = bitsPerPixel == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    const quint32 bits[4] = {red, green, blue, alpha};
    for (int i = 0; i < 4; ++i) {
        Mask& mask = m_masks[i];
        mask = Mask();
        if (!bits[i])
            continue;
        if ((bits[i] & ~widest) != 0)
            return false;
        mask.bits = bits[i];
        while (!((mask.bits >> mask.shift) & 1u))
            ++mask.shift;
        // Adjoining bits give one less than a power of two, which shares no bit with its
        // successor: 0x1F & 0x20 is 0, while the split 0x05 & 0x06 is 4 and is refused.
        mask.most = mask.bits >> mask.shift;
        // Bits that lie apart cannot be scaled as one number.
        if ((quint64(mask.most) & (quint64(mask.most) + 1)) != 0)
            return false;
    }
    return true;
}

// For an image of 100 by 10 pixels this is 4000 + 80 + 65536 = 69616 bytes; decodeRunLengths gives
// up once it has read that far.
quint64 BmpFile::mostCodedBytes() const
{
    return 4 * quint64(width) * height + 8 * quint64(height) + kCodedSlackBytes;
}

quint32 BmpFile::bitmapRow(quint32 storedRow) const
{
    return m_topDown ? height - 1 - storedRow : storedRow;
}

void BmpFile::unpack(quint32 pixel, uchar* out) const
{
    constexpr int kOrder[4] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE, FI_RGBA_ALPHA};
    for (int i = 0; i < channels; ++i) {
        const Mask& mask = m_masks[i];
        const quint64 value = (pixel & mask.bits) >> mask.shift;
        // Scales to 0..255, rounded to the nearest: 16 of 31 gives (4080 + 15) / 31 = 132. The
        // product needs 64 bits, as a wide mask times 255 overflows 32.
        out[kOrder[i]] = mask.most ? uchar((value * 255 + mask.most / 2) / mask.most) : 0;
    }
}

// Checks neither x nor the row: callers must keep x below the width.
void BmpFile::putIndex(uchar* row, quint32 x, uint index) const
{
    if (channels == 1) {
        row[x] = uchar(index);
        return;
    }
    // An index beyond the palette is black, as an entry the palette leaves out.
    const quint32 colour = index < uint(m_palette.size()) ? m_palette.at(int(index)) : 0;
    uchar* pixel = row + 3 * quint64(x);
    pixel[FI_RGBA_BLUE] = uchar(colour);
    pixel[FI_RGBA_GREEN] = uchar(colour >> 8);
    pixel[FI_RGBA_RED] = uchar(colour >> 16);
}

void BmpFile::putRow(const uchar* stored, uchar* row) const
{
    switch (bitsPerPixel) {
    // Already in the bitmap's order of blue, green, red, so only the padding at the row's end is
    // left behind.
    case 24: std::memcpy(row, stored, size_t(width) * 3); return;
    case 16:
        for (quint32 x = 0; x < width; ++x)
            unpack(qFromLittleEndian<quint16>(stored + 2 * quint64(x)), row + quint64(x) * channels);
        return;
    case 32:
        for (quint32 x = 0; x < width; ++x)
            unpack(qFromLittleEndian<quint32>(stored + 4 * quint64(x)), row + quint64(x) * channels);
        return;
    default: break;
    }
    const int perByte = 8 / bitsPerPixel;
    const uint most = (1u << bitsPerPixel) - 1;
    for (quint32 x = 0; x < width; ++x) {
        // The leftmost pixel lies in the highest bits: at 4 bits per pixel, x = 0 shifts by 4 and
        // x = 1 by 0; at 1 bit, x = 0 shifts by 7.
        const int shift = 8 - bitsPerPixel * (1 + int(x % quint32(perByte)));
        putIndex(row, x, (stored[x / quint32(perByte)] >> shift) & most);
    }
}

// Works in a bitmap of its own and hands it over only when the whole image was decoded, so no
// half-filled picture reaches the caller.
BmpFile::Failure BmpFile::decode(QIODevice* device, FreeImageBitmap& bitmap) const
{
    FreeImageBitmap made(FreeImage_Allocate(int(width), int(height), channels * 8, FI_RGBA_RED_MASK,
                                            FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK));
    if (!made)
        return Failure::NoMemory;
    if (channels == 1) {
        RGBQUAD* palette = FreeImage_GetPalette(made.get());
        for (int i = 0; i < 256; ++i)
            palette[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    }
    if (dotsPerMeterX > 0)
        FreeImage_SetDotsPerMeterX(made.get(), unsigned(dotsPerMeterX));
    if (dotsPerMeterY > 0)
        FreeImage_SetDotsPerMeterY(made.get(), unsigned(dotsPerMeterY));
    const Failure failure =
        m_coding == Coding::Stored ? decodeStored(device, made.get()) : decodeRunLengths(device, made.get());
    if (failure == Failure::None)
        bitmap = std::move(made);
    return failure;
}

BmpFile::Failure BmpFile::decodeStored(QIODevice* device, FIBITMAP* bitmap) const
{
    // Stored rows are padded to whole 4-byte words: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 words, 16 bytes.
    const quint64 rowBytes = (quint64(width) * quint64(bitsPerPixel) + 31) / 32 * 4;
    if (!device->seek(m_pixelsAt))
        return Failure::Truncated;
    QByteArray stored(int(rowBytes), Qt::Uninitialized);
    for (quint32 row = 0; row < height; ++row) {
        if (device->read(stored.data(), qint64(rowBytes)) != qint64(rowBytes))
            return Failure::Truncated;
        putRow(reinterpret_cast<const uchar*>(stored.constData()), FreeImage_GetScanLine(bitmap, int(bitmapRow(row))));
    }
    return Failure::None;
}

// Walks a position (x, y) through the rows in file order, by codes of two bytes: a count above 0
// repeats a value, and a count of 0 makes the second byte a command or a number of literal pixels.
// Each branch that writes checks the position first, as neither putIndex nor rowAt does.
BmpFile::Failure BmpFile::decodeRunLengths(QIODevice* device, FIBITMAP* bitmap) const
{
    // What the stream leaves out (past an early end of a line or of the image, or moved over) is
    // palette entry 0.
    for (quint32 row = 0; row < height; ++row) {
        uchar* line = FreeImage_GetScanLine(bitmap, int(row));
        for (quint32 x = 0; x < width; ++x)
            putIndex(line, x, 0);
    }
    const bool rle8 = m_coding == Coding::Rle8;
    const qint64 end = m_pixelsAt + qint64(mostCodedBytes());
    ForwardReader reader(device, m_pixelsAt);
    quint64 x = 0;
    quint64 y = 0;
    const auto rowAt = [this, bitmap](quint64 storedRow) {
        return FreeImage_GetScanLine(bitmap, int(bitmapRow(quint32(storedRow))));
    };
    uchar pair[2];
    for (;;) {
        // Some codes lead nowhere, such as a move by 0 and 0, so the rows alone would not bound
        // the stream; this limit does.
        if (reader.position() >= end)
            return Failure::CodedBeyond;
        // A missing end-of-image code is accepted only when the last row was closed by its end of
        // line or a move, which brings y to height.
        if (reader.readInto(reinterpret_cast<char*>(pair), 2) < 2)
            return y >= height ? Failure::None : Failure::Truncated;
        const uint count = pair[0];
        if (count > 0) {
            // A run of one value (RLE4: two alternating).
            if (y >= height || x + count > width)
                return Failure::RunBeyondRows;
            uchar* line = rowAt(y);
            // In RLE4 a count of 5 with the byte 0x12 gives 1, 2, 1, 2, 1.
            for (uint i = 0; i < count; ++i)
                putIndex(line, quint32(x + i), rle8 ? pair[1] : (i % 2 ? pair[1] & 0x0F : pair[1] >> 4));
            x += count;
            continue;
        }
        switch (pair[1]) {
        case 0: // end of the line
            x = 0;
            // y may equal height, as after the last row's end of line, but pixels that follow
            // there are refused.
            if (++y > height)
                return Failure::RunBeyondRows;
            continue;
        case 1: // end of the image
            return Failure::None;
        case 2: { // a move right and up
            uchar move[2];
            if (reader.readInto(reinterpret_cast<char*>(move), 2) < 2)
                return Failure::Truncated;
            x += move[0];
            y += move[1];
            if (x > width || y > height)
                return Failure::RunBeyondRows;
            continue;
        }
        default: { // pixels as they are, padded to a whole word
            const uint pixels = pair[1];
            if (y >= height || x + pixels > width)
                return Failure::RunBeyondRows;
            // RLE4 packs 5 pixels into 3 bytes, and a fourth is read as padding. The most is 255
            // pixels of RLE8, 256 bytes with padding, which just fills the buffer.
            const int bytes = int(rle8 ? pixels : (pixels + 1) / 2);
            uchar stored[256];
            if (reader.readInto(reinterpret_cast<char*>(stored), bytes + bytes % 2) < bytes + bytes % 2)
                return Failure::Truncated;
            uchar* line = rowAt(y);
            for (uint i = 0; i < pixels; ++i)
                putIndex(line, quint32(x + i), rle8 ? stored[i] : (i % 2 ? stored[i / 2] & 0x0F : stored[i / 2] >> 4));
            x += pixels;
            continue;
        }
        }
    }
}
