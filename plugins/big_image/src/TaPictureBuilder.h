#pragma once

#include "ZuImage.h"

#include <QColor>
#include <QRect>
#include <memory>

// Builds the pictures a big image shows while its tiles are still being composed: a new picture
// of an area at a factor takes what an older picture already shows of that area, and the rest
// from the overview of the whole image (background outside the image area). GUI thread.
namespace TaPictureBuilder {

// A picture and where it lies: it shows the full-resolution rectangle area at factor (picture
// pixels per image pixel).
struct Placement
{
    ZuImage* image = nullptr;
    QRect area;
    double factor = 1.0;
};

// The rectangle scaled by factor, each edge rounded to the nearest pixel.
QRect scaledRect(const QRect& rect, double factor);

// Fills the region (picture pixels) of the picture from the overview, which shows imageArea
// whole; what lies outside imageArea gets the background colour.
void fillFromOverview(const Placement& picture, const QRect& region, ZuImage* overview, const QRect& imageArea,
                      const QColor& background);

// A new picture of size pixels placed at target (its image is ignored): from the older picture
// where that shows the same place (copied when the factors are equal, else resampled), the rest
// from the overview. Every pixel is written, so a recycled picture of the same size and format
// is taken as it is rather than a new one. Throws ZuAppStatus when the picture cannot be made.
std::unique_ptr<ZuImage> build(const QSize& size, int channels, ZuImage::BitDepth bitDepth, const Placement& target,
                               const Placement& older, ZuImage* overview, const QRect& imageArea,
                               const QColor& background, std::unique_ptr<ZuImage> recycled = nullptr);

} // namespace TaPictureBuilder
