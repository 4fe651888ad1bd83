#pragma once

#include <QtGlobal>

// What a frame on the stream may be. A header outside these limits is refused before any
// buffer is allocated for its pixels or metadata.
struct ZuFrameLimits
{
    quint32 maxWidth = 16384;
    quint32 maxHeight = 16384;
    quint16 maxChannels = 4;
    quint16 maxBitsPerChannel = 16;
    // The largest pixel block; a QByteArray holds at most a little under 2 GiB, and a frame of
    // the largest dimensions at 16 bits would need exactly 2 GiB.
    quint32 maxPayloadBytes = quint32(1) << 30;
    // The serialized media record travelling with a frame.
    quint32 maxMetadataBytes = quint32(1) << 20;
};
