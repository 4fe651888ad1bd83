/*
 * Measures grey images for tests: brightness, sharpness, the shift between two images and how
 * strongly patterns repeat or match. contentShift and secondaryAutocorrelationPeak work in two
 * stages: an FFT correlates all cyclic displacements at once, then correlationAt recomputes the
 * promising ones over the real overlap, without wrap-around. Images that go through the FFT need a
 * width and height that are powers of two, and a pair must have equal sizes. Nothing is kept
 * between calls.
 */
#include "SimImageMeasure.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

using Complex = std::complex<double>;

// Radix-2 transform in place; the length must be a power of two. The forward direction is not
// scaled and the inverse divides by n, so a round trip returns the input.
void fft(std::vector<Complex>& data, bool inverse)
{
    const std::size_t n = data.size();
    // Puts the data in bit-reversed order, with j counting up from the top bit: for n = 8, index 1
    // swaps with 4 and 3 with 6. The test i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    // Each pass joins neighbouring transforms of half the length into one of full length, with w
    // stepping through the roots of unity.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = 2.0 * M_PI / double(length) * (inverse ? 1.0 : -1.0);
        const Complex unit(std::cos(angle), std::sin(angle));
        for (std::size_t start = 0; start < n; start += length) {
            Complex w(1.0, 0.0);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const Complex even = data[start + k];
                const Complex odd = data[start + k + length / 2] * w;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                w *= unit;
            }
        }
    }
    if (inverse)
        for (Complex& value : data)
            value /= double(n);
}

// 2-D transform of a width x height grid, rows then columns.
void fft2(std::vector<Complex>& grid, int width, int height, bool inverse)
{
    std::vector<Complex> line;
    line.resize(std::size_t(width));
    for (int y = 0; y < height; ++y) {
        std::copy(grid.begin() + std::size_t(y) * width, grid.begin() + std::size_t(y + 1) * width, line.begin());
        fft(line, inverse);
        std::copy(line.begin(), line.end(), grid.begin() + std::size_t(y) * width);
    }
    line.resize(std::size_t(height));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            line[y] = grid[std::size_t(y) * width + x];
        fft(line, inverse);
        for (int y = 0; y < height; ++y)
            grid[std::size_t(y) * width + x] = line[y];
    }
}

std::vector<Complex> centred(const SimGreyImage& image)
{
    // Without removing the mean, the brightness of both images would add a large constant to every
    // displacement and hide the peak.
    const double average = SimImageMeasure::mean(image);
    std::vector<Complex> grid(image.values.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = image.values[i] - average;
    return grid;
}

// Peak of the cyclic cross-correlation surface of a and b, normalised or whitened.
std::vector<double> crossSurface(const SimGreyImage& a, const SimGreyImage& b, bool whiten)
{
    std::vector<Complex> fa = centred(a);
    std::vector<Complex> fb = centred(b);
    fft2(fa, a.width, a.height, false);
    fft2(fb, b.width, b.height, false);
    for (std::size_t i = 0; i < fa.size(); ++i) {
        // With the conjugate on a, the peak lies at the displacement d for which b(p) matches a(p
        // - d), so content that moved right or down gives a positive shift.
        Complex product = fb[i] * std::conj(fa[i]);
        // Whitening keeps the phase alone, which sharpens the peak. The floor protects empty
        // frequencies, such as the one emptied by removing the mean, from division by zero.
        if (whiten)
            product /= std::max(std::abs(product), 1e-12);
        fa[i] = product;
    }
    fft2(fa, a.width, a.height, true);
    // The whole surface is returned, with displacement (x, y) at y * width + x. The inputs are
    // real, so the imaginary part holds just rounding errors.
    std::vector<double> surface(fa.size());
    for (std::size_t i = 0; i < fa.size(); ++i)
        surface[i] = fa[i].real();
    return surface;
}

// The upper half of a cyclic axis stands for negative displacements: for size 256, index 255
// becomes -1 while 128 stays 128.
int wrapped(int index, int size)
{
    return index > size / 2 ? index - size : index;
}

SimGreyImage blurred(const SimGreyImage& image, double sigma)
{
    // Three sigmas hold nearly all of the Gaussian, and normalising the kernel makes up for the
    // cut tails, so a flat image stays flat. sigma must be positive.
    const int radius = int(std::ceil(3.0 * sigma));
    std::vector<double> kernel(std::size_t(2 * radius + 1));
    double sum = 0.0;
    for (int t = -radius; t <= radius; ++t)
        sum += kernel[t + radius] = std::exp(-0.5 * t * t / (sigma * sigma));
    for (double& weight : kernel)
        weight /= sum;
    SimGreyImage across = image;
    SimGreyImage result = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Blurring across and then down equals the two-dimensional blur at a cost that grows
            // with the radius, not its square. Clamping repeats the border pixels.
            double value = 0.0;
            for (int t = -radius; t <= radius; ++t)
                value += kernel[t + radius] * image.at(std::clamp(x + t, 0, image.width - 1), y);
            across.values[std::size_t(y) * image.width + x] = value;
        }
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            double value = 0.0;
            for (int t = -radius; t <= radius; ++t)
                value += kernel[t + radius] * across.at(x, std::clamp(y + t, 0, image.height - 1));
            result.values[std::size_t(y) * image.width + x] = value;
        }
    return result;
}

// Vertex of the parabola through (-1, left), (0, centre), (1, right).
double parabolaVertex(double left, double centre, double right)
{
    // For 0.5, 1.0 and 0.7 the curvature is -0.8 and the vertex 0.5 * -0.2 / -0.8 = 0.125, towards
    // the larger neighbour. Without a maximum, the offset is 0.
    const double curvature = left - 2.0 * centre + right;
    return curvature < 0.0 ? 0.5 * (left - right) / curvature : 0.0;
}

} // namespace

namespace SimImageMeasure {

double mean(const SimGreyImage& image)
{
    // An empty image ends in 0 / 0, so callers need at least one pixel.
    double sum = 0.0;
    for (double value : image.values)
        sum += value;
    return sum / double(image.values.size());
}

double correlationAt(const SimGreyImage& a, const SimGreyImage& b, int dx, int dy)
{
    // b(p) compared with a(p - d) over the pixels where both exist.
    double sumA = 0.0, sumB = 0.0, sumAA = 0.0, sumBB = 0.0, sumAB = 0.0;
    long count = 0;
    // The bounds keep both pixels inside their images: dx = 3 starts at column 3 of b, which is
    // column 0 of a, and dx = -3 stops three columns before the right edge of a.
    for (int y = std::max(0, dy); y < std::min(b.height, a.height + dy); ++y)
        for (int x = std::max(0, dx); x < std::min(b.width, a.width + dx); ++x) {
            const double va = a.at(x - dx, y - dy);
            const double vb = b.at(x, y);
            sumA += va;
            sumB += vb;
            sumAA += va * va;
            sumBB += vb * vb;
            sumAB += va * vb;
            ++count;
        }
    if (count < 2)
        return 0.0;
    // These are sums, not averages; the missing division by count cancels in the ratio. The means
    // come from the overlap alone, so brightness outside it has no influence.
    const double covariance = sumAB - sumA * sumB / count;
    const double varianceA = sumAA - sumA * sumA / count;
    const double varianceB = sumBB - sumB * sumB / count;
    // A flat overlap has zero variance, and the floor keeps it from dividing by zero.
    return covariance / std::sqrt(std::max(varianceA * varianceB, 1e-300));
}

QPointF contentShift(const SimGreyImage& before, const SimGreyImage& after)
{
    const std::vector<double> surface = crossSurface(before, after, true);
    // The index splits into row and column: at width 256, a peak at 510 is row 1, column 254,
    // hence dx = -2 and dy = 1.
    const std::size_t peak = std::size_t(std::max_element(surface.begin(), surface.end()) - surface.begin());
    const int dx = wrapped(int(peak % std::size_t(before.width)), before.width);
    const int dy = wrapped(int(peak / std::size_t(before.width)), before.height);
    const double centre = correlationAt(before, after, dx, dy);
    // The fraction comes from the overlap correlation, whose peak is broader than the whitened
    // one, and is fitted separately on each axis.
    const double fx =
        parabolaVertex(correlationAt(before, after, dx - 1, dy), centre, correlationAt(before, after, dx + 1, dy));
    const double fy =
        parabolaVertex(correlationAt(before, after, dx, dy - 1), centre, correlationAt(before, after, dx, dy + 1));
    return QPointF(dx + fx, dy + fy);
}

double gradientEnergy(const SimGreyImage& image)
{
    double sum = 0.0;
    long count = 0;
    // Forward differences need a right and a lower neighbour, so the last row and column are left
    // out. An image under 2 x 2 leaves nothing to average.
    for (int y = 0; y + 1 < image.height; ++y)
        for (int x = 0; x + 1 < image.width; ++x) {
            const double gx = image.at(x + 1, y) - image.at(x, y);
            const double gy = image.at(x, y + 1) - image.at(x, y);
            sum += gx * gx + gy * gy;
            ++count;
        }
    return sum / double(count);
}

// Returns the highest correlation of the image's detail with itself away from zero displacement:
// near 1 for a repeating pattern, and -1 if no displacement qualifies.
double secondaryAutocorrelationPeak(const SimGreyImage& image, int maxShift, double highPassSigma)
{
    SimGreyImage detail = image;
    // Slow brightness changes correlate over long distances and would pass for repetition, so they
    // are subtracted first.
    const SimGreyImage coarse = blurred(image, highPassSigma);
    for (std::size_t i = 0; i < detail.values.size(); ++i)
        detail.values[i] -= coarse.values[i];

    // The central lobe: the smallest radius at which no displacement correlates above one half.
    int lobe = 1;
    for (; lobe < maxShift; ++lobe) {
        // A ring holds the displacements whose length rounds to lobe; ring 1 includes the
        // diagonals, since 1.41 rounds to 1.
        double ringMax = -1.0;
        for (int dy = -lobe; dy <= lobe; ++dy)
            for (int dx = -lobe; dx <= lobe; ++dx)
                if (std::lround(std::hypot(dx, dy)) == lobe)
                    ringMax = std::max(ringMax, correlationAt(detail, detail, dx, dy));
        if (ringMax < 0.5)
            break;
    }
    // The margin of two pixels keeps the flank of the central lobe out. If the lobe reaches
    // maxShift, no candidates are left.
    const int inner = lobe + 2;
    // Cyclic autocorrelation finds the candidates; the overlap correlation of the best ones decides.
    const std::vector<double> surface = crossSurface(detail, detail, false);
    std::vector<std::pair<double, std::pair<int, int>>> candidates;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int dx = wrapped(x, image.width);
            const int dy = wrapped(y, image.height);
            const double radius = std::hypot(dx, dy);
            if (radius >= inner && radius <= maxShift)
                candidates.push_back({surface[std::size_t(y) * image.width + x], {dx, dy}});
        }
    // correlationAt walks the whole overlap for each displacement, so just the 20 strongest cyclic
    // candidates are checked, or fewer if there are not that many.
    const std::size_t keep = std::min<std::size_t>(candidates.size(), 20);
    std::partial_sort(candidates.begin(), candidates.begin() + keep, candidates.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    double best = -1.0;
    for (std::size_t i = 0; i < keep; ++i)
        best = std::max(best, correlationAt(detail, detail, candidates[i].second.first, candidates[i].second.second));
    return best;
}

double bestCrossCorrelation(const SimGreyImage& a, const SimGreyImage& b)
{
    const std::vector<double> surface = crossSurface(a, b, false);
    const double average = mean(a);
    const double averageB = mean(b);
    double energyA = 0.0, energyB = 0.0;
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        energyA += (a.values[i] - average) * (a.values[i] - average);
        energyB += (b.values[i] - averageB) * (b.values[i] - averageB);
    }
    // Dividing by both energies bounds the result by 1, which identical images reach at zero
    // shift. Displacements wrap around here, and neither image may be flat, as its energy would be
    // zero.
    return *std::max_element(surface.begin(), surface.end()) / std::sqrt(energyA * energyB);
}

} // namespace SimImageMeasure
