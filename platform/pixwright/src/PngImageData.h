#pragma once

#include <QtGlobal>

class ForwardReader;
class QIODevice;

// The compressed image data of a PNG against what its rows need. The decoder inflates the image
// data to the end of its stream, whatever its rows took of it: a 1 x 1 grey PNG whose stream went
// on with zeros cost 3 s of CPU per gigabyte inflated (46 s for a file of 16.7 MB), and then read
// as its one pixel. Here the data is inflated, into a small buffer and only to be counted, up to
// what the rows need and a little more; a stream that goes on beyond that is found without
// inflating the rest.
class PngImageData
{
public:
    // What the header (IHDR) declares.
    struct Header
    {
        quint32 width = 0;
        quint32 height = 0;
        int bitDepth = 0;
        int colourType = 0;
        bool interlaced = false;
    };

    // Reads the signature and the header that must follow it from the reader's position (the
    // file's start) on; false where they are not there. The reader is left after the header's
    // fields, before its checksum.
    static bool readHeader(ForwardReader& reader, Header& header);

    // The bytes of the rows before they are compressed: each row a filter byte and its samples,
    // in every pass of an interlaced image; 0 for a header the decoder refuses.
    static quint64 rowBytes(const Header& header);

    // Walks the PNG on device from its start (the position is left anywhere) and inflates its image
    // data (its IDAT chunks, in the order of the file) up to slackBytes beyond what the rows need.
    // An image whose rows need more than mostRowBytes is not inflated: it is refused for its size.
    // A device that holds no PNG, or whose data the decoder would refuse (a broken stream, one that
    // ends early), finds nothing here: the decoder judges it.
    static PngImageData check(QIODevice* device, quint64 slackBytes, quint64 mostRowBytes);

    bool headerFound = false;
    Header header;
    quint64 neededBytes = 0;
    // The bytes inflated to count the data.
    quint64 inflatedBytes = 0;
    // The data inflates to more than the rows need and the slack.
    bool overlong = false;
};
