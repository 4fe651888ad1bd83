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
//
// The walk is bounded by the image the header declares from the moment it is read: a chunk whose
// type is not four letters ends it at once (a 640 x 480 PNG in a file made 100 GiB by a hole had
// each 12 zero bytes of the hole walked as an empty chunk, for 82 s of CPU), and so does image
// data beyond what the declared rows can need, or chunks besides it beyond what a header with its
// metadata may take, counted as they come, before they are read.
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
        // The bytes of the chunks besides the image data that are read (by the walk or the
        // decoder), each with its 12 bytes of length, type and checksum, in all.
        qint64 metadataBytes = 0;
        // The image data (IDAT) in all: so many bytes for every byte of the rows that the header
        // declares, and at least leastCodedBytes.
        quint64 codedBytesPerRowByte = 0;
        quint64 leastCodedBytes = 0;
    };

    // Walks the PNG on device from its start (the position is left anywhere). A text chunk is
    // hidden when its kind's text, as inflated, would go above the bound with it, or its kind
    // has its number of chunks; a chunk of an animation always. A device that holds no PNG (its
    // header first), or stops early, hides nothing further.
    static PngTextChunks scan(QIODevice* device, const Bounds& bounds);

    // In the order of the file, stretches that touch taken as one.
    QVector<Range> hidden;
    // The hidden chunks lie in more stretches than the bound: the file is to be refused.
    bool scattered = false;
    // A chunk's type is not four letters: the file is to be refused.
    bool typeNotLetters = false;
    // The chunks go on beyond a bound of the walk, which stopped there: the file is to be refused.
    WalkBeyond beyond;
    // The length of the XMP packet when it is hidden for its length, as far as it was counted:
    // more than the bound; 0 otherwise (a packet chunk beyond their number says nothing of it).
    qint64 hiddenXmpBytes = 0;
    // The XMP packet is hidden because the inflation of the packets before it was spent before it
    // could be counted.
    bool xmpUncounted = false;
    // The bytes inflated to count the text, of both kinds.
    qint64 inflatedBytes = 0;
};
