/*
 * Loads the first directory of a classic TIFF or BigTIFF into memory and looks up single
 * non-negative integers in it by tag. read() must succeed first: it sets the byte order, the
 * layout and the entry bytes that the lookups rely on. A lookup decodes entries from those bytes
 * and goes back to the device only for a value too wide to sit in its entry.
 */
#include "TiffFirstDirectory.h"

#include <QIODevice>

#include <limits>

namespace {

// The decoder takes a BigTIFF directory of more entries for no directory at all.
constexpr quint64 kMaxBigTiffEntries = 4096;
// QIODevice::seek takes a signed 64-bit position, so a larger unsigned offset would turn negative
// in the cast.
constexpr quint64 kMaxOffset = quint64(std::numeric_limits<qint64>::max());

// An entry is tag, type, value count and value field: 2 + 2 + 4 + 4 = 12 bytes here, 2 + 2 + 8 + 8
// = 20 in BigTIFF.
constexpr TiffFirstDirectory::Layout kClassic{2, 12, 4, 4, 4, 8};
constexpr TiffFirstDirectory::Layout kBig{8, 20, 8, 8, 8, 16};

// The integer field types, and whether each is signed.
bool isInteger(quint64 type, bool& isSigned)
{
    switch (type) {
    case 1: case 3: case 4: case 16: isSigned = false; return true; // BYTE, SHORT, LONG, LONG8
    case 6: case 8: case 9: case 17: isSigned = true; return true;  // SBYTE, SSHORT, SLONG, SLONG8
    default: return false;
    }
}

} // namespace

quint64 TiffFirstDirectory::typeBytes(quint64 type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;        // BYTE, ASCII, SBYTE, UNDEFINED
    case 3: case 8: return 2;                        // SHORT, SSHORT
    case 4: case 9: case 11: case 13: return 4;      // LONG, SLONG, FLOAT, IFD
    case 5: case 10: case 12: case 16: case 17: case 18: return 8; // RATIONAL, ..., IFD8
    default: return 0;
    }
}

// Takes the most significant byte first in either order: the little-endian bytes 2A 00 are read
// from index 1 down, giving 0x002A = 42. A width above 8 would shift the leading bytes out.
quint64 TiffFirstDirectory::number(const char* at, int width) const
{
    quint64 value = 0;
    for (int byte = 0; byte < width; ++byte) {
        const int index = m_littleEndian ? width - 1 - byte : byte;
        value = (value << 8) | uchar(at[index]);
    }
    return value;
}

// The inverse of number(): the lowest byte is placed first, and bits of value beyond width bytes
// are dropped.
void TiffFirstDirectory::writeNumber(char* at, int width, quint64 value) const
{
    for (int byte = 0; byte < width; ++byte) {
        const int index = m_littleEndian ? byte : width - 1 - byte;
        at[index] = char(value & 0xFF);
        value >>= 8;
    }
}

bool TiffFirstDirectory::read(QIODevice* device)
{
    if (!device->seek(0))
        return false;
    const QByteArray header = device->read(16);
    if (header.size() < 8 || (!header.startsWith("II") && !header.startsWith("MM")))
        return false;
    m_littleEndian = header.startsWith("II");
    const quint64 version = number(header.constData() + 2, 2);
    m_big = version == 43;
    // BigTIFF states its offset size in bytes 4 and 5; the layout holds only for 8.
    if (m_big && (header.size() < 16 || number(header.constData() + 4, 2) != 8))
        return false;
    if (!m_big && version != 42)
        return false;
    m_layout = m_big ? &kBig : &kClassic;
    const quint64 offset = m_big ? number(header.constData() + 8, 8) : number(header.constData() + 4, 4);
    if (offset > kMaxOffset || !device->seek(qint64(offset)))
        return false;
    const QByteArray countBytes = device->read(m_layout->countWidth);
    if (countBytes.size() < m_layout->countWidth)
        return false;
    m_offset = qint64(offset);
    m_entries = number(countBytes.constData(), m_layout->countWidth);
    if (m_entries == 0 || (m_big && m_entries > kMaxBigTiffEntries))
        return false;
    // This cannot overflow: at most 65535 * 12 + 4 bytes in a classic file, 4096 * 20 + 8 in a
    // BigTIFF.
    const qint64 width = qint64(m_entries) * m_layout->entryWidth + m_layout->nextWidth;
    m_rest = device->read(width);
    return m_rest.size() == width;
}

// index is not checked and must be below m_entries; the returned bytes point into m_rest and last
// only as long as its data.
TiffFirstDirectory::Entry TiffFirstDirectory::entry(quint64 index) const
{
    const char* bytes = m_rest.constData() + index * m_layout->entryWidth;
    return {number(bytes, 2), number(bytes + 2, 2), number(bytes + 4, m_layout->valueCountWidth), bytes};
}

TiffFirstDirectory::Lookup TiffFirstDirectory::unsignedNumber(QIODevice* device, quint64 tag, quint64& value) const
{
    for (quint64 index = 0; index < m_entries; ++index) {
        const Entry found = entry(index);
        if (found.tag != tag)
            continue;
        // Later entries of the same tag are passed over by the decoder.
        bool isSigned = false;
        if (found.count != 1 || !isInteger(found.type, isSigned))
            return Lookup::NotTaken;
        const int width = int(typeBytes(found.type));
        const char* inlineValue = found.bytes + 4 + m_layout->valueCountWidth;
        QByteArray stored;
        // Only an 8-byte integer in a classic file gets here; its 4-byte field then holds an
        // offset.
        if (width > m_layout->inlineWidth) {
            const quint64 at = number(inlineValue, m_layout->inlineWidth);
            const quint64 directoryEnd = quint64(m_offset) + quint64(m_layout->countWidth + m_rest.size());
            // Half-open ranges overlap: a classic directory at 8 with one entry ends at 8 + 2 + 16
            // = 26, so an 8-byte value at 20 is within it and one at 26 is not.
            if (at < directoryEnd && at + quint64(width) > quint64(m_offset))
                return Lookup::WithinDirectory;
            if (at > kMaxOffset || !device->seek(qint64(at)))
                return Lookup::NotTaken;
            stored = device->read(width);
            if (stored.size() < width)
                return Lookup::NotTaken;
            inlineValue = stored.constData();
        }
        value = number(inlineValue, width);
        // Tests the top bit of the stored width: an SBYTE 0xFF gives 255 >> 7 = 1. value is
        // already overwritten by then, so callers must go by the result.
        const bool negative = isSigned && (value >> (width * 8 - 1)) != 0;
        return negative ? Lookup::NotTaken : Lookup::Found;
    }
    return Lookup::NotTaken;
}
