#pragma once

#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuPixwright.h"

#include <QSize>
#include <QString>
#include <memory>

// Writes what the microscope shows now, resampled by factor, to an image file: a stored picture
// of the same specimen to compare with the live image. False when there is no image.
inline bool writeLiveImageFile(const QString& path, double factor)
{
    std::unique_ptr<ZuImage> live(ZuImageTools::takeWholeImage(ZuKernelData::getInstance()->getImage(), 5000));
    if (!live)
        return false;
    const QSize size(int(live->getWidth() * factor), int(live->getHeight() * factor));
    ZuImage stored(size.width(), size.height(), live->getChannelNum(), live->getBitDepth());
    return ZuPixwright::getInstance()->resize(*live, stored).isOk() && stored.saveImage(path);
}
