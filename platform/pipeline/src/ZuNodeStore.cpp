/*
 * Keeps a pipeline's nodes in the order they were added, each with its owner, and takes them out
 * again. Lookups scan the list from the front. The removing methods differ only in the predicate
 * they pass to removeWhere, which blocks the leaving nodes, cuts the connections to them and only
 * then drops them.
 */
#include "ZuNodeStore.h"

#include "ZuPipelineNode.h"

#include <QSet>
#include <algorithm>

void ZuNodeStore::add(const std::shared_ptr<ZuPipelineNode>& node, Owner owner)
{
    // The node must not be null, as the lookups dereference each entry unchecked. Limits and
    // repeated ids are not checked here either.
    m_entries.append({node, owner});
}

std::shared_ptr<ZuPipelineNode> ZuNodeStore::find(const QUuid& instanceId) const
{
    for (const Entry& entry : m_entries) {
        if (entry.node->getInstanceId() == instanceId)
            return entry.node;
    }
    return nullptr;
}

ZuNodeStore::Owner ZuNodeStore::ownerOf(const QUuid& instanceId) const
{
    for (const Entry& entry : m_entries) {
        if (entry.node->getInstanceId() == instanceId)
            return entry.owner;
    }
    return AnyOwner;
}

int ZuNodeStore::countOwned(Owner owner) const
{
    // The owner is compared exactly, so AnyOwner is no wildcard here as it is in nodes().
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(), [owner](const Entry& entry) { return entry.owner == owner; }));
}

QList<std::shared_ptr<ZuPipelineNode>> ZuNodeStore::nodes(Owner owner) const
{
    // The result holds strong references, so a removed node lives on until the caller lets go of
    // this list.
    QList<std::shared_ptr<ZuPipelineNode>> result;
    for (const Entry& entry : m_entries) {
        if (owner == AnyOwner || entry.owner == owner)
            result.append(entry.node);
    }
    return result;
}

QList<QUuid> ZuNodeStore::remove(const QUuid& instanceId)
{
    return removeWhere([&instanceId](const Entry& entry) { return entry.node->getInstanceId() == instanceId; });
}

QList<QUuid> ZuNodeStore::removeOwned(Owner owner)
{
    return removeWhere([owner](const Entry& entry) { return entry.owner == owner; });
}

QList<QUuid> ZuNodeStore::removeAll()
{
    return removeWhere([](const Entry&) { return true; });
}

template<typename Predicate>
QList<QUuid> ZuNodeStore::removeWhere(Predicate leaves)
{
    // These references keep the leaving nodes alive after m_entries has dropped them, until the
    // function returns.
    QList<std::shared_ptr<ZuPipelineNode>> leaving;
    QList<Entry> staying;
    for (const Entry& entry : qAsConst(m_entries)) {
        if (leaves(entry))
            leaving.append(entry.node);
        else
            staying.append(entry);
    }
    if (leaving.isEmpty())
        return {};
    // All leaving nodes are blocked and their ids gathered before the first disconnection, so the
    // loop below can recognise each target.
    QSet<QUuid> ids;
    for (const std::shared_ptr<ZuPipelineNode>& node : qAsConst(leaving)) {
        // Sources skip blocked nodes for live frames while the connections are taken down.
        node->setBlocked(true);
        ids.insert(node->getInstanceId());
    }
    // Every node, leaving or not, lets go of the leaving ones; each disconnection waits for a
    // frame that is being handed on.
    for (const Entry& entry : qAsConst(m_entries)) {
        for (const std::weak_ptr<ZuPipelineNode>& output : entry.node->getOutputNodes()) {
            const std::shared_ptr<ZuPipelineNode> target = output.lock();
            if (target && ids.contains(target->getInstanceId()))
                entry.node->disconnectOutputNode(target->getInstanceId());
        }
    }
    m_entries = staying;
    QList<QUuid> removed;
    for (const std::shared_ptr<ZuPipelineNode>& node : qAsConst(leaving))
        removed.append(node->getInstanceId());
    // `leaving` goes out of scope here, on the owner's thread: the nodes are destroyed now.
    return removed;
}
