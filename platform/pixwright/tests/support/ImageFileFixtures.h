#pragma once

#include <QByteArray>
#include <QFile>
#include <QPair>
#include <QString>
#include <QVector>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <ctime>
#include <zlib.h>

// Pieces of image files that tests put together at run time: PNG chunks, TIFF directories, JPEGs
// whose scans are sent again, and the CPU time a load costs.
namespace ImageFileFixtures {

inline void appendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    quint32 length = qToBigEndian(quint32(data.size()));
    png.append(reinterpret_cast<const char*>(&length), 4);
    png.append(typed);
    quint32 crc = qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
    png.append(reinterpret_cast<const char*>(&crc), 4);
}

// A PNG's signature and header.
inline QByteArray pngStart(quint32 width, quint32 height, quint8 colourType, quint8 bitDepth = 8)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = char(colourType);
    appendChunk(png, "IHDR", header);
    return png;
}

// A TIFF directory entry: tag, type, count, value or offset.
using TiffEntry = std::array<quint32, 4>;

// Where what a TIFF's first directory of that many entries points to starts, right after it.
inline quint32 tiffDataStart(int entries)
{
    return 8 + 2 + entries * 12 + 4;
}

// A directory of a classic little-endian TIFF: its count, its entries sorted, and the offset of the
// next directory.
inline QByteArray tiffDirectory(QVector<TiffEntry> entries, quint32 next = 0)
{
    std::sort(entries.begin(), entries.end());
    QByteArray directory;
    const auto append16 = [&directory](quint32 value) {
        directory += char(value & 0xFF);
        directory += char(value >> 8);
    };
    const auto append32 = [&append16](quint32 value) { append16(value & 0xFFFF); append16(value >> 16); };
    append16(quint32(entries.size()));
    for (const TiffEntry& entry : entries) {
        append16(entry[0]);
        append16(entry[1]);
        append32(entry[2]);
        // A single SHORT stands in the entry's first two bytes.
        append32(entry[1] == 3 && entry[2] == 1 ? entry[3] & 0xFFFF : entry[3]);
    }
    append32(next);
    return directory;
}

// The header and first directory of a classic little-endian TIFF, the data its entries point to to
// follow at tiffDataStart.
inline QByteArray tiffHead(const QVector<TiffEntry>& entries)
{
    return QByteArray("II*\0\x08\0\0\0", 8) + tiffDirectory(entries);
}

// Values of entries of tiffOfOneStrip() that stand for where its strip, or the further values
// given, lie in the file.
constexpr quint32 kTiffStripAt = 0xFFFFFFFF;
constexpr quint32 kTiffValuesAt = 0xFFFFFFFE;

// A classic little-endian TIFF of one strip holding the bytes given: its directory of the entries
// (those of the strip's offset and length added), the further values some of them point to
// (kTiffValuesAt), then the strip (kTiffStripAt).
inline QByteArray tiffOfOneStrip(QVector<TiffEntry> entries, const QByteArray& strip,
                                 const QByteArray& values = QByteArray())
{
    entries += {{273, 4, 1, kTiffStripAt}, {279, 4, 1, quint32(strip.size())}};
    const quint32 valuesAt = tiffDataStart(entries.size());
    const quint32 stripAt = valuesAt + quint32(values.size());
    for (TiffEntry& entry : entries)
        entry[3] = entry[3] == kTiffStripAt ? stripAt : entry[3] == kTiffValuesAt ? valuesAt : entry[3];
    return tiffHead(entries) + values + strip;
}

// Where an entry of a classic little-endian TIFF's first directory lies in the file, -1 for none.
inline int tiffEntryAt(const QByteArray& tiff, quint16 tag)
{
    const auto* bytes = reinterpret_cast<const uchar*>(tiff.constData());
    const quint32 directory = qFromLittleEndian<quint32>(bytes + 4);
    const int count = qFromLittleEndian<quint16>(bytes + directory);
    for (int i = 0; i < count; ++i) {
        const int at = int(directory) + 2 + 12 * i;
        if (qFromLittleEndian<quint16>(bytes + at) == tag)
            return at;
    }
    return -1;
}

// Where the value of index of an entry (SHORT or LONG) lies in the file.
inline int tiffValueAt(const QByteArray& tiff, int entryAt, int index)
{
    const auto* bytes = reinterpret_cast<const uchar*>(tiff.constData());
    const int size = qFromLittleEndian<quint16>(bytes + entryAt + 2) == 3 ? 2 : 4;
    const quint32 count = qFromLittleEndian<quint32>(bytes + entryAt + 4);
    const int first = count * size <= 4 ? entryAt + 8 : int(qFromLittleEndian<quint32>(bytes + entryAt + 8));
    return first + index * size;
}

inline quint32 tiffValue(const QByteArray& tiff, quint16 tag, int index)
{
    const int entryAt = tiffEntryAt(tiff, tag);
    const auto* bytes = reinterpret_cast<const uchar*>(tiff.constData());
    const int at = tiffValueAt(tiff, entryAt, index);
    return qFromLittleEndian<quint16>(bytes + entryAt + 2) == 3 ? qFromLittleEndian<quint16>(bytes + at)
                                                                 : qFromLittleEndian<quint32>(bytes + at);
}

// The first strip (or tile) of a classic little-endian TIFF as a writer made it: where its data
// starts and how long it is.
inline QPair<int, int> tiffFirstStrip(const QByteArray& tiff)
{
    const bool tiled = tiffEntryAt(tiff, 324) >= 0;
    return {int(tiffValue(tiff, tiled ? 324 : 273, 0)), int(tiffValue(tiff, tiled ? 325 : 279, 0))};
}

// The TIFF with its first strip's length as given: the strip ends there, whatever follows it.
inline QByteArray withFirstStripLength(QByteArray tiff, quint32 length)
{
    const int entryAt = tiffEntryAt(tiff, tiffEntryAt(tiff, 324) >= 0 ? 325 : 279);
    const int at = tiffValueAt(tiff, entryAt, 0);
    if (qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(tiff.constData()) + entryAt + 2) == 3)
        qToLittleEndian(quint16(length), tiff.data() + at);
    else
        qToLittleEndian(length, tiff.data() + at);
    return tiff;
}

// The bytes with those from `from` on, `length` of them, replaced by a pseudo-random sequence.
inline QByteArray withGarbage(QByteArray bytes, int from, int length)
{
    quint32 state = 12345;
    for (int i = from; i < from + length && i < bytes.size(); ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = char(state >> 16);
    }
    return bytes;
}

// A progressive JPEG with its last scan (the finest detail, refined) sent again until it has that
// many: the decoder goes over the coefficients of the scan's components for every one.
inline QByteArray withLastScanRepeated(const QByteArray& jpeg, int scans)
{
    const QByteArray startOfScan("\xFF\xDA", 2);
    const int lastScan = jpeg.lastIndexOf(startOfScan);
    const int saved = jpeg.count(startOfScan);
    return jpeg.left(jpeg.size() - 2) + jpeg.mid(lastScan, jpeg.size() - 2 - lastScan).repeated(scans - saved)
           + jpeg.right(2);
}

// Writes the bytes to a file of that path; its path, or empty when it could not be written.
inline QString writtenFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// CPU time of the calling thread in ms: what a load costs, however busy the machine is.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace ImageFileFixtures
