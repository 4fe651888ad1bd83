#include "TiffLeftOutEntries.h"

#include "TiffFirstDirectory.h"

#include <algorithm>
#include <limits>

namespace {

constexpr quint64 kXmpTag = 700;
// The strip and tile tables: the decoder reads as many of their values as the image has strips or
// tiles, a count checked before it reads the file.
constexpr quint64 kLayoutTags[] = {273, 279, 324, 325};
// SubIFDs, Photoshop's image resources, the EXIF, GPS and interoperability directories.
constexpr quint64 kLeadingOnTags[] = {330, 34377, 34665, 34853, 40965};
constexpr quint64 kMaxBytes = quint64(std::numeric_limits<qint64>::max());

// Judges the entries of a directory in their order, spending one budget.
class EntryJudge
{
public:
    EntryJudge(const TiffFirstDirectory& directory, const TiffLeftOutEntries::Bounds& bounds, TiffLeftOutEntries& found)
        : m_directory(directory), m_layout(directory.layout()), m_bounds(bounds), m_found(found)
    {
    }

    // Puts the directory, rewritten without the entries left out, into found when it has any.
    void judge()
    {
        QByteArray kept;
        quint64 keptEntries = 0;
        for (quint64 index = 0; index < m_directory.entryCount(); ++index) {
            const TiffFirstDirectory::Entry entry = m_directory.entry(index);
            if (keeps(entry)) {
                kept.append(entry.bytes, m_layout.entryWidth);
                ++keptEntries;
            } else {
                ++m_found.entriesLeftOut;
            }
        }
        if (keptEntries == m_directory.entryCount())
            return;
        // The entries stay in their order; the next directory's offset follows the last one kept,
        // and what the dropped entries took is never read.
        const QByteArray& rest = m_directory.rest();
        QByteArray rewritten(m_layout.countWidth, '\0');
        m_directory.writeNumber(rewritten.data(), m_layout.countWidth, keptEntries);
        rewritten += kept;
        rewritten += rest.right(m_layout.nextWidth);
        rewritten += QByteArray(m_layout.countWidth + rest.size() - rewritten.size(), '\0');
        m_found.rewrites.append({m_directory.offset(), rewritten});
    }

private:
    bool keeps(const TiffFirstDirectory::Entry& entry)
    {
        if (std::find(std::begin(kLeadingOnTags), std::end(kLeadingOnTags), entry.tag) != std::end(kLeadingOnTags))
            return false;
        const quint64 valueBytes = qMax<quint64>(1, TiffFirstDirectory::typeBytes(entry.type));
        const quint64 bytes = entry.count > kMaxBytes / valueBytes ? kMaxBytes : entry.count * valueBytes;
        if (bytes <= quint64(m_layout.inlineWidth))
            return true;
        if (std::find(std::begin(kLayoutTags), std::end(kLayoutTags), entry.tag) != std::end(kLayoutTags))
            return true;
        if (entry.tag == kXmpTag) {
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

    const TiffFirstDirectory& m_directory;
    const TiffFirstDirectory::Layout& m_layout;
    const TiffLeftOutEntries::Bounds& m_bounds;
    TiffLeftOutEntries& m_found;
    qint64 m_spent = 0;
};

} // namespace

TiffLeftOutEntries TiffLeftOutEntries::find(const TiffFirstDirectory& directory, const Bounds& bounds)
{
    TiffLeftOutEntries found;
    EntryJudge(directory, bounds, found).judge();
    return found;
}
