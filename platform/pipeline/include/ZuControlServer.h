#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuPipelinePorts.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <memory>

class QTcpServer;
class ZuControlConnection;
class ZuLogThrottle;

// Accepts control sessions on one address and port. Each accepted peer becomes a
// ZuControlConnection owned by the server, announced by signalNewConnection() and deleted
// (later) once its session ends. Lives on its owner's thread.
//
// With every session taken, a new peer takes the place of the oldest session that has not yet
// completed a single message (a peer that only holds a slot); when every session has spoken,
// the new peer is refused. Refusals and the ends of sessions are logged at most once every
// 10 s, with the number of those held back: anyone who can reach the port must not be able to
// flood the log.
class PIPELINE_EXPORT ZuControlServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultMaxConnections = 16;

    explicit ZuControlServer(QObject* parent = nullptr);
    ~ZuControlServer() override;

    // Port 0 takes an ephemeral port (see serverPort()). A listening server is closed first.
    ZuAppStatus listen(const QHostAddress& address, quint16 port = ZuPipelinePorts::Control);
    // Stops listening and ends every session.
    void close();
    bool isListening() const;
    QHostAddress serverAddress() const;
    quint16 serverPort() const;

    // Peers beyond this many sessions are refused at once.
    void setMaxConnections(int count) { m_maxConnections = count; }
    QList<ZuControlConnection*> connections() const { return m_connections; }
    // True while a session from this address is open: the frame stream admits only such peers.
    bool hasSessionFrom(const QHostAddress& peer) const;

signals:
    // The connection is connected; set its request handler here.
    void signalNewConnection(ZuControlConnection* connection);

private:
    void acceptPending();
    // Closes the oldest session without a whole message yet; false when there is none.
    bool makeRoom(const QString& newcomer);

    QTcpServer* m_server = nullptr;
    // Shared with the connections, which may outlive the server by a deferred deletion.
    std::shared_ptr<ZuLogThrottle> m_refusalLog;
    std::shared_ptr<ZuLogThrottle> m_endLog;
    QList<ZuControlConnection*> m_connections;
    int m_maxConnections = DefaultMaxConnections;
};
