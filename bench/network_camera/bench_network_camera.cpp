// Live frames of 1920 x 1080 at a frame-rate limit of 30 from the simulated camera of the camera
// server program (started here on 127.0.0.1: run under the ports lock) through the network
// camera driver as the program uses it: stream writer on the server, the local stream reader,
// the image dispatcher and a live-view receiver on this GUI thread.
//
// Figures, each beside its goal:
// - frames at the receiver per frame the server's camera took. The camera takes its frames at a
//   steady pace and stamps each with its capture time: a gap of n intervals between two frames
//   that arrived means n - 1 frames that did not. Goal: at least 0.99.
// - latency from capture to the receiver, p50 and p95, beside the same of the bare frame stream
//   (the transport's sender and receiver on loopback, frames of the same size sent at the same
//   pace) measured in the same run. Goal: p95 under one frame interval.
// A second run without the stream writer's own frame-rate limit (its "fps" 0) tells what of the
// figures is that limit's: a camera that runs at the limit comes a little early now and then.
//
//   bench_network_camera [--frames N]

#include "DvImgDispatcher.h"
#include "DvPlineCamera.h"
#include "DvRemotePipelineHolder.h"
#include "DvServerProcess.h"
#include "PreviewReadyEvent.h"
#include "ZuRemoteNode.h"
#include "ZuAppSettings.h"
#include "ZuFrameStreamReceiver.h"
#include "ZuFrameStreamSender.h"
#include "ZuImage.h"
#include "ZuLocalPipeline.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const QSize kFrameSize(1920, 1080);
constexpr int kFpsLimit = 30;
constexpr int kDevice = 1; // 127.0.0.1
constexpr int kWarmUpFrames = 30;
constexpr int kDefaultFrames = 300;
constexpr qint64 kLimitMs = 60000;

qint64 steadyNowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void printLine(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Capture and arrival times of the frames that arrived.
struct Arrivals
{
    std::vector<qint64> captureUs;
    std::vector<qint64> latencyUs;

    qint64 percentileUs(double fraction) const
    {
        if (latencyUs.empty())
            return 0;
        std::vector<qint64> sorted = latencyUs;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(fraction * double(sorted.size())))];
    }

    // The camera's pace: the median interval between capture times.
    qint64 intervalUs() const
    {
        if (captureUs.size() < 2)
            return 0;
        std::vector<qint64> intervals;
        for (size_t i = 1; i < captureUs.size(); ++i)
            intervals.push_back(captureUs[i] - captureUs[i - 1]);
        std::sort(intervals.begin(), intervals.end());
        return intervals[intervals.size() / 2];
    }

    // Frames the camera took from the first arrival's to the last one's.
    qint64 framesTaken() const
    {
        const qint64 interval = intervalUs();
        if (interval <= 0)
            return qint64(captureUs.size());
        qint64 taken = 1;
        for (size_t i = 1; i < captureUs.size(); ++i)
            taken += std::max<qint64>(1, std::llround(double(captureUs[i] - captureUs[i - 1]) / double(interval)));
        return taken;
    }
};

// The live-view receiver: takes the frame of every PreviewReadyEvent on this thread.
class Receiver : public QObject
{
public:
    Arrivals arrivals;
    QSize lastSize;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != ZuEventType::PreviewReady)
            return;
        TransferData* data = static_cast<PreviewReadyEvent*>(event)->takeFrame();
        if (!data)
            return;
        const qint64 nowUs = steadyNowUs();
        if (const ZuImage* frame = data->getImage()) {
            lastSize = frame->getSize();
            arrivals.captureUs.push_back(frame->getTimestampUs());
            arrivals.latencyUs.push_back(nowUs - frame->getTimestampUs());
        }
        TransferData::discard(data);
    }
};

template <typename Done>
bool waitFor(Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < kLimitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Frames of the same size from the transport's sender to its receiver on loopback, one per
// interval; the latencies of those that arrived.
Arrivals bareStream(int frames, qint64 intervalUs)
{
    Arrivals arrivals;
    ZuFrameStreamSender sender;
    ZuFrameStreamReceiver receiver;
    std::mutex mutex;
    std::atomic<int> received{0};
    sender.setPeerFilter([](const QHostAddress& peer) { return peer.isLoopback(); });
    if (sender.listen(QHostAddress(QHostAddress::LocalHost), 0).isError())
        return arrivals;
    receiver.setFrameCallback([&](ZuStreamFrame& frame) {
        const qint64 nowUs = steadyNowUs();
        std::lock_guard<std::mutex> lock(mutex);
        arrivals.captureUs.push_back(frame.header.timestampUs);
        arrivals.latencyUs.push_back(nowUs - frame.header.timestampUs);
        ++received;
    });
    receiver.connectToSender(QHostAddress(QHostAddress::LocalHost), sender.serverPort());
    if (!waitFor([&] { return sender.peerCount() > 0; }))
        return arrivals;

    ZuStreamFrame frame;
    frame.header.width = quint32(kFrameSize.width());
    frame.header.height = quint32(kFrameSize.height());
    frame.header.channels = 3;
    frame.header.bitsPerChannel = 8;
    frame.header.pixelFormat = ZuFrameHeader::fourCC("RGB2");
    frame.header.payloadBytes = quint32(frame.header.rawImageBytes());
    const QByteArray pixels(int(frame.header.payloadBytes), 'p');
    std::thread producer([&] {
        for (int i = 0; i < frames; ++i) {
            const qint64 due = steadyNowUs() + intervalUs;
            // A buffer of its own for every frame, as a camera hands over a new image each time.
            ZuStreamFrame next = frame;
            next.pixels = pixels;
            next.pixels[0] = char(i);
            next.header.timestampUs = steadyNowUs();
            sender.sendFrame(next, true);
            while (steadyNowUs() < due)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    producer.join();
    // What is still on its way arrives within a few intervals.
    QElapsedTimer settle;
    settle.start();
    while (received.load() < frames && settle.elapsed() < 10 * intervalUs / 1000 + 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    receiver.disconnectFromSender();
    std::lock_guard<std::mutex> lock(mutex);
    return arrivals;
}

QString ms(qint64 us)
{
    return QString::number(double(us) / 1000.0, 'f', 1);
}

// Live video for that many frames after a warm-up.
struct LiveRun
{
    Arrivals arrivals;
    QSize frameSize;
    double seconds = 0.0;

    bool whole(int frames) const
    {
        if (arrivals.captureUs.size() >= size_t(frames) && frameSize == kFrameSize)
            return true;
        printLine(QStringLiteral("%1 of %2 live frames of 1920 x 1080 arrived").arg(arrivals.captureUs.size()).arg(frames));
        return false;
    }

    void print(const Arrivals& bare, bool withGoals) const
    {
        const qint64 oneFrameUs = 1000000 / kFpsLimit;
        const double delivered = double(arrivals.captureUs.size()) / double(arrivals.framesTaken());
        const qint64 p95 = arrivals.percentileUs(0.95);
        const auto goal = [withGoals](const QString& text, bool met) {
            return withGoals ? QStringLiteral("; goal %1: %2").arg(text, met ? QStringLiteral("met") : QStringLiteral("not met"))
                             : QString();
        };
        printLine(QStringLiteral("  %1 frames in %2 s (%3 frames/s)")
                      .arg(arrivals.captureUs.size())
                      .arg(seconds, 0, 'f', 1)
                      .arg(double(arrivals.captureUs.size()) / seconds, 0, 'f', 1));
        printLine(QStringLiteral("  frames at the receiver per camera frame: %1 (%2 of %3%4)")
                      .arg(delivered, 0, 'f', 3)
                      .arg(arrivals.captureUs.size())
                      .arg(arrivals.framesTaken())
                      .arg(goal(QStringLiteral(">= 0.99"), delivered >= 0.99)));
        printLine(QStringLiteral("  latency capture to receiver: p50 %1 ms, p95 %2 ms, %3 and %4 times the bare stream's%5")
                      .arg(ms(arrivals.percentileUs(0.5)), ms(p95))
                      .arg(double(arrivals.percentileUs(0.5)) / double(qMax<qint64>(1, bare.percentileUs(0.5))), 0, 'f', 2)
                      .arg(double(p95) / double(qMax<qint64>(1, bare.percentileUs(0.95))), 0, 'f', 2)
                      .arg(goal(QStringLiteral("p95 < %1 ms").arg(ms(oneFrameUs)), p95 < oneFrameUs)));
    }
};

LiveRun liveRun(DvPlineCamera& camera, int frames)
{
    Receiver receiver;
    LiveRun run;
    camera.setLiveVideo(kDevice, true, &receiver, nullptr);
    // The first frames over new ground make the specimen's tiles; a new stream settles.
    waitFor([&] { return receiver.arrivals.captureUs.size() >= size_t(kWarmUpFrames) && receiver.lastSize == kFrameSize; });
    receiver.arrivals = Arrivals();
    QElapsedTimer clock;
    clock.start();
    waitFor([&] { return receiver.arrivals.captureUs.size() >= size_t(frames); });
    run.seconds = double(clock.elapsed()) / 1000.0;
    camera.setLiveVideo(kDevice, false, nullptr, nullptr);
    run.arrivals = receiver.arrivals;
    run.frameSize = receiver.lastSize;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int frameArgument = arguments.indexOf(QStringLiteral("--frames"));
    const int frames = frameArgument > 0 ? qMax(30, arguments.value(frameArgument + 1).toInt()) : kDefaultFrames;

    QTemporaryDir data;
    qputenv("ORVANTA_DATA_DIR", data.path().toUtf8());
    ZuAppSettings::initialize(QStringLiteral("Marvedel"), QStringLiteral("ORVANTA"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), false);
    ZuAppSettings::setProfile(new QSettings(data.filePath(QStringLiteral("current.ini")), QSettings::IniFormat));

    DvServerProcess server(QStringLiteral(ORVANTA_SERVER));
    if (!server.start()) {
        printLine(QStringLiteral("The camera server did not start"));
        return 1;
    }
    ZuLocalPipeline::getInstance()->monitorRemotePipelines(true, QStringLiteral("lo"));
    DvRemotePipelineHolder holder;
    DvPlineCamera camera(&holder);
    if (!waitFor([&] { return camera.enumerateDevices().values().contains(kDevice); })
        || !camera.activateDevice(kDevice, true)) {
        printLine(QStringLiteral("The network camera could not be activated"));
        return 1;
    }
    int fullHd = -1;
    for (const auto& entry : camera.getResolutionSizes(kDevice, ZuPhotoDevice::ResModeLive)) {
        if (entry.first == kFrameSize)
            fullHd = entry.second;
    }
    if (fullHd < 0 || camera.setCameraParam(kDevice, ZuPhotoDeviceDriver::CamParamFpsLimit, kFpsLimit).isError()
        || camera.setCameraParam(kDevice, ZuPhotoDeviceDriver::CamParamLiveResolution, fullHd).isError()) {
        printLine(QStringLiteral("The camera does not offer 1920 x 1080 at %1 frames/s").arg(kFpsLimit));
        return 1;
    }

    const LiveRun limited = liveRun(camera, frames);
    if (!limited.whole(frames))
        return 1;
    // Diagnosis only: the writer sends every frame the camera takes.
    if (const std::shared_ptr<ZuRemoteNode> writer = camera.getWriterNode().lock())
        writer->setNodeParameter(QStringLiteral("fps"), 0, 0);
    const LiveRun unlimited = liveRun(camera, frames);
    camera.activateDevice(kDevice, false);
    if (!unlimited.whole(frames))
        return 1;

    const Arrivals bare = bareStream(frames, limited.arrivals.intervalUs());
    if (bare.latencyUs.empty()) {
        printLine(QStringLiteral("Bare frame stream: no frame arrived"));
        return 1;
    }
    printLine(QStringLiteral("Network camera, 1920 x 1080 at a limit of %1 frames/s:").arg(kFpsLimit));
    limited.print(bare, true);
    printLine(QStringLiteral("The same without the stream writer's frame-rate limit (diagnosis):"));
    unlimited.print(bare, false);
    printLine(QStringLiteral("Bare frame stream at the camera's pace: latency p50 %1 ms, p95 %2 ms")
                  .arg(ms(bare.percentileUs(0.5)), ms(bare.percentileUs(0.95))));
    server.stop();
    return 0;
}
