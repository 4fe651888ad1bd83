#pragma once

class QImage;
class QPoint;
class ZuImage;

// Blends a painted overlay into an image of any channel count and depth the image library holds.
namespace ImageOverlay {

// Lays a Format_ARGB32_Premultiplied overlay over the image with its top left at topLeft,
// clipped to the image. Each pixel becomes overlay + image x (1 - overlay alpha); grey images take
// the overlay colour's luma. Pixels the overlay leaves transparent keep their values exactly.
// False when the overlay has another format or misses the image.
bool blend(const QImage& overlay, ZuImage& image, const QPoint& topLeft);

} // namespace ImageOverlay
