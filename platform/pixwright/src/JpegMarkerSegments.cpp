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

// Markers the decoder reads no length after: restarts, the start of the image, and every code
// below the frame markers (TEM and the reserved ones). Outside a scan it refuses the reserved
// codes; within a scan that has restarts it passes over them as it looks for the next restart, and
// reads on from the byte after them. Taking their next two bytes for a length would jump over what
// the decoder reads.
bool isStandalone(int marker)
{
    return marker < kStartOfFrame || (marker >= kFirstRestart && marker <= kStartOfImage);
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
    if (marker == kFirstApplication + 1 && start.startsWith(QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)))
        return Kind::Xmp;
    return Kind::Other;
}

// The next marker from the reader's position on, as the decoder finds it: bytes other than a
// marker are passed over (coded data, or garbage the decoder warns of), and so are the stuffed
// zero after 0xFF and fill bytes. Gives the marker and where the first 0xFF of the run before it
// lies, or -1 at the end. A segment hidden from there on leaves no 0xFF before it that could make
// a marker of the bytes after it.
int nextMarker(ForwardReader& reader, qint64& markerStart)
{
    for (;;) {
        if (!reader.skipTo(char(0xFF)))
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

} // namespace

JpegMarkerSegments JpegMarkerSegments::scan(QIODevice* device, const Bounds& bounds)
{
    JpegMarkerSegments found;
    const qint64 size = device->size();
    ForwardReader reader(device, 0);
    if (reader.readByte() != 0xFF || reader.readByte() != kStartOfImage)
        return found;
    bool seen[3] = {false, false, false};
    int keptSegments = 0;
    qint64 keptBytes = 0;
    for (;;) {
        qint64 markerStart = 0;
        const int marker = nextMarker(reader, markerStart);
        if (marker < 0 || marker == kEndOfImage)
            return found;
        if (isStandalone(marker))
            continue;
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
        if (marker == kStartOfScan)
            ++found.scans;
        if (isSaved(marker)) {
            const Kind kind = kindOf(marker, reader.read(qMin(length - 2, 29)));
            const bool firstOfKind = kind != Kind::Other && !seen[int(kind)];
            if (firstOfKind) {
                seen[int(kind)] = true;
            } else if (keptSegments < bounds.segments && keptBytes + length + 2 <= bounds.bytes) {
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
    }
}
