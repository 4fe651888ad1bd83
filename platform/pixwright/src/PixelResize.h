#pragma once

#include <QRect>

class ZuImage;

// Resampling of one image region into another of the same channel count and depth, separately
// along each axis: an axis that shrinks takes the area mean (each target pixel is the mean of the
// source pixels its footprint covers, partly covered ones by the part covered), an axis that
// grows interpolates linearly between the two nearest source pixel centres, an axis of equal
// length copies. Both regions must lie inside their images and be non-empty.
namespace PixelResize {

void resize(const ZuImage& source, const QRect& from, ZuImage& target, const QRect& to);

} // namespace PixelResize
