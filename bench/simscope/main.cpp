// Frame rate of the simulated camera at 1920 x 1080 RGB8 on one thread, beside a plain memcpy of the same
// frame size measured in the same run: frames/s of each and their ratio. The stage moves on a circle. The
// first lap makes the tiles it meets (the cost of looking at new ground); the timed laps after it form
// frames from cached tiles, as live view does while the stage lingers or moves within known ground.

#include "SimCameraRenderer.h"
#include "SimVirtualSpecimen.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kUmPerPixel = 0.5;
constexpr double kPathRadiusUm = 150.0;
constexpr double kRadiansPerFrame = 0.013;
constexpr long kFramesPerLap = long(2.0 * M_PI / kRadiansPerFrame) + 1;
constexpr double kRunSeconds = 3.0;

struct Rate
{
    double framesPerSecond = 0.0;
    long frames = 0;
};

// Calls step(i) until kRunSeconds have passed, or count times when count is given.
template <typename Step>
Rate measure(Step step, long count = 0)
{
    QElapsedTimer timer;
    timer.start();
    long frames = 0;
    while (count ? frames < count : timer.nsecsElapsed() < qint64(kRunSeconds * 1e9))
        step(frames++);
    return {frames / (timer.nsecsElapsed() / 1e9), frames};
}

SimStageSnapshot stageOnPath(long frame, double zUm)
{
    SimStageSnapshot stage;
    const double angle = frame * kRadiansPerFrame;
    stage.xUm = 1000.0 + kPathRadiusUm * std::cos(angle);
    stage.yUm = -2000.0 + kPathRadiusUm * std::sin(angle);
    stage.zUm = zUm;
    stage.illumination.leds = {SimLed()};
    return stage;
}

void printRate(const char* label, const Rate& rate, const Rate& copy)
{
    std::printf("  %-30s %9.1f frames/s (%ld frames), %.1f x the time of a memcpy\n", label, rate.framesPerSecond,
                rate.frames, copy.framesPerSecond / rate.framesPerSecond);
}

} // namespace

int main()
{
    auto specimen = std::make_shared<SimVirtualSpecimen>(SimVirtualSpecimen::kDefaultSeed);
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
    bool failed = false;
    const auto renderAt = [&](long i, double zUm) {
        const ZuAppStatus status = renderer.render(settings, stageOnPath(i, zUm), quint64(i), target);
        if (!status.isOk() && !failed) {
            std::fprintf(stderr, "%s\n", qPrintable(status.fullStatusMsg()));
            failed = true;
        }
    };

    const Rate copy = measure([&](long) { std::memcpy(frame.data(), source.data(), frame.size()); });
    const Rate firstLap = measure([&](long i) { renderAt(i, 0.0); }, kFramesPerLap);
    const quint64 tilesMade = specimen->generatedTileCount();
    const Rate sharp = measure([&](long i) { renderAt(i, 0.0); });
    measure([&](long i) { renderAt(i, 30.0); }, kFramesPerLap);
    const Rate blurred = measure([&](long i) { renderAt(i, 30.0); });
    if (failed)
        return 1;

    std::printf("simscope: %d x %d RGB8, %.2f um/px, one thread\n", kWidth, kHeight, kUmPerPixel);
    std::printf("  %-30s %9.1f frames/s (%ld copies)\n", "memcpy of a frame", copy.framesPerSecond, copy.frames);
    printRate("render, first lap", firstLap, copy);
    std::printf("  %-30s %llu specimen tiles made on the first lap\n", "", (unsigned long long)tilesMade);
    printRate("render, in focus", sharp, copy);
    printRate("render, defocused by 30 um", blurred, copy);
    return 0;
}
