#pragma once

#include "ZuStreamFrame.h"

#include <QByteArray>

// Frames whose every byte follows from a seed, so a receiver can check what arrived without
// keeping a copy of what was sent.
namespace ZuTestFrames {

inline char patternByte(quint64 seed, qsizetype index)
{
    return char((quint64(index) * 131u + seed * 7919u + (quint64(index) >> 9)) & 0xFF);
}

inline QByteArray pattern(quint64 seed, qsizetype size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    char* data = bytes.data();
    for (qsizetype i = 0; i < size; ++i)
        data[i] = patternByte(seed, i);
    return bytes;
}

inline bool matchesPattern(const QByteArray& bytes, quint64 seed)
{
    const char* data = bytes.constData();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (data[i] != patternByte(seed, i))
            return false;
    }
    return true;
}

// A raw frame of the given geometry; the metadata (when asked for) follows from the seed too.
inline ZuStreamFrame rawFrame(quint32 width, quint32 height, quint16 channels, quint16 bits, quint64 seed,
                              int metadataBytes = 0)
{
    ZuStreamFrame frame;
    frame.header.width = width;
    frame.header.height = height;
    frame.header.channels = channels;
    frame.header.bitsPerChannel = bits;
    frame.header.pixelFormat = channels == 1 ? ZuFrameHeader::fourCC("MONO") : ZuFrameHeader::fourCC("RGB2");
    frame.header.timestampUs = qint64(seed) * 40000;
    frame.pixels = pattern(seed, qsizetype(frame.header.rawImageBytes()));
    frame.header.payloadBytes = quint32(frame.pixels.size());
    frame.metadata = pattern(~seed, metadataBytes);
    frame.header.metadataBytes = quint32(metadataBytes);
    return frame;
}

// The bytes a sender puts on the wire for one frame.
inline QByteArray wireBytes(const ZuStreamFrame& frame)
{
    return frame.header.encode() + frame.pixels + frame.metadata;
}

} // namespace ZuTestFrames
