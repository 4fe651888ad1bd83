// Live frames of 1920 x 1080 from the simulated camera through the camera server to the probe
// client: OrvantaServer runs as a process of its own on loopback, the probe builds camera ->
// stream writer on it and counts what its local stream reader hands on. It prints frames/s and
// the latency from capture (the camera's time stamp) to arrival, p50 and p95, beside the same
// figures of a bare frame stream (sender to receiver of the pipeline's transport, frames of the
// same size) measured in the same run, and the ratios between the two. The camera path is
// limited by the camera's frame rate (limit 120 frames/s) and includes forming the image; the
// bare stream is kept full for its frames/s and paced at the camera path's rate for its latency.
//
//   bench_camera_server [--frames N]

#include "TaQuilveProbe.h"
#include "ZuAppSettings.h"
#include "ZuFrameStreamReceiver.h"
#include "ZuFrameStreamSender.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// The simulated camera's resolution index of 1920 x 1080.
constexpr int kFullHdResolution = 1;
constexpr int kCameraFpsLimit = 120;
constexpr int kWarmUpFrames = 30;
constexpr int kDefaultFrames = 240;
// Frames in flight while the bare stream is kept full.
constexpr int kWindow = 2;
// No wait of the benchmark runs longer than this.
constexpr qint64 kLimitMs = 60000;
const QString kAddress = QStringLiteral("127.0.0.1");
const QString kControlPort = QStringLiteral("64200");

struct Figures
{
    double framesPerSecond = 0.0;
    double latencyP50Ms = 0.0;
    double latencyP95Ms = 0.0;
    bool ok = false;
};

void printLine(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// The server as a child process with a data folder of its own; killed when this goes.
class ServerProcess
{
public:
    ~ServerProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000))
                m_process.kill();
        }
    }

    bool start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), m_dataDir.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(ORVANTA_SERVER), {kAddress, kControlPort});
        QElapsedTimer wait;
        wait.start();
        QByteArray output;
        while (!output.contains("Serving on") && wait.elapsed() < kLimitMs && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(100);
            output += m_process.readAll();
        }
        return output.contains("Serving on");
    }

private:
    QTemporaryDir m_dataDir;
    QProcess m_process;
};

Figures figuresOf(const TaProbeFrameSink::LiveFigures& live, bool whole)
{
    Figures figures;
    figures.framesPerSecond = live.framesPerSecond();
    figures.latencyP50Ms = live.latencyPercentileUs(0.5) / 1000.0;
    figures.latencyP95Ms = live.latencyPercentileUs(0.95) / 1000.0;
    figures.ok = whole && !live.latenciesUs.empty();
    return figures;
}

Figures cameraPath(int frames)
{
    Figures figures;
    TaProbeOptions options;
    options.interfaceName = QStringLiteral("lo");
    options.host = kAddress;
    options.liveResolution = kFullHdResolution;
    options.fpsLimit = kCameraFpsLimit;
    // A few frames are compared with the specimen, so a fast but wrong stream cannot pass.
    options.checkEvery = 60;
    TaQuilveProbe probe(options, [](const QString& line) { printLine(QStringLiteral("  probe: ") + line); });
    TaProbeFrameSink::LiveFigures live;
    ZuAppStatus status = probe.connectToServer();
    if (status.isOk())
        status = probe.buildStream();
    // The first frames over new ground make the specimen's tiles.
    if (status.isOk())
        status = probe.receiveLive(kWarmUpFrames, live);
    if (status.isOk())
        status = probe.receiveLive(frames, live);
    if (!status.isOk()) {
        printLine(status.fullStatusMsg());
        return figures;
    }
    return figuresOf(live, live.frameSize == QSize(kWidth, kHeight));
}

// The bare transport: frames of the same size from a sender to a receiver on loopback.
class BareStream
{
public:
    bool open()
    {
        m_sender.setPeerFilter([](const QHostAddress& peer) { return peer.isLoopback(); });
        if (m_sender.listen(QHostAddress(QHostAddress::LocalHost), 0).isError())
            return false;
        m_receiver.setFrameCallback([this](ZuStreamFrame& frame) {
            const qint64 nowUs = TaProbeFrameSink::steadyNowUs();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_arrivals.latenciesUs.push_back(nowUs - frame.header.timestampUs);
            m_arrivals.firstArrivalUs = m_arrivals.frames == 0 ? nowUs : m_arrivals.firstArrivalUs;
            m_arrivals.lastArrivalUs = nowUs;
            m_received = ++m_arrivals.frames;
        });
        m_receiver.connectToSender(QHostAddress(QHostAddress::LocalHost), m_sender.serverPort());
        QElapsedTimer wait;
        wait.start();
        while (m_sender.peerCount() == 0 && wait.elapsed() < kLimitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_frame.header.width = kWidth;
        m_frame.header.height = kHeight;
        m_frame.header.channels = 3;
        m_frame.header.bitsPerChannel = 8;
        m_frame.header.pixelFormat = ZuFrameHeader::fourCC("RGB2");
        m_frame.header.payloadBytes = quint32(m_frame.header.rawImageBytes());
        m_pixels = QByteArray(int(m_frame.header.payloadBytes), 'p');
        return m_sender.peerCount() > 0;
    }

    // Sends frames, either as fast as the window allows (intervalUs 0) or one per interval.
    Figures run(int frames, qint64 intervalUs)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_arrivals = TaProbeFrameSink::LiveFigures();
        }
        m_received = 0;
        const qint64 start = TaProbeFrameSink::steadyNowUs();
        const auto timeLeft = [start] { return TaProbeFrameSink::steadyNowUs() - start < kLimitMs * 1000; };
        std::thread producer([&] {
            for (int i = 0; i < frames && timeLeft(); ++i) {
                const qint64 due = TaProbeFrameSink::steadyNowUs() + intervalUs;
                while (intervalUs == 0 && i - m_received.load() >= kWindow && timeLeft())
                    std::this_thread::yield();
                // A fresh buffer for every frame, as a camera hands over a new image each time.
                ZuStreamFrame next = m_frame;
                next.pixels = m_pixels;
                next.pixels[0] = char(i);
                next.header.timestampUs = TaProbeFrameSink::steadyNowUs();
                m_sender.sendFrame(next, i != frames - 1);
                while (TaProbeFrameSink::steadyNowUs() < due)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        while (m_received.load() < frames && timeLeft())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        producer.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        return figuresOf(m_arrivals, m_arrivals.frames >= frames * 95 / 100);
    }

private:
    ZuFrameStreamSender m_sender;
    ZuFrameStreamReceiver m_receiver;
    ZuStreamFrame m_frame;
    QByteArray m_pixels;
    std::mutex m_mutex;
    TaProbeFrameSink::LiveFigures m_arrivals; // guarded by m_mutex
    std::atomic<int> m_received{0};
};

double ratio(double numerator, double denominator)
{
    return denominator > 0.0 ? numerator / denominator : 0.0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    ZuAppStatus::setLogCB([](ZuAppStatus status) {
        if (status.isWarning())
            printLine(status.fullStatusMsg());
    });
    int frames = kDefaultFrames;
    const int framesAt = app.arguments().indexOf(QStringLiteral("--frames"));
    if (framesAt > 0)
        frames = qBound(10, app.arguments().value(framesAt + 1).toInt(), 10000);
    QTemporaryDir dataDir;
    qputenv("ORVANTA_DATA_DIR", dataDir.path().toUtf8());
    ZuAppSettings::initialize(QStringLiteral("Orvanta"), QStringLiteral("CameraServerBench"), 2, 3, 0, 0, QString(), false);

    ServerProcess server;
    if (!server.start()) {
        printLine(QStringLiteral("The camera server did not start on %1:%2").arg(kAddress, kControlPort));
        return 1;
    }
    const Figures camera = cameraPath(frames);
    BareStream bare;
    if (!bare.open()) {
        printLine(QStringLiteral("The bare frame stream did not open"));
        return 1;
    }
    const Figures bareFull = bare.run(frames, 0);
    const qint64 pacedIntervalUs = camera.framesPerSecond > 0.0 ? qint64(1.0e6 / camera.framesPerSecond) : 16667;
    const Figures barePaced = bare.run(frames, pacedIntervalUs);

    printLine(QStringLiteral("%1 x %2 RGB8, %3 frames").arg(kWidth).arg(kHeight).arg(frames));
    printLine(QStringLiteral("camera -> server -> probe:  %1 frames/s, latency p50 %2 ms, p95 %3 ms%4")
                  .arg(camera.framesPerSecond, 0, 'f', 1)
                  .arg(camera.latencyP50Ms, 0, 'f', 2)
                  .arg(camera.latencyP95Ms, 0, 'f', 2)
                  .arg(camera.ok ? QString() : QStringLiteral("  (INCOMPLETE)")));
    printLine(QStringLiteral("bare frame stream:          %1 frames/s kept full; paced at %2 frames/s: latency p50 %3 ms, "
                             "p95 %4 ms%5")
                  .arg(bareFull.framesPerSecond, 0, 'f', 1)
                  .arg(barePaced.framesPerSecond, 0, 'f', 1)
                  .arg(barePaced.latencyP50Ms, 0, 'f', 2)
                  .arg(barePaced.latencyP95Ms, 0, 'f', 2)
                  .arg(bareFull.ok && barePaced.ok ? QString() : QStringLiteral("  (INCOMPLETE)")));
    printLine(QStringLiteral("ratio camera path / bare stream: frames/s %1, latency p50 %2, p95 %3")
                  .arg(ratio(camera.framesPerSecond, bareFull.framesPerSecond), 0, 'f', 3)
                  .arg(ratio(camera.latencyP50Ms, barePaced.latencyP50Ms), 0, 'f', 1)
                  .arg(ratio(camera.latencyP95Ms, barePaced.latencyP95Ms), 0, 'f', 1));
    return camera.ok && bareFull.ok && barePaced.ok ? 0 : 1;
}
