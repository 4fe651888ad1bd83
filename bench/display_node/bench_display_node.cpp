// The display node behind a stream reader, as the camera server's "-script" mode and a desktop
// program's remote display use it: 1920 x 1080 RGB frames, paced as a camera delivers them, go
// over a loopback frame stream to a stream reader, whose thread hands them to the display node;
// the node shows them on the GUI thread, keeping only the newest. Measured at 30 and 60 frames/s:
//  - frames shown per frame the reader delivered (goal: at least 0.95);
//  - GUI-thread CPU time per shown frame, beside a memcpy of one frame measured in the same run.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise; uses ephemeral ports.

#include "BenchReference.h"
#include "ZuFrameStreamSender.h"
#include "ZuImage.h"
#include "ZuImageFrameCodec.h"
#include "ZuLocalPipeline.h"
#include "ZuMediaInfo.h"
#include "ZuPipelineNode.h"
#include "ZuStreamNodes.h"
#include "ZuVistrel.h"
#include "ZuVistrelPlugin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kWarmUpMs = 1000;
constexpr int kRunMs = 4000;
const QHostAddress kLoopback(QHostAddress::LocalHost);

// Sends paced live frames on a thread of its own until it goes, as a camera behind a stream
// writer would; the first carries the live medium's record.
class PacedStream
{
public:
    PacedStream(ZuFrameStreamSender& sender, int framesPerSecond)
        : m_sender(sender), m_period(std::chrono::microseconds(1000000 / framesPerSecond))
    {
        m_thread = std::thread([this] { run(); });
    }
    ~PacedStream()
    {
        m_stop = true;
        m_thread.join();
    }
    long sent() const { return m_sent; }

private:
    void run()
    {
        std::vector<uchar> pixels(size_t(kWidth) * kHeight * 3, 90);
        ZuMediaInfo live = ZuMediaInfo::createImageInfo(QSize(kWidth, kHeight), 1.0, QString());
        live.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaLiveFrame));
        auto next = std::chrono::steady_clock::now();
        while (!m_stop) {
            auto image = std::make_shared<ZuImage>(kWidth, kHeight, 3, ZuImage::Depth8, pixels.data());
            image->setTimestampUs(ZuVistrel::monotonicUs());
            ZuStreamFrame frame;
            if (ZuImageFrameCodec::encode(image, m_sent == 0 ? &live : nullptr, {}, frame).isOk()
                && !m_sender.sendFrame(frame, true).isError())
                ++m_sent;
            next += m_period;
            std::this_thread::sleep_until(next);
        }
    }

    ZuFrameStreamSender& m_sender;
    const std::chrono::microseconds m_period;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_sent{0};
    std::thread m_thread;
};

void runFor(int ms)
{
    QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

bool measure(ZuFrameStreamSender& sender, ZuVistrel& display, int framesPerSecond, double copyMs)
{
    PacedStream stream(sender, framesPerSecond);
    runFor(kWarmUpMs);
    const quint64 shownBefore = display.framesShown();
    const quint64 droppedBefore = display.framesDropped();
    const long sentBefore = stream.sent();
    const double cpuBefore = BenchReference::threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    runFor(kRunMs);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpuMs = BenchReference::threadCpuMs() - cpuBefore;
    const double shown = double(display.framesShown() - shownBefore);
    const double dropped = double(display.framesDropped() - droppedBefore);
    const double sent = double(stream.sent() - sentBefore);

    // Delivered: what the reader handed to the node, shown or replaced by a newer one.
    const double delivered = shown + dropped;
    const double ratio = delivered > 0 ? shown / delivered : 0.0;
    const double cpuPerFrame = shown > 0 ? cpuMs / shown : 0.0;
    const bool met = ratio >= 0.95;
    std::printf("  %2d frames/s: sent %6.1f/s, delivered %6.1f/s, shown %6.1f/s, shown/delivered %.3f "
                "(goal 0.95: %s); overlays %s %s\n",
                framesPerSecond, sent / seconds, delivered / seconds, shown / seconds, ratio, met ? "met" : "not met",
                qPrintable(display.frameRateText()), qPrintable(display.latencyText()));
    std::printf("               GUI thread %.2f ms CPU per shown frame = %.1f x a memcpy of the frame (%.3f ms), "
                "%.0f %% of the GUI thread\n",
                cpuPerFrame, copyMs > 0 ? cpuPerFrame / copyMs : 0.0, copyMs, cpuMs / (seconds * 10.0));
    return met;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataDir;
    qputenv("ORVANTA_DATA_DIR", dataDir.path().toUtf8());
    QApplication app(argc, argv);
    ZuImage::setUseMemPool(true, qint64(1) << 30);
    const double copyMs = BenchReference::memcpyMs(size_t(kWidth) * kHeight * 3);

    ZuFrameStreamSender sender;
    sender.setPeerFilter([](const QHostAddress& peer) { return peer.isLoopback(); });
    ZuVistrelPlugin displayPlugin;
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    pipeline->addNodePlugin(&displayPlugin);
    std::weak_ptr<ZuPipelineNode> reader;
    std::weak_ptr<ZuPipelineNode> display;
    if (sender.listen(kLoopback, 0).isError() || pipeline->createNode(ZuStreamNodes::ReaderClassId, reader).isError()
        || pipeline->createNode(ZuVistrel::kClassId, display).isError() || pipeline->connectNodes(reader, display).isError()
        || pipeline->attachToPipeline(kLoopback, sender.serverPort(), true).isError()) {
        std::fprintf(stderr, "display_node: the stream could not be set up\n");
        return 1;
    }
    std::printf("display_node: %d x %d RGB frames, loopback frame stream -> stream reader -> display node (%s), "
                "%d s per rate\n",
                kWidth, kHeight, qPrintable(QApplication::platformName()), kRunMs / 1000);
    int failures = 0;
    for (int framesPerSecond : {30, 60})
        failures += measure(sender, *std::static_pointer_cast<ZuVistrel>(display.lock()), framesPerSecond, copyMs) ? 0 : 1;
    pipeline->resetPipeline();
    sender.close();
    return failures == 0 ? 0 : 2;
}
