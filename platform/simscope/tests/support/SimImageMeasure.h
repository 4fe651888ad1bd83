#pragma once

#include <QPointF>
#include <vector>

// Measurements on grey test images: how far one image is shifted against another, how sharp an image
// is, whether it repeats itself. Images are row-major doubles.
struct SimGreyImage
{
    int width = 0;
    int height = 0;
    std::vector<double> values;

    double at(int x, int y) const { return values[std::size_t(y) * width + x]; }
};

namespace SimImageMeasure {

// The displacement d of the content such that after(p) = before(p - d), to a fraction of a pixel:
// phase correlation finds the whole pixels, a parabola through the normalised cross-correlation around
// that peak the fraction. Sizes must be equal powers of two.
QPointF contentShift(const SimGreyImage& before, const SimGreyImage& after);

// Normalised cross-correlation of the overlapping parts of a and b with b displaced by (dx, dy).
double correlationAt(const SimGreyImage& a, const SimGreyImage& b, int dx, int dy);

// Mean squared difference between horizontal and vertical neighbours: falls as an image blurs.
double gradientEnergy(const SimGreyImage& image);

double mean(const SimGreyImage& image);

// The highest normalised autocorrelation at displacements of up to maxShift pixels outside the central
// lobe (the disc around zero where it stays above one half, widened by two pixels), after the coarse
// structure above highPassSigma pixels has been removed. Near 1 for an image that repeats within
// maxShift pixels, low for one that does not.
double secondaryAutocorrelationPeak(const SimGreyImage& image, int maxShift, double highPassSigma);

// The highest normalised cross-correlation of a and b over all cyclic displacements (sizes equal powers
// of two): near 1 when b holds a's content anywhere, low when the two are unrelated.
double bestCrossCorrelation(const SimGreyImage& a, const SimGreyImage& b);

} // namespace SimImageMeasure
