/*
 * Reads a still image together with its media record. Both public methods run the same steps in
 * readWith and differ only in the decoder they pass in. A decoding error ends the read, while
 * refused metadata is merely logged and replaced by a basic record, so bad metadata never costs
 * the image.
 */
#include "ZuStillFileReader.h"

#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuMediaInfo.h"
#include "ZuMetadata.h"
#include "ZuOutsideImageFile.h"

#include <QDomDocument>
#include <QString>

namespace {

const QString kStillReadSource = QStringLiteral("ZuStillFileReader::read");

// Where the file was opened: the operator sees why its record is missing.
void reportRefusedPacket(const QString& path, const ZuAppStatus& reason)
{
    // The specific reason is nested in a status that names the consequence, so the log shows both.
    ZuAppStatus refused(ZuAppStatus::Error, -1,
                        QStringLiteral("The metadata of %1 is refused; the image is read without it").arg(path),
                        kStillReadSource, reason);
    refused.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestStatusBar);
    refused.logStatus();
}

// Tries the XMP packet first. Each way it can fail ends at the basic record at the bottom, built
// from the image size alone.
ZuMediaInfo recordOf(const QString& path, const ZuImageFileInfo& fileInfo, const ZuImage& image)
{
    ZuMediaInfo record;
    if (fileInfo.xmpPacketUncounted) {
        reportRefusedPacket(path, ZuAppStatus(ZuAppStatus::Error, -1,
                                              QStringLiteral("The XMP packet of %1 is left out: the XMP packets "
                                                             "before it inflate to more than %2 bytes")
                                                  .arg(path)
                                                  .arg(ZuImageFile::kMaxTextInflationBytes),
                                              kStillReadSource));
    } else if (fileInfo.xmpPacket.isEmpty() && fileInfo.xmpPacketBytes > 0) {
        // An empty packet with a byte count above zero means that the file had one but it was over
        // the limit. With a count of zero there was none, and nothing is reported.
        reportRefusedPacket(path, ZuAppStatus(ZuAppStatus::Error, -1,
                                              QStringLiteral("The XMP packet of %1 exceeds the limit of %2 bytes")
                                                  .arg(path)
                                                  .arg(ZuImageFile::kMaxXmpPacketBytes),
                                              kStillReadSource));
    } else if (!fileInfo.xmpPacket.isEmpty()) {
        QDomDocument document;
        const ZuAppStatus parsed =
            ZuMetadata::getXMPDocumentFromString(QString::fromUtf8(fileInfo.xmpPacket), document, path);
        if (parsed.isError())
            reportRefusedPacket(path, parsed);
        else if (record.importFromXMP(document).isOk())
            return record;
    }
    return ZuMediaInfo::createImageInfo(image.getSize(), 1.0, QString());
}

// Decodes into local objects, so the caller's image and info stay as they were when decoding
// fails.
ZuAppStatus readWith(const QString& path, ZuImage& image, ZuMediaInfo& info,
                     ZuAppStatus (*decode)(const QString&, ZuImage&, ZuImageFileInfo*))
{
    ZuImage pixels;
    ZuImageFileInfo fileInfo;
    const ZuAppStatus loaded = decode(path, pixels, &fileInfo);
    if (loaded.isError())
        return loaded;
    // Must come before the swap: afterwards pixels holds the caller's former image, and the record
    // would get its size.
    info = recordOf(path, fileInfo, pixels);
    image.swapData(pixels);
    return ZuAppStatus();
}

// Gives the direct load the signature that readWith takes as its decoder.
ZuAppStatus decodeInProcess(const QString& path, ZuImage& image, ZuImageFileInfo* info)
{
    return ZuImageFile::load(path, image, info);
}

} // namespace

ZuAppStatus ZuStillFileReader::read(const QString& path, ZuImage& image, ZuMediaInfo& info)
{
    return readWith(path, image, info, &ZuOutsideImageFile::loadWaiting);
}

ZuAppStatus ZuStillFileReader::readInProcess(const QString& path, ZuImage& image, ZuMediaInfo& info)
{
    return readWith(path, image, info, &decodeInProcess);
}
