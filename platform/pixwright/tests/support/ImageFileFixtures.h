#pragma once

#include <QByteArray>
#include <QFile>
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
