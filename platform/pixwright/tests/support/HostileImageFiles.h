#pragma once

#include "ImageFileFixtures.h"
#include "ZuImage.h"
#include "ZuImageFile.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <zlib.h>

// Image files made to cost a reader much: headers that claim gigabytes, streams that go on
// beyond their rows, text and comments by the hundred thousand, tables of millions of strips,
// scans sent again and again. Made at run time, for the tests that bound what a load of them
// costs and for the benchmark that times it.
namespace HostileImageFiles {

using namespace ImageFileFixtures;


// A PNG whose header claims the size and whose pixels are a few bytes only.
inline QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray png = pngStart(width, height, 2);
    appendChunk(png, "IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// Samples per pixel of a PNG's colour types: grey, colour, grey and alpha, colour and alpha.
inline int pngSamples(quint8 colourType)
{
    return colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
}

// A whole PNG (colour type 0 grey, 2 colour, 4 grey and alpha, 6 colour and alpha) of 8- or 16-bit
// samples, every one zero: each row a filter byte and its samples, all zeros, and after the rows
// `beyondRows` more zero bytes in the same stream, compressed as they come so that no buffer holds
// them all.
inline QByteArray zeroPng(quint32 width, quint32 height, quint8 colourType, quint8 bitDepth = 8, qint64 beyondRows = 0)
{
    QByteArray png = pngStart(width, height, colourType, bitDepth);
    const qint64 rawBytes =
        qint64(height) * (1 + qint64(width) * pngSamples(colourType) * (bitDepth / 8)) + beyondRows;
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_RLE);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray compressed;
    char out[1 << 16];
    for (qint64 left = rawBytes; left > 0 || stream.avail_in > 0;) {
        if (stream.avail_in == 0) {
            const qint64 take = qMin<qint64>(left, zeros.size());
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
            stream.avail_in = uInt(take);
            left -= take;
        }
        stream.next_out = reinterpret_cast<Bytef*>(out);
        stream.avail_out = sizeof(out);
        deflate(&stream, Z_NO_FLUSH);
        compressed.append(out, int(sizeof(out) - stream.avail_out));
    }
    int state = Z_OK;
    while (state != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(out);
        stream.avail_out = sizeof(out);
        state = deflate(&stream, Z_FINISH);
        compressed.append(out, int(sizeof(out) - stream.avail_out));
    }
    deflateEnd(&stream);
    for (int at = 0; at < compressed.size(); at += 1 << 20)
        appendChunk(png, "IDAT", compressed.mid(at, 1 << 20));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// A zlib stream of that many zeros, compressed as far as zlib goes (about 1,000 to 1).
inline QByteArray compressedZeros(int bytes)
{
    uLongf length = compressBound(uLong(bytes));
    QByteArray compressed(int(length), '\0');
    const QByteArray zeros(bytes, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &length, reinterpret_cast<const Bytef*>(zeros.constData()),
              uLong(zeros.size()), Z_BEST_COMPRESSION);
    compressed.resize(int(length));
    return compressed;
}

// A small colour PNG whose pixels follow `chunks` compressed comments of 2 MB each (2 KB in the
// file; each beyond the text a file may hold) and, after them, its XMP packet compressed.
inline QByteArray pngWithLongComments(int chunks)
{
    QByteArray png = pngStart(4, 3, 2);
    const QByteArray comment = QByteArray("Comment\0\0", 9) + compressedZeros(2 << 20);
    for (int chunk = 0; chunk < chunks; ++chunk)
        appendChunk(png, "zTXt", comment);
    const QByteArray packet = qCompress(QByteArray("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>")).mid(4);
    appendChunk(png, "iTXt", QByteArray("XML:com.adobe.xmp\0\1\0\0\0", 22) + packet);
    appendChunk(png, "IDAT", qCompress(QByteArray(3 * (1 + 4 * 3), '\0')).mid(4));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// A stretch of a file made at test time: its block repeated up to that many bytes.
struct Repeated
{
    QByteArray block;
    qint64 bytes;
};

// Writes head and then the stretches to path as it goes.
inline bool writeFile(const QString& path, const QByteArray& head, const QVector<Repeated>& stretches)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    for (const Repeated& stretch : stretches) {
        for (qint64 left = stretch.bytes; left > 0; left -= stretch.block.size()) {
            if (file.write(stretch.block.constData(), qMin<qint64>(left, stretch.block.size())) <= 0)
                return false;
        }
    }
    return file.flush();
}

// An uncompressed 2 x 2 colour TIFF with one entry whose value, of that many bytes, follows the
// pixels. Written to path as it goes.
inline bool writeTiffWithLongEntry(const QString& path, quint16 tag, quint16 type, qint64 bytes)
{
    const quint32 bitsAt = tiffDataStart(10);
    const quint32 stripAt = bitsAt + 6;
    const quint32 valueAt = stripAt + 12;
    QByteArray head = tiffHead({{256, 3, 1, 2}, {257, 3, 1, 2}, {258, 3, 3, bitsAt}, {259, 3, 1, 1}, {262, 3, 1, 2},
                                {273, 4, 1, stripAt}, {277, 3, 1, 3}, {278, 3, 1, 2}, {279, 4, 1, 12},
                                {tag, type, quint32(bytes), valueAt}});
    head += QByteArray("\x08\0\x08\0\x08\0", 6) + QByteArray(12, char(0x80));
    return writeFile(path, head, {{QByteArray(1 << 20, 'x'), bytes}});
}

// An uncompressed TIFF of one 8-bit grey sample per pixel with the size and layout entries given
// and, after its directory, the tables of as many strips (or tiles) as they make, each strip one
// byte long. Written to path as it goes.
inline bool writeTiffWithTables(const QString& path, QVector<TiffEntry> layout, quint32 pieces, bool tiled)
{
    const quint32 offsetsAt = tiffDataStart(layout.size() + 5);
    const quint32 countsAt = offsetsAt + 4 * pieces;
    const quint32 pixelAt = countsAt + 4 * pieces;
    layout += {{258, 3, 1, 8}, {259, 3, 1, 1}, {262, 3, 1, 1}, {tiled ? 324u : 273u, 4, pieces, offsetsAt},
               {tiled ? 325u : 279u, 4, pieces, countsAt}};
    QByteArray offset(4, '\0');
    qToLittleEndian(pixelAt, offset.data());
    const QByteArray count("\x01\0\0\0", 4);
    return writeFile(path, tiffHead(layout),
                     {{offset.repeated(1 << 16), 4 * qint64(pieces)}, {count.repeated(1 << 16), 4 * qint64(pieces)},
                      {QByteArray(1, char(0x80)), 1}});
}

// The first directory of a classic TIFF at 4, within its header: its count (4) is the low half of
// the header's offset to it, its first entry's tag (0) the high half. That entry's value is too long
// to be read; left out, the entry of tag 1 moves up and the header's offset becomes 0x10003, where a
// 2 x 2 grey image's directory lies.
inline QByteArray classicTiffDirectoryInHeader()
{
    QByteArray file = QByteArray("II*\0", 4) + tiffDirectory({{0, 7, 2 << 20, 0}, {1, 3, 1, 0}, {2, 3, 1, 0}, {3, 3, 1, 0}});
    const quint32 hiddenAt = 0x10003;
    const quint32 pixelsAt = hiddenAt + 2 + 8 * 12 + 4;
    file += QByteArray(int(hiddenAt) - file.size(), '\0');
    file += tiffDirectory({{256, 3, 1, 2}, {257, 3, 1, 2}, {258, 3, 1, 8}, {259, 3, 1, 1}, {262, 3, 1, 1},
                           {273, 4, 1, pixelsAt}, {277, 3, 1, 1}, {279, 4, 1, 4}});
    return file + QByteArray(4, char(0x80));
}

// The first directory of a BigTIFF at 8, within its header: its count of 8 bytes is the header's
// offset to it. The first of its 8 entries has a value too long to be read.
inline QByteArray bigTiffDirectoryInHeader()
{
    QByteArray file("II+\0\x08\0\0\0", 8);
    const auto append = [&file](quint64 value, int width) {
        for (int byte = 0; byte < width; ++byte)
            file += char((value >> (8 * byte)) & 0xFF);
    };
    append(8, 8);
    for (quint64 tag = 0; tag < 8; ++tag) {
        append(tag, 2);
        append(tag == 0 ? 7 : 3, 2);
        append(tag == 0 ? 2 << 20 : 1, 8);
        append(0, 8);
    }
    append(0, 8);
    return file;
}

// A classic 1 x 2 grey TIFF whose height, 8 bytes beyond its entry, is read from within its
// directory: from the count and value of the entry of tag 65000 (2 bytes, held in it). The first
// entry's value is too long to be read; left out, the entry of tag 65001 (1000 bytes) moves there.
inline QByteArray tiffHeightWithinTheDirectory()
{
    const quint32 heightAt = 8 + 2 + 9 * 12 + 4;
    const quint32 pixelsAt = tiffDataStart(11);
    return tiffHead({{200, 7, 2 << 20, 0}, {256, 3, 1, 1}, {257, 16, 1, heightAt}, {258, 3, 1, 8}, {259, 3, 1, 1},
                     {262, 3, 1, 1}, {273, 4, 1, pixelsAt}, {277, 3, 1, 1}, {279, 4, 1, 1000}, {65000, 7, 2, 0},
                     {65001, 7, 1000, 0}})
           + QByteArray(1000, char(0x80));
}

// FreeImage's flag for a progressive JPEG.
constexpr int kJpegProgressive = 0x2000;
inline const QByteArray kSmallPacket("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>");
inline const QByteArray kJpegComment("\xFF\xFE\x00\x03x", 5);

// The bytes of a 16 x 8 grey JPEG with its XMP packet, saved with the flags given.
inline QByteArray savedJpeg(const QString& scratch, int flags)
{
    ZuImageSaveOptions options;
    options.xmpPacket = kSmallPacket;
    options.saveFlags = flags;
    if (ZuImageFile::save(ZuImage(16, 8, 1, ZuImage::Depth8), scratch, options).isError())
        return QByteArray();
    QFile saved(scratch);
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
}

// FreeImage's flag for a JPEG at full colour sampling (4:4:4).
constexpr int kJpegFullSampling = 0x10000;

// The bytes of a 16 x 8 colour JPEG saved with the flags given.
inline QByteArray savedColourJpeg(const QString& scratch, int flags)
{
    ZuImageSaveOptions options;
    options.saveFlags = flags;
    if (ZuImageFile::save(ZuImage(16, 8, 3, ZuImage::Depth8), scratch, options).isError())
        return QByteArray();
    QFile saved(scratch);
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
}

// The JPEG with the size in its frame header changed to the one given: its coded data no longer
// fits, which matters only to a file that is decoded.
inline QByteArray withFrameSize(QByteArray jpeg, quint16 width, quint16 height)
{
    for (const char* frame : {"\xFF\xC0", "\xFF\xC2"}) {
        const int at = jpeg.indexOf(QByteArray(frame, 2));
        if (at >= 0) {
            qToBigEndian(height, jpeg.data() + at + 5);
            qToBigEndian(width, jpeg.data() + at + 7);
            return jpeg;
        }
    }
    return QByteArray();
}

// An uncompressed TIFF of YCbCr samples, halved both ways, in one strip, with the size given and a
// few bytes of pixels.
inline QByteArray ycbcrTiff(quint32 width, quint32 height)
{
    const quint32 bitsAt = tiffDataStart(10);
    return tiffHead({{256, 4, 1, width}, {257, 4, 1, height}, {258, 3, 3, bitsAt}, {259, 3, 1, 1}, {262, 3, 1, 6},
                     {273, 4, 1, bitsAt + 6}, {277, 3, 1, 3}, {278, 4, 1, height}, {279, 4, 1, 12},
                     {530, 3, 2, 0x00020002}})
           + QByteArray("\x08\0\x08\0\x08\0", 6) + QByteArray(12, char(0x80));
}

// Comments as many as fill the 64 KB (less the two bytes of a length) that a length of FF FF spans.
inline QByteArray commentsSpannedByLengthFFFF(int comments)
{
    const QByteArray spanned = kJpegComment.repeated(comments);
    return spanned + QByteArray(0xFFFF - 2 - spanned.size(), 'z');
}

// The JPEG with a restart after every block and each scan's coded data replaced by a reserved
// marker (FF 02) and comments. Within a scan the decoder passes over the marker as it looks for
// the restart and reads on from the byte after it, where two fill bytes (FF FF) come before the
// comments; a walk that takes them for the marker's length jumps over the comments.
inline QByteArray withCommentsInRestartScans(const QByteArray& jpeg, int comments)
{
    const QByteArray startOfScan("\xFF\xDA", 2);
    const QByteArray inScan =
        QByteArray("\xFF\x02\xFF\xFF", 4) + commentsSpannedByLengthFFFF(comments / jpeg.count(startOfScan));
    QByteArray out = jpeg.left(jpeg.indexOf(startOfScan)) + QByteArray("\xFF\xDD\x00\x04\x00\x01", 6);
    for (int scan = jpeg.indexOf(startOfScan); scan >= 0;) {
        const int dataStart = scan + 2 + ((uchar(jpeg.at(scan + 2)) << 8) | uchar(jpeg.at(scan + 3)));
        // The coded data ends at the first marker other than a restart (FF 00 is a stuffed zero).
        int dataEnd = dataStart;
        const auto isInData = [&jpeg](int at) {
            return jpeg.at(at + 1) == 0 || (uchar(jpeg.at(at + 1)) & 0xF8) == 0xD0;
        };
        while ((dataEnd = jpeg.indexOf('\xFF', dataEnd)) >= 0 && isInData(dataEnd))
            dataEnd += 2;
        out += jpeg.mid(scan, dataStart - scan) + inScan;
        scan = jpeg.indexOf(startOfScan, dataEnd);
        out += jpeg.mid(dataEnd, scan < 0 ? -1 : scan - dataEnd);
    }
    return out;
}

// The JPEG with as many comments at its start as are kept, then stretches of a comment behind a
// fill byte (FF), garbage the decoder passes over (E1 00 06), and a segment the decoder passes over
// (DNL, FF DC) whose length (FF FF) spans comments. A walk that hid the comment but left the fill
// byte before it made an application segment of six bytes of the fill byte and the garbage, and
// the decoder read the comments within the segment that walk had passed over.
inline QByteArray withCommentsBehindFillBytes(const QByteArray& jpeg, int comments)
{
    const int kept = ZuImageFile::kMaxJpegSegments;
    const int perStretch = (0xFFFF - 2) / kJpegComment.size();
    const QByteArray stretch = QByteArray("\xFF", 1) + kJpegComment + QByteArray("\xE1\x00\x06\xFF\xDC\xFF\xFF", 7)
                               + commentsSpannedByLengthFFFF(perStretch);
    return jpeg.left(2) + kJpegComment.repeated(kept) + stretch.repeated((comments - kept) / perStretch) + jpeg.mid(2);
}

// A small progressive JPEG with its XMP packet, and comments of one byte ("FF FE 00 03 78") that
// its decoder reads, where a walk of its segments may miss them.
enum class CommentPlace {
    // After its first two bytes, behind the bytes given (a segment of length 0 or 1, which the
    // decoder takes for an empty one and reads on after).
    AtTheStart,
    // Before its last two (after the coded data).
    AfterTheScan,
    // After its first two, each followed by a restart marker, which stands alone, so that no two
    // comments touch.
    Apart,
    // In each scan, behind a reserved marker (withCommentsInRestartScans).
    InRestartScans,
    // In stretches behind fill bytes (withCommentsBehindFillBytes).
    BehindFillBytes
};

inline QByteArray jpegWithComments(const QString& scratch, int comments, CommentPlace place, const QByteArray& before)
{
    const QByteArray jpeg = savedJpeg(scratch, kJpegProgressive);
    switch (place) {
    case CommentPlace::AtTheStart: return jpeg.left(2) + before + kJpegComment.repeated(comments) + jpeg.mid(2);
    case CommentPlace::AfterTheScan:
        return jpeg.left(jpeg.size() - 2) + kJpegComment.repeated(comments) + jpeg.right(2);
    case CommentPlace::Apart: return jpeg.left(2) + (kJpegComment + "\xFF\xD0").repeated(comments) + jpeg.mid(2);
    case CommentPlace::InRestartScans: return withCommentsInRestartScans(jpeg, comments);
    case CommentPlace::BehindFillBytes: return withCommentsBehindFillBytes(jpeg, comments);
    }
    return QByteArray();
}

// The grey JPEG saved progressive (6 scans), its last scan (the fine detail, refined) sent again
// until it has that many.
inline QByteArray jpegOfScans(const QString& scratch, int scans)
{
    return withLastScanRepeated(savedJpeg(scratch, kJpegProgressive), scans);
}

// How the text chunks of a PNG lie: one after another; each followed by a chunk the decoder reads
// (a private one, which it passes over), and 200,000 of those after them; or one in each frame of
// an animation.
enum class ChunkLayout { Together, Apart, InFrames };

constexpr int kChunksReadAfterText = 200000;
inline const QByteArray kXmpChunkStart("XML:com.adobe.xmp\0\0\0\0\0", 22);

// The frames of an animation after its first (the still image), each of the given chunks.
inline QByteArray animationFrames(int frames, const QByteArray& eachWith)
{
    QByteArray frame;
    appendChunk(frame, "fcTL", QByteArray(26, '\0'));
    appendChunk(frame, "fdAT", QByteArray(4, '\0') + qCompress(QByteArray(3 * (1 + 4 * 3), '\0')).mid(4));
    return (frame + eachWith).repeated(frames);
}

// A small colour PNG with text chunks before its pixels: `longComments` compressed comments of
// 1 MiB each (1 KB in the file), then `chunks` chunks of the type given, each with one byte of
// text (none for zTXt; an empty XMP packet for iTXt), laid out as given (in frames after the
// pixels), then, where given, its XMP packet.
inline QByteArray pngWithTextChunks(int longComments, const char* type, int chunks, const QByteArray& packet,
                             ChunkLayout layout = ChunkLayout::Together)
{
    QByteArray png = pngStart(4, 3, 2);
    const QByteArray comment = QByteArray("Comment\0\0", 9) + compressedZeros(1 << 20);
    for (int chunk = 0; chunk < longComments; ++chunk)
        appendChunk(png, "zTXt", comment);
    QByteArray text;
    appendChunk(text, type, qstrcmp(type, "zTXt") == 0   ? QByteArray("c\0\0", 3)
                            : qstrcmp(type, "iTXt") == 0 ? kXmpChunkStart
                                                         : QByteArray("c\0x", 3));
    QByteArray between;
    if (layout == ChunkLayout::Apart)
        appendChunk(between, "prVt", QByteArray());
    if (layout != ChunkLayout::InFrames)
        png += (text + between).repeated(chunks) + between.repeated(kChunksReadAfterText);
    if (!packet.isEmpty())
        appendChunk(png, "iTXt", kXmpChunkStart + packet);
    if (layout == ChunkLayout::InFrames) {
        QByteArray control(8, '\0');
        qToBigEndian(quint32(chunks + 1), control.data());
        appendChunk(png, "acTL", control);
    }
    appendChunk(png, "IDAT", qCompress(QByteArray(3 * (1 + 4 * 3), '\0')).mid(4));
    if (layout == ChunkLayout::InFrames)
        png += animationFrames(chunks, text);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// An XMP packet of about 8 KB, as a photo editor writes one.
inline QByteArray editorSizedPacket()
{
    QByteArray packet("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF><rdf:Description");
    for (int attribute = 0; attribute < 300; ++attribute)
        packet += " xmp:Property" + QByteArray::number(attribute) + "=\"value of the property\"";
    return packet + "/></rdf:RDF></x:xmpmeta>";
}

} // namespace HostileImageFiles
