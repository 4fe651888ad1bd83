#pragma once

#include "ZuAppStatus.h"
#include "ZuStreamFrame.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <atomic>
#include <deque>
#include <memory>
#include <vector>

class QTcpSocket;

// The writing end of the frame stream, living on the sender's thread. Each peer has a queue of
// shared packets (one encoding of a frame serves every peer). Their header, pixels and metadata go
// from the packet to the kernel in one call each time the socket takes bytes, without a copy into
// Qt's write buffer or a buffer that joins them; when the socket is full, a notifier waits for it
// to drain.
class ZuFrameSenderWorker : public QObject
{
    Q_OBJECT
public:
    struct Packet
    {
        QByteArray header;
        ZuStreamFrame frame;
    };

    // Takes a socket that was moved to this thread.
    void addPeer(QTcpSocket* socket);
    void enqueue(const std::shared_ptr<const Packet>& packet, bool mayDrop);
    // Disconnects every peer without signals.
    void dropAll();

    std::atomic<int> m_peerCount{0};
    // Frames handed to this thread and not yet queued; bounds what waits in the event queue to a
    // peer's whole queue (the frame being written and m_maxQueuedFrames behind it).
    std::atomic<int> m_inFlight{0};
    std::atomic<quint64> m_dropped{0};
    std::atomic<int> m_maxQueuedFrames{2};

signals:
    // Once the peer counts (peerCount() includes it); a peer that left before is not reported.
    void signalPeerAdded(const QString& peer, quint16 port);
    void signalPeerDisconnected(const QString& peer, quint16 port, const ZuAppStatus& reason);

private:
    struct Peer
    {
        QTcpSocket* socket = nullptr;
        QHostAddress address;
        quint16 port = 0;
        std::deque<std::shared_ptr<const Packet>> queue;
        // Position in the front packet: part 0 header, 1 pixels, 2 metadata.
        int part = 0;
        qsizetype offset = 0;
        // Enabled while the socket is full; goes before the socket.
        std::unique_ptr<QSocketNotifier> writable;
    };
    enum class Written { Some, Full, Failed };

    void pump(Peer* peer);
    // Writes what is left of the front packet, as much as the socket takes, and moves on.
    Written writeFront(Peer* peer);
    // Moves the peer's position on by the bytes written.
    static void advance(Peer* peer, qint64 written);
    void dropPeer(Peer* peer, const ZuAppStatus& reason);

    std::vector<std::unique_ptr<Peer>> m_peers;
};
