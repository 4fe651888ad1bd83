#pragma once

#include "PixwrightExport.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

class ZuImage;
class ZuImageBuffer;

// The normalised cross-correlation (correlation coefficient) of a pattern with the windows of an
// image, and the searches built on it: ZuPixwright::findPattern, and any caller that must find where
// one picture lies in another (a pattern cut from a frame, the overlap of two neighbouring tiles).
//
// Offsets: offset o places the pattern's top left on pixel o of the image. The offsets at which
// the pattern lies wholly inside the image run from (0, 0) to (image width - pattern width,
// image height - pattern height); a window of offsets is a QRect whose left/top and right/bottom
// are the first and last offsets of each axis, both included.
//
// Score at offset o, with p the pattern's samples and w those of the image window at o:
//   sum((p - mean p)(w - mean w)) / sqrt(sum((p - mean p)^2) * sum((w - mean w)^2)),
// from -1 (the window is the pattern's negative) to 1 (the window equals the pattern up to
// brightness and contrast), and 0 where the pattern or the window is flat: a featureless
// picture matches nothing.
//
// Pure computations on the caller's thread; planes and patterns are read-only once built and may
// be shared between threads.

// The samples of a picture as one grey plane of floats 0..1, with summed-area tables of the
// samples and their squares, so that a window's mean and spread cost four reads each. Its memory
// (samples and tables in one block) comes from the image memory pool when the program uses one
// (ZuImageMemPool): a search makes a dozen planes of up to some megabytes, and a scan searches
// again at every tile. Copies share the memory, which is never written once the plane is made.
class PIXWRIGHT_EXPORT ZuNccPlane
{
public:
    ZuNccPlane() = default;
    // width x height samples, top row first. An empty plane when the count does not match.
    ZuNccPlane(int width, int height, const std::vector<float>& samples);
    // width x height samples that fill writes, top row first, rows of width samples; fill is
    // not called, and the plane is empty, when the size is empty or memory runs out.
    static ZuNccPlane filled(int width, int height, const std::function<void(float* samples)>& fill);
    // The image's region of interest: a grey image as it is, colour as its Rec. 601 luma
    // (alpha ignored), 8 and 16 bits alike scaled to 0..1. Empty for a null image.
    static ZuNccPlane fromImage(const ZuImage& image);
    // The same for a region of the image (clipped to it), whatever its region of interest.
    static ZuNccPlane fromImage(const ZuImage& image, const QRect& region);

    int width() const { return m_width; }
    int height() const { return m_height; }
    QSize size() const { return QSize(m_width, m_height); }
    bool isEmpty() const { return m_width <= 0 || m_height <= 0; }
    const float* row(int y) const { return m_samples + size_t(y) * size_t(m_width); }

    // Half the size, each sample the mean of a 2 x 2 block; an odd last row or column is left out.
    ZuNccPlane halved() const;
    // Each sample less the mean of the box of radius samples around it (clipped to the plane):
    // what changes over a longer distance than the box (uneven light) is taken out.
    ZuNccPlane lessBoxMeans(int radius) const;
    // Sum, and sum of squares, of the samples inside the rectangle, which lies inside the plane.
    double sum(const QRect& area) const;
    double squareSum(const QRect& area) const;

private:
    void buildSums(double* sums, double* squareSums);
    double tableSum(const double* table, const QRect& area) const;

    int m_width = 0;
    int m_height = 0;
    std::shared_ptr<ZuImageBuffer> m_memory;
    const float* m_samples = nullptr;
    // (width + 1) x (height + 1) entries each: entry (x, y) sums the samples above and left of (x, y).
    const double* m_sums = nullptr;
    const double* m_squareSums = nullptr;
};

// A pattern prepared once for many offsets: its samples less their mean, and their energy.
class PIXWRIGHT_EXPORT ZuNccPattern
{
public:
    explicit ZuNccPattern(const ZuNccPlane& plane);

    QSize size() const { return QSize(m_width, m_height); }
    // No spread at all: every score with it is 0.
    bool isFeatureless() const { return m_featureless; }
    // The score at one offset, which keeps the pattern inside the image.
    float scoreAt(const ZuNccPlane& image, const QPoint& offset) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<float> m_centred;
    // The sum of the centred samples as stored (not quite 0 after rounding), and of their squares.
    double m_centredSum = 0.0;
    double m_energy = 0.0;
    bool m_featureless = true;
};

struct ZuNccMatch
{
    QPoint offset;
    float score = 0.0f;
};

namespace ZuNccSearch {

// The offsets at which a pattern of that size lies inside an image of that size; an empty
// rectangle when it does not fit.
PIXWRIGHT_EXPORT QRect validOffsets(const QSize& image, const QSize& pattern);

// Every offset of the window (clipped to the valid offsets) at full resolution; the best score
// wins, the first in row order among equals. False when no offset is left.
PIXWRIGHT_EXPORT bool bestInWindow(const ZuNccPlane& image, const ZuNccPattern& pattern, const QRect& offsets,
                                   ZuNccMatch& best);

// The same answer as bestInWindow for a textured picture, much faster over a large window: the
// whole window is scored on halved copies of image and pattern (halved until the pattern's
// shorter side would fall below 16 pixels), the few best separate peaks found there are followed
// down level by level within two pixels, and the last step scores full-resolution offsets, so
// the offset and score returned are exact there. A null window means every valid offset. False
// when no offset is left.
PIXWRIGHT_EXPORT bool search(const ZuNccPlane& image, const ZuNccPlane& pattern, const QRect& offsets,
                             ZuNccMatch& best);

} // namespace ZuNccSearch
