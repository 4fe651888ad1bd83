#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuControlDecoder.h"
#include "ZuControlMessage.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <memory>

class QTcpSocket;
class QTimer;
class ZuKeptSession;

// One control session over TCP, the same on both ends: either side may send requests (with an
// id and a time-out of their own), replies, notifications and heartbeats. A client makes one
// with connectToHost(); ZuControlServer makes one for each accepted peer.
//
// Lives on its owner's thread (the GUI thread in the programs); every signal, reply handler
// and request handler runs there. A session ends once: on a local close, a closed or failed
// socket, a malformed message, a silent peer (below), or a peer that does not read what we
// send. Then every pending request fails with Disconnected and signalDisconnected() tells why.
// Destroying the connection also fails the pending requests, but emits no signal.
//
// Silence: only whole messages (heartbeats included) show that the peer lives, and a message
// must arrive whole within the silence time-out of its first byte. A peer that has completed
// no message within that time of the session's start, or none since, or that leaves a begun
// message unfinished for that long, is disconnected with Timeout: a byte now and then holds
// nothing open. Our own heartbeats go out every interval while the owner's event loop runs; while
// the owner's thread is held (a long computation, a blocking call), a thread of the library sends
// them instead, between whole messages only, for at most the held-owner limit since the owner
// last ran. So a busy program keeps its sessions, and a hung one still loses them at the peer's
// silence time-out after that limit.
class PIPELINE_EXPORT ZuControlConnection : public QObject
{
    Q_OBJECT
public:
    // Receives the outcome of one request: the peer's status and values, or a local failure
    // (Timeout, Disconnected) with no values.
    using ReplyHandler = std::function<void(const ZuAppStatus& status, const QVariantMap& values)>;
    // Answers one request from the peer; the returned status and `reply` go back to it, unless
    // the handler took the answer over with deferReply().
    using RequestHandler =
        std::function<ZuAppStatus(const QString& operation, const QVariantMap& values, QVariantMap& reply)>;
    // The answer to one request, given later and once; it goes nowhere when the session has
    // ended meanwhile. Owner's thread only.
    using DeferredReply = std::function<void(const ZuAppStatus& status, const QVariantMap& values)>;
    // Where the statuses that end sessions are logged; by default each is logged as it comes.
    using EndLogger = std::function<void(const ZuAppStatus& status)>;

    static constexpr int DefaultHeartbeatIntervalMs = 2000;
    static constexpr int DefaultSilenceTimeoutMs = 10000;
    static constexpr int DefaultHeldOwnerLimitMs = 60000;
    static constexpr int MaxPendingRequests = 1024;
    // Bytes waiting to be sent; beyond this the peer is taken as not reading.
    static constexpr qint64 MaxUnsentBytes = qint64(8) << 20;
    // Messages decoded while a handler still works on an earlier one.
    static constexpr int MaxInboxMessages = 4096;

    explicit ZuControlConnection(QObject* parent = nullptr);
    ~ZuControlConnection() override;

    // Starts connecting; signalConnected() or signalDisconnected() (Timeout after timeoutMs,
    // Socket on refusal) follows. A running session is closed first.
    void connectToHost(const QHostAddress& host, quint16 port, int timeoutMs);
    // connectToHost() and a wait of at most timeoutMs, processing events (not user input). When
    // the wait ends before the outcome (QCoreApplication::exit), the attempt is abandoned and
    // Interrupted returned.
    ZuAppStatus connectAndWait(const QHostAddress& host, quint16 port, int timeoutMs);
    // Takes over a connected socket (the server side) and becomes its parent.
    ZuAppStatus adoptSocket(QTcpSocket* socket);
    // Ends the session from this side; does nothing without one.
    void close();

    bool isConnected() const;
    QHostAddress peerAddress() const;
    quint16 peerPort() const;
    QHostAddress localAddress() const;

    // Without a handler every request is answered with Refused.
    void setRequestHandler(RequestHandler handler);
    // Called by a request handler while it runs: the request is answered through the returned
    // function instead of by the handler's return (a request that asked for no reply gets a
    // function that does nothing). Outside a handler it returns a function that does nothing.
    DeferredReply deferReply();
    void setEndLogger(EndLogger logger);
    // Both take effect at once; intervals below 10 ms are raised to 10 ms.
    void setHeartbeatIntervalMs(int intervalMs);
    void setSilenceTimeoutMs(int timeoutMs);
    // How long heartbeats still go out while the owner's thread is held (see Silence above);
    // takes effect at once.
    void setHeldOwnerLimitMs(int limitMs);

    // timeoutMs > 0: the handler gets the reply, or Timeout when none arrived in time, or
    // Disconnected when the session ended first. timeoutMs <= 0: fire-and-forget, the peer is
    // asked for no reply and the handler is never called. The result tells only whether the
    // request could be sent (NotConnected, Busy, Unsupported values).
    ZuAppStatus sendRequest(const QString& operation, const QVariantMap& values, int timeoutMs,
                            ReplyHandler onReply = ReplyHandler());
    // sendRequest() and a wait for its outcome, processing events (not user input) meanwhile;
    // returns the peer's status, or Timeout or Disconnected. With timeoutMs <= 0 it returns as
    // soon as the request is sent. When the wait ends before the outcome (QCoreApplication::exit
    // ends every running event loop) the request is withdrawn, its reply will be dropped as
    // late, and Interrupted is returned. A peer that let a request time out without sending
    // anything at all since it went out (not even a heartbeat) is not waited for again: until a
    // message of it arrives, call() returns Timeout at once without sending, so that a series of
    // calls to a peer that stopped answering (a close) costs one time-out, not one each.
    ZuAppStatus call(const QString& operation, const QVariantMap& values, int timeoutMs,
                     QVariantMap* reply = nullptr);
    ZuAppStatus sendNotification(const QString& operation, const QVariantMap& values);
    int pendingRequestCount() const { return m_pending.size(); }
    // True once a whole message (a heartbeat counts) has arrived in this session.
    bool hasReceivedMessage() const { return m_messageReceived; }

signals:
    void signalConnected();
    void signalDisconnected(const ZuAppStatus& reason);
    void signalNotificationReceived(const QString& operation, const QVariantMap& values);

private:
    // What a waiting call() or connectAndWait() shares with its handlers: the handlers may
    // outlive the wait, never the other way round.
    struct WaitOutcome
    {
        void finish(const ZuAppStatus& outcome, const QVariantMap& outcomeValues);

        ZuAppStatus status;
        QVariantMap values;
        bool done = false;
        QPointer<QEventLoop> loop;
    };
    struct Pending
    {
        QString operation;
        ReplyHandler handler;
        QTimer* timer = nullptr;
        // m_messagesReceived when the request went out.
        quint64 messagesBefore = 0;
    };

    // sendRequest(), telling the id the request got.
    ZuAppStatus startRequest(const QString& operation, const QVariantMap& values, int timeoutMs,
                             ReplyHandler onReply, quint64& requestId);
    // Forgets a request whose caller no longer waits: its handler is never called.
    void withdrawRequest(quint64 requestId);
    // peerClosed: the category of the status when the peer closes the connection.
    void attachSocket(QTcpSocket* socket, ZuAppStatus::Category peerClosed);
    void sessionStarted();
    void readMessages();
    void dispatchInbox();
    void dispatch(const ZuControlMessage& message);
    void answerRequest(const ZuControlMessage& message);
    void completeRequest(quint64 requestId, const ZuAppStatus& status, const QVariantMap& values);
    void heartbeatTick();
    // Lets the keeper send heartbeats while the owner's thread is held.
    void startKeeping();
    void stopKeeping();
    void sessionTimesChanged();
    void checkSilence();
    // How long the peer has been silent by the rules above, in ms.
    qint64 silenceMs() const;
    void sendAnswer(quint64 requestId, const ZuAppStatus& status, const QVariantMap& reply);
    void logEnd(const ZuAppStatus& status) const;
    ZuAppStatus send(const ZuControlMessage& message, const QString& source);
    // Fails every pending request with Disconnected; `notify` is false only in the destructor,
    // which must not call into an owner that may be half destroyed.
    void endSession(const ZuAppStatus& reason, bool notify);

    QTcpSocket* m_socket = nullptr;
    QTimer* m_connectTimer = nullptr;
    QTimer* m_heartbeatTimer = nullptr;
    QTimer* m_silenceTimer = nullptr;
    // Since the last whole message, or the session's start before the first one.
    QElapsedTimer m_lastMessage;
    // Since the first byte of the message now arriving; invalid between messages.
    QElapsedTimer m_messageBegun;
    bool m_messageReceived = false;
    // Whole messages of all sessions so far.
    quint64 m_messagesReceived = 0;
    // A request timed out with no message of the peer since it went out, and none has come since.
    bool m_peerSilent = false;
    int m_heartbeatIntervalMs = DefaultHeartbeatIntervalMs;
    int m_silenceTimeoutMs = DefaultSilenceTimeoutMs;
    int m_heldOwnerLimitMs = DefaultHeldOwnerLimitMs;
    // Shared with the heartbeat keeper for the session's time; every write goes through it.
    std::shared_ptr<ZuKeptSession> m_kept;
    ZuControlDecoder m_decoder;
    // Decoded and not yet dispatched, in arrival order.
    QList<ZuControlMessage> m_inbox;
    bool m_dispatchPosted = false;
    QString m_peerText;
    RequestHandler m_requestHandler;
    EndLogger m_endLogger;
    // The request whose handler runs now (innermost, when handlers nest), and whether its
    // handler took the answer over.
    struct Answering
    {
        quint64 requestId = 0;
        bool deferred = false;
    };
    Answering* m_answering = nullptr;
    // Counts sessions, so that a deferred answer never reaches a later session.
    quint64 m_sessionNumber = 0;
    QHash<quint64, Pending> m_pending;
    quint64 m_nextRequestId = 1;
};
