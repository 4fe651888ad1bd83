// ZuPixwright::findPattern at the sizes of the stage calibration: a 192 x 108 template cut from the
// middle of a 1920 x 1080 frame of the simulated microscope (10x, 0.48 um per pixel, with noise),
// searched in the frame after a stage move of 50 um in X (the 1920 x 128 band around the template's
// row) and of 40 um in Y (the 212 x 1080 column around its column). Beside it, in the same run, a
// naive normalised cross-correlation that scores every offset from scratch.
// Goals: the same location as the naive search, at most 10 ms per search and at least 20 times
// faster than the naive one.

#include "SimCameraRenderer.h"
#include "SimVirtualSpecimen.h"
#include "ZuImage.h"
#include "ZuPixwright.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// These sizes also fix the template: a tenth of each side gives 192 x 108. The labels passed to
// report() spell out the resulting strip sizes as text, so they must be changed along with these.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kUmPerPixel = 0.48;
// An odd count leaves one run exactly in the middle of the sorted times, so the median is a
// measured time.
constexpr int kRuns = 25;
constexpr double kGoalMs = 10.0;
constexpr double kGoalSpeedUp = 20.0;

// Renders one frame with the stage offset by (xUm, yUm) from a fixed base position and reduces it
// to one channel, since naiveSearch() reads one byte per pixel. Returns a null image when
// rendering fails, which main() checks before cutting anything.
ZuImage frameAt(SimCameraRenderer& renderer, double xUm, double yUm, quint64 frameNumber)
{
    SimCameraSettings settings;
    settings.umPerPixel = kUmPerPixel;
    settings.noiseStdDev = 0.01;
    settings.vignetting = 0.2;
    SimStageSnapshot stage;
    stage.xUm = 1000.0 + xUm;
    stage.yUm = -2000.0 + yUm;
    stage.illumination.leds = {SimLed()};
    ZuImage frame(kWidth, kHeight, 3, ZuImage::Depth8);
    // The target points into the frame's own memory, so the renderer's output lands in `frame`
    // without a separate copy.
    const SimFrameBuffer target{frame.getData(), kWidth, kHeight, frame.getStep(), 3, 8};
    if (!renderer.render(settings, stage, frameNumber, target).isOk())
        return ZuImage();
    ZuPixwright::getInstance()->convertChannels(frame, 1);
    return frame;
}

// Copies `area` of a one-channel frame into an image of its own. Positions found in the result
// therefore count from the area's corner, not the frame's.
ZuImage cut(const ZuImage& frame, const QRect& area)
{
    ZuImage part(area.width(), area.height(), 1, ZuImage::Depth8);
    // The region is set on a second image object because `frame` is const.
    ZuImage source = frame;
    source.setQRoi(area);
    ZuPixwright::getInstance()->copyRoi(source, part);
    return part;
}

// Every offset scored from its definition: window mean, then the centred sums.
QPoint naiveSearch(const ZuImage& image, const ZuImage& pattern, double& bestScore)
{
    const int pw = pattern.getWidth();
    const int ph = pattern.getHeight();
    const double n = double(pw) * ph;
    // The template minus its mean, row by row. It is the same for every offset, so it is computed
    // once, as is its energy.
    std::vector<double> centred(size_t(pw) * size_t(ph));
    double mean = 0.0;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            mean += pattern.getScanLine(y)[x];
    mean /= n;
    double energy = 0.0;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            centred[size_t(y) * size_t(pw) + size_t(x)] = pattern.getScanLine(y)[x] - mean;
            energy += centred[size_t(y) * size_t(pw) + size_t(x)] * centred[size_t(y) * size_t(pw) + size_t(x)];
        }
    QPoint best;
    // Below the lowest possible correlation of -1, so the first offset always replaces it. Later
    // offsets must score strictly higher, so a tie keeps the earlier one in row order.
    bestScore = -2.0;
    // Both bounds are inclusive, so the template may touch the far edges. In the 1920 x 128 band
    // that makes 1729 x 21 = 36,309 offsets.
    for (int oy = 0; oy + ph <= image.getHeight(); ++oy) {
        for (int ox = 0; ox + pw <= image.getWidth(); ++ox) {
            double windowMean = 0.0;
            for (int y = 0; y < ph; ++y)
                for (int x = 0; x < pw; ++x)
                    windowMean += image.getScanLine(oy + y)[ox + x];
            windowMean /= n;
            double cross = 0.0;
            double spread = 0.0;
            for (int y = 0; y < ph; ++y) {
                const uchar* row = image.getScanLine(oy + y) + ox;
                const double* p = centred.data() + size_t(y) * size_t(pw);
                for (int x = 0; x < pw; ++x) {
                    const double w = row[x] - windowMean;
                    cross += p[x] * w;
                    spread += w * w;
                }
            }
            // A flat window or template has no variation to correlate and would divide by zero, so
            // it scores 0.
            const double score = spread > 0.0 && energy > 0.0 ? cross / std::sqrt(energy * spread) : 0.0;
            if (score > bestScore) {
                bestScore = score;
                best = QPoint(ox, oy);
            }
        }
    }
    return best;
}

// Both locations are top-left offsets within the searched strip, which lets report() compare them
// directly.
struct Result
{
    QPoint fast;
    float fastScore = 0.0f;
    double fastMs = 0.0;
    QPoint naive;
    double naiveScore = 0.0;
    double naiveMs = 0.0;
};

// Times findPattern kRuns times and keeps the median, so a few disturbed runs don't shift the
// figure. The far slower naive search runs once.
Result measure(const ZuImage& strip, const ZuImage& pattern)
{
    Result result;
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        ZuPixwright::getInstance()->findPattern(strip, pattern, ZuPixwright::PatternCorrelationCoefficient, result.fast,
                                                result.fastScore);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // With 25 runs this is index 12, the thirteenth fastest.
    result.fastMs = times.at(times.size() / 2);
    QElapsedTimer timer;
    timer.start();
    result.naive = naiveSearch(strip, pattern, result.naiveScore);
    result.naiveMs = timer.nsecsElapsed() / 1e6;
    return result;
}

// The locations must agree to the pixel; the two scores are printed but not compared.
bool report(const char* label, const Result& result)
{
    const double speedUp = result.naiveMs / result.fastMs;
    const bool same = result.fast == result.naive;
    const bool met = same && result.fastMs <= kGoalMs && speedUp >= kGoalSpeedUp;
    std::printf("  %-34s findPattern %6.2f ms at (%d, %d) score %.4f; naive %8.1f ms at (%d, %d) score %.4f\n", label,
                result.fastMs, result.fast.x(), result.fast.y(), double(result.fastScore), result.naiveMs,
                result.naive.x(), result.naive.y(), result.naiveScore);
    std::printf("  %-34s %.1f x faster than the naive search, same location: %s; goal (<= %.0f ms, >= %.0f x): %s\n",
                "", speedUp, same ? "yes" : "no", kGoalMs, kGoalSpeedUp, met ? "met" : "not met");
    return met;
}

} // namespace

int main()
{
    SimCameraRenderer renderer(std::make_shared<SimVirtualSpecimen>(SimVirtualSpecimen::kDefaultSeed));
    const ZuImage before = frameAt(renderer, 0.0, 0.0, 1);
    // At 0.48 um per pixel, 50 um is about 104 pixels and the 40 um below about 83. Both are well
    // within the template's distance from the frame edges, 864 and 486 pixels.
    const ZuImage afterX = frameAt(renderer, 50.0, 0.0, 2);
    const ZuImage afterY = frameAt(renderer, 0.0, 40.0, 3);
    if (before.isNull() || afterX.isNull() || afterY.isNull()) {
        std::fprintf(stderr, "rendering failed\n");
        return 1;
    }
    const QRect templateArea((kWidth - kWidth / 10) / 2, (kHeight - kHeight / 10) / 2, kWidth / 10, kHeight / 10);
    const ZuImage pattern = cut(before, templateArea);
    // Ten spare pixels on each side of the axis that did not move, so the match should lie near
    // offset 10 there: y in this band, x in the column below.
    const ZuImage band = cut(afterX, QRect(0, templateArea.top() - 10, kWidth, templateArea.height() + 20));
    const ZuImage column = cut(afterY, QRect(templateArea.left() - 10, 0, templateArea.width() + 20, kHeight));

    std::printf("pattern_search: %d x %d template, %.2f um per pixel, median of %d searches\n", pattern.getWidth(),
                pattern.getHeight(), kUmPerPixel, kRuns);
    // Both reports are run before their results are combined, so a miss in the band does not
    // suppress the column's figures.
    const bool bandMet = report("band 1920 x 128 (50 um in X)", measure(band, pattern));
    const bool columnMet = report("column 212 x 1080 (40 um in Y)", measure(column, pattern));
    std::printf("  overall: %s\n", bandMet && columnMet ? "met" : "not met");
    return 0;
}
