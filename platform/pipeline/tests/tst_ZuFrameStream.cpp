#include "ZuFrameStreamReceiver.h"
#include "ZuFrameStreamSender.h"

#include "ZuPipelineError.h"
#include "support/ZuLogCapture.h"
#include "support/ZuTestFrames.h"

#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>
#include <arpa/inet.h>
#include <cerrno>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>
#include <thread>

namespace {

const QHostAddress kLocal(QHostAddress::LocalHost);
// As long as a busy computer may take to deliver: a passing test never waits it out.
constexpr int kWaitMs = 60000;
// Zero-window probes come 0.2 s, then 0.4 s apart, later on a loaded computer.
constexpr int kStandstillWaitMs = 120000;

// What a receiver's callback saw, collected on the receiver's thread.
struct Collected
{
    QMutex mutex;
    QList<ZuStreamFrame> frames;
    QList<QThread*> threads;

    ZuFrameStreamReceiver::FrameCallback callback()
    {
        return [this](ZuStreamFrame& frame) {
            QMutexLocker lock(&mutex);
            frames.append(std::move(frame));
            threads.append(QThread::currentThread());
        };
    }
    int count()
    {
        QMutexLocker lock(&mutex);
        return frames.size();
    }
};

// A sender that admits loopback peers, listening on an ephemeral port.
struct LoopbackSender
{
    LoopbackSender()
    {
        sender.setPeerFilter([](const QHostAddress& peer) { return peer.isLoopback(); });
        listening = sender.listen(kLocal, 0);
    }
    // Gives the receiver its callback, attaches it and waits until the sender has admitted it.
    bool attach(ZuFrameStreamReceiver& receiver, const ZuFrameStreamReceiver::FrameCallback& callback)
    {
        const int before = sender.peerCount();
        receiver.setFrameCallback(callback);
        receiver.connectToSender(kLocal, sender.serverPort());
        return QTest::qWaitFor([&] { return sender.peerCount() > before; }, kWaitMs);
    }

    ZuFrameStreamSender sender;
    ZuAppStatus listening;
};

// A receiving end that connects with a small receive buffer and never reads.
class StalledReceiver
{
public:
    StalledReceiver() : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {}
    ~StalledReceiver()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    StalledReceiver(const StalledReceiver&) = delete;
    StalledReceiver& operator=(const StalledReceiver&) = delete;

    bool connectTo(quint16 port)
    {
        const int bufferBytes = 4096;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return m_socket >= 0 && ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof(bufferBytes)) == 0
            && ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }

    // Fills the connection, before the sender has a frame for it, until it takes nothing more
    // while nothing is read; from then on the socket takes no byte of any frame, so the frame at
    // the front of its queue is the one being written with none of it taken.
    bool fillUntilStandstill()
    {
        if (!fixSendersBuffer())
            return false;
        for (qint64 taken = fill(); taken != 0; taken = fill()) {
            if (taken < 0 || !QTest::qWaitFor([this] { return atStandstill(); }, kStandstillWaitMs))
                return false;
        }
        return true;
    }

private:
    // The sender's end of this connection is a socket of this process. A send buffer of a fixed
    // size is never grown by the kernel (it would be at a zero-window probe, which load may delay
    // for any time), so once that end refuses a byte it takes no more while nothing is read.
    bool fixSendersBuffer()
    {
        sockaddr_in own{};
        socklen_t ownLength = sizeof(own);
        if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&own), &ownLength) != 0)
            return false;
        for (int descriptor = 0; descriptor < ::getdtablesize(); ++descriptor) {
            sockaddr_in peer{};
            socklen_t peerLength = sizeof(peer);
            if (descriptor == m_socket
                || ::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0
                || peer.sin_family != AF_INET || peer.sin_port != own.sin_port
                || peer.sin_addr.s_addr != own.sin_addr.s_addr)
                continue;
            if (m_sendersEnd >= 0)
                return false;
            m_sendersEnd = descriptor;
        }
        const int bufferBytes = 4096;
        return m_sendersEnd >= 0
            && ::setsockopt(m_sendersEnd, SOL_SOCKET, SO_SNDBUF, &bufferBytes, sizeof(bufferBytes)) == 0;
    }

    // Bytes the sender's end took before it refused more, or -1 on an error.
    qint64 fill() const
    {
        static const QByteArray filler(64 * 1024, '\0');
        qint64 taken = 0;
        for (;;) {
            const ssize_t sent = ::send(m_sendersEnd, filler.constData(), size_t(filler.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent > 0)
                taken += sent;
            else if (sent < 0 && errno == EINTR)
                continue;
            else
                return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? taken : -1;
        }
    }

    // Nothing written is on its way (an acknowledgement that load held back would free room),
    // and two zero-window probes in a row were answered without room.
    bool atStandstill() const
    {
        tcp_info info{};
        socklen_t length = sizeof(info);
        return ::getsockopt(m_sendersEnd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && info.tcpi_unacked == 0
            && info.tcpi_backoff >= 2;
    }

    int m_socket;
    int m_sendersEnd = -1;
};

} // namespace

class tst_ZuFrameStream : public QObject
{
    Q_OBJECT
private slots:
    void framesArriveInOrderWithContent();
    void keptFramesReachEveryReceiver();
    void keptFramesReportProgress();
    void dropsLiveFramesForSlowReceiver();
    void keepsLiveFramesWhileTheQueueHasRoom();
    void stalledReceiverHoldsAWholeQueueOfLiveFrames();
    void keepsOrderWithTwoProducers();
    void refusesDisallowedPeer();
    void refusesWildcardAddress();
    void refusesBadFrames();
    void receiverClosesOnMalformedHeaders_data();
    void receiverClosesOnMalformedHeaders();
    void receiverClosesOnStall();
};

void tst_ZuFrameStream::framesArriveInOrderWithContent()
{
    LoopbackSender loopback;
    QVERIFY(loopback.listening.isOk());
    Collected collected;
    ZuFrameStreamReceiver receiver;
    QSignalSpy connected(&receiver, &ZuFrameStreamReceiver::signalConnected);
    QVERIFY(loopback.attach(receiver, collected.callback()));
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, kWaitMs);

    // Frames of several shapes, with and without a media record, a large one among them, and
    // the empty pair that marks the end of a source. None may be dropped.
    QList<ZuStreamFrame> sent;
    QList<quint64> seeds;
    for (quint64 i = 0; i < 12; ++i) {
        sent.append(ZuTestFrames::rawFrame(64 + quint32(i), 48, i % 2 ? 3 : 1, i % 3 ? 8 : 16, i, i % 4 ? 0 : 300));
        seeds.append(i);
    }
    sent.append(ZuTestFrames::rawFrame(1920, 1080, 3, 8, 99, 4096));
    seeds.append(99);
    sent.append(ZuStreamFrame());
    seeds.append(0);
    for (const ZuStreamFrame& frame : sent)
        QVERIFY(loopback.sender.sendFrame(frame, false).isOk());

    QTRY_COMPARE_WITH_TIMEOUT(collected.count(), sent.size(), kWaitMs);
    QMutexLocker lock(&collected.mutex);
    quint64 lastSequence = 0;
    for (int i = 0; i < sent.size(); ++i) {
        const ZuStreamFrame& got = collected.frames.at(i);
        QVERIFY(got.header.sequence > lastSequence);
        lastSequence = got.header.sequence;
        QCOMPARE(got.header.width, sent[i].header.width);
        QCOMPARE(got.header.channels, sent[i].header.channels);
        QCOMPARE(got.header.bitsPerChannel, sent[i].header.bitsPerChannel);
        QCOMPARE(got.header.timestampUs, sent[i].header.timestampUs);
        QCOMPARE(got.pixels.size(), sent[i].pixels.size());
        QVERIFY2(ZuTestFrames::matchesPattern(got.pixels, seeds.at(i)), qPrintable(QString::number(i)));
        QCOMPARE(got.metadata, sent[i].metadata);
        // Frames are delivered on the receiver's own thread, not the owner's.
        QVERIFY(collected.threads.at(i) != QThread::currentThread());
    }
    QCOMPARE(receiver.framesReceived(), quint64(sent.size()));
}

void tst_ZuFrameStream::keptFramesReachEveryReceiver()
{
    LoopbackSender loopback;
    QVERIFY(loopback.listening.isOk());
    Collected first;
    Collected second;
    ZuFrameStreamReceiver one;
    ZuFrameStreamReceiver two;
    QVERIFY(loopback.attach(one, first.callback()));
    QVERIFY(loopback.attach(two, second.callback()));

    // A burst of stills far beyond the live queue: none is dropped for either receiver.
    constexpr int kFrames = ZuFrameStreamSender::MaxKeptFrames - 1;
    for (int i = 0; i < kFrames; ++i)
        QVERIFY(loopback.sender.sendFrame(ZuTestFrames::rawFrame(640, 480, 3, 8, quint64(i)), false).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(first.count(), kFrames, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(second.count(), kFrames, kWaitMs);
    QCOMPARE(loopback.sender.framesDropped(), quint64(0));
    QMutexLocker lock(&second.mutex);
    for (int i = 0; i < kFrames; ++i)
        QVERIFY(ZuTestFrames::matchesPattern(second.frames.at(i).pixels, quint64(i)));
}

void tst_ZuFrameStream::keptFramesReportProgress()
{
    LoopbackSender loopback;
    QVERIFY(loopback.listening.isOk());
    QMutex mutex;
    QList<QPair<quint64, qint64>> progress; // sequence, bytes so far
    Collected collected;
    ZuFrameStreamReceiver receiver;
    receiver.setProgressCallback([&](const ZuFrameHeader& header, qint64 bytesReceived) {
        QMutexLocker lock(&mutex);
        progress.append(qMakePair(header.sequence, bytesReceived));
    });
    QVERIFY(loopback.attach(receiver, collected.callback()));

    // A live frame, then a still large enough to arrive in several reads.
    const ZuStreamFrame live = ZuTestFrames::rawFrame(640, 480, 3, 8, 1);
    const ZuStreamFrame still = ZuTestFrames::rawFrame(2560, 1440, 3, 8, 2, 1000);
    QVERIFY(loopback.sender.sendFrame(live, false).isOk());
    QVERIFY(loopback.sender.sendFrame(live, true).isOk());
    QVERIFY(loopback.sender.sendFrame(still, false).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(collected.count(), 3, kWaitMs);

    QMutexLocker lock(&collected.mutex);
    QVERIFY(collected.frames.at(0).header.flags & ZuFrameHeader::Kept);
    QVERIFY(!(collected.frames.at(1).header.flags & ZuFrameHeader::Kept));
    QVERIFY(collected.frames.at(2).header.flags & ZuFrameHeader::Kept);
    QMutexLocker progressLock(&mutex);
    // Only kept frames report, each with rising counts that never pass the frame's size.
    QVERIFY(!progress.isEmpty());
    const quint64 liveSequence = collected.frames.at(1).header.sequence;
    const qint64 stillBytes = still.pixels.size() + still.metadata.size();
    qint64 last = -1;
    quint64 lastSequence = 0;
    for (const auto& step : qAsConst(progress)) {
        QVERIFY(step.first != liveSequence);
        if (step.first != lastSequence)
            last = -1;
        QVERIFY(step.second > last);
        QVERIFY(step.second <= stillBytes);
        last = step.second;
        lastSequence = step.first;
    }
    QCOMPARE(lastSequence, collected.frames.at(2).header.sequence);
}

void tst_ZuFrameStream::dropsLiveFramesForSlowReceiver()
{
    LoopbackSender loopback;
    QVERIFY(loopback.listening.isOk());
    // The receiver's thread is held in its first callback until every frame has been sent, so
    // the socket fills and the sender has to drop live frames for it.
    QSemaphore release;
    Collected collected;
    ZuFrameStreamReceiver receiver;
    QVERIFY(loopback.attach(receiver, [&](ZuStreamFrame& frame) {
        if (collected.count() == 0)
            release.tryAcquire(1, kWaitMs);
        collected.callback()(frame);
    }));

    constexpr int kFrames = 60;
    for (int i = 0; i < kFrames; ++i)
        QVERIFY(!loopback.sender.sendFrame(ZuTestFrames::rawFrame(1280, 720, 3, 8, quint64(i))).isError());
    release.release();

    QTRY_COMPARE_WITH_TIMEOUT(quint64(collected.count()) + loopback.sender.framesDropped(), quint64(kFrames), kWaitMs);
    QVERIFY(loopback.sender.framesDropped() > 0);
    QMutexLocker lock(&collected.mutex);
    for (int i = 1; i < collected.frames.size(); ++i)
        QVERIFY(collected.frames.at(i).header.sequence > collected.frames.at(i - 1).header.sequence);
    // What arrives is whole: its content matches the frame its timestamp names.
    for (const ZuStreamFrame& frame : collected.frames)
        QVERIFY(ZuTestFrames::matchesPattern(frame.pixels, quint64(frame.header.timestampUs / 40000)));
}

void tst_ZuFrameStream::keepsLiveFramesWhileTheQueueHasRoom()
{
    LoopbackSender loopback;
    QVERIFY(loopback.listening.isOk());
    Collected collected;
    ZuFrameStreamReceiver receiver;
    QVERIFY(loopback.attach(receiver, collected.callback()));

    // Bursts of as many live frames as a receiver's queue holds (the one being written and those
    // waiting), handed over faster than the writing thread takes them, each once the receiver
    // has the one before: the queue always has room, so none may be dropped, however late the
    // writing thread picks the frames up.
    constexpr int kBursts = 20;
    constexpr int kBurst = ZuFrameStreamSender::DefaultMaxQueuedFrames + 1;
    QList<ZuStreamFrame> burst;
    for (int i = 0; i < kBurst; ++i)
        burst.append(ZuTestFrames::rawFrame(320, 240, 3, 8, quint64(i)));
    for (int round = 0; round < kBursts; ++round) {
        for (const ZuStreamFrame& frame : qAsConst(burst))
            QVERIFY(loopback.sender.sendFrame(frame).isOk());
        QTRY_COMPARE_WITH_TIMEOUT(quint64(collected.count()) + loopback.sender.framesDropped(),
                                  quint64((round + 1) * kBurst), kWaitMs);
    }
    QCOMPARE(loopback.sender.framesDropped(), quint64(0));
    QMutexLocker lock(&collected.mutex);
    for (int i = 0; i < collected.frames.size(); ++i)
        QVERIFY(ZuTestFrames::matchesPattern(collected.frames.at(i).pixels, quint64(i % kBurst)));
}

void tst_ZuFrameStream::stalledReceiverHoldsAWholeQueueOfLiveFrames()
{
    LoopbackSender loopback;
    QVERIFY(loopback.listening.isOk());
    // A receiver that reads nothing, admitted first, so that a frame has been queued for it by
    // the time the reading receiver admitted after it has that frame.
    StalledReceiver stalled;
    QVERIFY(stalled.connectTo(loopback.sender.serverPort()));
    QVERIFY(QTest::qWaitFor([&] { return loopback.sender.peerCount() == 1; }, kWaitMs));
    QVERIFY(stalled.fillUntilStandstill());
    QSemaphore arrived;
    ZuFrameStreamReceiver reading;
    QVERIFY(loopback.attach(reading, [&arrived](ZuStreamFrame&) { arrived.release(); }));

    // The socket takes nothing: the frame at the front of the stalled receiver's queue is the one
    // being written though it has not had a byte taken, and DefaultMaxQueuedFrames wait behind it.
    const ZuStreamFrame small = ZuTestFrames::rawFrame(16, 16, 1, 8, 1);
    const auto handOver = [&](bool mayDrop) {
        return loopback.sender.sendFrame(small, mayDrop).isOk() && arrived.tryAcquire(1, kWaitMs);
    };
    int live = 0;
    while (loopback.sender.framesDropped() == 0) {
        QVERIFY(live <= ZuFrameStreamSender::DefaultMaxQueuedFrames + 1);
        QVERIFY(handOver(true));
        ++live;
    }
    QCOMPARE(live - 1, ZuFrameStreamSender::DefaultMaxQueuedFrames + 1);
    // Stills are queued on top of the live frames until the receiver is MaxKeptFrames behind,
    // and the next one disconnects it: the live frames held show in how many stills it took.
    int stills = 0;
    while (loopback.sender.peerCount() == 2) {
        QVERIFY(stills <= ZuFrameStreamSender::MaxKeptFrames);
        QVERIFY(handOver(false));
        ++stills;
    }
    QCOMPARE(stills - 1, ZuFrameStreamSender::MaxKeptFrames - (ZuFrameStreamSender::DefaultMaxQueuedFrames + 1));
}

void tst_ZuFrameStream::keepsOrderWithTwoProducers()
{
    LoopbackSender loopback;
    QVERIFY(loopback.listening.isOk());
    Collected collected;
    ZuFrameStreamReceiver receiver;
    QSignalSpy disconnected(&receiver, &ZuFrameStreamReceiver::signalDisconnected);
    QVERIFY(loopback.attach(receiver, collected.callback()));

    constexpr int kPerProducer = 200;
    const auto produce = [&loopback](quint64 firstSeed) {
        for (int i = 0; i < kPerProducer; ++i)
            loopback.sender.sendFrame(ZuTestFrames::rawFrame(16, 16, 1, 8, firstSeed + quint64(i)));
    };
    std::thread first(produce, 0);
    std::thread second(produce, 1000);
    first.join();
    second.join();

    // Every frame arrives or is counted as dropped, and the stream is never refused for a
    // sequence out of order.
    QTRY_COMPARE_WITH_TIMEOUT(quint64(collected.count()) + loopback.sender.framesDropped(), quint64(2 * kPerProducer),
                              kWaitMs);
    QCOMPARE(disconnected.size(), 0);
    QVERIFY(receiver.isConnected());
}

void tst_ZuFrameStream::refusesDisallowedPeer()
{
    ZuFrameStreamSender sender;
    QList<QHostAddress> asked;
    sender.setPeerFilter([&asked](const QHostAddress& peer) {
        asked.append(peer);
        return false;
    });
    QVERIFY(sender.listen(kLocal, 0).isOk());
    QSignalSpy refused(&sender, &ZuFrameStreamSender::signalPeerRefused);

    ZuFrameStreamReceiver receiver;
    QSignalSpy disconnected(&receiver, &ZuFrameStreamReceiver::signalDisconnected);
    receiver.connectToSender(kLocal, sender.serverPort());
    QVERIFY(refused.wait(kWaitMs));
    QCOMPARE(asked, QList<QHostAddress>{kLocal});
    QVERIFY(disconnected.wait(kWaitMs));
    QCOMPARE(sender.peerCount(), 0);
    QVERIFY(!receiver.isConnected());

    // Without any filter nobody is admitted either.
    ZuFrameStreamSender closed;
    QVERIFY(closed.listen(kLocal, 0).isOk());
    QSignalSpy refusedByDefault(&closed, &ZuFrameStreamSender::signalPeerRefused);
    receiver.connectToSender(kLocal, closed.serverPort());
    QVERIFY(refusedByDefault.wait(kWaitMs));

    // Refused again and again, the log hears of it once (the next line counts those held back).
    ZuLogCapture log;
    std::vector<std::unique_ptr<QTcpSocket>> knocking;
    for (int i = 0; i < 20; ++i) {
        knocking.push_back(std::make_unique<QTcpSocket>());
        knocking.back()->connectToHost(kLocal, closed.serverPort());
    }
    QTRY_COMPARE_WITH_TIMEOUT(refusedByDefault.size(), 21, kWaitMs);
    const QStringList& lines = log.lines;
    QVERIFY2(lines.size() <= 1, qPrintable(lines.join(QLatin1Char('\n'))));
}

void tst_ZuFrameStream::refusesWildcardAddress()
{
    ZuFrameStreamSender sender;
    for (const QHostAddress& any : {QHostAddress(QHostAddress::Any), QHostAddress(QHostAddress::AnyIPv4),
                                    QHostAddress(QHostAddress::AnyIPv6), QHostAddress()}) {
        const ZuAppStatus status = sender.listen(any, 0);
        QVERIFY(status.isError());
        QCOMPARE(status.getCode(), int(ZuPipelineError::Refused));
        QVERIFY(!sender.isListening());
    }
}

void tst_ZuFrameStream::refusesBadFrames()
{
    LoopbackSender loopback;
    QVERIFY(loopback.listening.isOk());
    ZuStreamFrame tooWide = ZuTestFrames::rawFrame(4, 4, 3, 8, 1);
    tooWide.header.width = 20000;
    QCOMPARE(loopback.sender.sendFrame(tooWide).getCode(), int(ZuPipelineError::TooLarge));
    ZuStreamFrame shortPixels = ZuTestFrames::rawFrame(4, 4, 3, 8, 1);
    shortPixels.pixels.chop(1);
    QCOMPARE(loopback.sender.sendFrame(shortPixels).getCode(), int(ZuPipelineError::Malformed));
}

void tst_ZuFrameStream::receiverClosesOnMalformedHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    const ZuStreamFrame good = ZuTestFrames::rawFrame(8, 8, 3, 8, 1);
    QByteArray wrongMagic = good.header.encode();
    wrongMagic[1] = 'X';
    QTest::newRow("wrong magic") << wrongMagic << int(ZuPipelineError::Malformed);

    ZuFrameHeader absurd = good.header;
    absurd.width = absurd.height = 1u << 30;
    QTest::newRow("absurd dimensions") << absurd.encode() << int(ZuPipelineError::TooLarge);

    ZuFrameHeader mismatch = good.header;
    mismatch.payloadBytes += 1;
    QTest::newRow("payload size mismatch") << mismatch.encode() << int(ZuPipelineError::Malformed);

    ZuFrameHeader hugeMetadata = good.header;
    hugeMetadata.metadataBytes = 0x7FFFFFFF;
    QTest::newRow("oversized metadata") << hugeMetadata.encode() << int(ZuPipelineError::TooLarge);

    QTest::newRow("garbage") << QByteArray(200, '\x17') << int(ZuPipelineError::Malformed);
}

void tst_ZuFrameStream::receiverClosesOnMalformedHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);

    // A sender that speaks nonsense once a receiver attaches.
    QTcpServer rogue;
    QVERIFY(rogue.listen(kLocal, 0));
    connect(&rogue, &QTcpServer::newConnection, &rogue, [&rogue, bytes] { rogue.nextPendingConnection()->write(bytes); });
    Collected collected;
    ZuFrameStreamReceiver receiver;
    receiver.setFrameCallback(collected.callback());
    QSignalSpy disconnected(&receiver, &ZuFrameStreamReceiver::signalDisconnected);
    receiver.connectToSender(kLocal, rogue.serverPort());
    QVERIFY(disconnected.wait(kWaitMs));
    QCOMPARE(disconnected.first().first().value<ZuAppStatus>().getCode(), code);
    QCOMPARE(collected.count(), 0);
    QVERIFY(!receiver.isConnected());
}

void tst_ZuFrameStream::receiverClosesOnStall()
{
    // A header and half of the pixels, then nothing.
    const ZuStreamFrame frame = ZuTestFrames::rawFrame(32, 32, 3, 8, 1);
    const QByteArray partial = frame.header.encode() + frame.pixels.left(frame.pixels.size() / 2);
    QTcpServer stalling;
    QVERIFY(stalling.listen(kLocal, 0));
    connect(&stalling, &QTcpServer::newConnection, &stalling,
            [&stalling, partial] { stalling.nextPendingConnection()->write(partial); });
    ZuFrameStreamReceiver receiver;
    receiver.setStallTimeoutMs(200);
    QSignalSpy disconnected(&receiver, &ZuFrameStreamReceiver::signalDisconnected);
    receiver.connectToSender(kLocal, stalling.serverPort());
    QVERIFY(disconnected.wait(kWaitMs));
    QCOMPARE(disconnected.first().first().value<ZuAppStatus>().getCode(), int(ZuPipelineError::Timeout));
}

QTEST_GUILESS_MAIN(tst_ZuFrameStream)
#include "tst_ZuFrameStream.moc"
