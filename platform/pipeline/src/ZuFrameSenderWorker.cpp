#include "ZuFrameSenderWorker.h"

#include "ZuFrameStreamSender.h"
#include "ZuPipelineError.h"
#include "ZuSocketEnd.h"

#include <QTcpSocket>
#include <algorithm>
#include <sys/socket.h>

namespace {
// Qt's write buffer per peer is refilled only below this mark.
constexpr qint64 kHighWaterBytes = 1 << 20;
constexpr qint64 kSliceBytes = 256 * 1024;
} // namespace

void ZuFrameSenderWorker::addPeer(QTcpSocket* socket)
{
    socket->setParent(this);
    auto peer = std::make_unique<Peer>();
    peer->socket = socket;
    peer->address = socket->peerAddress();
    peer->port = socket->peerPort();
    Peer* raw = peer.get();
    m_peers.push_back(std::move(peer));
    ++m_peerCount;
    // Receivers send nothing; whatever arrives is read and dropped so it cannot pile up.
    connect(socket, &QTcpSocket::readyRead, this, [socket] { socket->readAll(); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, raw] { pump(raw); });
    // A receiver that leaves is no error of ours.
    zuWatchSocketEnd(socket, this, QStringLiteral("Frame stream to %1").arg(raw->address.toString()),
                     QStringLiteral("ZuFrameStreamSender::pump"), ZuAppStatus::Info,
                     [this, raw](const ZuAppStatus& status) { dropPeer(raw, status); });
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
    --m_inFlight;
    // dropPeer() changes m_peers; walk a copy of the pointers.
    std::vector<Peer*> peers;
    for (const auto& peer : m_peers)
        peers.push_back(peer.get());
    for (Peer* peer : peers) {
        const bool writing = peer->part != 0 || peer->offset != 0;
        const int waiting = int(peer->queue.size()) - (writing ? 1 : 0);
        if (mayDrop && waiting >= m_maxQueuedFrames) {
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
        peer->socket->disconnect(this);
        peer->socket->abort();
        delete peer->socket;
    }
    m_peers.clear();
    m_peerCount = 0;
}

void ZuFrameSenderWorker::pump(Peer* peer)
{
    while (!peer->queue.empty() && peer->socket->bytesToWrite() < kHighWaterBytes) {
        const Packet& packet = *peer->queue.front();
        const QByteArray& part = peer->part == 0 ? packet.header
            : peer->part == 1                    ? packet.frame.pixels
                                                 : packet.frame.metadata;
        const qint64 left = part.size() - peer->offset;
        if (left > 0) {
            const qint64 written = write(peer->socket, part.constData() + peer->offset, left);
            if (written < 0)
                return; // errorOccurred() follows and drops the peer
            peer->offset += written;
            continue;
        }
        peer->offset = 0;
        if (++peer->part == 3) {
            peer->part = 0;
            peer->queue.pop_front();
        }
    }
}

qint64 ZuFrameSenderWorker::write(QTcpSocket* socket, const char* data, qint64 size)
{
    // While Qt holds nothing for the socket, the bytes go to the kernel at once, as many as it
    // takes, without a copy into Qt's buffer first. A slice of the rest goes through Qt, whose
    // bytesWritten() pumps again once it is out. (Failures go through Qt too: it reports them.)
    qint64 sent = 0;
    if (socket->bytesToWrite() == 0) {
        const ssize_t count = ::send(int(socket->socketDescriptor()), data, size_t(size), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0)
            sent = count;
        if (sent == size)
            return sent;
    }
    const qint64 queued = socket->write(data + sent, std::min(size - sent, kSliceBytes));
    return queued < 0 ? (sent > 0 ? sent : -1) : sent + queued;
}

void ZuFrameSenderWorker::dropPeer(Peer* peer, const ZuAppStatus& reason)
{
    auto it = std::find_if(m_peers.begin(), m_peers.end(), [peer](const auto& entry) { return entry.get() == peer; });
    if (it == m_peers.end())
        return;
    const QString address = peer->address.toString();
    const quint16 port = peer->port;
    peer->socket->disconnect(this);
    peer->socket->abort();
    peer->socket->deleteLater();
    m_peers.erase(it);
    --m_peerCount;
    emit signalPeerDisconnected(address, port, reason);
}
