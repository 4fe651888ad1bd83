#pragma once

#include "FileStretches.h"

#include <QVector>
#include <QtGlobal>

class QIODevice;

// The text chunks of a PNG file that its decoder is not to see. The decoder inflates every
// compressed text chunk whole (up to 8,000,000 bytes each) and copies it a few times over into
// the bitmap's metadata, so that an XMP packet of 8 MB compressed into 8 KB keeps it busy for
// most of a second. Walking the chunk headers and inflating text into a small buffer only to
// count it costs a few milliseconds; chunks beyond the bounds are then cut out of what the
// decoder reads, and the rest of the file stays valid, each chunk carrying its own checksum.
//
// The XMP packet (the iTXt chunks "XML:com.adobe.xmp") has bounds of its own, apart from the
// other text: long comments before it leave it whole.
//
// The chunks of an animation's frames are cut out as well: the decoder passes over them and reads
// the still image alone, and so the text chunks cut out between frames lie in one stretch (5,000
// frames, each with a comment, were refused for lying in too many).
class PngTextChunks
{
public:
    using Range = FileStretch;

    // What the text of one kind (the XMP packet, or the other text) may hold and cost.
    struct Budget
    {
        // The text kept in all, as inflated.
        qint64 textBytes = 0;
        // The bytes inflated in all to count it, those of chunks then hidden included: a
        // compressed chunk that finds that spent is hidden uncounted.
        qint64 inflatedBytes = 0;
        // The chunks kept (the decoder keeps a thousand text chunks at most, and silently drops
        // the XMP packet after them).
        int chunks = 0;
    };

    struct Bounds
    {
        Budget packet;
        Budget otherText;
        // The separate stretches of the file that may be hidden. A file whose hidden chunks lie
        // in more stretches, each another jump for every read, is refused.
        int hiddenStretches = 0;
    };

    // Walks the PNG on device from its start (the position is left anywhere). A text chunk is
    // hidden when its kind's text, as inflated, would go above the bound with it, or its kind
    // has its number of chunks; a chunk of an animation always. A device that holds no PNG, or
    // stops early, hides nothing further.
    static PngTextChunks scan(QIODevice* device, const Bounds& bounds);

    // In the order of the file, stretches that touch taken as one.
    QVector<Range> hidden;
    // The hidden chunks lie in more stretches than the bound: the file is to be refused.
    bool scattered = false;
    // The length of the XMP packet when it is hidden for its length, as far as it was counted:
    // more than the bound; 0 otherwise (a packet chunk beyond their number says nothing of it).
    qint64 hiddenXmpBytes = 0;
    // The XMP packet is hidden because the inflation of the packets before it was spent before it
    // could be counted.
    bool xmpUncounted = false;
    // The bytes inflated to count the text, of both kinds.
    qint64 inflatedBytes = 0;
};
