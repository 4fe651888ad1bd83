// Streams RGB8 frames of 1920 x 1080 and 2560 x 1440 over loopback, twice: through the frame
// stream transport alone (sender to receiver), and through the pipeline's nodes (a source node,
// a stream writer created over a control session, a stream reader and a sink node, images and
// media records turned into frames and back). For each it prints frames/s and MB/s with the
// stream kept full, and the latency p50/p95 from the producer's hand-over to the receiving
// callback with frames paced at 60 frames/s; beside them raw loopback TCP between two plain
// sockets and memcpy of the same frames, measured in the same run. Every figure is the best of
// three rounds that take turns, so that a burst of load from other programs on the computer
// hurts one round of one figure rather than the ratio. Goals, for the transport and the node path
// at both sizes: at least 0.9 of raw TCP throughput in every round (in each round the path's runs
// take turns with raw TCP carrying the same bytes, so that both sides meet the same load), and a
// p95 latency at 60 frames/s of at most 1.5 times that of raw TCP carrying the same frames at the
// same pace (best of the rounds for both). And whole frames: with at most 3 frames in flight the
// stream writer's queue (the frame being written and 2 waiting) always has room, so every frame
// of the runs kept full must arrive, whole and in order; of the paced runs, which do not wait for
// arrivals, at least 95 % and the last. The frames dropped in every run are printed (the stream
// itself loses nothing: a frame that did not arrive was dropped by the writer). The exit code is
// 1 when frames went missing or arrived wrong.

#include "DeviceParamDescr.h"
#include "ZuFrameStreamReceiver.h"
#include "ZuFrameStreamSender.h"
#include "ZuImage.h"
#include "ZuLocalPipeline.h"
#include "ZuMediaInfo.h"
#include "ZuNodePluginInterface.h"
#include "ZuPipelineNode.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"
#include "ZuStreamNodes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <numeric>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFrames = 240;
// Frames handed over and not yet arrived while the stream is kept full; the producer waits
// beyond this. Live frames that a receiver is too far behind for are dropped, as in a live
// view, but with this many in flight the writer's queue always has room for the next one; the
// last frame of a run is a still, which is never dropped.
constexpr int kWindow = 3;
// A round's throughput is measured in this many runs of kFrames, each between two of raw TCP.
// The loopback itself drops and reorders segments now and then, for raw TCP too, so that a
// single run of either side swings by a tenth or more; five runs a side keep a round's ratio to
// what the stream does rather than to one such swing.
constexpr int kSegments = 5;
constexpr int kPacedFrames = 120;
constexpr int kPacedFps = 60;
constexpr int kRounds = 3;
// No measurement runs longer than this.
constexpr qint64 kLimitMs = 60000;

qint64 nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double megabytesPerSecond(qint64 bytes, qint64 elapsedUs)
{
    return elapsedUs > 0 ? double(bytes) / double(elapsedUs) : 0.0;
}

double memcpyReference(qsizetype frameBytes)
{
    std::vector<char> source(size_t(frameBytes), 'x');
    std::vector<char> target(static_cast<size_t>(frameBytes));
    const qint64 start = nowUs();
    for (int i = 0; i < kFrames; ++i) {
        source[size_t(i) % source.size()] = char(i);
        std::memcpy(target.data(), source.data(), source.size());
    }
    const qint64 elapsed = nowUs() - start;
    volatile char sink = target[size_t(kFrames) % target.size()];
    (void)sink;
    return megabytesPerSecond(qint64(frameBytes) * kFrames, elapsed);
}

// Plain blocking sockets on 127.0.0.1: what the kernel's loopback carries with no framing,
// no threads of ours beyond one writer, and no copies beyond the socket calls.
double rawTcpReference(qsizetype frameBytes)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0.0;
    const qint64 total = qint64(frameBytes) * kFrames;
    std::thread writer([address, frameBytes] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            std::vector<char> frame(size_t(frameBytes), 'r');
            for (int i = 0; i < kFrames; ++i) {
                for (size_t sent = 0; sent < frame.size();) {
                    const ssize_t count = ::send(socket, frame.data() + sent, frame.size() - sent, 0);
                    if (count <= 0)
                        break;
                    sent += size_t(count);
                }
            }
        }
        ::close(socket);
    });
    const int reader = ::accept(listener, nullptr, nullptr);
    std::vector<char> buffer(1 << 20);
    qint64 received = 0;
    const qint64 start = nowUs();
    while (reader >= 0 && received < total) {
        const ssize_t count = ::recv(reader, buffer.data(), buffer.size(), 0);
        if (count <= 0)
            break;
        received += count;
    }
    const qint64 elapsed = nowUs() - start;
    writer.join();
    ::close(reader);
    ::close(listener);
    return megabytesPerSecond(received, elapsed);
}

// Raw TCP at kPacedFps: each frame carries its hand-over time in its first bytes, and its
// latency is taken when its last byte has been read into a frame buffer. The p95 in ms.
double rawTcpLatencyP95(qsizetype frameBytes)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0.0;
    std::thread writer([address, frameBytes] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            std::vector<char> frame(size_t(frameBytes), 'r');
            const qint64 intervalUs = 1000000 / kPacedFps;
            for (int i = 0; i < kPacedFrames; ++i) {
                const qint64 due = nowUs() + intervalUs;
                const qint64 sentUs = nowUs();
                std::memcpy(frame.data(), &sentUs, sizeof(sentUs));
                for (size_t sent = 0; sent < frame.size();) {
                    const ssize_t count = ::send(socket, frame.data() + sent, frame.size() - sent, 0);
                    if (count <= 0)
                        break;
                    sent += size_t(count);
                }
                while (nowUs() < due)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        ::close(socket);
    });
    const int reader = ::accept(listener, nullptr, nullptr);
    std::vector<char> frame(static_cast<size_t>(frameBytes));
    std::vector<qint64> latencies;
    while (reader >= 0 && int(latencies.size()) < kPacedFrames) {
        size_t filled = 0;
        while (filled < frame.size()) {
            const ssize_t count = ::recv(reader, frame.data() + filled, frame.size() - filled, 0);
            if (count <= 0)
                break;
            filled += size_t(count);
        }
        if (filled < frame.size())
            break;
        qint64 sentUs = 0;
        std::memcpy(&sentUs, frame.data(), sizeof(sentUs));
        latencies.push_back(nowUs() - sentUs);
    }
    writer.join();
    ::close(reader);
    ::close(listener);
    if (latencies.empty())
        return 0.0;
    std::sort(latencies.begin(), latencies.end());
    return latencies[std::min(latencies.size() - 1, latencies.size() * 95 / 100)] / 1000.0;
}

// What a receiving end saw. Each frame carries its number in its first four bytes and again,
// cut to 7 bits, in its last byte: whatever arrives must be whole, and later than the last.
struct Arrivals
{
    static void mark(uchar* pixels, qsizetype size, int index)
    {
        std::memcpy(pixels, &index, sizeof(index));
        pixels[size - 1] = uchar(index & 0x7F);
    }
    void arrived(qint64 sentUs, const uchar* pixels, qsizetype size)
    {
        const qint64 latency = nowUs() - sentUs;
        int index = -1;
        std::memcpy(&index, pixels, sizeof(index));
        if (size < qsizetype(sizeof(index)) || pixels[size - 1] != uchar(index & 0x7F) || index <= last.load())
            contentOk = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            latenciesUs.push_back(latency);
            ++received;
            last = index;
            lastArrivalUs = nowUs();
        }
        changed.notify_all();
    }
    // Waits until frame `index` or a later one has arrived, or the deadline (steady clock, us) passes.
    void waitFor(int index, qint64 deadlineUs)
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (last.load() < index && nowUs() < deadlineUs)
            changed.wait_for(lock, std::chrono::milliseconds(1));
    }
    void reset()
    {
        std::lock_guard<std::mutex> lock(mutex);
        latenciesUs.clear();
        received = 0;
        last = -1;
        lastArrivalUs = 0;
        contentOk = true;
    }
    // p in percent.
    double latencyMs(int p)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (latenciesUs.empty())
            return 0;
        std::vector<qint64> sorted = latenciesUs;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, sorted.size() * size_t(p) / 100)] / 1000.0;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<qint64> latenciesUs;
    std::atomic<int> received{0};
    std::atomic<int> last{-1};
    std::atomic<qint64> lastArrivalUs{0};
    std::atomic<bool> contentOk{true};
};

// The producer's frames: an image for every frame that can be on its way at once and one more,
// each filled once and then only marked with the number of the frame it carries. A camera fills
// its frame buffers itself; copying every frame into one here would add a whole frame's copy on
// another core, which raw TCP, sending one buffer over and over, does not pay.
class FrameRing
{
public:
    FrameRing(int width, int height, Arrivals& arrivals) : m_arrivals(arrivals)
    {
        const std::vector<uchar> pixels(size_t(width) * size_t(height) * 3, 'p');
        for (int k = 0; k < kWindow + 1; ++k)
            m_images.push_back(std::make_shared<ZuImage>(width, height, 3, ZuImage::Depth8, pixels.data()));
    }
    // The image for frame `index`. Its last frame must be gone first: once it or a later frame has
    // arrived, every byte of it was sent. Kept full, the window sees to that; paced, a frame is
    // only ever waited for when four are late.
    std::shared_ptr<ZuImage> take(int index)
    {
        const int count = int(m_images.size());
        m_arrivals.waitFor(index - count, nowUs() + kLimitMs * 1000);
        const std::shared_ptr<ZuImage>& image = m_images[size_t(index % count)];
        Arrivals::mark(image->getData(), image->getByteSize(), index);
        return image;
    }

private:
    Arrivals& m_arrivals;
    std::vector<std::shared_ptr<ZuImage>> m_images;
};

struct Result
{
    double framesPerSecond = 0;
    double megabytesPerSecond = 0;
    double latencyP50Ms = 0;
    double latencyP95Ms = 0;
    // Raw TCP's throughput in the runs taking turns with this one's.
    double rawMBps = 0;
    // Frames that did not arrive in each run kept full, and in the paced runs.
    std::vector<int> dropped;
    int pacedDropped = 0;
    bool ok = false;

    // Keeps the best of each figure and adds up the drops; every round must have been whole.
    void keepBest(const Result& round, bool first)
    {
        framesPerSecond = std::max(framesPerSecond, round.framesPerSecond);
        megabytesPerSecond = std::max(megabytesPerSecond, round.megabytesPerSecond);
        latencyP50Ms = first ? round.latencyP50Ms : std::min(latencyP50Ms, round.latencyP50Ms);
        latencyP95Ms = first ? round.latencyP95Ms : std::min(latencyP95Ms, round.latencyP95Ms);
        rawMBps = std::max(rawMBps, round.rawMBps);
        dropped.insert(dropped.end(), round.dropped.begin(), round.dropped.end());
        pacedDropped += round.pacedDropped;
        ok = (first || ok) && round.ok;
    }
    int droppedInAll() const { return std::accumulate(dropped.begin(), dropped.end(), pacedDropped); }
    // The drops of each run kept full, then of the paced ones: "0 0 1 0 0, paced 0".
    std::string droppedText() const
    {
        std::string text;
        for (const int count : dropped)
            text += std::to_string(count) + ' ';
        return text + "paced " + std::to_string(pacedDropped);
    }
};

// Hands frames 0 to frames - 1 over with produce(i) on a thread of their own while this thread
// processes events. Returns the time from the start until the last frame arrived, in us.
qint64 runFrames(Arrivals& arrivals, int frames, const std::function<void(int)>& produce)
{
    arrivals.reset();
    const qint64 start = nowUs();
    std::thread producer([&] {
        for (int i = 0; i < frames && nowUs() - start < kLimitMs * 1000; ++i)
            produce(i);
    });
    // This thread sleeps between events, as a program's GUI thread does: a loop polling for
    // them would take a core from the threads under test, while raw TCP's threads have theirs
    // to themselves.
    QTimer wake;
    wake.start(2);
    while (arrivals.last.load() < frames - 1 && nowUs() - start < kLimitMs * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    producer.join();
    // Until the last byte arrived, as for raw TCP; not until this thread noticed.
    return (arrivals.last.load() == frames - 1 ? arrivals.lastArrivalUs.load() : nowUs()) - start;
}

// Hands frame i over at send(i, nowUs(), last) while the GUI thread keeps processing events:
// first as fast as the window allows, in kSegments runs with raw TCP carrying the same bytes
// before, between and after them, so that the stream and its reference meet the same load from
// other programs; then paced at kPacedFps. A run kept full is whole when every frame arrived,
// right and in order; a paced one when its last frame (a still) arrived, at most 5 % of its live
// frames were dropped, and everything that arrived was right. Fills in all of `result`.
void drive(Arrivals& arrivals, qint64 frameBytes, const std::function<void(int, qint64, bool)>& send, Result& result)
{
    // The last frame arrived, with at least `percent` percent of all, and everything right.
    const auto whole = [&arrivals](int frames, int percent) {
        return arrivals.last.load() == frames - 1 && arrivals.received.load() * 100 >= frames * percent
            && arrivals.contentOk;
    };
    // Raw TCP and the stream take turns, raw TCP first and last; each side's figure is its bytes
    // over its time in all its runs.
    const qint64 rawBytes = frameBytes * kFrames;
    bool rawFailed = false;
    const auto rawRunUs = [&] {
        const double rawMBps = rawTcpReference(frameBytes);
        rawFailed = rawFailed || rawMBps <= 0;
        return rawMBps > 0 ? double(rawBytes) / rawMBps : 0.0;
    };
    double rawUs = rawRunUs();
    qint64 elapsed = 0;
    int frames = 0;
    bool ok = true;
    for (int segment = 0; segment < kSegments; ++segment) {
        const qint64 begin = nowUs();
        elapsed += runFrames(arrivals, kFrames, [&](int i) {
            arrivals.waitFor(i - kWindow, begin + kLimitMs * 1000);
            send(i, nowUs(), i == kFrames - 1);
        });
        frames += arrivals.received.load();
        result.dropped.push_back(kFrames - arrivals.received.load());
        ok = ok && whole(kFrames, 100);
        rawUs += rawRunUs();
    }
    result.rawMBps = rawFailed ? 0.0 : megabytesPerSecond(rawBytes * (kSegments + 1), qint64(rawUs));
    result.framesPerSecond = elapsed > 0 ? frames * 1e6 / double(elapsed) : 0;
    result.megabytesPerSecond = megabytesPerSecond(frameBytes * frames, elapsed);

    const qint64 intervalUs = 1000000 / kPacedFps;
    runFrames(arrivals, kPacedFrames, [&](int i) {
        const qint64 due = nowUs() + intervalUs;
        send(i, nowUs(), i == kPacedFrames - 1);
        while (nowUs() < due)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    });
    result.latencyP50Ms = arrivals.latencyMs(50);
    result.latencyP95Ms = arrivals.latencyMs(95);
    result.pacedDropped = kPacedFrames - arrivals.received.load();
    result.ok = ok && whole(kPacedFrames, 95);
}

Result measureTransport(quint32 width, quint32 height)
{
    Result result;
    ZuFrameStreamSender sender;
    sender.setPeerFilter([](const QHostAddress& peer) { return peer.isLoopback(); });
    if (sender.listen(QHostAddress(QHostAddress::LocalHost), 0).isError())
        return result;
    Arrivals arrivals;
    ZuFrameStreamReceiver receiver;
    receiver.setFrameCallback([&arrivals](ZuStreamFrame& frame) {
        arrivals.arrived(frame.header.timestampUs, reinterpret_cast<const uchar*>(frame.pixels.constData()),
                         frame.pixels.size());
    });
    receiver.connectToSender(QHostAddress(QHostAddress::LocalHost), sender.serverPort());
    QElapsedTimer wait;
    wait.start();
    while (sender.peerCount() == 0 && wait.elapsed() < kLimitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    ZuStreamFrame frame;
    frame.header.width = width;
    frame.header.height = height;
    frame.header.channels = 3;
    frame.header.bitsPerChannel = 8;
    frame.header.pixelFormat = ZuFrameHeader::fourCC("RGB2");
    frame.header.payloadBytes = quint32(frame.header.rawImageBytes());
    FrameRing images(int(width), int(height), arrivals);
    drive(arrivals, frame.header.payloadBytes,
          [&](int i, qint64 sentUs, bool last) {
              // Each frame is an image, sent from the image's memory as the stream writer sends it.
              const std::shared_ptr<ZuImage> image = images.take(i);
              ZuStreamFrame next = frame;
              next.pixels = QByteArray::fromRawData(reinterpret_cast<const char*>(image->getData()),
                                                    int(image->getByteSize()));
              next.pixelOwner = image;
              next.header.timestampUs = sentUs;
              sender.sendFrame(next, !last);
          },
          result);
    return result;
}

// The bench's own nodes: a source it drives and a sink that measures.
const QUuid kSourceClassId{QStringLiteral("{c51d2e07-9a34-4b8f-a6e2-3d0f1b7c9e44}")};
const QUuid kSinkClassId{QStringLiteral("{e83a1f6c-2d57-4c90-b4a8-6f1e0d2c7b35}")};

class BenchSource : public ZuPipelineNode
{
public:
    BenchSource() : ZuPipelineNode(MicroscopeNode, Microscope, true, kSourceClassId, QStringLiteral("Bench source")) {}
    void produce(const std::shared_ptr<ZuImage>& image, const std::shared_ptr<ZuMediaInfo>& info)
    {
        deliverToOutputs(image, info);
    }
};

class BenchSink : public ZuPipelineNode
{
public:
    BenchSink() : ZuPipelineNode(DisplayNode, Display, true, kSinkClassId, QStringLiteral("Bench sink")) {}
    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo>) override
    {
        if (image && m_arrivals)
            m_arrivals->arrived(image->getTimestampUs(), image->getData(), image->getByteSize());
        return ZuAppStatus();
    }
    Arrivals* m_arrivals = nullptr;
};

class BenchPlugin : public QObject, public ZuNodePluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuNodePluginInterface)
public:
    BenchPlugin()
    {
        m_classes = {std::make_shared<ZuNodeProxy>(ZuNodeProxy::MicroscopeNode, ZuNodeProxy::Microscope, true,
                                                   kSourceClassId, QStringLiteral("Bench source")),
                     std::make_shared<ZuNodeProxy>(ZuNodeProxy::DisplayNode, ZuNodeProxy::Display, true, kSinkClassId,
                                                   QStringLiteral("Bench sink"))};
    }
    ZuNodeClassList& getNodeClasses() override { return m_classes; }
    ZuAppStatus createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node) override
    {
        if (classId == kSourceClassId)
            node = std::make_shared<BenchSource>();
        else
            node = std::make_shared<BenchSink>();
        return ZuAppStatus();
    }

private:
    ZuNodeClassList m_classes;
};

// The pipeline serves itself on loopback. Over a control session, as a desktop program sets up
// a camera server, the bench creates the source and a stream writer and connects them; in its
// own pipeline it creates a stream reader behind which the sink measures, and attaches it.
struct NodeStream
{
    bool build()
    {
        ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
        local->addNodePlugin(&plugin);
        if (local->setRemoteCtrlConnection(QHostAddress(QHostAddress::LocalHost), 0).isError()
            || ZuRemotePipeline::createRemotePipeline(QHostAddress(QHostAddress::LocalHost), local->getControlPort(), session)
                   .isError())
            return false;
        std::weak_ptr<ZuRemoteNode> remoteSource;
        std::weak_ptr<ZuRemoteNode> writer;
        if (session->createNode(kSourceClassId, remoteSource).isError()
            || session->createNode(ZuStreamNodes::WriterClassId, writer).isError())
            return false;
        // A free port, so that a camera server running on this computer is not disturbed.
        QTcpServer probe;
        probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
        const int port = probe.serverPort();
        probe.close();
        if (writer.lock()->setNodeParameter(QStringLiteral("tcp_port"), port, 5000).isError()
            || session->connectNodes(remoteSource, writer).isError())
            return false;
        source = std::dynamic_pointer_cast<BenchSource>(local->findNode(remoteSource.lock()->getInstanceId()).lock());

        std::weak_ptr<ZuPipelineNode> reader;
        std::weak_ptr<ZuPipelineNode> sinkNode;
        if (local->createNode(ZuStreamNodes::ReaderClassId, reader).isError()
            || local->createNode(kSinkClassId, sinkNode).isError() || local->connectNodes(reader, sinkNode).isError()
            || local->attachToPipeline(QHostAddress(QHostAddress::LocalHost), port, true).isError())
            return false;
        sink = std::dynamic_pointer_cast<BenchSink>(sinkNode.lock());
        // The writer's report of its reader comes back over the session.
        QElapsedTimer wait;
        wait.start();
        QVariant readers;
        while ((writer.lock()->getNodeParameter(QStringLiteral("readers"), readers), readers.toInt()) == 0
               && wait.elapsed() < kLimitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return source && sink && readers.toInt() == 1;
    }

    BenchPlugin plugin;
    std::shared_ptr<ZuRemotePipeline> session;
    std::shared_ptr<BenchSource> source;
    std::shared_ptr<BenchSink> sink;
};

// Hands the bench's images to the node path's source: the first frame of a run brings the media
// record of a live frame, as a camera's first live frame does; the last is a still, which the
// writer never drops.
class NodeFeed
{
public:
    NodeFeed(NodeStream& stream, int width, int height, Arrivals& arrivals)
        : m_stream(stream), m_images(width, height, arrivals),
          m_live(std::make_shared<ZuMediaInfo>(
              ZuMediaInfo::createVideoInfo(QSize(width, height), 0, kPacedFps, 2.2, QString(), FourCC::RGB2, 0))),
          m_still(std::make_shared<ZuMediaInfo>(ZuMediaInfo::createImageInfo(QSize(width, height), 2.2, QString())))
    {
        m_live->setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaLiveFrame));
        stream.sink->m_arrivals = &arrivals;
    }
    ~NodeFeed() { m_stream.sink->m_arrivals = nullptr; }

    void send(int i, qint64 sentUs, bool last)
    {
        const std::shared_ptr<ZuImage> image = m_images.take(i);
        image->setTimestampUs(sentUs);
        m_stream.source->produce(image, last ? m_still : (i == 0 ? m_live : nullptr));
    }

private:
    NodeStream& m_stream;
    FrameRing m_images;
    std::shared_ptr<ZuMediaInfo> m_live;
    std::shared_ptr<ZuMediaInfo> m_still;
};

Result measureNodes(NodeStream& stream, int width, int height)
{
    Result result;
    Arrivals arrivals;
    NodeFeed feed(stream, width, height, arrivals);
    drive(arrivals, qint64(width) * height * 3,
          [&feed](int i, qint64 sentUs, bool last) { feed.send(i, sentUs, last); }, result);
    return result;
}

// The node path's first frames in a process pay once for what later frames find ready (the
// receiving images in the pool, the stream's first buffers); raw TCP has nothing of the kind to
// pay. A run before the rounds takes that, so that the first round measures the stream as the
// others do.
void warmUpNodes(NodeStream& stream, int width, int height)
{
    Arrivals arrivals;
    NodeFeed feed(stream, width, height, arrivals);
    runFrames(arrivals, kFrames, [&](int i) {
        arrivals.waitFor(i - kWindow, nowUs() + kLimitMs * 1000);
        feed.send(i, nowUs(), i == kFrames - 1);
    });
}

// The goals of one path at one size: its worst round against that round's raw TCP, and its p95
// latency against raw TCP's.
struct Goals
{
    double worstRatio = -1;
    double latencyP95Ms = 0;
    bool whole = false;
    int dropped = 0;

    // The round's ratio to the raw TCP around it.
    double addRound(const Result& round)
    {
        const double ratio = round.rawMBps > 0 ? round.megabytesPerSecond / round.rawMBps : 0.0;
        worstRatio = worstRatio < 0 ? ratio : std::min(worstRatio, ratio);
        return ratio;
    }
    bool print(const char* path, int width, int height, double rawP95Ms) const
    {
        const bool throughputMet = worstRatio >= 0.9;
        const double latencyRatio = rawP95Ms > 0 ? latencyP95Ms / rawP95Ms : 0.0;
        const bool latencyMet = rawP95Ms > 0 && latencyRatio <= 1.5;
        std::printf("%4dx%-6d %-9s worst round %.2f of raw TCP (goal 0.9: %s); p95 %.2f ms = %.2f x raw TCP's "
                    "%.2f ms (goal 1.5: %s)\n",
                    width, height, path, worstRatio, throughputMet ? "met" : "not met", latencyP95Ms, latencyRatio,
                    rawP95Ms, latencyMet ? "met" : "not met");
        std::printf("%4dx%-6d %-9s whole frames: %d dropped in all runs (goal: none kept full, at most 5 %% paced, all "
                    "right: %s)\n",
                    width, height, path, dropped, whole ? "met" : "not met");
        return throughputMet && latencyMet && whole;
    }
};

void printRow(const char* path, int width, int height, const Result& result, double rawMBps, double memcpyMBps)
{
    std::printf("%4dx%-6d %-9s %8.1f %9.1f %8.2f %8.2f %10.1f %10.1f %9.2f %9.3f%s\n", width, height, path,
                result.framesPerSecond, result.megabytesPerSecond, result.latencyP50Ms, result.latencyP95Ms, rawMBps,
                memcpyMBps, rawMBps > 0 ? result.megabytesPerSecond / rawMBps : 0.0,
                memcpyMBps > 0 ? result.megabytesPerSecond / memcpyMBps : 0.0,
                result.ok ? "" : "  (frames missing or wrong)");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // As the desktop program does: image buffers are recycled rather than taken anew per frame.
    ZuImage::setUseMemPool(true, qint64(1) << 30);
    NodeStream stream;
    if (!stream.build()) {
        std::printf("The node stream could not be set up\n");
        return 1;
    }
    std::printf("Loopback streams of RGB8 frames: %d runs of %d a round, kept %d in flight, taking turns with raw "
                "TCP (frames/s, MB/s); latency of %d frames paced at %d/s; best of %d rounds\n",
                kSegments, kFrames, kWindow, kPacedFrames, kPacedFps, kRounds);
    std::printf("%-11s %-9s %8s %9s %8s %8s %10s %10s %9s %9s\n", "size", "path", "frames/s", "MB/s", "p50 ms",
                "p95 ms", "raw TCP", "memcpy", "/raw TCP", "/memcpy");
    bool allOk = true;
    struct SizeGoals
    {
        int width = 0;
        int height = 0;
        double rawP95Ms = 0;
        Goals transport;
        Goals nodes;
    };
    std::vector<SizeGoals> goals;
    for (const auto& size : {std::make_pair(1920, 1080), std::make_pair(2560, 1440)}) {
        const qsizetype frameBytes = qsizetype(size.first) * size.second * 3;
        double memcpyMBps = 0;
        Result transport;
        Result nodes;
        SizeGoals sizeGoals;
        sizeGoals.width = size.first;
        sizeGoals.height = size.second;
        warmUpNodes(stream, size.first, size.second);
        for (int round = 0; round < kRounds; ++round) {
            memcpyMBps = std::max(memcpyMBps, memcpyReference(frameBytes));
            const double rawP95Ms = rawTcpLatencyP95(frameBytes);
            sizeGoals.rawP95Ms = round == 0 ? rawP95Ms : std::min(sizeGoals.rawP95Ms, rawP95Ms);
            const Result transportRound = measureTransport(quint32(size.first), quint32(size.second));
            const Result nodesRound = measureNodes(stream, size.first, size.second);
            const double transportRatio = sizeGoals.transport.addRound(transportRound);
            const double nodesRatio = sizeGoals.nodes.addRound(nodesRound);
            std::printf("%4dx%-6d round %d: transport %.1f MB/s = %.2f x raw TCP's %.1f; nodes %.1f MB/s = %.2f x raw "
                        "TCP's %.1f\n",
                        size.first, size.second, round + 1, transportRound.megabytesPerSecond, transportRatio,
                        transportRound.rawMBps, nodesRound.megabytesPerSecond, nodesRatio, nodesRound.rawMBps);
            std::printf("%4dx%-6d round %d: frames dropped per run: transport %s; nodes %s\n", size.first, size.second,
                        round + 1, transportRound.droppedText().c_str(), nodesRound.droppedText().c_str());
            transport.keepBest(transportRound, round == 0);
            nodes.keepBest(nodesRound, round == 0);
        }
        sizeGoals.transport.latencyP95Ms = transport.latencyP95Ms;
        sizeGoals.nodes.latencyP95Ms = nodes.latencyP95Ms;
        sizeGoals.transport.whole = transport.ok;
        sizeGoals.nodes.whole = nodes.ok;
        sizeGoals.transport.dropped = transport.droppedInAll();
        sizeGoals.nodes.dropped = nodes.droppedInAll();
        goals.push_back(sizeGoals);
        allOk = allOk && transport.ok && nodes.ok;
        const double rawMBps = std::max(transport.rawMBps, nodes.rawMBps);
        printRow("transport", size.first, size.second, transport, rawMBps, memcpyMBps);
        printRow("nodes", size.first, size.second, nodes, rawMBps, memcpyMBps);
    }
    std::printf("Goals (throughput against the raw TCP around the same run; p95 at %d frames/s, best of the rounds; "
                "whole frames in every run of every round):\n",
                kPacedFps);
    bool allMet = true;
    for (const SizeGoals& size : goals) {
        allMet = size.transport.print("transport", size.width, size.height, size.rawP95Ms) && allMet;
        allMet = size.nodes.print("nodes", size.width, size.height, size.rawP95Ms) && allMet;
    }
    std::printf("frame stream goals: %s\n", allMet ? "met" : "not met");
    return allOk ? 0 : 1;
}

#include "bench_pipeline_stream.moc"
