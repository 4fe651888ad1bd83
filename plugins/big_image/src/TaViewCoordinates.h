#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

// A fraction of a pixel rounded to the nearest pixel, halves upwards whatever the sign, so that a
// rectangle keeps its size wherever it lies.
inline int nearestPixel(double value)
{
    return int(std::floor(value + 0.5));
}

// The coordinate systems of a big image's view (iZUKernelImage::Coords) and the conversions
// between them: 0 full-resolution image pixels; 1 relative to the image area's top left; 2 pixels
// of the processed view (origin viewRect's top left, factor viewScale); 3 pixels of the composed
// picture (origin pictureArea's top left, factor 1 / 2^(pictureLevel - 1)). A value is brought to
// system 0 first and from there into the target system; equal systems give the value unchanged.
// Fractions are rounded to the nearest pixel.
struct TaViewCoordinates
{
    QPoint areaOrigin;
    QRect viewRect;
    double viewScale = 1.0;
    QRect pictureArea;
    int pictureLevel = 1;

    QPoint translate(const QPoint& point, int from, int to) const;
    QRect translate(const QRect& rect, int from, int to) const;

private:
    QPoint toImage(const QPoint& point, int from) const;
    QPoint fromImage(const QPoint& point, int to) const;
    // Width and height into system 0 and out of it.
    QSize sizeToImage(const QSize& size, int from) const;
    QSize sizeFromImage(const QSize& size, int to) const;
    double pictureFactor() const;
};
