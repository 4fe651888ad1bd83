#include "TiffLongEntries.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

constexpr quint64 kXmpTag = 700;
constexpr quint64 kExifDirectoryTag = 34665;
constexpr quint64 kGpsDirectoryTag = 34853;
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

    qint64 end(const Layout& layout) const { return offset + layout.countWidth + rest.size(); }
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

// Judges the entries of the first directory and those it points to, in the order they come,
// spending one budget.
class EntryJudge
{
public:
    EntryJudge(QIODevice* device, const TiffNumbers& numbers, const Layout& layout, bool big,
               const TiffLongEntries::Bounds& bounds, TiffLongEntries& found)
        : m_device(device), m_numbers(numbers), m_layout(layout), m_big(big), m_bounds(bounds), m_found(found)
    {
    }

    // Puts the directory, rewritten without the entries left out, into found when it has any.
    // False when none is kept: the decoder takes a directory of no entries for a broken file, and
    // the pointer to it is left out instead.
    bool judge(const Directory& directory, bool first)
    {
        m_taken.append({directory.offset, directory.end(m_layout)});
        QByteArray kept;
        quint64 keptEntries = 0;
        for (quint64 index = 0; index < directory.entries; ++index) {
            const char* entry = directory.rest.constData() + index * m_layout.entryWidth;
            const quint64 tag = m_numbers.read(entry, 2);
            const bool pointer = first && (tag == kExifDirectoryTag || tag == kGpsDirectoryTag);
            if (pointer ? keepsPointed(entry) : keeps(entry, tag, first)) {
                kept.append(entry, m_layout.entryWidth);
                ++keptEntries;
            } else {
                ++m_found.entriesLeftOut;
            }
        }
        if (keptEntries == directory.entries)
            return true;
        if (keptEntries == 0)
            return false;
        // The entries stay in their order; the next directory's offset follows the last one kept,
        // and what the dropped entries took is never read.
        QByteArray rewritten(m_layout.countWidth, '\0');
        m_numbers.write(rewritten.data(), m_layout.countWidth, keptEntries);
        rewritten += kept;
        rewritten += directory.rest.right(m_layout.nextWidth);
        rewritten += QByteArray(m_layout.countWidth + directory.rest.size() - rewritten.size(), '\0');
        m_found.rewrites.append({directory.offset, rewritten});
        return true;
    }

private:
    bool keeps(const char* entry, quint64 tag, bool first)
    {
        const quint64 count = m_numbers.read(entry + 4, m_layout.valueCountWidth);
        const quint64 valueBytes = qMax<quint64>(1, typeBytes(m_numbers.read(entry + 2, 2)));
        const quint64 bytes = count > kMaxBytes / valueBytes ? kMaxBytes : count * valueBytes;
        if (bytes <= quint64(m_layout.inlineWidth))
            return true;
        if (first && std::find(std::begin(kLayoutTags), std::end(kLayoutTags), tag) != std::end(kLayoutTags))
            return true;
        if (first && tag == kXmpTag) {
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

    // A directory that lies across one judged already is no directory of a sound file: the
    // pointer to it is left out rather than two rewrites laid over each other.
    bool keepsPointed(const char* entry)
    {
        const quint64 offset = m_numbers.read(entry + 4 + m_layout.valueCountWidth, m_layout.inlineWidth);
        Directory pointed;
        if (!readDirectory(m_device, offset, m_numbers, m_layout, m_big, pointed))
            return true;
        for (const auto& taken : qAsConst(m_taken))
            if (pointed.offset < taken.second && taken.first < pointed.end(m_layout))
                return false;
        return judge(pointed, false);
    }

    QIODevice* m_device;
    const TiffNumbers& m_numbers;
    const Layout& m_layout;
    const bool m_big;
    const TiffLongEntries::Bounds& m_bounds;
    TiffLongEntries& m_found;
    qint64 m_spent = 0;
    // The directories judged, as (start, end).
    QVector<QPair<qint64, qint64>> m_taken;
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
    EntryJudge(device, numbers, layout, big, bounds, found).judge(first, true);
    std::sort(found.rewrites.begin(), found.rewrites.end(),
              [](const Rewrite& a, const Rewrite& b) { return a.offset < b.offset; });
    return found;
}
