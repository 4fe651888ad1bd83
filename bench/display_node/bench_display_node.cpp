// The display node behind a stream reader, as the camera server's "-script" mode and a desktop
// program's remote display use it: a source node streams 1920 x 1080 RGB frames through a stream
// writer over loopback to a stream reader, whose thread hands them to the display node; the node
// shows them on the GUI thread, keeping only the newest. Measured at 30 and 60 frames/s:
//  - frames shown per frame delivered by the reader (goal: at least 0.95);
//  - GUI-thread CPU time per shown frame, beside a memcpy of one frame measured in the same run.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "ZuImage.h"
#include "ZuLocalPipeline.h"
#include "ZuMediaInfo.h"
#include "ZuPipelineNode.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"
#include "ZuStreamNodes.h"
#include "ZuVistrel.h"
#include "ZuVistrelPlugin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kWarmUpMs = 1000;
constexpr int kRunMs = 4000;
constexpr int kSetUpMs = 10000;
const QUuid kSourceClassId(QStringLiteral("{7f3c2a10-5b64-4d0e-9a71-2c8d4e6f1b93}"));

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double memcpyMsPerFrame()
{
    const size_t bytes = size_t(kWidth) * kHeight * 3;
    std::vector<unsigned char> source(bytes, 7);
    std::vector<unsigned char> target(bytes);
    QElapsedTimer timer;
    timer.start();
    int copies = 0;
    while (timer.elapsed() < 1000) {
        std::memcpy(target.data(), source.data(), bytes);
        source[size_t(copies) % bytes] = static_cast<unsigned char>(target[bytes - 1 - size_t(copies) % bytes] + 1);
        ++copies;
    }
    return timer.nsecsElapsed() / 1e6 / copies;
}

class BenchSource : public ZuPipelineNode
{
public:
    BenchSource() : ZuPipelineNode(MicroscopeNode, Microscope, true, kSourceClassId, QStringLiteral("Bench source")) {}
    void produce(const std::shared_ptr<ZuImage>& image, const std::shared_ptr<ZuMediaInfo>& info)
    {
        deliverToOutputs(image, info);
    }
};

// Offers the bench source and the display node.
class BenchPlugin : public QObject, public ZuNodePluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuNodePluginInterface)
public:
    BenchPlugin()
    {
        m_classes = {std::make_shared<ZuNodeProxy>(ZuNodeProxy::MicroscopeNode, ZuNodeProxy::Microscope, true,
                                                   kSourceClassId, QStringLiteral("Bench source"))};
    }
    ZuNodeClassList& getNodeClasses() override { return m_classes; }
    ZuAppStatus createNodeInstance(QUuid, std::shared_ptr<ZuPipelineNode>& node) override
    {
        node = std::make_shared<BenchSource>();
        return ZuAppStatus();
    }

private:
    ZuNodeClassList m_classes;
};

// The pipeline serves itself on loopback: over a control session it creates the source and a
// stream writer, in its own pipeline a stream reader and the display node behind it.
struct DisplayStream
{
    bool build()
    {
        ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
        local->addNodePlugin(&plugin);
        local->addNodePlugin(&displayPlugin);
        const QHostAddress loopback(QHostAddress::LocalHost);
        if (local->setRemoteCtrlConnection(loopback, 0).isError()
            || ZuRemotePipeline::createRemotePipeline(loopback, local->getControlPort(), session).isError())
            return false;
        std::weak_ptr<ZuRemoteNode> remoteSource;
        std::weak_ptr<ZuRemoteNode> writer;
        if (session->createNode(kSourceClassId, remoteSource).isError()
            || session->createNode(ZuStreamNodes::WriterClassId, writer).isError())
            return false;
        // A free port, so that a camera server running on this computer is not disturbed.
        QTcpServer probe;
        probe.listen(loopback, 0);
        const int port = probe.serverPort();
        probe.close();
        if (writer.lock()->setNodeParameter(QStringLiteral("tcp_port"), port, 5000).isError()
            || session->connectNodes(remoteSource, writer).isError())
            return false;
        source = std::dynamic_pointer_cast<BenchSource>(local->findNode(remoteSource.lock()->getInstanceId()).lock());

        std::weak_ptr<ZuPipelineNode> reader;
        std::weak_ptr<ZuPipelineNode> displayNode;
        if (local->createNode(ZuStreamNodes::ReaderClassId, reader).isError()
            || local->createNode(ZuVistrel::kClassId, displayNode).isError()
            || local->connectNodes(reader, displayNode).isError()
            || local->attachToPipeline(loopback, port, true).isError())
            return false;
        display = std::dynamic_pointer_cast<ZuVistrel>(displayNode.lock());
        QElapsedTimer wait;
        wait.start();
        QVariant readers;
        while ((writer.lock()->getNodeParameter(QStringLiteral("readers"), readers), readers.toInt()) == 0
               && wait.elapsed() < kSetUpMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return source && display && readers.toInt() == 1;
    }

    BenchPlugin plugin;
    ZuVistrelPlugin displayPlugin;
    std::shared_ptr<ZuRemotePipeline> session;
    std::shared_ptr<BenchSource> source;
    std::shared_ptr<ZuVistrel> display;
};

// Produces paced frames on a thread of its own until stopped, as a camera would.
class PacedProducer
{
public:
    PacedProducer(BenchSource& source, int framesPerSecond) : m_source(source), m_periodUs(1000000 / framesPerSecond)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~PacedProducer()
    {
        m_stop = true;
        m_thread.join();
    }
    long produced() const { return m_produced; }

private:
    void run()
    {
        std::vector<uchar> pixels(size_t(kWidth) * kHeight * 3, 90);
        auto live = std::make_shared<ZuMediaInfo>(ZuMediaInfo::createImageInfo(QSize(kWidth, kHeight), 1.0, QString()));
        live->setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaLiveFrame));
        auto next = std::chrono::steady_clock::now();
        while (!m_stop) {
            auto image = std::make_shared<ZuImage>(kWidth, kHeight, 3, ZuImage::Depth8, pixels.data());
            image->setTimestampUs(ZuVistrel::monotonicUs());
            m_source.produce(image, m_produced == 0 ? live : nullptr);
            ++m_produced;
            next += std::chrono::microseconds(m_periodUs);
            std::this_thread::sleep_until(next);
        }
    }

    BenchSource& m_source;
    const int m_periodUs;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_produced{0};
    std::thread m_thread;
};

void runFor(int ms)
{
    QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

bool measure(DisplayStream& stream, int framesPerSecond, double copyMs)
{
    PacedProducer producer(*stream.source, framesPerSecond);
    runFor(kWarmUpMs);
    const quint64 shownBefore = stream.display->framesShown();
    const quint64 droppedBefore = stream.display->framesDropped();
    const long producedBefore = producer.produced();
    const double cpuBefore = threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    runFor(kRunMs);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpuMs = threadCpuMs() - cpuBefore;
    const double shown = double(stream.display->framesShown() - shownBefore);
    const double dropped = double(stream.display->framesDropped() - droppedBefore);
    const double produced = double(producer.produced() - producedBefore);

    // Delivered: what the reader handed to the node, shown or replaced by a newer one.
    const double delivered = shown + dropped;
    const double ratio = delivered > 0 ? shown / delivered : 0.0;
    const double cpuPerFrame = shown > 0 ? cpuMs / shown : 0.0;
    const bool met = ratio >= 0.95;
    std::printf("  %2d frames/s: produced %6.1f/s, delivered %6.1f/s, shown %6.1f/s, shown/delivered %.3f "
                "(goal 0.95: %s); %s %s\n",
                framesPerSecond, produced / seconds, delivered / seconds, shown / seconds, ratio,
                met ? "met" : "not met", qPrintable(stream.display->frameRateText()),
                qPrintable(stream.display->latencyText()));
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
    const double copyMs = memcpyMsPerFrame();
    int failures = 0;
    {
        DisplayStream stream;
        if (!stream.build()) {
            std::fprintf(stderr, "display_node: the stream could not be set up\n");
            return 1;
        }
        std::printf("display_node: %d x %d RGB frames, source -> stream writer -> loopback -> stream reader -> "
                    "display node (%s), %d s per rate\n",
                    kWidth, kHeight, qPrintable(QApplication::platformName()), kRunMs / 1000);
        for (int framesPerSecond : {30, 60})
            failures += measure(stream, framesPerSecond, copyMs) ? 0 : 1;
        ZuLocalPipeline::getInstance()->resetPipeline();
    }
    return failures == 0 ? 0 : 2;
}

#include "bench_display_node.moc"
