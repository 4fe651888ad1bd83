/*
 * Feeds shared packets to the connected receivers from one thread, without blocking on a slow one.
 * enqueue() puts a packet in each peer's queue, and pump() writes from the front until the queue
 * is empty, the socket is full or Qt still holds bytes; the notifier or bytesWritten() then starts
 * pump() again. A peer's part and offset belong to its front packet, and only advance() moves
 * them. The atomics are what the sender reads from its own threads.
 */
#include "ZuFrameSenderWorker.h"

#include "ZuFrameStreamSender.h"
#include "ZuPipelineError.h"
#include "ZuSocketEnd.h"

#include <QSocketNotifier>
#include <QTcpSocket>
#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <sys/uio.h>

namespace {
// What goes through Qt when the kernel refuses the bytes outright, so that Qt reports the error.
constexpr qint64 kSliceBytes = 256 * 1024;

const QByteArray& partOf(const ZuFrameSenderWorker::Packet& packet, int part)
{
    return part == 0 ? packet.header : part == 1 ? packet.frame.pixels : packet.frame.metadata;
}
} // namespace

void ZuFrameSenderWorker::addPeer(QTcpSocket* socket)
{
    socket->setParent(this);
    auto peer = std::make_unique<Peer>();
    peer->socket = socket;
    // Kept here because the socket forgets them once it closes, while the disconnect signal still
    // has to name the peer.
    peer->address = socket->peerAddress();
    peer->port = socket->peerPort();
    Peer* raw = peer.get();
    m_peers.push_back(std::move(peer));
    ++m_peerCount;
    // Receivers send nothing; whatever arrives is read and dropped so it cannot pile up.
    connect(socket, &QTcpSocket::readyRead, this, [socket] { socket->readAll(); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, raw] { pump(raw); });
    raw->writable = std::make_unique<QSocketNotifier>(socket->socketDescriptor(), QSocketNotifier::Write);
    // A write notifier starts enabled and fires for as long as the socket has room, which would
    // keep the thread spinning; pump() enables it only after a full socket.
    raw->writable->setEnabled(false);
    connect(raw->writable.get(), &QSocketNotifier::activated, this, [this, raw] {
        raw->writable->setEnabled(false);
        pump(raw);
    });
    // A receiver that leaves is no error of ours.
    zuWatchSocketEnd(socket, this, QStringLiteral("Frame stream to %1").arg(raw->address.toString()),
                     QStringLiteral("ZuFrameStreamSender::pump"), ZuAppStatus::Info,
                     [this, raw](const ZuAppStatus& status) { dropPeer(raw, status); });
    // The socket may have closed while it changed threads, before the connections above existed.
    // No signal would then come to remove the peer, so the state is checked by hand.
    if (socket->state() != QAbstractSocket::ConnectedState) {
        dropPeer(raw, ZuAppStatus(ZuAppStatus::Info, ZuPipelineError::Disconnected,
                                  QStringLiteral("Receiver left before it was admitted"),
                                  QStringLiteral("ZuFrameStreamSender::acceptPending")));
        return;
    }
    emit signalPeerAdded(raw->address.toString(), raw->port);
}

void ZuFrameSenderWorker::enqueue(const std::shared_ptr<const Packet>& packet, bool mayDrop)
{
    // Pairs with the increment in sendFrame(), whether the peers below take the packet or not.
    --m_inFlight;
    // dropPeer() changes m_peers; walk a copy of the pointers.
    std::vector<Peer*> peers;
    for (const auto& peer : m_peers)
        peers.push_back(peer.get());
    for (Peer* peer : peers) {
        // The front packet is the one being written, whether or not the socket has taken a byte
        // of it yet (the writable notice may not have come round); the others wait behind it.
        const int waiting = peer->queue.empty() ? 0 : int(peer->queue.size()) - 1;
        // With m_maxQueuedFrames at 2, a queue of three (one being written, two waiting) makes a
        // live frame skip this peer; the other peers may still get it.
        if (mayDrop && waiting >= m_maxQueuedFrames) {
            // Counted per peer: one frame skipped by two full peers adds 2.
            ++m_dropped;
            continue;
        }
        if (!mayDrop && int(peer->queue.size()) >= ZuFrameStreamSender::MaxKeptFrames) {
            ZuAppStatus status;
            status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Busy,
                                   QStringLiteral("Receiver %1 is %2 frames behind; disconnected")
                                       .arg(peer->address.toString()).arg(peer->queue.size()),
                                   QStringLiteral("ZuFrameStreamSender::sendFrame"));
            dropPeer(peer, status);
            continue;
        }
        peer->queue.push_back(packet);
        pump(peer);
    }
}

void ZuFrameSenderWorker::dropAll()
{
    for (const auto& peer : m_peers) {
        // The notifier goes while its descriptor is still open, and the signals are cut before
        // abort(), so that no slot can change m_peers during this loop.
        peer->writable.reset();
        peer->socket->disconnect(this);
        peer->socket->abort();
        delete peer->socket;
    }
    m_peers.clear();
    m_peerCount = 0;
}

void ZuFrameSenderWorker::pump(Peer* peer)
{
    // Bytes that Qt holds (after a refusal) go first; its bytesWritten() pumps again.
    while (!peer->queue.empty() && peer->socket->bytesToWrite() == 0) {
        switch (writeFront(peer)) {
        case Written::Some:
            break;
        case Written::Full:
            peer->writable->setEnabled(true);
            return;
        case Written::Failed:
            return; // errorOccurred() follows and drops the peer
        }
    }
}

ZuFrameSenderWorker::Written ZuFrameSenderWorker::writeFront(Peer* peer)
{
    // Gathers what is left of the three parts into one call. With parts of 40, 1000 and 0 bytes
    // and the position at part 0, offset 10, it offers 30 and 1000 bytes; the empty part gets no
    // entry.
    const Packet& packet = *peer->queue.front();
    iovec parts[3];
    int count = 0;
    for (int part = peer->part; part < 3; ++part) {
        const QByteArray& bytes = partOf(packet, part);
        const qsizetype skip = part == peer->part ? peer->offset : 0;
        if (bytes.size() > skip)
            parts[count++] = iovec{const_cast<char*>(bytes.constData()) + skip, size_t(bytes.size() - skip)};
    }
    if (count == 0) {
        advance(peer, 0);
        return Written::Some;
    }
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = size_t(count);
    const int descriptor = int(peer->socket->socketDescriptor());
    ssize_t sent = -1;
    do
        sent = ::sendmsg(descriptor, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    if (sent > 0) {
        advance(peer, sent);
        return Written::Some;
    }
    if (sent == 0 || errno == EAGAIN || errno == EWOULDBLOCK)
        return Written::Full;
    // The kernel refuses the bytes: they go through Qt, which reports why.
    const qint64 queued =
        peer->socket->write(static_cast<const char*>(parts[0].iov_base), std::min(qint64(parts[0].iov_len), kSliceBytes));
    if (queued < 0)
        return Written::Failed;
    // Only a slice of the first part went to Qt. While Qt holds it, pump() stops, so later bytes
    // cannot overtake it through sendmsg().
    advance(peer, queued);
    return Written::Some;
}

void ZuFrameSenderWorker::advance(Peer* peer, qint64 written)
{
    const Packet& packet = *peer->queue.front();
    // With 30 and 1000 bytes left in two parts, 530 written bytes finish the first and leave
    // offset 500 in the second. Exactly 1030 finish both, and an empty last part is stepped over
    // in the same call, so the packet is popped at once.
    for (;;) {
        const qint64 left = partOf(packet, peer->part).size() - peer->offset;
        if (written < left) {
            peer->offset += written;
            return;
        }
        written -= left;
        peer->offset = 0;
        if (++peer->part == 3) {
            peer->part = 0;
            // This may release the last share of the packet, so `packet` must not be used
            // afterwards.
            peer->queue.pop_front();
            return;
        }
    }
}

void ZuFrameSenderWorker::dropPeer(Peer* peer, const ZuAppStatus& reason)
{
    // The pointer is only compared, so a second call for a peer that is already gone does nothing.
    auto it = std::find_if(m_peers.begin(), m_peers.end(), [peer](const auto& entry) { return entry.get() == peer; });
    if (it == m_peers.end())
        return;
    const QString address = peer->address.toString();
    const quint16 port = peer->port;
    peer->writable.reset();
    peer->socket->disconnect(this);
    peer->socket->abort();
    // This can run inside one of the socket's own signals, so the socket is deleted later, from
    // the event loop.
    peer->socket->deleteLater();
    m_peers.erase(it);
    --m_peerCount;
    emit signalPeerDisconnected(address, port, reason);
}
