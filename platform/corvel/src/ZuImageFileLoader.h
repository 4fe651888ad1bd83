#pragma once

#include "ZuMediaLoaders.h"

// Opens still image files as the current medium: a camera still (media kind 0) with the file's
// path, size and bits per pixel; a media record that the file carries as XMP (as the program's
// stills do) is taken over first, so that its calibration and capture data come along. The
// medium counts as saved.
class ZuImageFileLoader : public iZuMediaLoader
{
public:
    // The suffixes of the kernel's still formats: "jpg", "tif", "png", "bmp".
    static QStringList imageSuffixes();
    // What is read besides: the same formats under the longer endings "jpeg" and "tiff".
    static QStringList readableSuffixes();

    QStringList suffixes() const override;
    ZuAppStatus load(const QString& path, bool activate) override;
};
