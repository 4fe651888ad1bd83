/*
 * Opens a pipeline core to control sessions and announces it to clients. The control server
 * accepts connections, and sessionStarted gives each a ZuRemoteSession with an owner number, by
 * which the core keeps the sessions' nodes apart. listen has to succeed before startAnnouncing,
 * because the announcement carries the address and port in use. stop undoes both and is also run
 * by listen and the destructor, so listening again ends the sessions in progress.
 */
#include "ZuRemoteControlServer.h"

#include "ZuControlConnection.h"
#include "ZuDiscoveryDatagram.h"
#include "ZuNodeProxy.h"
#include "ZuPipelineCore.h"
#include "ZuPipelineError.h"
#include "ZuRemoteSession.h"
#include "ZuWildcardAddress.h"

#include <QNetworkInterface>
#include <QSysInfo>
#include <climits>

// Every session that the server admits has its share of the pipeline's nodes.
static_assert(ZuControlServer::DefaultMaxConnections * ZuNodeStore::MaxNodesPerSession <= ZuNodeStore::MaxNodes,
              "the sessions' shares exceed the pipeline");

ZuRemoteControlServer::ZuRemoteControlServer(ZuPipelineCore* core, const QUuid& serverId, QObject* parent)
    : QObject(parent), m_core(core), m_serverId(serverId)
{
    connect(&m_server, &ZuControlServer::signalNewConnection, this, &ZuRemoteControlServer::sessionStarted);
}

ZuRemoteControlServer::~ZuRemoteControlServer()
{
    // The core is not owned and has to outlive this object, since the sessions that end here still
    // remove their nodes from it.
    stop();
}

ZuAppStatus ZuRemoteControlServer::listen(const QHostAddress& address, quint16 port)
{
    // Refused before stop is called, so a bad address leaves a server that is already running as
    // it was.
    if (zuIsWildcardAddress(address) || address.isNull()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Refused,
                               QStringLiteral("Remote control serves one given address, not '%1'").arg(address.toString()),
                               QStringLiteral("ZuRemoteControlServer::listen"));
        return status;
    }
    stop();
    return m_server.listen(address, port);
}

ZuAppStatus ZuRemoteControlServer::startAnnouncing(quint16 discoveryPort, quint16 streamPort)
{
    ZuAppStatus status;
    if (!m_server.isListening()) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::NotConnected,
                               QStringLiteral("Remote control starts after its connection is set"),
                               QStringLiteral("ZuRemoteControlServer::startAnnouncing"));
        return status;
    }
    ZuDiscoveryAnnouncement announcement;
    announcement.serverId = m_serverId;
    announcement.controlPort = m_server.serverPort();
    announcement.streamPort = streamPort;
    announcement.controlAddress = m_server.serverAddress();
    for (const std::shared_ptr<ZuNodeProxy>& nodeClass : m_core->registry().classes()) {
        const int subtype = nodeClass->getNodeSubtype();
        // A subtype is listed when it lies between 0 and 255, and once only: two classes of
        // subtype 12 give one entry. When MaxNodeSubtypes is reached, further subtypes are left
        // out without an error.
        if (nodeClass->isRemoteAllowed() && subtype >= 0 && subtype <= UCHAR_MAX && !announcement.nodeSubtypes.contains(subtype)
            && announcement.nodeSubtypes.size() < ZuDiscoveryDatagram::MaxNodeSubtypes)
            announcement.nodeSubtypes.append(subtype);
    }
    // The name is only shown; it is cut to what a datagram carries, on a character boundary.
    QString name = QSysInfo::machineHostName();
    // The limit counts UTF-8 bytes but chop removes UTF-16 units, so the size is measured again
    // each time. With a limit of 5, three two-byte letters take 6 bytes and lose one letter to fit
    // in 4.
    while (name.toUtf8().size() > ZuDiscoveryDatagram::MaxServerNameBytes)
        name.chop(1);
    announcement.serverName = name;
    return m_announcer.start(announcement, interfaceOf(m_server.serverAddress()), discoveryPort);
}

void ZuRemoteControlServer::stop()
{
    // The announcer goes first, so the server is no longer advertised while its sessions are being
    // closed.
    m_announcer.stop();
    // Closing ends every session; each session then removes its nodes.
    m_server.close();
}

bool ZuRemoteControlServer::hasSessionFrom(const QHostAddress& peer) const
{
    return m_server.hasSessionFrom(peer);
}

QString ZuRemoteControlServer::interfaceOf(const QHostAddress& address)
{
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries()) {
            // The tolerant comparison lets an IPv4 address match its IPv6-mapped form.
            if (entry.ip().isEqual(address, QHostAddress::TolerantConversion))
                return networkInterface.name();
        }
    }
    // Any address of 127.0.0.0/8 is carried by the loopback interface, not only 127.0.0.1.
    if (address.isLoopback()) {
        for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
            if (networkInterface.flags() & QNetworkInterface::IsLoopBack)
                return networkInterface.name();
        }
    }
    return QString();
}

void ZuRemoteControlServer::sessionStarted(ZuControlConnection* connection)
{
    connection->setSilenceTimeoutMs(m_sessionSilenceMs);
    // Numbers start at LocalOwner + 1 and grow with each connection, so a new session is not taken
    // for the process itself or for the session before it.
    new ZuRemoteSession(connection, m_core, m_nextOwner++);
}
