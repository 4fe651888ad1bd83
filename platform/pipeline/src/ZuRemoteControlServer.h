#pragma once

#include "ZuAppStatus.h"
#include "ZuControlConnection.h"
#include "ZuControlServer.h"
#include "ZuDiscoveryAnnouncer.h"
#include "ZuNodeStore.h"

#include <QHostAddress>
#include <QObject>
#include <QUuid>

class ZuPipelineCore;

// Serves a pipeline to desktop programs: accepts control sessions on one address and port
// (never on every address) and announces the server by discovery on the network interface that
// carries that address (only on this computer for a loopback address). Lives on the GUI thread.
class ZuRemoteControlServer : public QObject
{
    Q_OBJECT
public:
    ZuRemoteControlServer(ZuPipelineCore* core, const QUuid& serverId, QObject* parent = nullptr);
    ~ZuRemoteControlServer() override;

    ZuAppStatus listen(const QHostAddress& address, quint16 port);
    // Fails when not listening.
    ZuAppStatus startAnnouncing(quint16 discoveryPort, quint16 streamPort);
    // Says goodbye, ends every session (their nodes go) and stops listening.
    void stop();
    bool isListening() const { return m_server.isListening(); }
    bool isAnnouncing() const { return m_announcer.isRunning(); }
    QHostAddress address() const { return m_server.serverAddress(); }
    quint16 port() const { return m_server.serverPort(); }
    bool hasSessionFrom(const QHostAddress& peer) const;
    // For the sessions that begin afterwards.
    void setSessionSilenceTimeoutMs(int timeoutMs) { m_sessionSilenceMs = timeoutMs; }

    // The name of the interface that carries the address; empty when none does.
    static QString interfaceOf(const QHostAddress& address);

private:
    void sessionStarted(class ZuControlConnection* connection);

    ZuPipelineCore* m_core;
    QUuid m_serverId;
    ZuControlServer m_server;
    ZuDiscoveryAnnouncer m_announcer;
    ZuNodeStore::Owner m_nextOwner = ZuNodeStore::LocalOwner + 1;
    int m_sessionSilenceMs = ZuControlConnection::DefaultSilenceTimeoutMs;
};
