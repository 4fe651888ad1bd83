#pragma once

#include <QVector>
#include <QtGlobal>

class QIODevice;

// The text chunks of a PNG file that its decoder is not to see. The decoder inflates every
// compressed text chunk whole (up to 8,000,000 bytes each) and copies it a few times over into
// the bitmap's metadata, so that an XMP packet of 8 MB compressed into 8 KB keeps it busy for
// most of a second. Walking the chunk headers and inflating text into a small buffer only to
// count it costs a few milliseconds; chunks beyond the bound are then cut out of what the
// decoder reads, and the rest of the file stays valid, each chunk carrying its own checksum.
class PngTextChunks
{
public:
    struct Range
    {
        qint64 start = 0;
        qint64 length = 0;
    };

    // Walks the PNG on device from its start (the position is left anywhere). Text chunks (tEXt,
    // zTXt, iTXt) are hidden from the one that would bring the text of all of them, as
    // inflated, above maxTextBytes. Counting a chunk that is then hidden costs its inflation as
    // well: all chunks together are inflated no further than maxInflatedBytes (and one buffer),
    // and a compressed chunk that finds that spent is hidden uncounted. A device that holds no
    // PNG, or stops early, hides nothing further.
    static PngTextChunks scan(QIODevice* device, qint64 maxTextBytes, qint64 maxInflatedBytes);

    // In the order of the file.
    QVector<Range> hidden;
    // The length of the XMP packet (the iTXt chunk "XML:com.adobe.xmp") when it is hidden, as
    // far as it was counted: more than the bound; 0 otherwise.
    qint64 hiddenXmpBytes = 0;
    // The XMP packet is hidden because the inflation was spent before it could be counted.
    bool xmpUncounted = false;
    // The bytes inflated to count the text.
    qint64 inflatedBytes = 0;
};
