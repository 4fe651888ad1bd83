/*
 * Turns an image and its media information into a stream frame and back. encode() fills the header
 * from the image, stores the pixels as JPEG or raw rows, adds the metadata and validates the
 * finished header; decode() follows the header's codec to the matching helper and then reads the
 * metadata. Either half may be absent. Both build their results in local variables and hand them
 * over only on success, so a failed call leaves the caller's outputs as they were.
 */
#include "ZuImageFrameCodec.h"

#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuMediaRecordCodec.h"
#include "ZuPipelineError.h"
#include "ZuPipelineFailure.h"
#include "ZuPixelLocker.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstring>

namespace {

const QString kImageFrameCodecEncodeSource = QStringLiteral("ZuImageFrameCodec::encode");
const QString kImageFrameCodecDecodeSource = QStringLiteral("ZuImageFrameCodec::decode");

// Images of another depth, or with an alpha channel that JPEG cannot hold, travel raw even when
// JPEG was asked for.
bool canJpeg(const ZuImage& image)
{
    return image.getBitDepth() == ZuImage::Depth8 && (image.getChannelNum() == 1 || image.getChannelNum() == 3);
}

void describeImage(const ZuImage& image, ZuFrameHeader& header)
{
    header.width = quint32(image.getWidth());
    header.height = quint32(image.getHeight());
    header.channels = quint16(image.getChannelNum());
    header.bitsPerChannel = quint16(image.getBitDepth());
    header.pixelFormat = ZuImageFrameCodec::pixelFormatOf(image.getChannelNum());
    header.timestampUs = image.getTimestampUs();
}

// The pixels without row padding; shared with the image (no copy) when it has none.
void rawPixels(const std::shared_ptr<ZuImage>& image, ZuStreamFrame& frame)
{
    // An image 101 pixels wide with 3 bytes a pixel has rows of 303 bytes. A step of 303 lets the
    // frame share the memory; a step of 304 means one padding byte a row, and the rows are copied.
    const int rowBytes = image->getWidth() * image->getBytesPerPixel();
    if (image->getStep() == rowBytes) {
        auto locker = std::make_shared<ZuPixelLocker>(image.get());
        frame.pixels = QByteArray::fromRawData(reinterpret_cast<const char*>(locker->getHostData()),
                                               rowBytes * image->getHeight());
        // fromRawData() neither copies nor owns the bytes, so the locker has to travel with the
        // frame that points at them.
        frame.pixelOwner = locker;
        return;
    }
    // Left uninitialized because the loop overwrites every byte.
    frame.pixels = QByteArray(rowBytes * image->getHeight(), Qt::Uninitialized);
    char* target = frame.pixels.data();
    for (int y = 0; y < image->getHeight(); ++y, target += rowBytes)
        std::memcpy(target, image->getScanLine(y), size_t(rowBytes));
}

bool jpegPixels(const ZuImage& image, int quality, QByteArray& jpeg)
{
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    // Keeps the quality in 1 to 100: 0 becomes 1 and 150 becomes 100.
    writer.setQuality(qBound(1, quality, 100));
    return writer.write(image.getQImageWrapper());
}

ZuAppStatus decodeJpeg(const ZuStreamFrame& frame, std::shared_ptr<ZuImage>& image)
{
    const ZuFrameHeader& header = frame.header;
    QBuffer buffer;
    buffer.setData(frame.pixels);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpg");
    // The JPEG's own size is read from its header first: a picture larger than the frame header
    // promised is refused before the decoder allocates for it.
    const QSize promised(int(header.width), int(header.height));
    // An unreadable JPEG header gives an invalid size, which also differs from the promised one
    // and is refused here.
    if (reader.size() != promised)
        return zuFailure(ZuPipelineError::Malformed, QStringLiteral("JPEG is not the %1 x %2 its frame promised")
                                                       .arg(promised.width()).arg(promised.height()),
                       kImageFrameCodecDecodeSource);
    QImage decoded = reader.read();
    if (decoded.isNull() || decoded.size() != promised)
        return zuFailure(ZuPipelineError::Malformed,
                       QStringLiteral("JPEG does not decode: %1").arg(reader.errorString()), kImageFrameCodecDecodeSource);
    // The decoder chooses its own pixel format, often 32 bits a pixel. The conversion brings it to
    // 1 byte a pixel for gray or 3 for RGB, as the row copy expects.
    decoded = decoded.convertToFormat(header.channels == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    auto result = std::make_shared<ZuImage>(decoded.width(), decoded.height(), int(header.channels), ZuImage::Depth8);
    // QImage pads its lines to a multiple of 4 bytes: an RGB line of 101 pixels takes 304 bytes,
    // of which 303 are pixels. Copying row by row leaves the padding behind and lets the target
    // have its own step.
    const int rowBytes = decoded.width() * int(header.channels);
    for (int y = 0; y < decoded.height(); ++y)
        std::memcpy(result->getScanLine(y), decoded.constScanLine(y), size_t(rowBytes));
    image = result;
    return ZuAppStatus();
}

ZuAppStatus decodeRaw(const ZuStreamFrame& frame, std::shared_ptr<ZuImage>& image)
{
    const ZuFrameHeader& header = frame.header;
    // Widened to 64 bits before multiplying, so that large header values do not wrap at 32 bits. A
    // width of 640 with 3 channels of 16 bits gives 3840 bytes a row.
    const quint64 rowBytes = quint64(header.width) * header.channels * header.bitsPerChannel / 8;
    if (quint64(frame.pixels.size()) != rowBytes * header.height)
        return zuFailure(ZuPipelineError::Malformed, QStringLiteral("Raw pixels do not fill the frame"), kImageFrameCodecDecodeSource);
    // Pixels received straight into an image are that image.
    const std::shared_ptr<ZuImage>& received = frame.pixelImage;
    // The equal address shows that the bytes still are this image's memory and not a detached
    // copy. Size, channels, depth and an unpadded step must agree with the header as well; if one
    // differs, the pixels are copied into a new image below.
    if (received && frame.pixels.constData() == reinterpret_cast<const char*>(received->getData())
        && received->getWidth() == int(header.width) && received->getHeight() == int(header.height)
        && received->getChannelNum() == int(header.channels) && int(received->getBitDepth()) == int(header.bitsPerChannel)
        && quint64(received->getStep()) == rowBytes) {
        image = received;
        return ZuAppStatus();
    }
    // Rows that happen to be a multiple of 4 bytes keep the usual alignment; others stay packed,
    // so that the pixels are taken over in one copy either way.
    const unsigned alignment = rowBytes % 4 == 0 ? 4 : 1;
    // Rows of 404 bytes get an alignment of 4 and rows of 101 bytes get 1; in both cases the
    // source is read without padding.
    image = std::make_shared<ZuImage>(int(header.width), int(header.height), int(header.channels),
                                      ZuImage::BitDepth(header.bitsPerChannel), frame.pixels.constData(), alignment);
    return ZuAppStatus();
}

} // namespace

// Every channel count other than 1 and 4 shares the default code.
quint32 ZuImageFrameCodec::pixelFormatOf(int channelNum)
{
    switch (channelNum) {
    case 1:
        return ZuFrameHeader::fourCC("MONO");
    case 4:
        return ZuFrameHeader::fourCC("RGBA");
    default:
        return ZuFrameHeader::fourCC("RGB2");
    }
}

ZuAppStatus ZuImageFrameCodec::encode(const std::shared_ptr<ZuImage>& image, const ZuMediaInfo* info,
                                      const Encoding& encoding, ZuStreamFrame& frame, const ZuFrameLimits& limits)
{
    ZuStreamFrame result;
    if (image && !image->isNull()) {
        describeImage(*image, result.header);
        // The conditions run in order, so the JPEG writer is tried only for an image it can take.
        // If it fails, the raw branch replaces whatever it left in result.pixels.
        if (encoding.codec == Codec::Jpeg && canJpeg(*image) && jpegPixels(*image, encoding.jpegQuality, result.pixels)) {
            result.header.codec = ZuFrameHeader::Codec::Jpeg;
        } else {
            result.header.codec = ZuFrameHeader::Codec::Raw;
            rawPixels(image, result);
        }
        result.header.payloadBytes = quint32(result.pixels.size());
    }
    if (info) {
        int skipped = 0;
        result.metadata = ZuMediaRecordCodec::encode(*info, &skipped);
        // One parameter that cannot be encoded fails the whole frame, so the receiver never gets
        // metadata with silent gaps.
        if (skipped > 0)
            return zuFailure(ZuPipelineError::Unsupported,
                           QStringLiteral("%1 media parameters cannot travel with the frame").arg(skipped), kImageFrameCodecEncodeSource);
        result.header.metadataBytes = quint32(result.metadata.size());
    }
    // Comes last because the limits apply to the payload and metadata sizes, which are known only
    // now.
    const ZuAppStatus valid = result.header.validate(limits);
    if (valid.isError())
        return ZuAppStatus(ZuAppStatus::Error, valid.getCode(), QStringLiteral("Frame cannot travel"), kImageFrameCodecEncodeSource,
                           valid);
    frame = std::move(result);
    return ZuAppStatus();
}

ZuAppStatus ZuImageFrameCodec::decode(const ZuStreamFrame& frame, std::shared_ptr<ZuImage>& image,
                                      std::shared_ptr<ZuMediaInfo>& info)
{
    std::shared_ptr<ZuImage> decodedImage;
    std::shared_ptr<ZuMediaInfo> decodedInfo;
    try {
        if (frame.header.hasImage()) {
            const ZuAppStatus status = frame.header.codec == ZuFrameHeader::Codec::Jpeg ? decodeJpeg(frame, decodedImage)
                                                                                         : decodeRaw(frame, decodedImage);
            if (status.isError())
                return status;
            // When decodeRaw() handed back the received image itself, this stamps that same image,
            // which the frame still shares.
            decodedImage->setTimestampUs(frame.header.timestampUs);
        }
    } catch (const ZuAppStatus& thrown) {
        // ZuImage throws when it cannot take the memory.
        return ZuAppStatus(ZuAppStatus::Error, thrown.getCode(), QStringLiteral("No image for the frame"), kImageFrameCodecDecodeSource,
                           thrown);
    }
    // A frame without metadata is valid and gives a null info, just as one without an image gives
    // a null image; callers have to check both.
    if (!frame.metadata.isEmpty()) {
        decodedInfo = std::make_shared<ZuMediaInfo>();
        const ZuAppStatus status = ZuMediaRecordCodec::decode(frame.metadata.constData(), frame.metadata.size(), *decodedInfo);
        if (status.isError())
            return status;
    }
    // Reached only when both halves succeeded, so bad metadata also holds back an image that
    // decoded well.
    image = std::move(decodedImage);
    info = std::move(decodedInfo);
    return ZuAppStatus();
}
