#include "ImageOverlay.h"

#include "ZuImage.h"

#include <QImage>
#include <cmath>

namespace {

template <typename Sample>
void blendRows(const QImage& overlay, ZuImage& image, int firstRow)
{
    constexpr double maxSample = sizeof(Sample) == 1 ? 255.0 : 65535.0;
    const int channels = image.getChannelNum();
    for (int y = 0; y < overlay.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(overlay.constScanLine(y));
        auto* out = reinterpret_cast<Sample*>(image.getScanLine(firstRow + y));
        for (int x = 0; x < image.getWidth(); ++x) {
            const QRgb pixel = in[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0)
                continue;
            const double keep = 1.0 - alpha / 255.0;
            // Premultiplied components, as fractions of full scale.
            const double red = qRed(pixel) / 255.0;
            const double green = qGreen(pixel) / 255.0;
            const double blue = qBlue(pixel) / 255.0;
            Sample* samples = out + x * channels;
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

bool blend(const QImage& overlay, ZuImage& image, int firstRow)
{
    if (image.isNull() || overlay.width() != image.getWidth() || firstRow < 0
        || firstRow + overlay.height() > image.getHeight() || overlay.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (image.getBitDepth() == ZuImage::Depth16)
        blendRows<quint16>(overlay, image, firstRow);
    else
        blendRows<quint8>(overlay, image, firstRow);
    return true;
}

} // namespace ImageOverlay
