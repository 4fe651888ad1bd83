/*
 * Walks a TIFF's header and first directory and copies the directory without any XMP entry whose
 * claimed length is over the bound. The first two bytes give TiffNumbers its byte order, the
 * version picks the field widths, and one loop over the entries gathers those to keep. A check
 * that fails before the loop returns an empty result, as does a directory from which nothing was
 * dropped.
 */
#include "TiffPacketEntry.h"

#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace {

constexpr quint64 kXmpTag = 700;
// The decoder takes a BigTIFF directory of more entries for no directory at all.
constexpr quint64 kMaxBigTiffEntries = 4096;
constexpr quint64 kMaxBytes = quint64(std::numeric_limits<qint64>::max());

// Bytes of one value of a TIFF field type; 0 for a type the decoder does not know.
quint64 typeBytes(quint64 type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;        // BYTE, ASCII, SBYTE, UNDEFINED
    case 3: case 8: return 2;                        // SHORT, SSHORT
    case 4: case 9: case 11: case 13: return 4;      // LONG, SLONG, FLOAT, IFD
    case 5: case 10: case 12: case 16: case 17: case 18: return 8; // RATIONAL, ..., IFD8
    default: return 0;
    }
}

// The numbers of a TIFF in its byte order.
class TiffNumbers
{
public:
    explicit TiffNumbers(bool littleEndian) : m_littleEndian(littleEndian) {}

    // Takes the most significant byte first, so 2A 00 in little-endian order and 00 2A in
    // big-endian order both give 42. A width above 8 would shift the first bytes out.
    quint64 read(const char* at, int width) const
    {
        quint64 value = 0;
        for (int byte = 0; byte < width; ++byte) {
            const int index = m_littleEndian ? width - 1 - byte : byte;
            // Without the cast to uchar, a byte of 0x80 or more would be sign-extended where char
            // is signed.
            value = (value << 8) | uchar(at[index]);
        }
        return value;
    }

    void write(char* at, int width, quint64 value) const
    {
        for (int byte = 0; byte < width; ++byte) {
            const int index = m_littleEndian ? byte : width - 1 - byte;
            at[index] = char(value & 0xFF);
            value >>= 8;
        }
    }

private:
    bool m_littleEndian;
};

} // namespace

TiffPacketEntry TiffPacketEntry::find(QIODevice* device, qint64 maxPacketBytes)
{
    const TiffPacketEntry none;
    if (!device->seek(0))
        return none;
    const QByteArray header = device->read(16);
    if (header.size() < 8 || (!header.startsWith("II") && !header.startsWith("MM")))
        return none;
    const TiffNumbers numbers(header.startsWith("II"));
    const quint64 version = numbers.read(header.constData() + 2, 2);
    const bool big = version == 43;
    if (big && (header.size() < 16 || numbers.read(header.constData() + 4, 2) != 8))
        return none;
    if (!big && version != 42)
        return none;
    const int countWidth = big ? 8 : 2;
    const int entryWidth = big ? 20 : 12;
    const int valueCountWidth = big ? 8 : 4;
    const int nextWidth = big ? 8 : 4;
    const quint64 directory = big ? numbers.read(header.constData() + 8, 8) : numbers.read(header.constData() + 4, 4);
    if (directory > kMaxBytes || !device->seek(qint64(directory)))
        return none;

    const QByteArray countBytes = device->read(countWidth);
    if (countBytes.size() < countWidth)
        return none;
    const quint64 entries = numbers.read(countBytes.constData(), countWidth);
    if (entries == 0 || (big && entries > kMaxBigTiffEntries))
        return none;
    // The count is at most 65535 in a classic TIFF and 4096 in a BigTIFF, so this cannot overflow
    // and less than 1 MB is read.
    const qint64 entriesWidth = qint64(entries) * entryWidth;
    const QByteArray rest = device->read(entriesWidth + nextWidth);
    if (rest.size() < entriesWidth + nextWidth)
        return none;

    QByteArray kept;
    quint64 keptEntries = 0;
    quint64 packetBytes = 0;
    for (quint64 index = 0; index < entries; ++index) {
        const char* entry = rest.constData() + index * entryWidth;
        if (numbers.read(entry, 2) == kXmpTag) {
            const quint64 count = numbers.read(entry + 4, valueCountWidth);
            // An unknown type counts as one byte per value, which also keeps the next line from
            // dividing by zero.
            const quint64 valueBytes = qMax<quint64>(1, typeBytes(numbers.read(entry + 2, 2)));
            // Held at the largest qint64, so an absurd count cannot wrap to a short length and the
            // cast into found.packetBytes stays in range.
            const quint64 bytes = count > kMaxBytes / valueBytes ? kMaxBytes : count * valueBytes;
            if (bytes > quint64(maxPacketBytes)) {
                packetBytes = qMax(packetBytes, bytes);
                continue;
            }
        }
        kept.append(entry, entryWidth);
        ++keptEntries;
    }
    if (packetBytes == 0)
        return none;

    // The entries stay in their order; the next directory's offset follows the last one kept,
    // and what the dropped entries took is never read.
    TiffPacketEntry found;
    found.packetBytes = qint64(packetBytes);
    found.directoryOffset = qint64(directory);
    QByteArray rewritten(countWidth, '\0');
    numbers.write(rewritten.data(), countWidth, keptEntries);
    rewritten += kept;
    rewritten += rest.right(nextWidth);
    // Zeros restore the original length: dropping one of 10 classic entries leaves 2 + 108 + 4 =
    // 114 of 126 bytes, so 12 are added.
    rewritten += QByteArray(countWidth + rest.size() - rewritten.size(), '\0');
    found.directoryWithoutPacket = rewritten;
    return found;
}
