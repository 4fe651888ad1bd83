/*
 * Accepts receivers on the owner's thread and hands their sockets, and each frame to send, to a
 * writing worker on another thread. acceptPending() filters the connections and moves the sockets
 * over; sendFrame() checks, numbers and encodes a frame once and posts it. Work reaches the worker
 * in the order it was posted, which keeps the sequence numbers rising and lets close() drop the
 * peers that were handed over before it. The worker's atomic counters are the state both sides
 * share.
 */
#include "ZuFrameStreamSender.h"

#include "ZuFrameSenderWorker.h"
#include "ZuIoThread.h"
#include "ZuLogThrottle.h"
#include "ZuPipelineError.h"
#include "ZuWildcardAddress.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

ZuFrameStreamSender::ZuFrameStreamSender(QObject* parent)
    : QObject(parent),
      m_thread(std::make_unique<ZuIoThread>(QStringLiteral("ZuStreamSender"))),
      m_worker(new ZuFrameSenderWorker),
      m_refusalLog(std::make_unique<ZuLogThrottle>())
{
    qRegisterMetaType<ZuAppStatus>();
    connect(m_worker, &ZuFrameSenderWorker::signalPeerAdded, this, &ZuFrameStreamSender::signalPeerAccepted);
    connect(m_worker, &ZuFrameSenderWorker::signalPeerDisconnected, this, &ZuFrameStreamSender::signalPeerDisconnected);
    m_thread->start(m_worker);
}

ZuFrameStreamSender::~ZuFrameStreamSender()
{
    // The server goes first so that no new receiver is accepted while the worker shuts down. The
    // worker then drops its peers on its own thread before stop() deletes it.
    delete m_server;
    m_server = nullptr;
    ZuFrameSenderWorker* worker = m_worker;
    m_thread->stop([worker] { worker->dropAll(); });
}

void ZuFrameStreamSender::setPeerFilter(PeerFilter filter)
{
    m_peerFilter = std::move(filter);
}

void ZuFrameStreamSender::setMaxQueuedFrames(int count)
{
    // A count of 0 or less becomes 1, so that a live frame can always wait behind the one being
    // written.
    m_worker->m_maxQueuedFrames = std::max(count, 1);
}

ZuAppStatus ZuFrameStreamSender::listen(const QHostAddress& address, quint16 port)
{
    // Runs before the address is checked, so even a refused call ends the running stream and
    // disconnects its receivers.
    close();
    ZuAppStatus status;
    const QString source = QStringLiteral("ZuFrameStreamSender::listen");
    if (zuIsWildcardAddress(address)) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Refused,
                               QStringLiteral("The frame stream listens on one given address, not on every one"), source);
        return status;
    }
    auto server = new QTcpServer(this);
    if (!server->listen(address, port)) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Socket,
                               QStringLiteral("Cannot serve the frame stream on %1:%2: %3")
                                   .arg(address.toString()).arg(port).arg(server->errorString()),
                               source);
        delete server;
        return status;
    }
    // Set only once listening has succeeded; after a failure m_server stays null and serverPort()
    // gives 0.
    m_server = server;
    connect(m_server, &QTcpServer::newConnection, this, &ZuFrameStreamSender::acceptPending);
    return status;
}

void ZuFrameStreamSender::close()
{
    delete m_server;
    m_server = nullptr;
    ZuFrameSenderWorker* worker = m_worker;
    // Waits for the worker. An addPeer() posted earlier runs first, so its socket is dropped too.
    m_thread->run([worker] { worker->dropAll(); });
}

bool ZuFrameStreamSender::isListening() const
{
    return m_server && m_server->isListening();
}

QHostAddress ZuFrameStreamSender::serverAddress() const
{
    return m_server ? m_server->serverAddress() : QHostAddress();
}

quint16 ZuFrameStreamSender::serverPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

ZuAppStatus ZuFrameStreamSender::sendFrame(const ZuStreamFrame& frame, bool mayDrop)
{
    const QString source = QStringLiteral("ZuFrameStreamSender::sendFrame");
    // The header announces the sizes by which the stream is cut into frames. If it promised 1000
    // pixel bytes and the buffer held 999, the next frame would be read one byte off, so a
    // mismatch is refused even when nobody is connected.
    ZuAppStatus status = frame.header.validate(m_limits);
    if (status.isOk() && (frame.pixels.size() != qsizetype(frame.header.payloadBytes)
                          || frame.metadata.size() != qsizetype(frame.header.metadataBytes)))
        status = ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Malformed,
                             QStringLiteral("Header sizes do not match the frame's buffers"), source);
    if (status.isError()) {
        ZuAppStatus refused;
        refused.setAndLogStatus(ZuAppStatus::Error, status.getCode(), QStringLiteral("Frame not sent"), source, status);
        return refused;
    }
    if (m_worker->m_peerCount == 0)
        return ZuAppStatus();
    // Frames handed to the writing thread and not yet taken are not in any receiver's queue yet:
    // a thread that is a little late to take them is no full queue. Only when more of them wait
    // than a receiver's whole queue holds (the frame being written and those waiting behind it)
    // is there no room for this one, whatever the thread finds when it catches up.
    if (mayDrop && m_worker->m_inFlight > m_worker->m_maxQueuedFrames) {
        // With a maximum of 2, a live frame is dropped here once three are in flight. It takes no
        // sequence number, and the Info status tells the caller that this is no error.
        ++m_worker->m_dropped;
        return ZuAppStatus(ZuAppStatus::Info, ZuPipelineError::Busy, QStringLiteral("Live frame dropped"), source);
    }
    auto packet = std::make_shared<ZuFrameSenderWorker::Packet>();
    // Copies the frame's description while the byte arrays share their data, so the header can be
    // changed below without touching the caller's frame.
    packet->frame = frame;
    ZuFrameSenderWorker* worker = m_worker;
    // Numbering and posting happen under one lock: frames from two producer threads must reach
    // the writing thread in the order of their sequence numbers, or receivers would refuse them.
    QMutexLocker lock(&m_sendMutex);
    packet->frame.header.sequence = m_nextSequence++;
    if (mayDrop)
        packet->frame.header.flags &= quint16(~ZuFrameHeader::Kept);
    else
        packet->frame.header.flags |= ZuFrameHeader::Kept;
    // Encoded last, because the bytes must contain the sequence number and the Kept flag set
    // above.
    packet->header = packet->frame.header.encode();
    // Raised before the post; otherwise the worker could lower the count first and take it below
    // zero.
    ++m_worker->m_inFlight;
    std::shared_ptr<const ZuFrameSenderWorker::Packet> shared = std::move(packet);
    m_thread->post([worker, shared, mayDrop] { worker->enqueue(shared, mayDrop); });
    return ZuAppStatus();
}

int ZuFrameStreamSender::peerCount() const
{
    return m_worker->m_peerCount;
}

quint64 ZuFrameStreamSender::framesDropped() const
{
    return m_worker->m_dropped;
}

void ZuFrameStreamSender::acceptPending()
{
    // m_server is tested again each round because signalPeerRefused runs directly connected slots,
    // and one that calls close() sets it to null.
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        // Read before abort(), which clears the address and port that the log and the signal need.
        const QHostAddress peer = socket->peerAddress();
        const quint16 port = socket->peerPort();
        // Without a filter every receiver is refused. The result also decides whether the log
        // blames the filter or the number of receivers.
        const bool allowed = m_peerFilter && m_peerFilter(peer);
        if (!allowed || peerCount() >= m_maxPeers) {
            const QString who = peer.isNull() ? QStringLiteral("a peer that has gone again") : peer.toString();
            m_refusalLog->log(ZuAppStatus(ZuAppStatus::Warning, ZuPipelineError::Refused,
                                          allowed ? QStringLiteral("Refused receiver %1: already %2 receivers").arg(who).arg(m_maxPeers)
                                                  : QStringLiteral("Refused receiver %1: not allowed").arg(who),
                                          QStringLiteral("ZuFrameStreamSender::acceptPending")));
            socket->abort();
            socket->deleteLater();
            emit signalPeerRefused(peer.toString(), port);
            continue;
        }
        // The socket changes threads without a parent; the worker adopts it there.
        socket->setParent(nullptr);
        socket->moveToThread(m_thread->thread());
        ZuFrameSenderWorker* worker = m_worker;
        // From the move on, the socket belongs to the other thread and must not be touched here.
        m_thread->post([worker, socket] { worker->addPeer(socket); });
    }
}
