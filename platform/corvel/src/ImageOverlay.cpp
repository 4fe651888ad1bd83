/*
 * Composites a premultiplied overlay onto an 8-bit or 16-bit image in place. blend checks the
 * format, clips the rectangle and picks the sample type; blendRows then walks just the clipped
 * part, so its row and column indexes stay inside both images.
 */
#include "ImageOverlay.h"

#include "ZuImage.h"

#include <QImage>
#include <QRect>
#include <cmath>

namespace {

template <typename Sample>
void blendRows(const QImage& overlay, ZuImage& image, const QPoint& topLeft, const QRect& placed)
{
    // Components are fractions of this, so an overlay value of 128 becomes 32896 in a 16-bit
    // image.
    constexpr double maxSample = sizeof(Sample) == 1 ? 255.0 : 65535.0;
    const int channels = image.getChannelNum();
    for (int y = placed.top(); y <= placed.bottom(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(overlay.constScanLine(y - topLeft.y()));
        auto* out = reinterpret_cast<Sample*>(image.getScanLine(y));
        for (int x = placed.left(); x <= placed.right(); ++x) {
            const QRgb pixel = in[x - topLeft.x()];
            const int alpha = qAlpha(pixel);
            if (alpha == 0)
                continue;
            const double keep = 1.0 - alpha / 255.0;
            // Premultiplied components, as fractions of full scale.
            const double red = qRed(pixel) / 255.0;
            const double green = qGreen(pixel) / 255.0;
            const double blue = qBlue(pixel) / 255.0;
            Sample* samples = out + x * channels;
            // Overlay red 128 with alpha 128 over an 8-bit sample of 100 gives 128 + 100 x 0.498 =
            // 177.8, stored as 178. Clamping comes before the cast, which would otherwise wrap.
            auto mix = [&](Sample& sample, double component) {
                sample = Sample(std::lround(qBound(0.0, component * maxSample + sample * keep, maxSample)));
            };
            if (channels == 1) {
                mix(samples[0], 0.299 * red + 0.587 * green + 0.114 * blue);
                continue;
            }
            mix(samples[0], red);
            mix(samples[1], green);
            mix(samples[2], blue);
            if (channels == 4)
                mix(samples[3], alpha / 255.0);
        }
    }
}

} // namespace

namespace ImageOverlay {

bool blend(const QImage& overlay, ZuImage& image, const QPoint& topLeft)
{
    if (image.isNull() || overlay.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    // A 50 x 20 overlay at (-10, 5) on a 100 x 100 image covers columns 0 to 39, and column 0
    // reads overlay column 10.
    const QRect placed = QRect(topLeft, overlay.size()) & QRect(QPoint(0, 0), image.getSize());
    if (placed.isEmpty())
        return false;
    if (image.getBitDepth() == ZuImage::Depth16)
        blendRows<quint16>(overlay, image, topLeft, placed);
    else
        blendRows<quint8>(overlay, image, topLeft, placed);
    return true;
}

} // namespace ImageOverlay
