#pragma once

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

// The XMP packet of a TIFF (tag 700 of its first directory), found before the decoder sees the
// file. The decoder reads every entry's data of a directory whole and hands the packet on in
// further copies: a packet of 64 MB cost 5 to 8 s and three times its size in memory before it
// could be refused. Its length stands in the directory entry, so a packet beyond the bound is
// found from the directory alone, and the directory is rewritten for the decoder without that
// entry: it then never reads the packet.
class TiffPacketEntry
{
public:
    // Reads the TIFF's header and first directory from device (classic or BigTIFF, either byte
    // order; the position is left anywhere). A packet longer than maxPacketBytes gives its length
    // and the directory without it; anything else, a file that is no TIFF or is malformed
    // included, gives nothing and is left to the decoder.
    static TiffPacketEntry find(QIODevice* device, qint64 maxPacketBytes);

    bool isBeyondBound() const { return packetBytes > 0; }

    // The bytes the packet's entry claims, when beyond the bound.
    qint64 packetBytes = 0;
    // Where the first directory lies in the file, and the bytes the decoder is to read there in
    // place of it: the same directory without the packet's entry, as long as the original.
    qint64 directoryOffset = 0;
    QByteArray directoryWithoutPacket;
};
