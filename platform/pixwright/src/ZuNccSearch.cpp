#include "ZuNccSearch.h"

#include "PixelParallel.h"
#include "PixelRows.h"
#include "ZuImage.h"
#include "ZuImageBuffer.h"

#include <algorithm>
#include <cmath>

namespace {

// A window whose spread per sample is below this (in squared 0..1 units, far under one step of
// an 8-bit or 16-bit sample) counts as flat: rounding, not a feature.
constexpr double kFlatSpreadPerSample = 1e-12;
// Coarse levels stop before the pattern's shorter side falls below this: a smaller pattern has
// too little texture left to tell places apart.
constexpr int kMinCoarseSidePx = 16;
constexpr int kMaxLevels = 6;
// A window this small is scored at full resolution at once.
constexpr qint64 kDirectOffsets = 64;
// Peaks followed down from the coarsest level, and how far apart (coarse pixels) they must be.
constexpr int kCandidates = 6;
constexpr int kPeakSeparationPx = 2;
// A coarse offset o stands for the finer offsets 2o and 2o + 1; the finer step looks this much
// further on each side.
constexpr int kRefineMarginPx = 2;
// Samples, and pattern samples times offsets, below which a band of work is not worth a thread.
constexpr int kSamplesPerBand = 32 * 1024;
constexpr qint64 kProductsPerBand = 256 * 1024;

// Rows of a plane of that width that make a band worth a thread.
int rowsPerBand(int width)
{
    return qMax(1, kSamplesPerBand / qMax(1, width));
}

// Eight running sums, so that the compiler may keep them in one vector register.
float dot(const float* a, const float* b, int count)
{
    float lanes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        for (int k = 0; k < 8; ++k)
            lanes[k] += a[i + k] * b[i + k];
    }
    float total = ((lanes[0] + lanes[1]) + (lanes[2] + lanes[3])) + ((lanes[4] + lanes[5]) + (lanes[6] + lanes[7]));
    for (; i < count; ++i)
        total += a[i] * b[i];
    return total;
}

QRect scaledDown(const QRect& window, int levels)
{
    return QRect(QPoint(window.left() >> levels, window.top() >> levels),
                 QPoint(window.right() >> levels, window.bottom() >> levels));
}

bool betterThan(const ZuNccMatch& a, const ZuNccMatch& b)
{
    if (a.score != b.score)
        return a.score > b.score;
    if (a.offset.y() != b.offset.y())
        return a.offset.y() < b.offset.y();
    return a.offset.x() < b.offset.x();
}

// The best scores of the window that lie at least kPeakSeparationPx apart, best first.
std::vector<ZuNccMatch> separatePeaks(const ZuNccPlane& image, const ZuNccPattern& pattern, const QRect& window)
{
    std::vector<ZuNccMatch> all(size_t(window.width()) * size_t(window.height()));
    const qint64 productsPerRow = qint64(window.width()) * pattern.size().width() * pattern.size().height();
    PixelParallel::forEachBand(window.height(), int(qMax<qint64>(1, kProductsPerBand / qMax<qint64>(1, productsPerRow))),
                               [&](int, int begin, int end) {
                                   for (int y = window.top() + begin; y < window.top() + end; ++y) {
                                       ZuNccMatch* out = all.data() + size_t(y - window.top()) * size_t(window.width());
                                       for (int x = window.left(); x <= window.right(); ++x)
                                           *out++ = {QPoint(x, y), pattern.scoreAt(image, QPoint(x, y))};
                                   }
                               });
    std::sort(all.begin(), all.end(), betterThan);
    std::vector<ZuNccMatch> peaks;
    for (const ZuNccMatch& match : all) {
        const bool apart = std::none_of(peaks.begin(), peaks.end(), [&match](const ZuNccMatch& peak) {
            return std::abs(peak.offset.x() - match.offset.x()) <= kPeakSeparationPx
                && std::abs(peak.offset.y() - match.offset.y()) <= kPeakSeparationPx;
        });
        if (apart)
            peaks.push_back(match);
        if (int(peaks.size()) == kCandidates)
            break;
    }
    return peaks;
}

// How many halvings the search uses: while the halved pattern keeps its shorter side and some
// texture, and the window is worth it.
int coarseLevels(const std::vector<const ZuNccPlane*>& patterns, const QRect& window)
{
    if (qint64(window.width()) * window.height() <= kDirectOffsets)
        return 0;
    int levels = 0;
    while (levels + 1 < int(patterns.size())) {
        const ZuNccPlane& next = *patterns.at(size_t(levels) + 1);
        if (qMin(next.width(), next.height()) < kMinCoarseSidePx || ZuNccPattern(next).isFeatureless())
            break;
        ++levels;
    }
    return levels;
}

} // namespace

ZuNccPlane::ZuNccPlane(int width, int height, const std::vector<float>& samples)
{
    if (width <= 0 || height <= 0 || samples.size() != size_t(width) * size_t(height))
        return;
    *this = filled(width, height, [&samples](float* out) { std::copy(samples.cbegin(), samples.cend(), out); });
}

ZuNccPlane ZuNccPlane::filled(int width, int height, const std::function<void(float* samples)>& fill)
{
    ZuNccPlane plane;
    if (width <= 0 || height <= 0)
        return plane;
    // The samples first, then the two tables, each table at a multiple of a double.
    const size_t count = size_t(width) * size_t(height);
    const size_t sampleDoubles = (count * sizeof(float) + sizeof(double) - 1) / sizeof(double);
    const size_t tableEntries = (size_t(width) + 1) * (size_t(height) + 1);
    plane.m_memory = ZuImageBuffer::allocate((sampleDoubles + 2 * tableEntries) * sizeof(double));
    if (!plane.m_memory)
        return plane;
    auto* samples = reinterpret_cast<float*>(plane.m_memory->data());
    auto* sums = reinterpret_cast<double*>(plane.m_memory->data()) + sampleDoubles;
    fill(samples);
    plane.m_width = width;
    plane.m_height = height;
    plane.m_samples = samples;
    plane.m_sums = sums;
    plane.m_squareSums = sums + tableEntries;
    plane.buildSums(sums, sums + tableEntries);
    return plane;
}

ZuNccPlane ZuNccPlane::fromImage(const ZuImage& image)
{
    if (image.isNull())
        return ZuNccPlane();
    return fromImage(image, image.getQRoi());
}

ZuNccPlane ZuNccPlane::fromImage(const ZuImage& image, const QRect& region)
{
    if (image.isNull())
        return ZuNccPlane();
    const QRect roi = region & QRect(QPoint(0, 0), image.getSize());
    if (roi.isEmpty())
        return ZuNccPlane();
    const int channels = image.getChannelNum();
    const int depth = image.getBitDepth();
    const float scale = 1.0f / (depth == ZuImage::Depth16 ? 65535.0f : 255.0f);
    return filled(roi.width(), roi.height(), [&](float* samples) {
        PixelParallel::forEachBand(roi.height(), rowsPerBand(roi.width()), [&](int, int begin, int end) {
            for (int y = begin; y < end; ++y) {
                const uchar* row = image.getScanLine(roi.top() + y);
                float* out = samples + size_t(y) * size_t(roi.width());
                for (int x = roi.left(); x <= roi.right(); ++x) {
                    const int first = x * channels;
                    quint32 value = PixelRows::sampleAt(row, first, depth);
                    if (channels >= 3)
                        value = PixelRows::luma(value, PixelRows::sampleAt(row, first + 1, depth),
                                                PixelRows::sampleAt(row, first + 2, depth));
                    *out++ = float(value) * scale;
                }
            }
        });
    });
}

ZuNccPlane ZuNccPlane::halved() const
{
    const int width = m_width / 2;
    const int height = m_height / 2;
    return filled(width, height, [&](float* samples) {
        PixelParallel::forEachBand(height, rowsPerBand(2 * m_width), [&](int, int begin, int end) {
            for (int y = begin; y < end; ++y) {
                const float* upper = row(2 * y);
                const float* lower = row(2 * y + 1);
                float* out = samples + size_t(y) * size_t(width);
                for (int x = 0; x < width; ++x)
                    out[x] = 0.25f * ((upper[2 * x] + upper[2 * x + 1]) + (lower[2 * x] + lower[2 * x + 1]));
            }
        });
    });
}

ZuNccPlane ZuNccPlane::lessBoxMeans(int radius) const
{
    // Each box sum is read from the table as sum() reads it, with the rows of the table that the
    // box's top and bottom need found once per row of samples.
    const size_t stride = size_t(m_width) + 1;
    return filled(m_width, m_height, [&](float* samples) {
        PixelParallel::forEachBand(m_height, rowsPerBand(m_width), [&](int, int begin, int end) {
            for (int y = begin; y < end; ++y) {
                const int top = qMax(0, y - radius);
                const int bottom = qMin(m_height - 1, y + radius);
                const double* above = m_sums + size_t(top) * stride;
                const double* below = m_sums + (size_t(bottom) + 1) * stride;
                const int boxHeight = bottom - top + 1;
                const float* in = row(y);
                float* out = samples + size_t(y) * size_t(m_width);
                for (int x = 0; x < m_width; ++x) {
                    const int left = qMax(0, x - radius);
                    const int right = qMin(m_width - 1, x + radius) + 1;
                    const double sum = (below[right] - below[left]) - (above[right] - above[left]);
                    out[x] = in[x] - float(sum / (double(right - left) * boxHeight));
                }
            }
        });
    });
}

void ZuNccPlane::buildSums(double* sums, double* squareSums)
{
    // Entry (x, y) is entry (x, y - 1) plus the running sum of row y - 1 up to x. Every row's
    // running sums are independent, and so is every column's walk down once they are in place:
    // both run in bands, and each entry is the same sum it would be in one loop. The memory is
    // not cleared beforehand: the top row and the left column are the only zeros.
    const size_t stride = size_t(m_width) + 1;
    std::fill(sums, sums + stride, 0.0);
    std::fill(squareSums, squareSums + stride, 0.0);
    PixelParallel::forEachBand(m_height, rowsPerBand(m_width), [&](int, int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const float* samples = row(y);
            double rowSum = 0.0;
            double rowSquares = 0.0;
            double* sumRow = sums + (size_t(y) + 1) * stride;
            double* squareRow = squareSums + (size_t(y) + 1) * stride;
            sumRow[0] = 0.0;
            squareRow[0] = 0.0;
            for (int x = 0; x < m_width; ++x) {
                const double value = samples[x];
                rowSum += value;
                rowSquares += value * value;
                sumRow[x + 1] = rowSum;
                squareRow[x + 1] = rowSquares;
            }
        }
    });
    PixelParallel::forEachBand(m_width, rowsPerBand(m_height), [&](int, int begin, int end) {
        for (int y = 1; y < m_height; ++y) {
            const double* sumsAbove = sums + size_t(y) * stride + 1;
            const double* squaresAbove = squareSums + size_t(y) * stride + 1;
            double* sumRow = sums + (size_t(y) + 1) * stride + 1;
            double* squareRow = squareSums + (size_t(y) + 1) * stride + 1;
            for (int x = begin; x < end; ++x) {
                sumRow[x] = sumsAbove[x] + sumRow[x];
                squareRow[x] = squaresAbove[x] + squareRow[x];
            }
        }
    });
}

double ZuNccPlane::tableSum(const double* table, const QRect& area) const
{
    const size_t stride = size_t(m_width) + 1;
    const size_t top = size_t(area.top()) * stride;
    const size_t bottom = (size_t(area.bottom()) + 1) * stride;
    const size_t left = size_t(area.left());
    const size_t right = size_t(area.right()) + 1;
    return (table[bottom + right] - table[bottom + left]) - (table[top + right] - table[top + left]);
}

double ZuNccPlane::sum(const QRect& area) const
{
    return tableSum(m_sums, area);
}

double ZuNccPlane::squareSum(const QRect& area) const
{
    return tableSum(m_squareSums, area);
}

ZuNccPattern::ZuNccPattern(const ZuNccPlane& plane) : m_width(plane.width()), m_height(plane.height())
{
    if (plane.isEmpty())
        return;
    const QRect whole(0, 0, m_width, m_height);
    const double count = double(m_width) * double(m_height);
    const double mean = plane.sum(whole) / count;
    m_centred.resize(size_t(m_width) * size_t(m_height));
    for (int y = 0; y < m_height; ++y) {
        const float* samples = plane.row(y);
        float* out = m_centred.data() + size_t(y) * size_t(m_width);
        for (int x = 0; x < m_width; ++x) {
            out[x] = float(double(samples[x]) - mean);
            m_centredSum += double(out[x]);
            m_energy += double(out[x]) * double(out[x]);
        }
    }
    m_featureless = m_energy <= kFlatSpreadPerSample * count;
}

float ZuNccPattern::scoreAt(const ZuNccPlane& image, const QPoint& offset) const
{
    if (m_featureless)
        return 0.0f;
    const QRect window(offset, size());
    const double count = double(m_width) * double(m_height);
    const double sum = image.sum(window);
    const double spread = image.squareSum(window) - sum * sum / count;
    if (spread <= kFlatSpreadPerSample * count)
        return 0.0f;
    double cross = 0.0;
    for (int y = 0; y < m_height; ++y)
        cross += double(dot(m_centred.data() + size_t(y) * size_t(m_width), image.row(offset.y() + y) + offset.x(),
                            m_width));
    // The stored centred samples do not sum to exactly 0; the window's mean times their sum is
    // what that rest adds.
    cross -= m_centredSum * sum / count;
    const double score = cross / std::sqrt(m_energy * spread);
    return float(qBound(-1.0, score, 1.0));
}

QRect ZuNccSearch::validOffsets(const QSize& image, const QSize& pattern)
{
    if (pattern.isEmpty() || image.width() < pattern.width() || image.height() < pattern.height())
        return QRect();
    return QRect(QPoint(0, 0), QPoint(image.width() - pattern.width(), image.height() - pattern.height()));
}

bool ZuNccSearch::bestInWindow(const ZuNccPlane& image, const ZuNccPattern& pattern, const QRect& offsets,
                               ZuNccMatch& best)
{
    const QRect window = offsets & validOffsets(image.size(), pattern.size());
    if (window.isEmpty())
        return false;
    best = {window.topLeft(), pattern.scoreAt(image, window.topLeft())};
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            const float score = pattern.scoreAt(image, QPoint(x, y));
            if (score > best.score)
                best = {QPoint(x, y), score};
        }
    }
    return true;
}

bool ZuNccSearch::search(const ZuNccPlane& image, const ZuNccPlane& pattern, const QRect& offsets, ZuNccMatch& best)
{
    const QRect valid = validOffsets(image.size(), pattern.size());
    const QRect window = offsets.isNull() ? valid : offsets & valid;
    if (window.isEmpty())
        return false;

    // Level 0 is the caller's planes; the halved ones are kept here.
    std::vector<ZuNccPlane> halvedPatterns;
    std::vector<ZuNccPlane> halvedImages;
    std::vector<const ZuNccPlane*> patterns{&pattern};
    std::vector<const ZuNccPlane*> images{&image};
    halvedPatterns.reserve(kMaxLevels);
    halvedImages.reserve(kMaxLevels);
    while (int(patterns.size()) <= kMaxLevels
           && qMin(patterns.back()->width(), patterns.back()->height()) >= 2 * kMinCoarseSidePx) {
        halvedPatterns.push_back(patterns.back()->halved());
        halvedImages.push_back(images.back()->halved());
        patterns.push_back(&halvedPatterns.back());
        images.push_back(&halvedImages.back());
    }
    const int levels = coarseLevels(patterns, window);
    if (levels == 0)
        return bestInWindow(image, ZuNccPattern(pattern), window, best);

    std::vector<ZuNccPattern> prepared;
    for (int level = 0; level <= levels; ++level)
        prepared.emplace_back(*patterns.at(size_t(level)));
    const auto levelWindow = [&](int level) {
        return scaledDown(window, level)
             & validOffsets(images.at(size_t(level))->size(), patterns.at(size_t(level))->size());
    };

    // Each peak is followed down on its own; the answer is the best of them, taken in peak order.
    const std::vector<ZuNccMatch> peaks =
        separatePeaks(*images.at(size_t(levels)), prepared.at(size_t(levels)), levelWindow(levels));
    std::vector<ZuNccMatch> followed(peaks);
    std::vector<char> lost(peaks.size(), 0);
    PixelParallel::forEachBand(int(peaks.size()), 1, [&](int, int begin, int end) {
        for (int i = begin; i < end; ++i) {
            for (int level = levels - 1; level >= 0 && !lost[size_t(i)]; --level) {
                const QPoint centre = followed[size_t(i)].offset * 2;
                const QRect around(centre - QPoint(kRefineMarginPx, kRefineMarginPx),
                                   centre + QPoint(kRefineMarginPx + 1, kRefineMarginPx + 1));
                lost[size_t(i)] = !bestInWindow(*images.at(size_t(level)), prepared.at(size_t(level)),
                                                around & levelWindow(level), followed[size_t(i)]);
            }
        }
    });
    bool found = false;
    for (size_t i = 0; i < peaks.size(); ++i) {
        if (!lost[i] && (!found || betterThan(followed[i], best))) {
            best = followed[i];
            found = true;
        }
    }
    return found;
}
