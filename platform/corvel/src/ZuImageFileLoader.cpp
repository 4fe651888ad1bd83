#include "ZuImageFileLoader.h"

#include "NewMediaPresenter.h"
#include "ZUKernelImage.h"
#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuMediaInfo.h"
#include "ZuMetadata.h"

#include <QFileInfo>

namespace {

// The record the file carries, or a fresh still record when it carries none that can be read.
ZuMediaInfo recordOf(const ZuImageFileInfo& fileInfo, const ZuImage& image)
{
    ZuMediaInfo record;
    QDomDocument document;
    if (fileInfo.xmpPacket.isEmpty()
        || ZuMetadata::getXMPDocumentFromString(QString::fromUtf8(fileInfo.xmpPacket), document).isError()
        || record.importFromXMP(document).isError())
        record = ZuMediaInfo::createImageInfo(image.getSize(), 1.0, QString());
    return record;
}

} // namespace

QStringList ZuImageFileLoader::imageSuffixes()
{
    return {QStringLiteral("jpg"), QStringLiteral("tif"), QStringLiteral("png"), QStringLiteral("bmp")};
}

QStringList ZuImageFileLoader::suffixes() const
{
    return imageSuffixes();
}

ZuAppStatus ZuImageFileLoader::load(const QString& path, bool activate)
{
    auto image = std::make_unique<ZuImage>();
    ZuImageFileInfo fileInfo;
    const ZuAppStatus read = ZuImageFile::load(path, *image, &fileInfo);
    if (read.isError()) {
        ZuAppStatus failed(ZuAppStatus::Error, -1, QStringLiteral("Image read error"),
                           QStringLiteral("ZuImageFileLoader::load"), read);
        failed.logStatus();
        return failed;
    }
    // What the file itself is overrides what its record remembers.
    const QFileInfo file(path);
    ZuMediaInfo info = recordOf(fileInfo, *image);
    info.setParameter(ZuMediaInfo::ParamMediaKind, ZuMediaInfo::MediaCameraStill);
    info.setParameter(ZuMediaInfo::ParamImageSize, image->getSize());
    info.setParameter(ZuMediaInfo::ParamBitsPerPixel, image->getChannelNum() * int(image->getBitDepth()));
    info.setParameter(ZuMediaInfo::ParamFilePath, file.absoluteFilePath());
    info.setParameter(ZuMediaInfo::ParamMediaName, file.completeBaseName());
    presentNewMedia(new ZUKernelImage(std::move(image)), info, true, activate);
    return ZuAppStatus();
}
