#include "ZuControlConnection.h"

#include "ZuControlCodec.h"
#include "ZuHeartbeatKeeper.h"
#include "ZuKeptSession.h"
#include "ZuNestedWait.h"
#include "ZuPipelineError.h"
#include "ZuSocketEnd.h"

#include <QEventLoop>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int kMinIntervalMs = 10;
// Read in slices so that one readyRead never holds more than this outside the decoder.
constexpr qint64 kReadSliceBytes = 64 * 1024;
// Qt's own buffer in front of the decoder; the kernel holds the rest until we read.
constexpr qint64 kSocketReadBufferBytes = 256 * 1024;
// The silence rule is checked a few times per time-out, at least once a second.
constexpr int kMaxSilenceCheckMs = 1000;

int silenceCheckIntervalMs(int timeoutMs)
{
    return std::clamp(timeoutMs / 5, kMinIntervalMs, kMaxSilenceCheckMs);
}

ZuAppStatus failure(int code, const QString& message, const QString& source)
{
    return ZuAppStatus(ZuAppStatus::Error, code, message, source);
}

ZuAppStatus interrupted(const QString& message, const QString& source)
{
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Interrupted, message, source);
    return status;
}

QString endpoint(const QHostAddress& host, quint16 port)
{
    return QStringLiteral("%1:%2").arg(host.toString()).arg(port);
}

} // namespace

void ZuControlConnection::WaitOutcome::finish(const ZuAppStatus& outcome, const QVariantMap& outcomeValues)
{
    status = outcome;
    values = outcomeValues;
    done = true;
    if (loop)
        loop->quit();
}

ZuControlConnection::ZuControlConnection(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<ZuAppStatus>();
}

ZuControlConnection::~ZuControlConnection()
{
    // Pending callers must learn that no reply will come; a call() waiting in an event loop
    // returns through its handler.
    endSession(ZuAppStatus(ZuAppStatus::Info, ZuPipelineError::None, QStringLiteral("Connection closed"),
                           QStringLiteral("ZuControlConnection::~ZuControlConnection")),
               false);
}

void ZuControlConnection::connectToHost(const QHostAddress& host, quint16 port, int timeoutMs)
{
    close();
    m_decoder = ZuControlDecoder();
    m_peerText = endpoint(host, port);
    auto socket = new QTcpSocket(this);
    // The server we called going away ends what we were doing: an error.
    attachSocket(socket, ZuAppStatus::Error);
    connect(socket, &QTcpSocket::connected, this, &ZuControlConnection::sessionStarted);
    m_connectTimer = new QTimer(this);
    m_connectTimer->setSingleShot(true);
    m_connectTimer->setTimerType(Qt::PreciseTimer);
    connect(m_connectTimer, &QTimer::timeout, this, [this, host, port, timeoutMs] {
        const ZuAppStatus status =
            failure(ZuPipelineError::Timeout,
                    QStringLiteral("No connection to %1 within %2 ms").arg(endpoint(host, port)).arg(timeoutMs),
                    QStringLiteral("ZuControlConnection::connectToHost"));
        logEnd(status);
        endSession(status, true);
    });
    m_connectTimer->start(std::max(timeoutMs, kMinIntervalMs));
    socket->connectToHost(host, port);
}

ZuAppStatus ZuControlConnection::connectAndWait(const QHostAddress& host, quint16 port, int timeoutMs)
{
    // The handlers hold only this shared outcome, never the frame of this function: the wait may
    // end before the outcome (QCoreApplication::exit ends every running loop).
    const auto outcome = std::make_shared<WaitOutcome>();
    QEventLoop loop;
    outcome->loop = &loop;
    const auto onConnected = connect(this, &ZuControlConnection::signalConnected, &loop, [outcome] {
        outcome->finish(ZuAppStatus(), QVariantMap());
    });
    const auto onDisconnected = connect(this, &ZuControlConnection::signalDisconnected, &loop,
                                        [outcome](const ZuAppStatus& reason) { outcome->finish(reason, QVariantMap()); });
    // Destroyed while waiting (its connect timer goes with it), the connection still ends the wait.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QPointer<ZuControlConnection> self(this);
    ZuNestedWait nested;
    connectToHost(host, port, timeoutMs);
    // The connect timer ends the wait at the latest: it turns into signalDisconnected.
    if (!outcome->done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    outcome->loop = nullptr;
    if (outcome->done)
        return outcome->status;
    // Nobody waits for this attempt any more (or the connection was destroyed meanwhile): it ends
    // here rather than connect unasked.
    if (self) {
        disconnect(onConnected);
        disconnect(onDisconnected);
        close();
    }
    return interrupted(QStringLiteral("No connection to %1: the wait ended first").arg(endpoint(host, port)),
                       QStringLiteral("ZuControlConnection::connectAndWait"));
}

ZuAppStatus ZuControlConnection::adoptSocket(QTcpSocket* socket)
{
    ZuAppStatus status;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::NotConnected,
                               QStringLiteral("Socket is not connected"), QStringLiteral("ZuControlConnection::adoptSocket"));
        delete socket;
        return status;
    }
    close();
    m_decoder = ZuControlDecoder();
    m_peerText = endpoint(socket->peerAddress(), socket->peerPort());
    socket->setParent(this);
    // A client that leaves ends its session as it may: information, no error.
    attachSocket(socket, ZuAppStatus::Info);
    sessionStarted();
    // Bytes that arrived before we took over are read now; readyRead will not repeat them.
    if (socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &ZuControlConnection::readMessages);
    return status;
}

void ZuControlConnection::close()
{
    endSession(ZuAppStatus(ZuAppStatus::Info, ZuPipelineError::None, QStringLiteral("Connection closed"),
                           QStringLiteral("ZuControlConnection::close")),
               true);
}

bool ZuControlConnection::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState && !m_connectTimer;
}

QHostAddress ZuControlConnection::peerAddress() const
{
    return m_socket ? m_socket->peerAddress() : QHostAddress();
}

quint16 ZuControlConnection::peerPort() const
{
    return m_socket ? m_socket->peerPort() : 0;
}

QHostAddress ZuControlConnection::localAddress() const
{
    return m_socket ? m_socket->localAddress() : QHostAddress();
}

void ZuControlConnection::setRequestHandler(RequestHandler handler)
{
    m_requestHandler = std::move(handler);
}

ZuControlConnection::DeferredReply ZuControlConnection::deferReply()
{
    if (!m_answering || m_answering->requestId == 0)
        return [](const ZuAppStatus&, const QVariantMap&) {};
    m_answering->deferred = true;
    const QPointer<ZuControlConnection> self(this);
    const quint64 requestId = m_answering->requestId;
    const quint64 session = m_sessionNumber;
    return [self, requestId, session](const ZuAppStatus& status, const QVariantMap& values) {
        if (self && self->m_sessionNumber == session && self->isConnected())
            self->sendAnswer(requestId, status, values);
    };
}

void ZuControlConnection::setEndLogger(EndLogger logger)
{
    m_endLogger = std::move(logger);
}

void ZuControlConnection::setHeartbeatIntervalMs(int intervalMs)
{
    m_heartbeatIntervalMs = std::max(intervalMs, kMinIntervalMs);
    if (m_heartbeatTimer)
        m_heartbeatTimer->setInterval(m_heartbeatIntervalMs);
    sessionTimesChanged();
}

void ZuControlConnection::setHeldOwnerLimitMs(int limitMs)
{
    m_heldOwnerLimitMs = std::max(limitMs, 0);
    sessionTimesChanged();
}

void ZuControlConnection::sessionTimesChanged()
{
    if (!m_kept)
        return;
    m_kept->setTimes(m_heartbeatIntervalMs, m_heldOwnerLimitMs);
    ZuHeartbeatKeeper::instance().reschedule();
}

void ZuControlConnection::setSilenceTimeoutMs(int timeoutMs)
{
    m_silenceTimeoutMs = std::max(timeoutMs, kMinIntervalMs);
    if (m_silenceTimer)
        m_silenceTimer->setInterval(silenceCheckIntervalMs(m_silenceTimeoutMs));
}

ZuAppStatus ZuControlConnection::sendRequest(const QString& operation, const QVariantMap& values, int timeoutMs,
                                             ReplyHandler onReply)
{
    quint64 requestId = 0;
    return startRequest(operation, values, timeoutMs, std::move(onReply), requestId);
}

ZuAppStatus ZuControlConnection::startRequest(const QString& operation, const QVariantMap& values, int timeoutMs,
                                              ReplyHandler onReply, quint64& requestId)
{
    const QString source = QStringLiteral("ZuControlConnection::sendRequest");
    if (timeoutMs <= 0)
        return send(ZuControlMessage::request(0, operation, values), source);
    if (m_pending.size() >= MaxPendingRequests) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Busy,
                               QStringLiteral("%1 requests already wait for replies").arg(MaxPendingRequests), source);
        return status;
    }
    requestId = m_nextRequestId;
    m_nextRequestId = m_nextRequestId >= ZuControlMessage::MaxRequestId ? 1 : m_nextRequestId + 1;
    const ZuAppStatus status = send(ZuControlMessage::request(requestId, operation, values), source);
    if (status.isError())
        return status;

    Pending pending;
    pending.operation = operation;
    pending.handler = std::move(onReply);
    pending.messagesBefore = m_messagesReceived;
    pending.timer = new QTimer(this);
    pending.timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a time-out must never come before its time.
    pending.timer->setTimerType(Qt::PreciseTimer);
    connect(pending.timer, &QTimer::timeout, this, [this, requestId, operation, timeoutMs] {
        // Not even a heartbeat since the request went out: the peer has stopped answering.
        const auto it = m_pending.constFind(requestId);
        if (it != m_pending.cend() && it->messagesBefore == m_messagesReceived)
            m_peerSilent = true;
        ZuAppStatus timeout;
        timeout.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Timeout,
                                QStringLiteral("No reply to '%1' within %2 ms").arg(operation).arg(timeoutMs),
                                QStringLiteral("ZuControlConnection::sendRequest"));
        completeRequest(requestId, timeout, QVariantMap());
    });
    pending.timer->start(timeoutMs);
    m_pending.insert(requestId, pending);
    return status;
}

ZuAppStatus ZuControlConnection::call(const QString& operation, const QVariantMap& values, int timeoutMs,
                                      QVariantMap* reply)
{
    if (timeoutMs <= 0)
        return sendRequest(operation, values, timeoutMs);
    if (m_peerSilent && isConnected()) {
        // Waiting again would only add a time-out: whoever asks (a close, above all) goes on at once.
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Timeout,
                               QStringLiteral("'%1' not asked: %2 has sent nothing since a request to it timed out")
                                   .arg(operation, m_peerText),
                               QStringLiteral("ZuControlConnection::call"));
        return status;
    }
    // The handler holds only this shared outcome, never the frame of this function: should the
    // wait end before the reply, the request is withdrawn, and even a handler that ran later
    // would write nothing into a frame that is gone.
    const auto outcome = std::make_shared<WaitOutcome>();
    QEventLoop loop;
    outcome->loop = &loop;
    quint64 requestId = 0;
    const ZuAppStatus sent = startRequest(operation, values, timeoutMs,
                                          [outcome](const ZuAppStatus& status, const QVariantMap& replyValues) {
                                              outcome->finish(status, replyValues);
                                          },
                                          requestId);
    if (sent.isError())
        return sent;
    QPointer<ZuControlConnection> self(this);
    // The request's own timer bounds this wait; the end of the session (even our destruction)
    // completes the request too. QCoreApplication::exit() ends it at once.
    if (!outcome->done) {
        ZuNestedWait nested;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    outcome->loop = nullptr;
    if (!outcome->done) {
        if (self)
            withdrawRequest(requestId);
        return interrupted(QStringLiteral("The wait for the reply to '%1' ended before it came").arg(operation),
                           QStringLiteral("ZuControlConnection::call"));
    }
    if (reply)
        *reply = outcome->values;
    return outcome->status;
}

ZuAppStatus ZuControlConnection::sendNotification(const QString& operation, const QVariantMap& values)
{
    return send(ZuControlMessage::notification(operation, values), QStringLiteral("ZuControlConnection::sendNotification"));
}

void ZuControlConnection::attachSocket(QTcpSocket* socket, ZuAppStatus::Category peerClosed)
{
    m_socket = socket;
    socket->setReadBufferSize(kSocketReadBufferBytes);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &ZuControlConnection::readMessages);
    zuWatchSocketEnd(
        socket, this, QStringLiteral("Control connection to %1").arg(m_peerText),
        QStringLiteral("ZuControlConnection::readMessages"), peerClosed,
        [this](const ZuAppStatus& status) { endSession(status, true); },
        [this](const ZuAppStatus& status) { logEnd(status); });
}

void ZuControlConnection::sessionStarted()
{
    delete m_connectTimer;
    m_connectTimer = nullptr;
    ++m_sessionNumber;
    m_lastMessage.start();
    m_messageBegun.invalidate();
    m_messageReceived = false;
    m_peerSilent = false;
    startKeeping();
    m_heartbeatTimer = new QTimer(this);
    m_heartbeatTimer->setInterval(m_heartbeatIntervalMs);
    connect(m_heartbeatTimer, &QTimer::timeout, this, &ZuControlConnection::heartbeatTick);
    m_heartbeatTimer->start();
    m_silenceTimer = new QTimer(this);
    m_silenceTimer->setInterval(silenceCheckIntervalMs(m_silenceTimeoutMs));
    connect(m_silenceTimer, &QTimer::timeout, this, &ZuControlConnection::checkSilence);
    m_silenceTimer->start();
    emit signalConnected();
}

void ZuControlConnection::readMessages()
{
    // Everything that has arrived is decoded into the inbox and dispatched from there in
    // arrival order. A handler that waits in an event loop (a call() of its own) gets its reply
    // through a nested dispatch of the same inbox, so the order holds.
    char buffer[kReadSliceBytes];
    while (m_socket && m_socket->bytesAvailable() > 0) {
        const qint64 count = m_socket->read(buffer, sizeof(buffer));
        if (count <= 0)
            break;
        qint64 offset = 0;
        while (offset < count) {
            if (m_decoder.isIdle())
                m_messageBegun.start();
            offset += m_decoder.feed(buffer + offset, count - offset);
            if (m_decoder.state() == ZuControlDecoder::State::MessageReady) {
                m_inbox.append(m_decoder.takeMessage());
                m_lastMessage.start();
                m_messageBegun.invalidate();
                m_messageReceived = true;
                ++m_messagesReceived;
                m_peerSilent = false;
                continue;
            }
            if (m_decoder.state() == ZuControlDecoder::State::Failed || m_inbox.size() > MaxInboxMessages) {
                const ZuAppStatus cause = m_decoder.state() == ZuControlDecoder::State::Failed
                    ? m_decoder.error()
                    : failure(ZuPipelineError::Busy, QStringLiteral("More than %1 messages unanswered").arg(MaxInboxMessages),
                              QStringLiteral("ZuControlConnection::readMessages"));
                const ZuAppStatus status(ZuAppStatus::Error, cause.getCode(),
                                         QStringLiteral("Closing the control connection to %1").arg(m_peerText),
                                         QStringLiteral("ZuControlConnection::readMessages"), cause);
                logEnd(status);
                endSession(status, true);
                return;
            }
        }
    }
    // Qt does not emit readyRead again while a slot connected to it runs, so a handler that
    // waited for a reply inside this slot would wait in vain: dispatching happens outside it.
    if (!m_inbox.isEmpty() && !m_dispatchPosted) {
        m_dispatchPosted = true;
        QMetaObject::invokeMethod(this, &ZuControlConnection::dispatchInbox, Qt::QueuedConnection);
    }
}

void ZuControlConnection::dispatchInbox()
{
    m_dispatchPosted = false;
    QPointer<ZuControlConnection> self(this);
    while (self && !m_inbox.isEmpty())
        dispatch(m_inbox.takeFirst()); // may end the session (clearing the inbox) or delete us
}

void ZuControlConnection::dispatch(const ZuControlMessage& message)
{
    switch (message.kind) {
    case ZuControlMessage::Kind::Heartbeat:
        break;
    case ZuControlMessage::Kind::Request:
        answerRequest(message);
        break;
    case ZuControlMessage::Kind::Reply:
        // A reply to nothing we wait for is late (its request timed out) and is dropped.
        completeRequest(message.requestId, message.status, message.values);
        break;
    case ZuControlMessage::Kind::Notification:
        emit signalNotificationReceived(message.operation, message.values);
        break;
    }
}

void ZuControlConnection::answerRequest(const ZuControlMessage& message)
{
    QPointer<ZuControlConnection> self(this);
    QVariantMap reply;
    ZuAppStatus status;
    Answering answering{message.requestId, false};
    Answering* outer = std::exchange(m_answering, &answering);
    if (m_requestHandler)
        status = m_requestHandler(message.operation, message.values, reply);
    else
        status = failure(ZuPipelineError::Refused, QStringLiteral("No handler for '%1'").arg(message.operation),
                         QStringLiteral("ZuControlConnection::answerRequest"));
    if (!self)
        return;
    m_answering = outer;
    if (message.requestId == 0 || answering.deferred)
        return;
    sendAnswer(message.requestId, status, reply);
}

void ZuControlConnection::sendAnswer(quint64 requestId, const ZuAppStatus& status, const QVariantMap& reply)
{
    const ZuAppStatus sent =
        send(ZuControlMessage::reply(requestId, status, reply), QStringLiteral("ZuControlConnection::answerRequest"));
    if (sent.getCode() == ZuPipelineError::Unsupported) {
        // The handler's values cannot travel; the peer still gets an answer.
        send(ZuControlMessage::reply(requestId, sent, QVariantMap()), QStringLiteral("ZuControlConnection::answerRequest"));
    }
}

void ZuControlConnection::completeRequest(quint64 requestId, const ZuAppStatus& status, const QVariantMap& values)
{
    auto it = m_pending.find(requestId);
    if (it == m_pending.end())
        return;
    Pending pending = it.value();
    m_pending.erase(it);
    delete pending.timer;
    if (pending.handler)
        pending.handler(status, values);
}

void ZuControlConnection::withdrawRequest(quint64 requestId)
{
    auto it = m_pending.find(requestId);
    if (it == m_pending.end())
        return;
    delete it.value().timer;
    m_pending.erase(it);
}

void ZuControlConnection::startKeeping()
{
    QByteArray heartbeat;
    ZuControlCodec::encode(ZuControlMessage::heartbeat(), heartbeat);
    m_kept = std::make_shared<ZuKeptSession>(m_socket->socketDescriptor(), heartbeat, m_heartbeatIntervalMs,
                                             m_heldOwnerLimitMs);
    // Qt writes what the socket did not take at once; once all of it is out, the keeper may
    // write between messages again.
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_kept && m_socket)
            m_kept->noteOwnerBuffer(m_socket->bytesToWrite() == 0);
    });
    ZuHeartbeatKeeper::instance().keep(m_kept);
}

void ZuControlConnection::stopKeeping()
{
    if (!m_kept)
        return;
    m_kept->detach();
    m_kept.reset();
}

void ZuControlConnection::heartbeatTick()
{
    m_kept->noteOwnerRan();
    send(ZuControlMessage::heartbeat(), QStringLiteral("ZuControlConnection::heartbeatTick"));
}

qint64 ZuControlConnection::silenceMs() const
{
    // A message on its way has the whole time-out from its first byte; only the first message
    // of a session is due within the time-out of the session's start, however it trickles in.
    if (m_messageBegun.isValid() && m_messageReceived)
        return m_messageBegun.elapsed();
    return m_lastMessage.elapsed();
}

void ZuControlConnection::checkSilence()
{
    if (silenceMs() <= m_silenceTimeoutMs)
        return;
    const QString what = !m_messageReceived   ? QStringLiteral("completed no message")
        : m_messageBegun.isValid()             ? QStringLiteral("left a message unfinished")
                                               : QStringLiteral("sent no message");
    const ZuAppStatus status =
        failure(ZuPipelineError::Timeout, QStringLiteral("%1 %2 for %3 ms").arg(m_peerText, what).arg(m_silenceTimeoutMs),
                QStringLiteral("ZuControlConnection::checkSilence"));
    logEnd(status);
    endSession(status, true);
}

void ZuControlConnection::logEnd(const ZuAppStatus& status) const
{
    if (m_endLogger)
        m_endLogger(status);
    else
        status.logStatus();
}

ZuAppStatus ZuControlConnection::send(const ZuControlMessage& message, const QString& source)
{
    ZuAppStatus status;
    if (!isConnected()) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::NotConnected, QStringLiteral("Not connected"), source);
        return status;
    }
    QByteArray frame;
    status = ZuControlCodec::encode(message, frame);
    if (status.isError()) {
        status.logStatus();
        return status;
    }
    if (m_socket->bytesToWrite() + frame.size() > MaxUnsentBytes) {
        status = failure(ZuPipelineError::Busy, QStringLiteral("%1 does not read; closing").arg(m_peerText), source);
        logEnd(status);
        endSession(status, true);
        return status;
    }
    // Straight out as far as the socket takes it, so that no frame of ours waits in Qt's buffer
    // (where the keeper could not write behind it) while our thread is held.
    const QByteArray rest = m_kept->send(frame, m_socket->bytesToWrite() == 0);
    if (!rest.isEmpty())
        m_socket->write(rest);
    return status;
}

void ZuControlConnection::endSession(const ZuAppStatus& reason, bool notify)
{
    if (!m_socket)
        return;
    m_inbox.clear();
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    // Before the socket closes its descriptor: the keeper writes to it no more.
    stopKeeping();
    // Abort, not close: unsent bytes to a peer we are leaving do not matter, and close() could
    // wait for them to drain.
    socket->abort();
    socket->deleteLater();
    delete m_connectTimer;
    m_connectTimer = nullptr;
    delete m_heartbeatTimer;
    m_heartbeatTimer = nullptr;
    delete m_silenceTimer;
    m_silenceTimer = nullptr;
    m_decoder = ZuControlDecoder();
    m_messageBegun.invalidate();

    QPointer<ZuControlConnection> self(this);
    const ZuAppStatus lost(ZuAppStatus::Error, ZuPipelineError::Disconnected,
                           QStringLiteral("The connection ended before a reply arrived"),
                           QStringLiteral("ZuControlConnection::endSession"), reason);
    const QList<quint64> ids = m_pending.keys();
    for (quint64 requestId : ids) {
        completeRequest(requestId, lost, QVariantMap());
        if (!self)
            return;
    }
    if (notify)
        emit signalDisconnected(reason);
}
