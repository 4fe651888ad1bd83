#include "JpegMarkerSegments.h"

#include "ForwardReader.h"

#include <QByteArray>
#include <QIODevice>

namespace {

constexpr int kStartOfFrame = 0xC0;
constexpr int kFirstRestart = 0xD0;
constexpr int kStartOfImage = 0xD8;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr int kComment = 0xFE;
constexpr int kFirstApplication = 0xE0;
constexpr int kLastApplication = 0xEF;
// The decoder reads an EXIF block from any of these but the XMP packet, its directories and the
// thumbnail it may hold included, which it decodes as a JPEG of its own with none of the checks
// here: a 2000 x 2000 thumbnail of 2,988 scans cost 30 s. The program reads nothing of it.
constexpr int kExifOrXmp = kFirstApplication + 1;

// Markers the decoder reads no length after: restarts, the start of the image, and every code
// below the frame markers (TEM and the reserved ones). Outside a scan it refuses the reserved
// codes; within a scan that has restarts it passes over them as it looks for the next restart, and
// reads on from the byte after them. Taking their next two bytes for a length would jump over what
// the decoder reads.
bool isStandalone(int marker)
{
    return marker < kStartOfFrame || (marker >= kFirstRestart && marker <= kStartOfImage);
}

// The start of frame markers: every code from C0 to CF but DHT (C4), JPG (C8) and DAC (CC).
bool isFrame(int marker)
{
    return marker >= kStartOfFrame && marker <= kStartOfFrame + 15 && marker != 0xC4 && marker != 0xC8
           && marker != 0xCC;
}

bool isProgressive(int marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

// The frame header's fields after its length: precision, height, width, components, and for each
// component its identifier, sampling factors and table.
JpegMarkerSegments::Frame frameOf(int marker, const QByteArray& header)
{
    JpegMarkerSegments::Frame frame;
    if (header.size() < 6)
        return frame;
    const auto byte = [&header](int at) { return int(uchar(header.at(at))); };
    frame.height = quint32(byte(1) << 8 | byte(2));
    frame.width = quint32(byte(3) << 8 | byte(4));
    frame.progressive = isProgressive(marker);
    for (int component = 0; component < byte(5) && 6 + 3 * component + 2 < header.size(); ++component) {
        const int factors = byte(6 + 3 * component + 1);
        frame.sampling.append({factors >> 4, factors & 0x0F});
    }
    return frame;
}

quint64 blocksAlong(quint64 samples, int factor, int most)
{
    // The decoder's blocks of the component, rounded up to whole groups of its sampling factor.
    const quint64 blocks = (samples * quint64(factor) + quint64(most) * 8 - 1) / (quint64(most) * 8);
    return (blocks + quint64(factor) - 1) / quint64(factor) * quint64(factor);
}

bool isSaved(int marker)
{
    return marker == kComment || (marker >= kFirstApplication && marker <= kLastApplication);
}

// The segments the decoder reads its pixels by (the JFIF header, the Adobe colour transform) and
// the XMP packet: the first of each kind is kept wherever it lies.
enum class Kind { Jfif, Adobe, Xmp, Other };

Kind kindOf(int marker, const QByteArray& start)
{
    if (marker == kFirstApplication && start.startsWith(QByteArray("JFIF\0", 5)))
        return Kind::Jfif;
    if (marker == kFirstApplication + 14 && start.startsWith("Adobe"))
        return Kind::Adobe;
    if (marker == kExifOrXmp && start.startsWith(QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)))
        return Kind::Xmp;
    return Kind::Other;
}

// The next marker from the reader's position on, as the decoder finds it: bytes other than a
// marker are passed over (coded data, or garbage the decoder warns of), and so are the stuffed
// zero after 0xFF and fill bytes. Gives the marker and where the first 0xFF of the run before it
// lies, or -1 at the end or where none starts before limit. A segment hidden from there on leaves
// no 0xFF before it that could make a marker of the bytes after it.
int nextMarker(ForwardReader& reader, qint64& markerStart, qint64 limit)
{
    for (;;) {
        if (!reader.skipTo(char(0xFF), limit))
            return -1;
        markerStart = reader.position();
        reader.readByte();
        int marker = 0;
        do {
            marker = reader.readByte();
        } while (marker == 0xFF);
        if (marker < 0)
            return -1;
        if (marker != 0)
            return marker;
    }
}

// What the walk has passed over so far, against its bounds: the bytes outside the coded data of
// the scans, and the coded data of the scan it is in and of all scans.
class WalkBudget
{
public:
    explicit WalkBudget(const JpegMarkerSegments::Bounds& bounds) : m_bounds(bounds) {}

    bool inScan() const { return m_codedStart >= 0; }

    // Where the search for the next marker from position on has to stop.
    qint64 searchLimit(qint64 position) const
    {
        if (inScan())
            return m_codedStart + qint64(qMin(m_scanBound, codedLeftInAll()));
        return position + (m_bounds.metadataBytes - metadataTo(position));
    }

    // Whether a segment that ends at end stays within the bound.
    bool holds(qint64 end) const { return metadataTo(end) <= m_bounds.metadataBytes; }

    void enterScan(qint64 codedStart, const JpegMarkerSegments::Frame& frame)
    {
        m_metadata = metadataTo(codedStart);
        m_codedStart = codedStart;
        m_scanBound = qMax(m_bounds.leastCodedBytes, frame.blocks() * m_bounds.codedBytesPerBlock);
    }

    void leaveScan(qint64 codedEnd)
    {
        m_codedInAll += quint64(codedEnd - m_codedStart);
        m_codedStart = -1;
        m_outsideStart = codedEnd;
    }

    // The bound passed where a search found nothing up to its limit.
    WalkBeyond::Kind beyond() const { return inScan() ? WalkBeyond::CodedData : WalkBeyond::Metadata; }
    quint64 bound() const
    {
        if (!inScan())
            return quint64(m_bounds.metadataBytes);
        return codedLeftInAll() < m_scanBound ? codedInAllBound() : m_scanBound;
    }

private:
    qint64 metadataTo(qint64 position) const { return m_metadata + (position - m_outsideStart); }
    quint64 codedInAllBound() const { return m_scanBound * quint64(m_bounds.scans); }
    quint64 codedLeftInAll() const
    {
        return codedInAllBound() > m_codedInAll ? codedInAllBound() - m_codedInAll : 0;
    }

    const JpegMarkerSegments::Bounds& m_bounds;
    qint64 m_metadata = 0;
    qint64 m_outsideStart = 0;
    qint64 m_codedStart = -1;
    quint64 m_scanBound = 0;
    quint64 m_codedInAll = 0;
};

} // namespace

JpegMarkerSegments JpegMarkerSegments::scan(QIODevice* device, const Bounds& bounds)
{
    JpegMarkerSegments found;
    const qint64 size = device->size();
    ForwardReader reader(device, 0);
    if (reader.readByte() != 0xFF || reader.readByte() != kStartOfImage)
        return found;
    WalkBudget budget(bounds);
    const auto passedBound = [&found](WalkBeyond::Kind kind, quint64 bound) {
        found.beyond = {kind, bound};
        return found;
    };
    bool seen[3] = {false, false, false};
    int keptSegments = 0;
    qint64 keptBytes = 0;
    for (;;) {
        qint64 markerStart = 0;
        const qint64 limit = budget.searchLimit(reader.position());
        const int marker = nextMarker(reader, markerStart, limit);
        if (marker < 0)
            return reader.position() >= limit && limit < size ? passedBound(budget.beyond(), budget.bound()) : found;
        // Restarts and the reserved codes stand within a scan's coded data.
        if (isStandalone(marker))
            continue;
        if (budget.inScan())
            budget.leaveScan(markerStart);
        if (marker == kEndOfImage)
            return found;
        const QByteArray lengthBytes = reader.read(2);
        if (lengthBytes.size() < 2)
            return found;
        // A length below 2 counts itself only: the decoder takes the segment for an empty one and
        // reads on after its length (or refuses the file, for the segments it must understand).
        const int length = qMax(2, (uchar(lengthBytes.at(0)) << 8) | uchar(lengthBytes.at(1)));
        const qint64 end = reader.position() + length - 2;
        // A segment cut short: the decoder finds the file's end in it.
        if (end > size)
            return found;
        if (!budget.holds(end))
            return passedBound(WalkBeyond::Metadata, quint64(bounds.metadataBytes));
        if (isFrame(marker) && found.frame.sampling.isEmpty())
            found.frame = frameOf(marker, reader.read(qMin(length - 2, 6 + 3 * 255)));
        if (isSaved(marker)) {
            const Kind kind = kindOf(marker, reader.read(qMin(length - 2, 29)));
            const bool firstOfKind = kind != Kind::Other && !seen[int(kind)];
            if (firstOfKind) {
                seen[int(kind)] = true;
            } else if (marker != kExifOrXmp && keptSegments < bounds.segments
                       && keptBytes + length + 2 <= bounds.bytes) {
                ++keptSegments;
                keptBytes += length + 2;
            } else {
                ++found.hiddenSegments;
                if (!addStretch(found.hidden, markerStart, end, bounds.hiddenStretches)) {
                    found.scattered = true;
                    return found;
                }
            }
        }
        reader.skip(end - reader.position());
        if (marker == kStartOfScan) {
            ++found.scans;
            // The decoder refuses a scan before any frame: it has no image to hold its data.
            if (found.frame.sampling.isEmpty())
                return found;
            budget.enterScan(end, found.frame);
        }
    }
}

quint64 JpegMarkerSegments::Frame::blocks() const
{
    int mostAcross = 1;
    int mostDown = 1;
    for (const auto& factors : sampling) {
        mostAcross = qMax(mostAcross, factors.first);
        mostDown = qMax(mostDown, factors.second);
    }
    quint64 blocks = 0;
    for (const auto& factors : sampling) {
        if (factors.first < 1 || factors.second < 1)
            continue;
        blocks += blocksAlong(width, factors.first, mostAcross) * blocksAlong(height, factors.second, mostDown);
    }
    return blocks;
}

quint64 JpegMarkerSegments::coefficientBytes() const
{
    if (scans <= 1 && !frame.progressive)
        return 0;
    return frame.blocks() * 128;
}
