// Frame rate of the simulated camera's driver path at 1920 x 1080 RGB8: the camera's thread forms
// each frame and hands it over through the preview queue of 5 and a PreviewReadyEvent, and the
// receiver on the main thread takes it out and frees it, as the device library's live receiver
// does. The camera renders on one thread; the rate is that of frames delivered, beside a plain
// memcpy of the same frame size measured in the same run.
//
// The stage first stands (the tiles of the field are made), then pans at 200 um/s, so frames keep
// meeting new ground at a live-view pace. Images come from the buffer pool, as in the program.

#include "PreviewReadyEvent.h"
#include "SimCameraWorker.h"
#include "SimStage.h"
#include "SimVirtualSpecimen.h"
#include "ZuImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kChannels = 3;
constexpr double kWarmUpSeconds = 1.0;
constexpr double kRunSeconds = 3.0;
constexpr double kPanUmPerS = 200.0;
constexpr qint64 kPoolBytes = qint64(256) << 20;

// Takes every frame the camera posts, as the live receiver does, and counts it.
class CountingReceiver : public QObject
{
public:
    long frames = 0;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != QEvent::Type(ZuEventType::PreviewReady))
            return;
        TransferData* data = static_cast<PreviewReadyEvent*>(event)->takeFrame();
        if (data) {
            ++frames;
            TransferData::discard(data);
        }
    }
};

double memcpyFramesPerSecond()
{
    const size_t bytes = size_t(kWidth) * kHeight * kChannels;
    std::vector<unsigned char> source(bytes, 7);
    std::vector<unsigned char> target(bytes);
    QElapsedTimer timer;
    timer.start();
    long copies = 0;
    while (timer.nsecsElapsed() < qint64(kRunSeconds * 1e9)) {
        std::memcpy(target.data(), source.data(), bytes);
        source[size_t(copies) % bytes] = static_cast<unsigned char>(target[bytes - 1 - size_t(copies) % bytes] + 1);
        ++copies;
    }
    return copies / (timer.nsecsElapsed() / 1e9);
}

// Runs the event loop for the given time and returns the frames delivered meanwhile.
long deliveredOver(double seconds, CountingReceiver& receiver)
{
    const long before = receiver.frames;
    QTimer::singleShot(int(seconds * 1000), QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    return receiver.frames - before;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    ZuImage::setUseMemPool(true, kPoolBytes);
    const double copyRate = memcpyFramesPerSecond();

    SimStage& stage = SimStage::instance();
    stage.reset();
    QObject driver;
    CountingReceiver receiver;
    SimFrameRequest request;
    request.size = QSize(kWidth, kHeight);
    request.settings.umPerPixel = 0.48;
    request.settings.noiseStdDev = 0.004;
    request.settings.vignetting = 0.15;
    double framesPerSecond = 0.0;
    quint64 dropped = 0;
    {
        SimCameraWorker worker(&driver, SimVirtualSpecimen::shared(), stage);
        worker.setLiveRequest(request);
        worker.setFrameRateLimit(0);
        worker.startLive(&receiver);
        deliveredOver(kWarmUpSeconds, receiver);
        stage.jog(SimAxis::X, kPanUmPerS);
        const quint64 droppedBefore = worker.droppedFrames();
        QElapsedTimer timer;
        timer.start();
        const long frames = deliveredOver(kRunSeconds, receiver);
        framesPerSecond = frames / (timer.nsecsElapsed() / 1e9);
        dropped = worker.droppedFrames() - droppedBefore;
        worker.stopLive();
    }
    stage.stopAll();

    std::printf("sim_camera: %d x %d RGB8, render and hand-over through the preview queue, camera on one thread\n",
                kWidth, kHeight);
    std::printf("  memcpy of a frame           %9.1f frames/s\n", copyRate);
    std::printf("  simulated camera, delivered %9.1f frames/s (%llu dropped for a full queue), %.1f x the time of a "
                "memcpy\n",
                framesPerSecond, static_cast<unsigned long long>(dropped), copyRate / framesPerSecond);
    std::printf("  goal: 120 frames/s -> %s\n", framesPerSecond >= 120.0 ? "met" : "NOT met");
    return 0;
}
