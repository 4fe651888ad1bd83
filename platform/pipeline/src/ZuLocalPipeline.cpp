/*
 * Gives the program one shared object for its own node pipeline and passes the work on: nodes go
 * to the core, the search for other pipelines to the discovery monitor, and control sessions
 * opened by peers to the server. What it adds is port checking, loading the plug-in folder on
 * first need, and a list of the remote pipelines that have registered themselves. getInstance()
 * creates the object, and a routine run by the application object's destructor takes it down in a
 * fixed order.
 */
#include "ZuLocalPipeline.h"

#include "ZuAppSettings.h"
#include "ZuDiscoveredServer.h"
#include "ZuDiscoveryMonitor.h"
#include "ZuPipelineCore.h"
#include "ZuPipelineError.h"
#include "ZuPipelineNode.h"
#include "ZuRemoteControlServer.h"
#include "ZuRemotePipeline.h"
#include "ZuStreamNodePlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkInterface>

namespace {

ZuLocalPipeline* g_instance = nullptr;

const QString kPluginFolder = QStringLiteral("NodePlugins");

ZuLocalPipeline::RemotePipelineDescr describe(const ZuDiscoveredServer& server)
{
    ZuLocalPipeline::RemotePipelineDescr descr;
    descr.host = server.host;
    descr.controlPort = server.controlPort;
    descr.streamPort = server.streamPort;
    descr.nodeSubtypes = server.nodeSubtypes;
    descr.id = server.serverId;
    descr.name = server.serverName;
    return descr;
}

// A port the caller gave, within lowest..65535; otherwise a logged failure names it.
bool portValid(int port, int lowest, const QString& source, ZuAppStatus& status)
{
    // The range makes the later casts to quint16 lossless; 65537 would otherwise become port 1.
    // Callers pass 0 as lowest only where the system may choose the port. On success status is
    // left as it was.
    if (port >= lowest && port <= 65535)
        return true;
    status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Malformed, QStringLiteral("No port %1").arg(port), source);
    return false;
}

} // namespace

ZuLocalPipeline* ZuLocalPipeline::getInstance()
{
    if (!g_instance) {
        g_instance = new ZuLocalPipeline;
        // Before the application object takes its event dispatcher down: the pipeline's sockets
        // and threads end while they still can.
        qAddPostRoutine(&ZuLocalPipeline::destroyInstance);
    }
    return g_instance;
}

void ZuLocalPipeline::destroyInstance()
{
    // The pointer is cleared only after the delete, so a getInstance() call made during
    // destruction still returns this object and does not create a second one.
    delete g_instance;
    g_instance = nullptr;
}

// Members are initialised in the order of their declaration, so m_serverId and m_core must stay
// declared ahead of m_server, which is built from both.
ZuLocalPipeline::ZuLocalPipeline()
    : m_serverId(QUuid::createUuid()),
      m_core(new ZuPipelineCore(this)),
      m_discovery(new ZuDiscoveryMonitor(this)),
      m_server(new ZuRemoteControlServer(m_core, m_serverId, this))
{
    // Lets a descriptor travel as an argument of queued signals.
    qRegisterMetaType<RemotePipelineDescr>();
    m_streamPlugin = std::make_unique<ZuStreamNodePlugin>(this);
    // The registry gets a bare pointer while m_streamPlugin keeps the ownership. As a member it is
    // destroyed after the destructor's body, and so after m_core.
    m_core->registry().addPlugin(m_streamPlugin.get());
    connect(m_discovery, &ZuDiscoveryMonitor::signalServerDetected, this, &ZuLocalPipeline::serverDetected);
    connect(m_discovery, &ZuDiscoveryMonitor::signalServerLost, this, &ZuLocalPipeline::serverLost);
}

ZuLocalPipeline::~ZuLocalPipeline()
{
    // Sessions go before the nodes they reach, the nodes before the plug-ins that made them.
    delete m_server;
    m_server = nullptr;
    delete m_discovery;
    m_discovery = nullptr;
    delete m_core;
    m_core = nullptr;
    // The remote pipelines are not deleted by this body and may outlive the object, so their back
    // pointers must not be left dangling.
    for (ZuRemotePipeline* remote : qAsConst(m_remotes))
        remote->m_local = nullptr;
}

const ZuNodeClassList& ZuLocalPipeline::getNodeClasses()
{
    // Loading first puts the folder's plug-ins into the list from the first call on. The returned
    // reference must not be kept beyond this object's life.
    ensurePluginsLoaded();
    return m_core->registry().classes();
}

ZuAppStatus ZuLocalPipeline::addNodePlugin(QObject* plugin)
{
    return m_core->registry().addPlugin(plugin);
}

ZuAppStatus ZuLocalPipeline::loadNodePlugins(const QString& folder)
{
    return m_core->registry().loadFolder(folder);
}

ZuAppStatus ZuLocalPipeline::createNode(QUuid classId, std::weak_ptr<ZuPipelineNode>& node)
{
    ensurePluginsLoaded();
    std::shared_ptr<ZuPipelineNode> created;
    const ZuAppStatus status = m_core->createNode(classId, ZuNodeStore::LocalOwner, created);
    // On failure the caller's node keeps its former value. On success it receives only a weak
    // reference, so holding it does not keep the node alive.
    if (!status.isError())
        node = created;
    return status;
}

ZuAppStatus ZuLocalPipeline::removeNode(std::weak_ptr<ZuPipelineNode> node)
{
    const std::shared_ptr<ZuPipelineNode> target = node.lock();
    if (!target) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Refused, QStringLiteral("The node no longer exists"),
                               QStringLiteral("ZuLocalPipeline::removeNode"));
        return status;
    }
    // Removal goes by instance id and under the same owner that createNode() passes. Because
    // target holds a reference, the node cannot be destroyed before this method returns.
    const QUuid instanceId = target->getInstanceId();
    return m_core->removeNode(instanceId, ZuNodeStore::LocalOwner);
}

ZuAppStatus ZuLocalPipeline::connectNodes(std::weak_ptr<ZuPipelineNode> from, std::weak_ptr<ZuPipelineNode> to)
{
    // Only the source is locked, since the call is made on it; the other end is passed on as it
    // came, without a check here.
    const std::shared_ptr<ZuPipelineNode> source = from.lock();
    if (!source) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Refused,
                               QStringLiteral("The node to connect from no longer exists"),
                               QStringLiteral("ZuLocalPipeline::connectNodes"));
        return status;
    }
    ZuAppStatus status = source->connectOutputNode(to);
    if (status.isError())
        status.logStatus();
    return status;
}

ZuAppStatus ZuLocalPipeline::resetPipeline()
{
    // Passes AnyOwner where createNode() and removeNode() pass LocalOwner, so the reset is not
    // confined to nodes created through this class.
    m_core->reset(ZuNodeStore::AnyOwner);
    return ZuAppStatus();
}

QList<std::weak_ptr<ZuPipelineNode>> ZuLocalPipeline::getNodeInstances(ZuNodeProxy::NodeType nodeType,
                                                                       ZuNodeProxy::NodeSubtype nodeSubtype) const
{
    // The result is a snapshot: nodes created later do not join it, and an entry may expire, so
    // lock it before use.
    QList<std::weak_ptr<ZuPipelineNode>> result;
    for (const std::shared_ptr<ZuPipelineNode>& node : m_core->store().nodes()) {
        if (node->matches(nodeType, nodeSubtype))
            result.append(node);
    }
    return result;
}

std::weak_ptr<ZuPipelineNode> ZuLocalPipeline::findNode(const QUuid& instanceId) const
{
    return m_core->store().find(instanceId);
}

ZuAppStatus ZuLocalPipeline::attachToPipeline(const QHostAddress& host, int port, bool waitConnected)
{
    ZuAppStatus status;
    if (!portValid(port, 1, QStringLiteral("ZuLocalPipeline::attachToPipeline"), status))
        return status;
    return m_core->attachReaders(ZuNodeStore::LocalOwner, host, quint16(port), waitConnected);
}

ZuAppStatus ZuLocalPipeline::monitorRemotePipelines(bool on, const QString& interfaceName, int port)
{
    // Switching off returns before the port is checked, so the other two arguments do not matter
    // then.
    if (!on) {
        m_discovery->stop();
        return ZuAppStatus();
    }
    ZuAppStatus status;
    if (!portValid(port, 1, QStringLiteral("ZuLocalPipeline::monitorRemotePipelines"), status))
        return status;
    return m_discovery->start(interfaceName, quint16(port));
}

QList<ZuLocalPipeline::RemotePipelineDescr> ZuLocalPipeline::findRemotePipelines() const
{
    QList<RemotePipelineDescr> result;
    for (const ZuDiscoveredServer& server : m_discovery->servers())
        result.append(describe(server));
    return result;
}

ZuAppStatus ZuLocalPipeline::setRemoteCtrlConnection(const QHostAddress& address, int port)
{
    // Port 0 takes any free port (see getControlPort()).
    ZuAppStatus status;
    if (!portValid(port, 0, QStringLiteral("ZuLocalPipeline::setRemoteCtrlConnection"), status))
        return status;
    return m_server->listen(address, quint16(port));
}

ZuAppStatus ZuLocalPipeline::startRemoteControl(int port)
{
    ZuAppStatus status;
    if (!portValid(port, 1, QStringLiteral("ZuLocalPipeline::startRemoteControl"), status))
        return status;
    // The folder's node classes have to be registered before the server is announced and peers
    // begin to rely on it.
    ensurePluginsLoaded();
    return m_server->startAnnouncing(quint16(port), ZuPipelinePorts::Stream);
}

void ZuLocalPipeline::stopRemoteControl()
{
    m_server->stop();
}

void ZuLocalPipeline::setSessionSilenceTimeoutMs(int timeoutMs)
{
    m_server->setSessionSilenceTimeoutMs(timeoutMs);
}

QList<QPair<QString, QHostAddress>> ZuLocalPipeline::getLocalAddressList()
{
    QList<QPair<QString, QHostAddress>> result;
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = networkInterface.flags();
        // Up alone is not enough: an interface can be enabled and still not run, for instance
        // without a cable.
        if (!networkInterface.isValid() || !(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries()) {
            // An interface with two IPv4 addresses appears twice, under the same name.
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isLoopback())
                result.append(qMakePair(networkInterface.name(), entry.ip()));
        }
    }
    return result;
}

QHostAddress ZuLocalPipeline::getControlAddress() const
{
    return m_server->isListening() ? m_server->address() : QHostAddress();
}

int ZuLocalPipeline::getControlPort() const
{
    // 0 stands for not listening, which no listening socket can have as its port.
    return m_server->isListening() ? m_server->port() : 0;
}

bool ZuLocalPipeline::hasControlSessionWith(const QHostAddress& peer) const
{
    // A session counts in either direction: one the peer opened to our server, or one that a
    // remote pipeline here holds to the peer.
    if (m_server->hasSessionFrom(peer))
        return true;
    for (const ZuRemotePipeline* remote : m_remotes) {
        // The tolerant comparison lets an IPv4 address match its IPv4-mapped IPv6 form, which a
        // dual-stack socket may report.
        if (remote->isConnected() && remote->getHostAddress().isEqual(peer, QHostAddress::TolerantConversion))
            return true;
    }
    return false;
}

QString ZuLocalPipeline::getStorageFolder() const
{
    // Setting an empty folder brings the default back. Only the path is built here; the folder is
    // not created.
    if (!m_storageFolder.isEmpty())
        return m_storageFolder;
    return QDir(ZuAppSettings::getAppDataPath()).filePath(QStringLiteral("PipelineStorage"));
}

void ZuLocalPipeline::setStorageFolder(const QString& folder)
{
    m_storageFolder = folder;
}

void ZuLocalPipeline::ensurePluginsLoaded()
{
    if (m_pluginsLoaded)
        return;
    // Set before the loading, so that a failed load is not repeated on each call and a plug-in
    // that calls back into this class while loading does not start it again.
    m_pluginsLoaded = true;
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(kPluginFolder);
    // A program without node plug-ins has no such folder; that is no failure.
    if (QDir(folder).exists())
        loadNodePlugins(folder);
}

void ZuLocalPipeline::serverDetected(const ZuDiscoveredServer&)
{
    // The signal carries no descriptor; findRemotePipelines() gives the receiver the current list.
    emit signalPipelineDetected();
}

void ZuLocalPipeline::serverLost(const ZuDiscoveredServer& server)
{
    // The receiver gets the host as text, without the id or the ports.
    emit signalPipelineLost(server.host.toString());
}

void ZuLocalPipeline::registerRemote(ZuRemotePipeline* pipeline)
{
    // The list holds plain pointers. A pipeline must unregister before it is destroyed, or
    // hasControlSessionWith() and the destructor would follow a dangling one.
    m_remotes.append(pipeline);
}

void ZuLocalPipeline::unregisterRemote(ZuRemotePipeline* pipeline)
{
    m_remotes.removeAll(pipeline);
}
