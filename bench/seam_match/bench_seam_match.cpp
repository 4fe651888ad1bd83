// ZuPixwright::matchSeam on two 1920 x 1080 tiles of the simulated microscope (with noise and
// vignetting) that overlap by 20 % after a move to the right that misses the nominal offset, beside
// an exhaustive normalised cross-correlation that scores every offset of the same window (half
// the overlap either way of the nominal offset) at full resolution.
// Goals: the same offset as the exhaustive search, at most 25 ms per pair and at least 20 times
// faster than the exhaustive one.

#include "SimCameraRenderer.h"
#include "SimVirtualSpecimen.h"
#include "ZuImage.h"
#include "ZuNccSearch.h"
#include "ZuPixwright.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kUmPerPixel = 0.5;
constexpr int kRuns = 15;
constexpr double kGoalMs = 25.0;
constexpr double kGoalSpeedUp = 20.0;
const QSize kOverlap(kWidth / 5, kHeight / 5);
// Where the next tile truly lies: 30 pixels further than nominal, 7 pixels lower.
const QPoint kTruth(kWidth - kWidth / 5 + 30, 7);

ZuImage tileAt(SimCameraRenderer& renderer, const QPoint& offsetPx, quint64 frameNumber)
{
    SimCameraSettings settings;
    settings.umPerPixel = kUmPerPixel;
    settings.noiseStdDev = 0.01;
    settings.vignetting = 0.2;
    SimStageSnapshot stage;
    stage.xUm = 1000.0 + offsetPx.x() * kUmPerPixel;
    stage.yUm = -2000.0 + offsetPx.y() * kUmPerPixel;
    stage.illumination.leds = {SimLed()};
    ZuImage tile(kWidth, kHeight, 3, ZuImage::Depth8);
    const SimFrameBuffer target{tile.getData(), kWidth, kHeight, tile.getStep(), 3, 8};
    if (!renderer.render(settings, stage, frameNumber, target).isOk())
        return ZuImage();
    return tile;
}

// Every offset of the window scored at full resolution.
QPoint exhaustive(const ZuImage& previous, const ZuImage& next, float& score)
{
    const QPoint nominal(kWidth - kOverlap.width(), 0);
    const QPoint reach(kOverlap.width() / 2, kOverlap.height() / 2);
    const QRect window(nominal - reach, nominal + reach);
    const QRect tile(0, 0, kWidth, kHeight);
    const QRect shared = tile & tile.translated(-window.topLeft()) & tile.translated(-window.bottomRight());
    const ZuNccPlane image = ZuNccPlane::fromImage(previous);
    const ZuNccPattern pattern(ZuNccPlane::fromImage(next, shared));
    ZuNccMatch best;
    ZuNccSearch::bestInWindow(image, pattern, window.translated(shared.topLeft()), best);
    score = best.score;
    return best.offset - shared.topLeft();
}

} // namespace

int main()
{
    SimCameraRenderer renderer(std::make_shared<SimVirtualSpecimen>(SimVirtualSpecimen::kDefaultSeed));
    const ZuImage previous = tileAt(renderer, QPoint(0, 0), 1);
    const ZuImage next = tileAt(renderer, kTruth, 2);
    if (previous.isNull() || next.isNull()) {
        std::fprintf(stderr, "rendering failed\n");
        return 1;
    }
    std::vector<double> times;
    QPoint fast;
    float fastScore = 0.0f;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        ZuPixwright::getInstance()->matchSeam(previous, next, ZuPixwright::SeamRight, kOverlap, fast, fastScore);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    const double fastMs = times.at(times.size() / 2);
    QElapsedTimer timer;
    timer.start();
    float naiveScore = 0.0f;
    const QPoint naive = exhaustive(previous, next, naiveScore);
    const double naiveMs = timer.nsecsElapsed() / 1e6;

    const double speedUp = naiveMs / fastMs;
    const bool same = fast == naive;
    const bool met = same && fastMs <= kGoalMs && speedUp >= kGoalSpeedUp;
    std::printf("seam_match: two %d x %d tiles, overlap %d x %d, true offset (%d, %d), median of %d matches\n", kWidth,
                kHeight, kOverlap.width(), kOverlap.height(), kTruth.x(), kTruth.y(), kRuns);
    std::printf("  matchSeam %6.2f ms at (%d, %d) score %.4f; exhaustive %8.1f ms at (%d, %d) score %.4f\n", fastMs,
                fast.x(), fast.y(), double(fastScore), naiveMs, naive.x(), naive.y(), double(naiveScore));
    std::printf("  %.1f x faster than the exhaustive search, same offset: %s; goal (<= %.0f ms, >= %.0f x): %s\n",
                speedUp, same ? "yes" : "no", kGoalMs, kGoalSpeedUp, met ? "met" : "not met");
    return 0;
}
