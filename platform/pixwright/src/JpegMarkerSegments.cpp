#include "JpegMarkerSegments.h"

#include "ForwardReader.h"

#include <QByteArray>
#include <QIODevice>

namespace {

constexpr int kStartOfImage = 0xD8;
constexpr int kEndOfImage = 0xD9;
constexpr int kComment = 0xFE;
constexpr int kFirstApplication = 0xE0;
constexpr int kLastApplication = 0xEF;

// Markers that stand alone, without a length: restarts, the start of the image, TEM.
bool isStandalone(int marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= kStartOfImage);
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
// zero after 0xFF and fill bytes. Gives the marker and where its 0xFF lies, or -1 at the end.
int nextMarker(ForwardReader& reader, qint64& markerStart)
{
    for (;;) {
        if (!reader.skipTo(char(0xFF)))
            return -1;
        reader.readByte();
        int marker = 0;
        do {
            marker = reader.readByte();
        } while (marker == 0xFF);
        markerStart = reader.position() - 2;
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
        const int length = (uchar(lengthBytes.at(0)) << 8) | uchar(lengthBytes.at(1));
        const qint64 end = reader.position() + length - 2;
        // A length the decoder refuses, or a segment cut short: the decoder judges the file.
        if (length < 2 || end > size)
            return found;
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
                if (!found.hidden.isEmpty() && found.hidden.last().start + found.hidden.last().length == markerStart) {
                    found.hidden.last().length += end - markerStart;
                } else if (found.hidden.size() < bounds.hiddenStretches) {
                    found.hidden.append({markerStart, end - markerStart});
                } else {
                    found.scattered = true;
                    return found;
                }
            }
        }
        reader.skip(end - reader.position());
    }
}
