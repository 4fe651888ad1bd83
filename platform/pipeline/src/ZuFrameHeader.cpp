/*
 * Checks, writes and reads the header in front of each frame. Reading takes two steps:
 * decodePrefix() learns from the first fields how long the header is, and decode() reads the rest
 * once that many bytes are there. Both judge only the form of the header; whether its sizes and
 * formats are acceptable is left to validate(), which has to pass before memory is allocated from
 * them. Refusals come back as a status whose code tells malformed, too large and unsupported input
 * apart.
 */
#include "ZuFrameHeader.h"

#include "ZuPipelineError.h"
#include "ZuWireReader.h"

namespace {

const QString kValidateSource = QStringLiteral("ZuFrameHeader::validate");
const QString kFrameHeaderDecodeSource = QStringLiteral("ZuFrameHeader::decode");

ZuAppStatus refuse(int code, const QString& message, const QString& source)
{
    return ZuAppStatus(ZuAppStatus::Error, code, message, source);
}

// Each of the four bytes must lie in 0x20 to 0x7E, so a space may pad a short code but a zero byte
// is refused.
bool isPrintableFourCC(quint32 code)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const quint32 c = (code >> shift) & 0xFF;
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}

} // namespace

quint64 ZuFrameHeader::rawImageBytes() const
{
    // Widening the first factor makes the whole product 64 bits wide: 1920 x 1080 with 3 channels
    // of 8 bits gives 6220800 bytes.
    return quint64(width) * height * channels * bitsPerChannel / 8;
}

QByteArray ZuFrameHeader::pixelFormatText() const
{
    QByteArray text(4, '\0');
    // The highest byte comes first: 0x52474238 becomes RGB8.
    for (int i = 0; i < 4; ++i)
        text[i] = char((pixelFormat >> (24 - 8 * i)) & 0xFF);
    return text;
}

// The order matters: the limits on size and channels come before rawImageBytes() is used, and the
// first broken rule decides the code reported.
ZuAppStatus ZuFrameHeader::validate(const ZuFrameLimits& limits) const
{
    if (codec != Codec::Raw && codec != Codec::Jpeg)
        return refuse(ZuPipelineError::Malformed, QStringLiteral("Unknown codec %1").arg(int(codec)), kValidateSource);
    if (metadataBytes > limits.maxMetadataBytes)
        return refuse(ZuPipelineError::TooLarge,
                      QStringLiteral("Metadata of %1 bytes exceeds %2").arg(metadataBytes).arg(limits.maxMetadataBytes),
                      kValidateSource);
    if (!hasImage()) {
        // Without an image the body can hold only metadata, so leftover image fields are refused
        // instead of ignored.
        if (height != 0 || channels != 0 || bitsPerChannel != 0 || pixelFormat != 0 || codec != Codec::Raw
            || payloadBytes != 0)
            return refuse(ZuPipelineError::Malformed, QStringLiteral("Frame without an image carries image fields"),
                          kValidateSource);
        return ZuAppStatus();
    }
    if (width > limits.maxWidth || height > limits.maxHeight)
        return refuse(ZuPipelineError::TooLarge,
                      QStringLiteral("Frame of %1 x %2 exceeds %3 x %4")
                          .arg(width).arg(height).arg(limits.maxWidth).arg(limits.maxHeight),
                      kValidateSource);
    if (height == 0)
        return refuse(ZuPipelineError::Malformed, QStringLiteral("Frame of height 0"), kValidateSource);
    if (channels == 0 || channels > limits.maxChannels)
        return refuse(ZuPipelineError::Malformed, QStringLiteral("%1 channels").arg(channels), kValidateSource);
    if ((bitsPerChannel != 8 && bitsPerChannel != 16) || bitsPerChannel > limits.maxBitsPerChannel)
        return refuse(ZuPipelineError::Malformed, QStringLiteral("%1 bits per channel").arg(bitsPerChannel), kValidateSource);
    if (!isPrintableFourCC(pixelFormat))
        return refuse(ZuPipelineError::Malformed, QStringLiteral("Pixel format is not a four-character code"), kValidateSource);
    if (payloadBytes > limits.maxPayloadBytes)
        return refuse(ZuPipelineError::TooLarge,
                      QStringLiteral("Payload of %1 bytes exceeds %2").arg(payloadBytes).arg(limits.maxPayloadBytes),
                      kValidateSource);
    const quint64 rawBytes = rawImageBytes();
    if (codec == Codec::Raw) {
        // payloadBytes is within the limit by now, so a larger image would fail the next check
        // anyway; this one reports it as too large. With a limit of 1000 and a payload of 500, an
        // image of 1200 bytes is too large and one of 600 malformed.
        if (rawBytes > limits.maxPayloadBytes)
            return refuse(ZuPipelineError::TooLarge,
                          QStringLiteral("Image of %1 bytes exceeds %2").arg(rawBytes).arg(limits.maxPayloadBytes),
                          kValidateSource);
        if (payloadBytes != rawBytes)
            return refuse(ZuPipelineError::Malformed,
                          QStringLiteral("Payload of %1 bytes for an image of %2 bytes").arg(payloadBytes).arg(rawBytes),
                          kValidateSource);
        return ZuAppStatus();
    }
    if (bitsPerChannel != 8 || (channels != 1 && channels != 3))
        return refuse(ZuPipelineError::Unsupported, QStringLiteral("JPEG carries 8-bit grey or colour images only"),
                      kValidateSource);
    // ZuFrameDecoder::finishFrame() looks at the first two bytes, so they must exist. The slack
    // lets a tiny image take more room as JPEG than raw: one grey pixel is 1 raw byte, less than
    // the JPEG markers alone.
    if (payloadBytes < 2 || payloadBytes > rawBytes + JpegSlackBytes)
        return refuse(ZuPipelineError::Malformed,
                      QStringLiteral("JPEG payload of %1 bytes for an image of %2 bytes").arg(payloadBytes).arg(rawBytes),
                      kValidateSource);
    return ZuAppStatus();
}

// Field order and widths must match decodePrefix() and decode(); the fields written here add up to
// 64 bytes.
QByteArray ZuFrameHeader::encode() const
{
    QByteArray out;
    out.reserve(EncodedBytes);
    ZuWireWriter writer(out);
    writer.u32(Magic);
    writer.u16(Version);
    writer.u16(EncodedBytes);
    writer.u32(width);
    writer.u32(height);
    writer.u16(channels);
    writer.u16(bitsPerChannel);
    writer.u32(pixelFormat);
    writer.u16(quint16(codec));
    writer.u16(flags);
    writer.u32(payloadBytes);
    writer.u32(metadataBytes);
    // Reserved, as is the last field; decode() refuses a header where either is not zero.
    writer.u32(0);
    writer.u64(sequence);
    writer.u64(quint64(timestampUs));
    writer.u64(0);
    return out;
}

ZuAppStatus ZuFrameHeader::decodePrefix(const char* data, qsizetype size, int& headerBytes)
{
    headerBytes = 0;
    ZuWireReader in(data, size);
    const quint32 magic = in.u32();
    const quint16 version = in.u16();
    const quint16 bytes = in.u16();
    if (!in.ok())
        return refuse(ZuPipelineError::Malformed, QStringLiteral("Frame header is truncated"), kFrameHeaderDecodeSource);
    if (magic != Magic)
        return refuse(ZuPipelineError::Malformed, QStringLiteral("Wrong frame magic"), kFrameHeaderDecodeSource);
    if (version != Version)
        return refuse(ZuPipelineError::Malformed, QStringLiteral("Unsupported frame version %1").arg(version), kFrameHeaderDecodeSource);
    // A header may be longer than the fields known here; the upper bound limits what a receiver
    // has to collect before decoding.
    if (bytes < EncodedBytes || bytes > MaxHeaderBytes)
        return refuse(bytes > MaxHeaderBytes ? ZuPipelineError::TooLarge : ZuPipelineError::Malformed,
                      QStringLiteral("Frame header of %1 bytes").arg(bytes), kFrameHeaderDecodeSource);
    headerBytes = bytes;
    return ZuAppStatus();
}

ZuAppStatus ZuFrameHeader::decode(const char* data, qsizetype size, ZuFrameHeader& header)
{
    header = ZuFrameHeader();
    int headerBytes = 0;
    const ZuAppStatus prefix = decodePrefix(data, size, headerBytes);
    if (prefix.isError())
        return prefix;
    if (size < headerBytes)
        return refuse(ZuPipelineError::Malformed, QStringLiteral("Frame header is truncated"), kFrameHeaderDecodeSource);

    // Bytes beyond the known fields are left unread, so a longer header decodes to the same
    // values.
    ZuWireReader in(data + PrefixBytes, headerBytes - PrefixBytes);
    ZuFrameHeader result;
    result.width = in.u32();
    result.height = in.u32();
    result.channels = in.u16();
    result.bitsPerChannel = in.u16();
    result.pixelFormat = in.u32();
    // The cast also lets through numbers that name no codec; validate() refuses those.
    result.codec = Codec(in.u16());
    result.flags = in.u16();
    result.payloadBytes = in.u32();
    result.metadataBytes = in.u32();
    const quint32 reserved32 = in.u32();
    result.sequence = in.u64();
    result.timestampUs = qint64(in.u64());
    const quint64 reserved64 = in.u64();
    if (!in.ok())
        return refuse(ZuPipelineError::Malformed, QStringLiteral("Frame header is truncated"), kFrameHeaderDecodeSource);
    if (reserved32 != 0 || reserved64 != 0)
        return refuse(ZuPipelineError::Malformed, QStringLiteral("Reserved header fields are not zero"), kFrameHeaderDecodeSource);
    // One unknown bit refuses the header, so a new flag must be in KnownFlags before frames
    // carrying it pass.
    if ((result.flags & ~KnownFlags) != 0)
        return refuse(ZuPipelineError::Malformed, QStringLiteral("Unknown frame flags 0x%1").arg(result.flags, 0, 16),
                      kFrameHeaderDecodeSource);
    // Assigned only here, so after a refusal the caller holds a default header, not a half-filled
    // one.
    header = result;
    return ZuAppStatus();
}
