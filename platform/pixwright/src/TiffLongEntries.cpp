#include "TiffLongEntries.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

constexpr quint64 kXmpTag = 700;
// The strip and tile tables: the decoder reads as many of their values as the image has strips.
constexpr quint64 kLayoutTags[] = {273, 279, 324, 325};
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

    quint64 read(const char* at, int width) const
    {
        quint64 value = 0;
        for (int byte = 0; byte < width; ++byte) {
            const int index = m_littleEndian ? width - 1 - byte : byte;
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

// The widths of a classic TIFF or a BigTIFF.
struct Layout
{
    int countWidth;
    int entryWidth;
    int valueCountWidth;
    int inlineWidth;
    int nextWidth;
};

constexpr Layout kClassic{2, 12, 4, 4, 4};
constexpr Layout kBig{8, 20, 8, 8, 8};

// One directory as it lies in the file.
struct Directory
{
    qint64 offset = 0;
    quint64 entries = 0;
    // The entries and the next directory's offset.
    QByteArray rest;

};

bool readDirectory(QIODevice* device, quint64 offset, const TiffNumbers& numbers, const Layout& layout, bool big,
                   Directory& directory)
{
    if (offset > kMaxBytes || !device->seek(qint64(offset)))
        return false;
    const QByteArray countBytes = device->read(layout.countWidth);
    if (countBytes.size() < layout.countWidth)
        return false;
    directory.offset = qint64(offset);
    directory.entries = numbers.read(countBytes.constData(), layout.countWidth);
    if (directory.entries == 0 || (big && directory.entries > kMaxBigTiffEntries))
        return false;
    const qint64 width = qint64(directory.entries) * layout.entryWidth + layout.nextWidth;
    directory.rest = device->read(width);
    return directory.rest.size() == width;
}

// Judges the entries of a directory in their order, spending one budget.
class EntryJudge
{
public:
    EntryJudge(const TiffNumbers& numbers, const Layout& layout, const TiffLongEntries::Bounds& bounds,
               TiffLongEntries& found)
        : m_numbers(numbers), m_layout(layout), m_bounds(bounds), m_found(found)
    {
    }

    // Puts the directory, rewritten without the entries left out, into found when it has any.
    void judge(const Directory& directory)
    {
        QByteArray kept;
        quint64 keptEntries = 0;
        for (quint64 index = 0; index < directory.entries; ++index) {
            const char* entry = directory.rest.constData() + index * m_layout.entryWidth;
            if (keeps(entry)) {
                kept.append(entry, m_layout.entryWidth);
                ++keptEntries;
            } else {
                ++m_found.entriesLeftOut;
            }
        }
        if (keptEntries == directory.entries)
            return;
        // The entries stay in their order; the next directory's offset follows the last one kept,
        // and what the dropped entries took is never read.
        QByteArray rewritten(m_layout.countWidth, '\0');
        m_numbers.write(rewritten.data(), m_layout.countWidth, keptEntries);
        rewritten += kept;
        rewritten += directory.rest.right(m_layout.nextWidth);
        rewritten += QByteArray(m_layout.countWidth + directory.rest.size() - rewritten.size(), '\0');
        m_found.rewrites.append({directory.offset, rewritten});
    }

private:
    bool keeps(const char* entry)
    {
        const quint64 tag = m_numbers.read(entry, 2);
        const quint64 count = m_numbers.read(entry + 4, m_layout.valueCountWidth);
        const quint64 valueBytes = qMax<quint64>(1, typeBytes(m_numbers.read(entry + 2, 2)));
        const quint64 bytes = count > kMaxBytes / valueBytes ? kMaxBytes : count * valueBytes;
        if (bytes <= quint64(m_layout.inlineWidth))
            return true;
        if (std::find(std::begin(kLayoutTags), std::end(kLayoutTags), tag) != std::end(kLayoutTags))
            return true;
        if (tag == kXmpTag) {
            if (bytes <= quint64(m_bounds.packetBytes))
                return true;
            m_found.packetBytes = qMax(m_found.packetBytes, qint64(bytes));
            return false;
        }
        if (bytes > quint64(m_bounds.entryBytes) || m_spent + qint64(bytes) > m_bounds.entryBytesInAll)
            return false;
        m_spent += qint64(bytes);
        return true;
    }

    const TiffNumbers& m_numbers;
    const Layout& m_layout;
    const TiffLongEntries::Bounds& m_bounds;
    TiffLongEntries& m_found;
    qint64 m_spent = 0;
};

} // namespace

TiffLongEntries TiffLongEntries::find(QIODevice* device, const Bounds& bounds)
{
    const TiffLongEntries none;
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
    const Layout& layout = big ? kBig : kClassic;
    const quint64 offset = big ? numbers.read(header.constData() + 8, 8) : numbers.read(header.constData() + 4, 4);
    Directory first;
    if (!readDirectory(device, offset, numbers, layout, big, first))
        return none;
    TiffLongEntries found;
    EntryJudge(numbers, layout, bounds, found).judge(first);
    return found;
}
