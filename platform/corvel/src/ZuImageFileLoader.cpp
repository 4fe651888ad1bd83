/*
 * Reads a still file into an image and a media record, corrects the record from the file and the
 * pixels, and hands both to presentNewMedia. A cancelled or failed read returns before that call,
 * so it does not reach the presenter.
 */
#include "ZuImageFileLoader.h"

#include "NewMediaPresenter.h"
#include "ZUKernelImage.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuOutsideImageFile.h"
#include "ZuStillFileReader.h"

#include <QFileInfo>

QStringList ZuImageFileLoader::imageSuffixes()
{
    return {QStringLiteral("jpg"), QStringLiteral("tif"), QStringLiteral("png"), QStringLiteral("bmp")};
}

// Extends imageSuffixes, so a format added there becomes readable here and through suffixes() too.
QStringList ZuImageFileLoader::readableSuffixes()
{
    return imageSuffixes() << QStringLiteral("jpeg") << QStringLiteral("tiff");
}

QStringList ZuImageFileLoader::suffixes() const
{
    return readableSuffixes();
}

ZuAppStatus ZuImageFileLoader::load(const QString& path, bool activate)
{
    auto image = std::make_unique<ZuImage>();
    ZuMediaInfo info;
    const ZuAppStatus read = ZuStillFileReader::read(path, *image, info);
    // The operator went on to something else meanwhile: no failure of the file, and none to log.
    if (ZuOutsideImageFile::wasCancelled(read)) {
        // The log gets an Info entry, but the caller gets the original status and can still
        // recognise the cancellation.
        ZuAppStatus(ZuAppStatus::Info, 0, read.getMessage(), QStringLiteral("ZuImageFileLoader::load")).logStatus();
        return read;
    }
    if (read.isError()) {
        ZuAppStatus failed(ZuAppStatus::Error, -1, QStringLiteral("Image read error"),
                           QStringLiteral("ZuImageFileLoader::load"), read);
        failed.logStatus();
        return failed;
    }
    // What the file itself is overrides what its record remembers.
    const QFileInfo file(path);
    info.setParameter(ZuMediaInfo::ParamMediaKind, ZuMediaInfo::MediaCameraStill);
    info.setParameter(ZuMediaInfo::ParamImageSize, image->getSize());
    info.setParameter(ZuMediaInfo::ParamBitsPerPixel, image->getChannelNum() * int(image->getBitDepth()));
    info.setParameter(ZuMediaInfo::ParamFilePath, file.absoluteFilePath());
    // Only the last suffix is cut off: "a.b.tif" becomes "a.b".
    info.setParameter(ZuMediaInfo::ParamMediaName, file.completeBaseName());
    // The move empties image, so the size and bits per pixel have to be in info by now.
    presentNewMedia(new ZUKernelImage(std::move(image)), info, true, activate);
    return ZuAppStatus();
}
