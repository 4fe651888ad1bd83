#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

class TiffFirstDirectory;

// The entries of a TIFF's first directory that its decoder is not to read, found before it sees
// the file; the directory is rewritten for the decoder without them, and it then never reads them.
//
// Entries whose values are too long: the decoder reads every entry's value of a directory whole and
// hands it on in further copies: an XMP packet (tag 700) or a description, software name or
// copyright (270, 305, 33432) of 64 MB cost 4 to 8 s and three times its size in memory before
// anything could be refused. A value's length stands in its entry, so a long one is found from the
// directory alone.
//
// Entries that lead the decoder beyond the first directory: further directories (SubIFDs, the EXIF,
// GPS and interoperability directories) and Photoshop's resources. The decoder reads the first
// SubIFD's picture whole as a thumbnail, and decodes the JPEG thumbnail that Photoshop's resources or
// an EXIF block among them may hold, with none of the checks made here of the first directory: a
// SubIFD of 1 x 2,000,000 pixels in a strip per row cost 13.6 s, a resource holding a thumbnail of
// 2,988 scans 30 s. The program reads no thumbnail and no EXIF.
class TiffLeftOutEntries
{
public:
    struct Bounds
    {
        // The longest XMP packet.
        qint64 packetBytes = 0;
        // The longest value of any other entry, and their bytes in all. The strip and tile tables
        // are not bounded here: the decoder reads no more of them than the image has strips or
        // tiles, which are counted apart.
        qint64 entryBytes = 0;
        qint64 entryBytesInAll = 0;
    };

    // Bytes the decoder is to read at a place of the file in place of those there: the directory
    // without the entries left out, as long as the original.
    struct Rewrite
    {
        qint64 offset = 0;
        QByteArray bytes;
    };

    // The entries of the TIFF's first directory to be left out: those that lead beyond it, and
    // those whose values go beyond the bounds.
    static TiffLeftOutEntries find(const TiffFirstDirectory& directory, const Bounds& bounds);

    bool leavesOut() const { return !rewrites.isEmpty(); }

    // The bytes the XMP packet's entry claims, when beyond its bound; 0 otherwise.
    qint64 packetBytes = 0;
    // The entries left out, the packet's included.
    int entriesLeftOut = 0;
    // One at most.
    QVector<Rewrite> rewrites;
};
