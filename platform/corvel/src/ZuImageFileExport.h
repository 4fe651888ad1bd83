#pragma once

#include "ZuAppStatus.h"
#include "ZuMediaInfo.h"

#include <QString>

// Writes the kernel's current image to a still file ("jpg", "tif", "png" or "bmp", by the path's
// suffix): the whole image area at full resolution with the editor's visible annotations burned
// in (overlays such as frames and loupes are left out), and the current media record as its XMP
// packet where the format holds one. A monochrome image with annotations is written in colour,
// so that their colours survive. JPEG files get the quality asked for, or "ST_ImgQuality" (1 to
// 3) when the request leaves it to the settings; the resolution follows the medium's
// calibration. The file is replaced only when complete. GUI thread only.
class ZuImageFileExport
{
public:
    static constexpr int kFragmentWaitMs = 5000;

    static ZuAppStatus exportCurrentImage(const QString& path, ZuMediaInfo::MediaFormatQuality quality);
};
