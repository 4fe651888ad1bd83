#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuFrameLimits.h"

#include <QByteArray>

// The fixed header in front of every frame on the stream. A frame may come without an image
// (all image fields zero, no payload) and without a media record (no metadata); a pair of
// neither is how a source says that it has ended.
struct PIPELINE_EXPORT ZuFrameHeader
{
    enum class Codec : quint16 { Raw = 0, Jpeg = 1 };
    // Bits of `flags`. Kept marks a frame that the sender does not drop for a slow receiver
    // (a still): a receiver may report its progress while it arrives.
    enum Flag : quint16 { Kept = 0x0001 };
    static constexpr quint16 KnownFlags = Kept;

    static constexpr quint32 Magic = 0x4F564653; // "OVFS"
    static constexpr quint16 Version = 1;
    // Bytes that version 1 writes. A later version may write a longer header; its extra bytes
    // are skipped, up to MaxHeaderBytes.
    static constexpr int EncodedBytes = 64;
    static constexpr int MaxHeaderBytes = 256;
    // Magic, version and header size: what must arrive before the rest can be sized.
    static constexpr int PrefixBytes = 8;
    // Slack that a JPEG payload may have above the raw size (markers and tables of tiny images).
    static constexpr quint32 JpegSlackBytes = 65536;

    quint32 width = 0;
    quint32 height = 0;
    quint16 channels = 0;
    quint16 bitsPerChannel = 0;
    // Four printable characters, first character in the most significant byte ("RGB2", "MONO").
    quint32 pixelFormat = 0;
    Codec codec = Codec::Raw;
    quint16 flags = 0;
    quint32 payloadBytes = 0;
    quint32 metadataBytes = 0;
    // Set by the sender; strictly increasing on one connection.
    quint64 sequence = 0;
    qint64 timestampUs = 0;

    bool hasImage() const { return width != 0; }
    // width x height x channels x bits / 8, in 64 bits so that no product can overflow.
    quint64 rawImageBytes() const;

    static constexpr quint32 fourCC(const char (&text)[5])
    {
        return quint32(quint8(text[0])) << 24 | quint32(quint8(text[1])) << 16 | quint32(quint8(text[2])) << 8
            | quint32(quint8(text[3]));
    }
    QByteArray pixelFormatText() const;

    // Checks every field against the limits and against each other; the payload size of a raw
    // frame must equal rawImageBytes().
    ZuAppStatus validate(const ZuFrameLimits& limits) const;

    QByteArray encode() const;
    // Reads a whole header (at least EncodedBytes, at most MaxHeaderBytes, as its size field
    // says) without validating it against limits.
    static ZuAppStatus decode(const char* data, qsizetype size, ZuFrameHeader& header);
    // Reads the prefix: checks magic and version and yields the header's size.
    static ZuAppStatus decodePrefix(const char* data, qsizetype size, int& headerBytes);
};
