/*
 * Carries the kernel's image through one chain: fetch the whole image, look for annotations, widen
 * it to colour if they need it, paint them in, adapt the media record and write the file. The
 * order matters, because painting has to find the colour channels in place and the record's bits
 * per pixel are computed from the final channel count. A failing step ends the export before the
 * file is written, and its status is wrapped in the error returned.
 */
#include "ZuImageFileExport.h"

#include "ZuAppSettings.h"
#include "ZuGsEditor.h"
#include "ZuGsObject.h"
#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuMetadata.h"
#include "ZuPixwright.h"

#include <FreeImage.h>
#include <QFileInfo>
#include <memory>

namespace {

const QString kImageFileExportSource = QStringLiteral("ZuImageFileExport::exportCurrentImage");

struct Annotations
{
    // Passed on as excluded types, so an object below the overlay layer is left out as well if it
    // shares a type with an overlay. Duplicates do no harm, since the list is just searched.
    QList<int> overlayTypes;
    bool any = false;
};

Annotations editorAnnotations()
{
    Annotations found;
    if (!ZuGsEditor::hasInstance())
        return found;
    const QList<ZuGsObject*> objects = ZuGsEditor::getInstance()->getAllChildGsObjects();
    for (ZuGsObject* object : objects) {
        // Overlays do not set "any", so a monochrome image with nothing but overlays stays
        // monochrome.
        if (object->zValue() >= ZuGsEditor::kOverlayZ)
            found.overlayTypes << object->type();
        else if (object->isVisible() && !object->isAlwaysHidden())
            found.any = true;
    }
    return found;
}

int jpegFlags(ZuMediaInfo::MediaFormatQuality quality)
{
    const int level = quality == ZuMediaInfo::QualityDefault
                          ? ZuAppSettings::choiceValue(QStringLiteral("ST_ImgQuality"), 3, 1, 3)
                          : int(quality);
    // Level 2 gives a quality of 70 + 20 = 90; the clamp keeps the result at 80, 90 or 100. The
    // 4:4:4 flag keeps colour at full resolution.
    return JPEG_SUBSAMPLING_444 | (70 + 10 * qBound(1, level, 3));
}

int dotsPerMeter(double umPerPixel)
{
    // 0.5 µm per pixel gives 1000000 / 0.5 = 2000000 dots per metre. A size of zero gives 0
    // instead of a division by zero.
    return umPerPixel > 0.000001 ? int(1000000.0 / umPerPixel) : 0;
}

} // namespace

ZuAppStatus ZuImageFileExport::exportCurrentImage(const QString& path, ZuMediaInfo::MediaFormatQuality quality)
{
    ZuKernelData* kernel = ZuKernelData::getInstance();
    // Events may be processed during this wait, so the annotations and the record are read after
    // it.
    std::unique_ptr<ZuImage> image(ZuImageTools::takeWholeImage(kernel->getImage(), kFragmentWaitMs));
    if (!image || image->isNull())
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot save %1: there is no image").arg(path), kImageFileExportSource);

    const Annotations annotations = editorAnnotations();
    if (annotations.any && image->getChannelNum() == 1) {
        const ZuAppStatus widened = ZuPixwright::getInstance()->convertChannels(*image, 3);
        if (widened.isError())
            return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot save %1").arg(path), kImageFileExportSource, widened);
    }
    if (annotations.any)
        ZuImageTools::drawEditorObjectsOnImage(image.get(), QTransform(), annotations.overlayTypes, QList<int>());

    ZuImageSaveOptions options;
    options.format = ZuImageFile::findImageFormat(path);
    const bool eightBitsOnly = options.format == FIF_JPEG || options.format == FIF_BMP;
    if (options.format == FIF_JPEG)
        options.saveFlags = jpegFlags(quality);
    // The record describes the file as written.
    ZuMediaInfo record = kernel->getMediaInfo();
    record.setParameter(ZuMediaInfo::ParamImageSize, image->getSize());
    // Three channels of 16 bits count as 24 bits for JPEG and BMP, and as 48 for the other
    // formats.
    record.setParameter(ZuMediaInfo::ParamBitsPerPixel,
                        image->getChannelNum() * (eightBitsOnly ? 8 : int(image->getBitDepth())));
    options.xmpPacket = ZuMetadata::codeMetadata(record).toUtf8();
    const QSizeF umPerPixel = record.getUmPerPixel();
    options.dotsPerMeterX = dotsPerMeter(umPerPixel.width());
    options.dotsPerMeterY = dotsPerMeter(umPerPixel.height());

    const ZuAppStatus written = ZuImageFile::save(*image, path, options);
    if (written.isError())
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot save %1").arg(path), kImageFileExportSource, written);
    return ZuAppStatus();
}
