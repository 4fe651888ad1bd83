#pragma once

class QImage;
class ZuImage;

// Blends a painted overlay into an image of any channel count and depth the image library holds.
namespace ImageOverlay {

// The overlay is a band of Format_ARGB32_Premultiplied rows as wide as the image, laid over the
// image's rows from firstRow on. Each pixel becomes overlay + image x (1 - overlay alpha); grey
// images take the overlay colour's luma. Pixels the overlay leaves transparent keep their values
// exactly. False when the band does not fit the image.
bool blend(const QImage& overlay, ZuImage& image, int firstRow);

} // namespace ImageOverlay
