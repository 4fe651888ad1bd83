// Streams RGB8 frames of 1920 x 1080 and 2560 x 1440 from a frame stream sender to a receiver
// over loopback and prints frames/s, MB/s and the latency from sendFrame() to the receiver's
// callback, beside two references measured in the same run: raw loopback TCP between two plain
// sockets, and memcpy of the same frames. The ratios say what the stream costs above them.

#include "ZuFrameStreamReceiver.h"
#include "ZuFrameStreamSender.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFrames = 240;
// Frames in flight between sendFrame() and the callback; the producer waits beyond this, so
// every frame is delivered (none dropped) and the latency is that of a stream kept full.
constexpr int kWindow = 3;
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

struct StreamResult
{
    int frames = 0;
    double framesPerSecond = 0;
    double megabytesPerSecond = 0;
    double latencyP50Ms = 0;
    double latencyP95Ms = 0;
    bool contentOk = true;
};

StreamResult measureStream(quint32 width, quint32 height)
{
    StreamResult result;
    ZuFrameStreamSender sender;
    sender.setPeerFilter([](const QHostAddress& peer) { return peer.isLoopback(); });
    if (sender.listen(QHostAddress(QHostAddress::LocalHost), 0).isError())
        return result;

    std::mutex mutex;
    std::vector<qint64> latenciesUs;
    std::atomic<int> received{0};
    std::atomic<bool> contentOk{true};
    ZuFrameStreamReceiver receiver;
    receiver.setFrameCallback([&](ZuStreamFrame& frame) {
        const qint64 latency = nowUs() - frame.header.timestampUs;
        // The last byte carries the frame's number: checked without scanning the frame.
        if (frame.pixels.isEmpty() || frame.pixels.back() != char(received.load() & 0x7F))
            contentOk = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            latenciesUs.push_back(latency);
        }
        ++received;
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
    QByteArray pixels(int(frame.header.payloadBytes), 'p');

    const qint64 start = nowUs();
    std::thread producer([&] {
        for (int i = 0; i < kFrames; ++i) {
            while (i - received.load() >= kWindow && nowUs() - start < kLimitMs * 1000)
                std::this_thread::yield();
            // Each frame is a buffer of its own (writing its number into the last byte makes
            // the copy), as a producer hands over a fresh image every time.
            ZuStreamFrame next = frame;
            next.pixels = pixels;
            next.pixels.back() = char(i & 0x7F);
            next.header.timestampUs = nowUs();
            sender.sendFrame(next, false);
        }
    });
    while (received.load() < kFrames && nowUs() - start < kLimitMs * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 elapsed = nowUs() - start;
    producer.join();

    result.frames = received.load();
    result.framesPerSecond = elapsed > 0 ? result.frames * 1e6 / double(elapsed) : 0;
    result.megabytesPerSecond = megabytesPerSecond(qint64(frame.header.payloadBytes) * result.frames, elapsed);
    result.contentOk = contentOk.load() && result.frames == kFrames;
    std::lock_guard<std::mutex> lock(mutex);
    if (!latenciesUs.empty()) {
        std::sort(latenciesUs.begin(), latenciesUs.end());
        result.latencyP50Ms = latenciesUs[latenciesUs.size() / 2] / 1000.0;
        result.latencyP95Ms = latenciesUs[std::min(latenciesUs.size() - 1, latenciesUs.size() * 95 / 100)] / 1000.0;
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("Frame stream over loopback, %d RGB8 frames per size, at most %d in flight\n", kFrames, kWindow);
    std::printf("%-11s %8s %9s %8s %8s %10s %10s %9s %9s\n", "size", "frames/s", "MB/s", "p50 ms", "p95 ms",
                "raw TCP", "memcpy", "/raw TCP", "/memcpy");
    bool allOk = true;
    for (const auto& size : {std::make_pair(1920u, 1080u), std::make_pair(2560u, 1440u)}) {
        const qsizetype frameBytes = qsizetype(size.first) * size.second * 3;
        const double memcpyMBps = memcpyReference(frameBytes);
        const double rawMBps = rawTcpReference(frameBytes);
        const StreamResult stream = measureStream(size.first, size.second);
        allOk = allOk && stream.contentOk;
        std::printf("%4ux%-6u %8.1f %9.1f %8.2f %8.2f %10.1f %10.1f %9.2f %9.3f%s\n", size.first, size.second,
                    stream.framesPerSecond, stream.megabytesPerSecond, stream.latencyP50Ms, stream.latencyP95Ms, rawMBps,
                    memcpyMBps, rawMBps > 0 ? stream.megabytesPerSecond / rawMBps : 0.0,
                    memcpyMBps > 0 ? stream.megabytesPerSecond / memcpyMBps : 0.0,
                    stream.contentOk ? "" : "  (frames missing or wrong)");
    }
    return allOk ? 0 : 1;
}
