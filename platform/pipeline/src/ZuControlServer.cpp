/*
 * Accepts TCP control sessions and keeps a bounded list of the live connections. Each pending
 * socket is wrapped in a ZuControlConnection, listed and announced through signalNewConnection;
 * its signalDisconnected later removes it from the list and schedules its deletion. When the list
 * is full, makeRoom tries to give up a session that has not completed a message before the
 * newcomer is refused. close() drops the listening socket and all sessions, and both listen() and
 * the destructor begin with it.
 */
#include "ZuControlServer.h"

#include "ZuControlConnection.h"
#include "ZuLogThrottle.h"
#include "ZuPipelineError.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

namespace {

// The address of a peer that may already have gone, for a log line.
QString peerText(const QTcpSocket* socket)
{
    // The socket reports a null address once it is no longer connected, so the text must not rely
    // on one being there.
    const QHostAddress address = socket->peerAddress();
    return address.isNull() ? QStringLiteral("a peer that has gone again")
                            : QStringLiteral("%1:%2").arg(address.toString()).arg(socket->peerPort());
}

} // namespace

ZuControlServer::ZuControlServer(QObject* parent)
    : QObject(parent), m_refusalLog(std::make_shared<ZuLogThrottle>()), m_endLog(std::make_shared<ZuLogThrottle>())
{
}

ZuControlServer::~ZuControlServer()
{
    close();
}

ZuAppStatus ZuControlServer::listen(const QHostAddress& address, quint16 port)
{
    // Existing sessions end here even if the new address then cannot be bound; after such a
    // failure the server is not listening.
    close();
    ZuAppStatus status;
    auto server = new QTcpServer(this);
    if (!server->listen(address, port)) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Socket,
                               QStringLiteral("Cannot listen for control sessions on %1:%2: %3")
                                   .arg(address.toString()).arg(port).arg(server->errorString()),
                               QStringLiteral("ZuControlServer::listen"));
        delete server;
        return status;
    }
    m_server = server;
    connect(m_server, &QTcpServer::newConnection, this, &ZuControlServer::acceptPending);
    return status;
}

void ZuControlServer::close()
{
    delete m_server;
    m_server = nullptr;
    // The list is copied and emptied before any connection is closed, and each is disconnected
    // from this object first, so the signalDisconnected handler cannot change the list during the
    // loop.
    const QList<ZuControlConnection*> connections = m_connections;
    m_connections.clear();
    for (ZuControlConnection* connection : connections) {
        connection->disconnect(this);
        connection->close();
        connection->deleteLater();
    }
}

bool ZuControlServer::isListening() const
{
    return m_server && m_server->isListening();
}

QHostAddress ZuControlServer::serverAddress() const
{
    return m_server ? m_server->serverAddress() : QHostAddress();
}

quint16 ZuControlServer::serverPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

bool ZuControlServer::hasSessionFrom(const QHostAddress& peer) const
{
    // The tolerant comparison lets an IPv4 peer match its IPv4-mapped IPv6 form, which a socket
    // listening on both protocols may report. Listed sessions that are no longer connected do not
    // count.
    return std::any_of(m_connections.cbegin(), m_connections.cend(), [&peer](const ZuControlConnection* connection) {
        return connection->isConnected() && connection->peerAddress().isEqual(peer, QHostAddress::TolerantConversion);
    });
}

void ZuControlServer::acceptPending()
{
    // The server pointer is tested each round because a slot on signalNewConnection may call
    // close(), which clears it.
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        if (m_connections.size() >= m_maxConnections && !makeRoom(peerText(socket))) {
            m_refusalLog->log(ZuAppStatus(ZuAppStatus::Warning, ZuPipelineError::Busy,
                                          QStringLiteral("Refused %1: already %2 control sessions")
                                              .arg(peerText(socket))
                                              .arg(m_maxConnections),
                                          QStringLiteral("ZuControlServer::acceptPending")));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto connection = new ZuControlConnection(this);
        // The callback holds its own share of the throttle, so a connection that outlives this
        // object's members while being destroyed can still log its end.
        const std::shared_ptr<ZuLogThrottle> endLog = m_endLog;
        connection->setEndLogger([endLog](const ZuAppStatus& status) { endLog->log(status); });
        if (connection->adoptSocket(socket).isError()) {
            delete connection;
            continue;
        }
        m_connections.append(connection);
        // Deletion is deferred because the connection is still emitting this signal when the
        // handler runs.
        connect(connection, &ZuControlConnection::signalDisconnected, this, [this, connection] {
            m_connections.removeOne(connection);
            connection->deleteLater();
        });
        emit signalNewConnection(connection);
    }
}

bool ZuControlServer::makeRoom(const QString& newcomer)
{
    // Connections are appended as they arrive, so the first silent one found is also the oldest.
    // With a limit of 3 and only the second and third silent, the second is closed. If every
    // session has completed a message, false makes acceptPending refuse the newcomer.
    const auto silent = std::find_if(m_connections.cbegin(), m_connections.cend(),
                                     [](const ZuControlConnection* connection) { return !connection->hasReceivedMessage(); });
    if (silent == m_connections.cend())
        return false;
    ZuControlConnection* oldest = *silent;
    m_refusalLog->log(ZuAppStatus(ZuAppStatus::Warning, ZuPipelineError::Busy,
                                  QStringLiteral("Closed the control session of %1, which completed no message, for %2")
                                      .arg(oldest->peerAddress().toString(), newcomer),
                                  QStringLiteral("ZuControlServer::acceptPending")));
    // Its end takes it out of the list (signalDisconnected).
    oldest->close();
    return true;
}
