/*
 * Gives this process a handle on a pipeline served elsewhere. createRemotePipeline() opens the
 * session and learns the node classes on offer; the later operations go through call() as requests
 * that wait for a reply or a time-out. The pipeline owns the proxies of the nodes it created, in
 * m_nodes, and hands out weak pointers to them. Notifications come in beside the replies and
 * either update a proxy or drop it. Because a waiting call runs the event loop, a notification or
 * the loss of the session can arrive in the middle of one.
 */
#include "ZuRemotePipeline.h"

#include "ZuControlConnection.h"
#include "ZuLocalPipeline.h"
#include "ZuNodeWire.h"
#include "ZuPipelineError.h"
#include "ZuPipelineFailure.h"
#include "ZuPipelineOps.h"
#include "ZuRemoteNode.h"

using namespace ZuPipelineOps;

ZuAppStatus ZuRemotePipeline::createRemotePipeline(const QHostAddress& host, int port,
                                                   std::shared_ptr<ZuRemotePipeline>& pipeline)
{
    const QString source = QStringLiteral("ZuRemotePipeline::createRemotePipeline");
    // Checked before the narrowing to quint16, which would turn 70000 into 4464 and reach another
    // port.
    if (port < 1 || port > 65535)
        return zuLoggedFailure(ZuPipelineError::Malformed, QStringLiteral("No port %1").arg(port), source);
    // A shared_ptr must own the object before the first request: call() uses weak_from_this(),
    // which is empty for an object without such an owner.
    std::shared_ptr<ZuRemotePipeline> created(new ZuRemotePipeline(host, quint16(port)));
    ZuAppStatus status = created->m_connection->connectAndWait(host, quint16(port), ConnectTimeoutMs);
    if (status.isError())
        return ZuAppStatus(ZuAppStatus::Error, status.getCode(),
                           QStringLiteral("No pipeline at %1:%2").arg(host.toString()).arg(port), source, status);
    // The session counts as open only when the class list has been read too; a failed request and
    // an unreadable list end in the same error, with the cause nested in it. `pipeline` is
    // assigned on success alone.
    QVariantMap reply;
    status = created->call(Classes, {}, CallTimeoutMs, &reply);
    if (status.isOk())
        status = ZuNodeWire::readClasses(reply.value(KeyClasses).toList(), created->m_classes);
    if (status.isError())
        return ZuAppStatus(ZuAppStatus::Error, status.getCode(),
                           QStringLiteral("The pipeline at %1:%2 does not say what it offers").arg(host.toString()).arg(port),
                           source, status);
    pipeline = created;
    return status;
}

ZuRemotePipeline::ZuRemotePipeline(const QHostAddress& host, quint16 port)
    : m_host(host), m_port(port), m_connection(new ZuControlConnection(this)), m_local(ZuLocalPipeline::getInstance())
{
    m_local->registerRemote(this);
    connect(m_connection, &ZuControlConnection::signalNotificationReceived, this, &ZuRemotePipeline::notificationReceived);
    connect(m_connection, &ZuControlConnection::signalDisconnected, this, &ZuRemotePipeline::connectionLost);
}

ZuRemotePipeline::~ZuRemotePipeline()
{
    if (m_local)
        m_local->unregisterRemote(this);
    // Cuts the signals from the connection to this object, so that a disconnect reported during
    // the teardown does not run connectionLost() on a half-destroyed pipeline.
    m_connection->disconnect(this);
    // Proxies first: they point back to this pipeline.
    m_nodes.clear();
}

bool ZuRemotePipeline::isConnected() const
{
    return m_connection->isConnected();
}

QHostAddress ZuRemotePipeline::getLocalAddress() const
{
    return m_connection->isConnected() ? m_connection->localAddress() : QHostAddress();
}

void ZuRemotePipeline::disconnectFromHost()
{
    // While the flag is set, connectionLost() drops the proxies but does not announce the loss, so
    // a close that this side asked for is not reported like a server that went away.
    m_closing = true;
    m_connection->close();
    m_closing = false;
    m_nodes.clear();
}

ZuAppStatus ZuRemotePipeline::createNode(QUuid classId, std::weak_ptr<ZuRemoteNode>& node)
{
    QVariantMap reply;
    ZuAppStatus status = call(Create, {{KeyClass, classId}}, CreateTimeoutMs, &reply);
    if (status.isError())
        return status;
    ZuNodeWire::NodeDescription description;
    status = ZuNodeWire::readNode(reply.value(KeyNode).toMap(), description);
    if (status.isError()) {
        status.logStatus();
        return status;
    }
    // The proxy gets a weak reference back: the pipeline owns it through m_nodes, and a shared one
    // would form a cycle that keeps both alive.
    std::shared_ptr<ZuRemoteNode> created(new ZuRemoteNode(weak_from_this(), description));
    m_nodes.append(created);
    node = created;
    return status;
}

ZuAppStatus ZuRemotePipeline::connectNodes(std::weak_ptr<ZuRemoteNode> from, std::weak_ptr<ZuRemoteNode> to)
{
    const std::shared_ptr<ZuRemoteNode> source = from.lock();
    const std::shared_ptr<ZuRemoteNode> target = to.lock();
    if (!source || !target)
        return zuLoggedFailure(ZuPipelineError::Refused, QStringLiteral("A node to connect no longer exists"),
                       QStringLiteral("ZuRemotePipeline::connectNodes"));
    return call(Connect, {{KeyFrom, source->getInstanceId()}, {KeyTo, target->getInstanceId()}}, CallTimeoutMs);
}

ZuAppStatus ZuRemotePipeline::removeNode(std::weak_ptr<ZuRemoteNode> node)
{
    const std::shared_ptr<ZuRemoteNode> target = node.lock();
    if (!target)
        return zuLoggedFailure(ZuPipelineError::Refused, QStringLiteral("The node to remove no longer exists"),
                       QStringLiteral("ZuRemotePipeline::removeNode"));
    // A removal notice for the same node may arrive while the call waits and drop the proxy first;
    // dropProxy() then finds no match and does nothing, so either order ends the same. A failed
    // request leaves the proxy in place.
    const QUuid instanceId = target->getInstanceId();
    const ZuAppStatus status = call(Remove, {{KeyNode, instanceId}}, CallTimeoutMs);
    if (!status.isError())
        dropProxy(instanceId);
    return status;
}

ZuAppStatus ZuRemotePipeline::resetPipeline()
{
    const ZuAppStatus status = call(Reset, {}, CallTimeoutMs);
    // Whatever the server said, the proxies of this session are gone for this side.
    m_nodes.clear();
    return status;
}

ZuAppStatus ZuRemotePipeline::attachToPipeline(const QHostAddress& host, int port, bool waitConnected)
{
    // The server bounds its own wait by the same time-out; this side allows for the round trip.
    const int timeoutMs = waitConnected ? ZuLocalPipeline::DefaultAttachTimeoutMs + CallTimeoutMs : CallTimeoutMs;
    // A null host travels as an empty string, which the serving session takes to mean its own
    // peer. The port is not checked on this side; the server answers one outside 1 to 65535 as
    // malformed.
    return call(Attach, {{KeyHost, host.isNull() ? QString() : host.toString()}, {KeyPort, port}, {KeyWait, waitConnected}},
                timeoutMs);
}

QList<std::weak_ptr<ZuRemoteNode>> ZuRemotePipeline::getRemoteNodeInstances(ZuNodeProxy::NodeType nodeType,
                                                                            ZuNodeProxy::NodeSubtype nodeSubtype) const
{
    QList<std::weak_ptr<ZuRemoteNode>> result;
    for (const std::shared_ptr<ZuRemoteNode>& node : m_nodes) {
        if (node->matches(nodeType, nodeSubtype))
            result.append(node);
    }
    return result;
}

ZuAppStatus ZuRemotePipeline::evaluateScript(const QString& name, const QString& text)
{
    // Twice the usual time, as in executeScript(), since the answer comes only when the script
    // thread is done with the text.
    return call(Evaluate, {{KeyName, name}, {KeyText, text}}, CallTimeoutMs * 2);
}

ZuAppStatus ZuRemotePipeline::executeScript(const QString& name, QString* result)
{
    QVariantMap reply;
    // The server stops a script at its own limit; this side waits a little longer than that.
    const ZuAppStatus status = call(Execute, {{KeyName, name}}, CallTimeoutMs * 2, &reply);
    // Written on failure too: a reply without a result leaves an empty string, so only the status
    // tells a failed script from one that returned nothing.
    if (result)
        *result = reply.value(KeyResult).toString();
    return status;
}

ZuAppStatus ZuRemotePipeline::deleteScript(const QString& name)
{
    return call(DeleteScript, {{KeyName, name}}, CallTimeoutMs);
}

ZuAppStatus ZuRemotePipeline::call(const QString& operation, const QVariantMap& values, int timeoutMs, QVariantMap* reply)
{
    // The owner may let this pipeline go while the call waits in the event loop (say, when it
    // learns that the server is gone): the call keeps it alive until it returns.
    const std::shared_ptr<ZuRemotePipeline> keep = weak_from_this().lock();
    if (!m_connection->isConnected())
        return zuLoggedFailure(ZuPipelineError::NotConnected,
                       QStringLiteral("No session with the pipeline at %1:%2").arg(m_host.toString()).arg(m_port),
                       QStringLiteral("ZuRemotePipeline::call"));
    return m_connection->call(operation, values, timeoutMs, reply);
}

void ZuRemotePipeline::notificationReceived(const QString& operation, const QVariantMap& values)
{
    // A receiver of the node's report may let this pipeline go: it stays until the report is done.
    const std::shared_ptr<ZuRemotePipeline> keep = weak_from_this().lock();
    // The shared pointer keeps the node alive here while dropProxy() takes it out of m_nodes. A
    // notice for a node already dropped is ignored.
    const std::shared_ptr<ZuRemoteNode> node = proxy(values.value(KeyNode).toUuid());
    if (!node)
        return;
    const QVariant id = values.value(KeyId);
    // Changed carries a change the node itself signalled, Value the outcome of a request to set a
    // parameter; the last argument of applyReport() tells them apart. Either one without an
    // integer id is ignored.
    if (operation == Removed)
        dropProxy(node->getInstanceId());
    else if ((operation == Changed || operation == Value) && id.userType() == QMetaType::Int)
        node->applyReport(id.toInt(), values.value(KeyValue), operation == Changed);
}

void ZuRemotePipeline::connectionLost()
{
    // The server has removed this session's nodes.
    m_nodes.clear();
    if (m_closing)
        return;
    // Told from the event loop, not from inside the connection's own handling. A receiver may
    // well let this pipeline go: it stays until the signal has returned.
    const std::weak_ptr<ZuRemotePipeline> self = weak_from_this();
    QMetaObject::invokeMethod(
        this,
        [this, self] {
            // Qt discards the queued call if this object is destroyed first. `self` is weak so
            // that the pending signal does not prolong the pipeline's life.
            const std::shared_ptr<ZuRemotePipeline> keep = self.lock();
            emit signalDisconnectedFromHost();
        },
        Qt::QueuedConnection);
}

std::shared_ptr<ZuRemoteNode> ZuRemotePipeline::proxy(const QUuid& instanceId) const
{
    for (const std::shared_ptr<ZuRemoteNode>& node : m_nodes) {
        if (node->getInstanceId() == instanceId)
            return node;
    }
    return nullptr;
}

void ZuRemotePipeline::dropProxy(const QUuid& instanceId)
{
    for (int i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes.at(i)->getInstanceId() == instanceId) {
            m_nodes.removeAt(i);
            return;
        }
    }
}
