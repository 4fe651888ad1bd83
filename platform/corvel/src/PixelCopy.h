#pragma once

#include <QPoint>
#include <QRect>

class ZuImage;

// Pixel copies between images of the same channel count and depth, for the kernel images.
namespace PixelCopy {

// Fills the whole target from the source region, scaled to the target's size. Each target pixel
// is the mean of the source pixels its footprint covers (so halving averages 2 x 2 blocks); when
// enlarging, the footprint is less than a pixel and the nearest source pixel is taken. False when
// the formats differ or the region misses the source.
bool copyScaled(const ZuImage& source, const QRect& sourceRegion, ZuImage& target);

// Copies the source into the target with its top left at pos, clipped to the target. A source of
// another depth or channel count is converted first. False when nothing could be copied.
bool paste(const ZuImage& source, ZuImage& target, const QPoint& pos);

} // namespace PixelCopy
