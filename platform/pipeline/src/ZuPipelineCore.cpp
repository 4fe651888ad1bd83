/*
 * Creates, finds, wires and removes pipeline nodes on behalf of an owner, and refuses what that
 * owner may not do. Ownership is kept in the node store: createNode records the owner with the
 * node, and removeNode, connectNodes and disconnectNodes go through reach, which compares the
 * recorded owner with the caller first. The bulk operations, reset and attachReaders, select by
 * owner in the store instead. removeNode and reset end in announceRemoved, so the ids are emitted
 * after the store has let the nodes go.
 */
#include "ZuPipelineCore.h"

#include "ZuNodeProxy.h"
#include "ZuPipelineError.h"
#include "ZuPipelineFailure.h"
#include "ZuPipelineNode.h"
#include "ZuStreamReaderNode.h"

ZuPipelineCore::ZuPipelineCore(QObject* parent) : QObject(parent)
{
    // A queued connection copies its arguments by meta type, so the list that signalNodesRemoved
    // carries has to be registered before a receiver in another thread can get it.
    qRegisterMetaType<QList<QUuid>>();
}

ZuPipelineCore::~ZuPipelineCore()
{
    // Nodes go before the plug-ins that made them.
    m_store.removeAll();
}

ZuAppStatus ZuPipelineCore::createNode(const QUuid& classId, Owner owner, std::shared_ptr<ZuPipelineNode>& node)
{
    const QString source = QStringLiteral("ZuPipelineCore::createNode");
    const std::shared_ptr<ZuNodeProxy> nodeClass = m_registry.findClass(classId);
    if (!nodeClass)
        return zuLoggedFailure(ZuPipelineError::Refused, QStringLiteral("No node class %1").arg(classId.toString()), source);
    // The checks go from the class to the owner's share to the whole store, and nothing is built
    // until they pass. The process itself skips the permission and the share, but not the total.
    if (owner != ZuNodeStore::LocalOwner && !nodeClass->isRemoteAllowed())
        return zuLoggedFailure(ZuPipelineError::Refused,
                       QStringLiteral("Nodes of class %1 are not created over the network").arg(classId.toString()), source);
    if (owner != ZuNodeStore::LocalOwner && m_store.countOwned(owner) >= ZuNodeStore::MaxNodesPerSession)
        return zuLoggedFailure(ZuPipelineError::Busy,
                               QStringLiteral("This session holds %1 nodes already, its share of the pipeline")
                                   .arg(ZuNodeStore::MaxNodesPerSession),
                               source);
    if (m_store.isFull())
        return zuLoggedFailure(ZuPipelineError::Busy, QStringLiteral("The pipeline holds %1 nodes already").arg(ZuNodeStore::MaxNodes),
                       source);
    std::shared_ptr<ZuPipelineNode> created;
    const ZuAppStatus status = m_registry.createNode(classId, created);
    if (status.isError())
        return status;
    m_store.add(created, owner);
    // Written only on success: after a refusal the caller's pointer keeps its old value.
    node = created;
    return status;
}

std::shared_ptr<ZuPipelineNode> ZuPipelineCore::reach(const QUuid& instanceId, Owner owner, ZuAppStatus& status) const
{
    const Owner nodeOwner = m_store.ownerOf(instanceId);
    if (nodeOwner == ZuNodeStore::AnyOwner || (owner != ZuNodeStore::LocalOwner && nodeOwner != owner)) {
        // Another session's node is answered like a missing one: a client learns nothing of it.
        status = zuLoggedFailure(ZuPipelineError::Refused, QStringLiteral("No node %1").arg(instanceId.toString()),
                         QStringLiteral("ZuPipelineCore::reach"));
        return nullptr;
    }
    return m_store.find(instanceId);
}

ZuAppStatus ZuPipelineCore::removeNode(const QUuid& instanceId, Owner owner)
{
    ZuAppStatus status;
    if (!reach(instanceId, owner, status))
        return status;
    announceRemoved(m_store.remove(instanceId));
    return status;
}

ZuAppStatus ZuPipelineCore::connectNodes(const QUuid& from, const QUuid& to, Owner owner)
{
    ZuAppStatus status;
    const std::shared_ptr<ZuPipelineNode> source = reach(from, owner, status);
    // The target is looked up only when the source was found, so one refusal is logged and status
    // holds the reason of the first end that failed.
    const std::shared_ptr<ZuPipelineNode> target = source ? reach(to, owner, status) : nullptr;
    if (!target)
        return status;
    status = source->connectOutputNode(target);
    if (status.isError())
        status.logStatus();
    return status;
}

ZuAppStatus ZuPipelineCore::disconnectNodes(const QUuid& from, const QUuid& to, Owner owner)
{
    ZuAppStatus status;
    const std::shared_ptr<ZuPipelineNode> source = reach(from, owner, status);
    if (!source)
        return status;
    return source->disconnectOutputNode(to);
}

void ZuPipelineCore::reset(Owner owner)
{
    // LocalOwner counts as one owner among others here and goes to removeOwned, whereas in reach
    // it may touch any node.
    announceRemoved(owner == ZuNodeStore::AnyOwner ? m_store.removeAll() : m_store.removeOwned(owner));
}

ZuAppStatus ZuPipelineCore::attachReaders(Owner owner, const QHostAddress& host, quint16 port, bool waitConnected)
{
    ZuAppStatus status;
    int readers = 0;
    for (const std::shared_ptr<ZuPipelineNode>& node : m_store.nodes(owner)) {
        auto reader = std::dynamic_pointer_cast<ZuStreamReaderNode>(node);
        if (!reader)
            continue;
        ++readers;
        const ZuAppStatus attached = reader->attach(host, port, waitConnected);
        // A failing reader does not end the loop. If the second and third of three readers fail,
        // all three were tried and the second's error is returned.
        if (attached.isError() && status.isOk())
            status = attached;
    }
    if (readers == 0)
        return zuLoggedFailure(ZuPipelineError::Refused, QStringLiteral("No stream reader to attach"),
                       QStringLiteral("ZuPipelineCore::attachReaders"));
    return status;
}

void ZuPipelineCore::announceRemoved(const QList<QUuid>& instanceIds)
{
    if (!instanceIds.isEmpty())
        emit signalNodesRemoved(instanceIds);
}
