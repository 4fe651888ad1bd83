#pragma once

#include "FileStretches.h"

#include <QPair>
#include <QVector>
#include <QtGlobal>

class QIODevice;

// The marker segments of a JPEG file that its decoder is not to see, and the scans it would
// decode. The decoder keeps every comment and application segment in a list, and appends to it by
// walking the list from its head: a file of 100,000 five-byte comments (500 KB) cost 42 s, a
// million never ended. The segments are walked here first, their headers only and the coded data
// in between by a search for the next marker, and those beyond the bounds are cut out of what the
// decoder reads; the rest of the file stays valid, since a JPEG is its segments one after another.
//
// The walk reads the file as the decoder does, so that it sees every segment the decoder would:
// fill bytes and anything else between segments are passed over up to the next marker, markers
// without a length (restarts, and the codes below the frame markers, which the decoder passes
// over within a scan) stand alone, a length below 2 makes an empty segment after which the walk
// reads on, and the walk ends at the first end of image, where the decoder stops. A segment cut
// out takes the fill bytes before its marker along: one left behind would make a marker of the
// bytes after the cut. A segment that runs past the file's end ends the walk too: the decoder
// finds the end there and the file is refused as truncated.
//
// The walk is bounded by the image the frame header declares, from the first byte on: what lies
// outside the scans' coded data (segments, and whatever lies between them) may take as many bytes
// as a header with its metadata may, whether a frame came yet or not; each scan's coded data as
// many as the image's blocks can take at the most. A file that goes on beyond either is refused
// where the walk passes the bound, never read to its end: a 640 x 480 JPEG cut in its scan and
// made 100 GiB by a hole took 10 to 15 s of CPU to be found without a marker.
class JpegMarkerSegments
{
public:
    struct Bounds
    {
        // The comment and application segments kept, and their bytes, in all.
        int segments = 0;
        qint64 bytes = 0;
        // The separate stretches of the file that may be hidden. A file whose hidden segments lie
        // in more stretches, each another jump for every read, is refused.
        int hiddenStretches = 0;
        // The bytes outside the scans' coded data, in all.
        qint64 metadataBytes = 0;
        // The coded data of one scan: so many bytes for every block of 8 x 8 samples of each
        // component that the frame declares, and at least leastCodedBytes; in all, scans times
        // that.
        quint64 codedBytesPerBlock = 0;
        quint64 leastCodedBytes = 0;
        int scans = 0;
    };

    using Range = FileStretch;

    // Walks the JPEG on device from its start (the position is left anywhere). The first JFIF and
    // Adobe segments (the decoder reads its pixels by them) and the first XMP packet are kept
    // wherever they lie; the other segments of the XMP packet's marker (APP1), where the decoder
    // finds EXIF and the thumbnail within it, never; of the other comment and application
    // segments, those in file order within the bounds. A device that holds no JPEG, or stops
    // early, hides nothing further.
    static JpegMarkerSegments scan(QIODevice* device, const Bounds& bounds);

    // In the order of the file, stretches that touch taken as one.
    QVector<Range> hidden;
    int hiddenSegments = 0;
    // The scans (start of scan markers) up to the end of the image: the decoder goes over the
    // coefficients of a scan's components for each one, however few bytes it takes. Counted up to
    // the walk's end (a scattered file stops it early).
    int scans = 0;
    // The hidden segments lie in more stretches than the bound: the file is to be refused.
    bool scattered = false;
    // The file goes on beyond a bound of the walk, which stopped there: the file is to be refused.
    WalkBeyond beyond;

    // The image as the first frame header declares it: its size, whether it is progressive, and
    // each component's horizontal and vertical sampling factors.
    struct Frame
    {
        quint32 width = 0;
        quint32 height = 0;
        bool progressive = false;
        QVector<QPair<int, int>> sampling;

        // The decoder's blocks of 8 x 8 samples of every component.
        quint64 blocks() const;
    };
    Frame frame;
    // What the decoder holds of the image's coefficients while it reads a file whose pixels come in
    // more than one scan: all of them, 128 bytes for every block of 8 x 8 samples of each component
    // (a progressive colour file at full sampling, 6 bytes per pixel, beside the 3 of its bitmap).
    // 0 for a file of one scan, which the decoder reads a few rows of blocks at a time.
    quint64 coefficientBytes() const;
};
