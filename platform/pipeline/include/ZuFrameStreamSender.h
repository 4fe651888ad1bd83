#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuFrameLimits.h"
#include "ZuPipelinePorts.h"
#include "ZuStreamFrame.h"

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

class QTcpServer;
class ZuFrameSenderWorker;
class ZuIoThread;
class ZuLogThrottle;

// Serves a frame stream to the receivers that attach to it. It listens on one given address
// (never on every interface) and admits only peers that the owner's filter allows; the owner
// decides, for instance, that a peer must hold a control session. Accepting happens on the
// owner's thread; the admitted sockets are written on a thread of the sender's own, each with
// a short queue, so a slow receiver never holds up the producer or the other receivers.
class PIPELINE_EXPORT ZuFrameStreamSender : public QObject
{
    Q_OBJECT
public:
    // Runs on the owner's thread for every peer that connects; true admits it.
    using PeerFilter = std::function<bool(const QHostAddress& peer)>;

    // Live frames waiting for one peer beyond the one being written (the front of its queue,
    // also while the socket has not yet taken a byte of it); more are dropped for it. Frames on
    // their way to the writing thread are dropped only when more of them are on their way than
    // a peer's whole queue holds.
    static constexpr int DefaultMaxQueuedFrames = 2;
    // Frames that must not be dropped (stills) waiting for one peer; a peer that falls this far
    // behind is disconnected rather than queued for without end.
    static constexpr int MaxKeptFrames = 16;
    static constexpr int DefaultMaxPeers = 8;

    explicit ZuFrameStreamSender(QObject* parent = nullptr);
    ~ZuFrameStreamSender() override;

    // Without a filter every peer is refused.
    void setPeerFilter(PeerFilter filter);
    void setMaxQueuedFrames(int count);
    void setMaxPeers(int count) { m_maxPeers = count; }

    // Refuses the wildcard addresses. Port 0 takes an ephemeral port (see serverPort()).
    ZuAppStatus listen(const QHostAddress& address, quint16 port = ZuPipelinePorts::Stream);
    // Stops listening and disconnects every peer; returns once they are gone.
    void close();
    bool isListening() const;
    QHostAddress serverAddress() const;
    quint16 serverPort() const;

    // Thread-safe. Validates the header against the limits, gives the frame the next sequence
    // number and queues it for every peer. mayDrop marks a live frame that a peer which is
    // behind may miss (then the result is Info with the code Busy); a frame with mayDrop false
    // reaches every peer or costs it its connection, and goes with the header flag Kept.
    ZuAppStatus sendFrame(const ZuStreamFrame& frame, bool mayDrop = true);

    // Thread-safe.
    int peerCount() const;
    quint64 framesDropped() const;

signals:
    // Peers are named by their address text. A peer is accepted once it is served: from then
    // on peerCount() counts it and sendFrame() reaches it.
    void signalPeerAccepted(const QString& peer, quint16 port);
    void signalPeerRefused(const QString& peer, quint16 port);
    void signalPeerDisconnected(const QString& peer, quint16 port, const ZuAppStatus& reason);

private:
    void acceptPending();

    std::unique_ptr<ZuIoThread> m_thread;
    ZuFrameSenderWorker* m_worker;
    QTcpServer* m_server = nullptr;
    PeerFilter m_peerFilter;
    int m_maxPeers = DefaultMaxPeers;
    // Anyone who reaches the port can be refused: at most a line every 10 s.
    std::unique_ptr<ZuLogThrottle> m_refusalLog;
    QMutex m_sendMutex;
    quint64 m_nextSequence = 1; // guarded by m_sendMutex
    ZuFrameLimits m_limits;
};
