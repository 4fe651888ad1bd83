// Frame rate of the simulated camera at 1920 x 1080 RGB8 on one thread, beside a plain memcpy of the same
// frame size measured in the same run: frames/s of each and their ratio. The stage moves on a circle
// whose tiles are made before timing starts, so the figure is the cost of forming frames from the
// texture levels; the cost of making tiles is printed separately.

#include "SimCameraRenderer.h"
#include "SimVirtualSpecimen.h"

#include <QElapsedTimer>
#include <QRectF>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kUmPerPixel = 0.5;
constexpr double kPathRadiusUm = 150.0;
constexpr double kRunSeconds = 3.0;

struct Rate
{
    double framesPerSecond = 0.0;
    long frames = 0;
};

// Calls step(i) until kRunSeconds have passed.
template <typename Step>
Rate measure(Step step)
{
    QElapsedTimer timer;
    timer.start();
    long frames = 0;
    while (timer.nsecsElapsed() < qint64(kRunSeconds * 1e9))
        step(frames++);
    return {frames / (timer.nsecsElapsed() / 1e9), frames};
}

SimStageSnapshot stageOnPath(long frame, double zUm)
{
    SimStageSnapshot stage;
    const double angle = frame * 0.013;
    stage.xUm = 1000.0 + kPathRadiusUm * std::cos(angle);
    stage.yUm = -2000.0 + kPathRadiusUm * std::sin(angle);
    stage.zUm = zUm;
    stage.illumination.leds = {SimLed()};
    return stage;
}

} // namespace

int main()
{
    auto specimen = std::make_shared<SimVirtualSpecimen>(20240611);
    SimCameraRenderer renderer(specimen);
    SimCameraSettings settings;
    settings.umPerPixel = kUmPerPixel;
    settings.gamma = 0.8;
    settings.vignetting = 0.2;
    settings.noiseStdDev = 0.01;
    settings.colorBalance = {1.05, 1.0, 0.95};

    const qsizetype rowStep = qsizetype(kWidth) * 3;
    std::vector<unsigned char> frame(std::size_t(rowStep) * kHeight);
    std::vector<unsigned char> source(frame.size(), 0x5a);
    const SimFrameBuffer target{frame.data(), kWidth, kHeight, rowStep, 3, 8};

    // Make every tile the path reads, and time that on its own.
    const double halfWidthUm = 0.5 * kWidth * kUmPerPixel + kPathRadiusUm + 10.0;
    const double halfHeightUm = 0.5 * kHeight * kUmPerPixel + kPathRadiusUm + 10.0;
    QElapsedTimer tileTimer;
    tileTimer.start();
    const ZuAppStatus status = specimen->prefetch(
        QRectF(1000.0 - halfWidthUm, -2000.0 - halfHeightUm, 2.0 * halfWidthUm, 2.0 * halfHeightUm), kUmPerPixel);
    const double tileSeconds = tileTimer.nsecsElapsed() / 1e9;
    if (!status.isOk()) {
        std::fprintf(stderr, "%s\n", qPrintable(status.fullStatusMsg()));
        return 1;
    }
    const quint64 tiles = specimen->generatedTileCount();

    const Rate copy = measure([&](long) { std::memcpy(frame.data(), source.data(), frame.size()); });
    const Rate sharp = measure([&](long i) { renderer.render(settings, stageOnPath(i, 0.0), quint64(i), target); });
    const Rate blurred = measure([&](long i) { renderer.render(settings, stageOnPath(i, 30.0), quint64(i), target); });

    std::printf("simscope: %d x %d RGB8, %.2f um/px, one thread\n", kWidth, kHeight, kUmPerPixel);
    std::printf("  tiles made before timing: %llu in %.2f s (%.1f ms per tile)\n", (unsigned long long)tiles,
                tileSeconds, tiles ? 1000.0 * tileSeconds / tiles : 0.0);
    std::printf("  memcpy of a frame:        %9.1f frames/s (%ld copies)\n", copy.framesPerSecond, copy.frames);
    std::printf("  render, in focus:         %9.1f frames/s (%ld frames), %.1f x the memcpy time\n",
                sharp.framesPerSecond, sharp.frames, copy.framesPerSecond / sharp.framesPerSecond);
    std::printf("  render, defocused 30 um:  %9.1f frames/s (%ld frames), %.1f x the memcpy time\n",
                blurred.framesPerSecond, blurred.frames, copy.framesPerSecond / blurred.framesPerSecond);
    return 0;
}
