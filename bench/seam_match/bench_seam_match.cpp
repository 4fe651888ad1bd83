// ZuPixwright::matchSeam on two 1920 x 1080 tiles of the simulated microscope (with noise and
// vignetting) that overlap by 20 % after a move to the right that misses the nominal offset, beside
// an exhaustive normalised cross-correlation that scores every offset of the same window (half
// the overlap either way of the nominal offset) at full resolution, on one thread (the seam match
// uses ZuPixwright::threadCount() threads: as many as the cores the bench may run on).
// Goals: the same offset as the exhaustive search, at most 25 ms per pair and at least 100 times
// faster than the exhaustive one.
// Then the whole placement of a tile (devignetting, seam match, smooth seams, drawing) in a 3 x 3
// scan of such tiles, beside a memcpy of one tile. Goal: at most 100 ms per tile (median).
// Images and search planes take their memory from the image memory pool, as in the program: a
// memory the system must map and clear anew for every tile would measure the computer's page
// faults (several times dearer in a virtual machine) rather than the scan's work.
// Exits 0 when every goal is met.

#include "NxScanHandler.h"
#include "SimCameraRenderer.h"
#include "SimVirtualSpecimen.h"
#include "ZUKernelImage.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuNccSearch.h"
#include "ZuPixwright.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kUmPerPixel = 0.5;
constexpr int kRuns = 15;
constexpr double kGoalMs = 25.0;
constexpr double kGoalSpeedUp = 100.0;
constexpr double kGoalPlaceMs = 100.0;
// What the program gives the image memory pool.
constexpr qint64 kImagePoolBytes = qint64(1) << 30;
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

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

// Places the rendered tiles of a 3 x 3 scan into a mosaic in the scan's order: every kind of seam
// (top, left, top and left, none) and the first tile, which has none.
class PlaceTileTimer
{
public:
    static constexpr int kSide = 3;

    static std::vector<double> run(SimCameraRenderer& renderer)
    {
        NxScanParameters parameters;
        parameters.overlap = 0.2;
        parameters.smoothSeams = true;
        parameters.devignetting = true;
        parameters.rows = kSide;
        parameters.cols = kSide;
        parameters.tileSizePx = QSize(kWidth, kHeight);
        const QSize size = NxScanHandler::mosaicSize(parameters);
        ZuKernelData::getInstance()->setImage(new ZUKernelImage(size.width(), size.height(), 3, ZuImage::Depth8));
        NxScanHandler handler(parameters);
        handler.buildCommands();
        const QPoint step(kWidth - kOverlap.width(), kHeight - kOverlap.height());
        std::vector<double> times;
        quint64 frame = 10;
        for (int column = 0; column < kSide; ++column) {
            for (int i = 0; i < kSide; ++i) {
                const int row = column % 2 == 0 ? i : kSide - 1 - i;
                auto* tile = new ZuImage(tileAt(renderer, QPoint(step.x() * column, step.y() * row), ++frame));
                QElapsedTimer timer;
                timer.start();
                handler.placeTile(tile, row, column);
                times.push_back(timer.nsecsElapsed() / 1e6);
            }
        }
        ZuKernelData::getInstance()->setImage(nullptr);
        return times;
    }
};

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ZuImage::setUseMemPool(true, kImagePoolBytes);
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
    std::printf("seam_match: two %d x %d tiles, overlap %d x %d, true offset (%d, %d), median of %d matches, %d "
                "threads (%d in the pool)\n",
                kWidth, kHeight, kOverlap.width(), kOverlap.height(), kTruth.x(), kTruth.y(), kRuns,
                ZuPixwright::threadCount(), QThreadPool::globalInstance()->maxThreadCount());
    std::printf("  matchSeam %6.2f ms at (%d, %d) score %.4f; exhaustive (one thread) %8.1f ms at (%d, %d) score %.4f\n",
                fastMs,
                fast.x(), fast.y(), double(fastScore), naiveMs, naive.x(), naive.y(), double(naiveScore));
    std::printf("  %.1f x faster than the exhaustive search, same offset: %s; goal (<= %.0f ms, >= %.0f x): %s\n",
                speedUp, same ? "yes" : "no", kGoalMs, kGoalSpeedUp, met ? "met" : "not met");

    const double placeMs = median(PlaceTileTimer::run(renderer));
    std::vector<unsigned char> copy(size_t(previous.getByteSize()));
    std::vector<double> copyTimes;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer copyTimer;
        copyTimer.start();
        std::memcpy(copy.data(), previous.getData(), copy.size());
        copyTimes.push_back(copyTimer.nsecsElapsed() / 1e6);
    }
    const double copyMs = median(copyTimes);
    const bool placeMet = placeMs <= kGoalPlaceMs;
    std::printf("  placeTile %6.2f ms per tile (median of %d, %d x %d scan, smooth seams, devignetting); memcpy of a "
                "tile %.2f ms; %.0f x the copy; goal (<= %.0f ms): %s\n",
                placeMs, PlaceTileTimer::kSide * PlaceTileTimer::kSide, PlaceTileTimer::kSide, PlaceTileTimer::kSide,
                copyMs, placeMs / copyMs, kGoalPlaceMs, placeMet ? "met" : "not met");
    std::printf("seam match goals: %s\n", met && placeMet ? "met" : "not met");
    return met && placeMet ? 0 : 1;
}
