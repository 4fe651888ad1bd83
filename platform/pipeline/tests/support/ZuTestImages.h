#pragma once

#include "ZuImage.h"

#include <cstring>
#include <memory>

// Images whose every sample follows from its position and a seed, so that a copy that went
// through a codec or a stream can be checked whole.
namespace ZuTestImages {

inline std::shared_ptr<ZuImage> pattern(int width, int height, int channels, ZuImage::BitDepth depth, int seed)
{
    auto image = std::make_shared<ZuImage>(width, height, channels, depth);
    const int rowBytes = width * image->getBytesPerPixel();
    for (int y = 0; y < height; ++y) {
        uchar* row = image->getScanLine(y);
        for (int x = 0; x < rowBytes; ++x)
            row[x] = uchar((x * 31 + y * 17 + seed * 101) & 0xFF);
    }
    image->setTimestampUs(1000 + seed);
    return image;
}

// Same geometry and the same samples; row padding is not compared.
inline bool samePixels(const ZuImage& a, const ZuImage& b)
{
    if (a.getSize() != b.getSize() || a.getChannelNum() != b.getChannelNum() || a.getBitDepth() != b.getBitDepth())
        return false;
    const int rowBytes = a.getWidth() * a.getBytesPerPixel();
    for (int y = 0; y < a.getHeight(); ++y) {
        if (std::memcmp(a.getScanLine(y), b.getScanLine(y), size_t(rowBytes)) != 0)
            return false;
    }
    return true;
}

} // namespace ZuTestImages
