#pragma once

#include "ZuLocalPipeline.h"

#include <QList>
#include <QUuid>
#include <memory>

class ZuPipelineNode;

// The nodes of one pipeline, each with its owner: the process itself (LocalOwner) or the
// control session that created it. The store holds the only lasting strong references, so a
// node that leaves it is destroyed (unless a caller still holds it for the moment). Before a
// node leaves, every node of the store lets go of it as an output and no frame is on its way
// to it any more; so nodes are destroyed on the owner's thread, never on a thread of the
// library that was handing them a frame. Owner's thread only.
class ZuNodeStore
{
public:
    using Owner = int;
    static constexpr Owner LocalOwner = 0;
    static constexpr Owner AnyOwner = -1;
    static constexpr int MaxNodes = ZuLocalPipeline::MaxNodes;
    static constexpr int MaxNodesPerSession = ZuLocalPipeline::MaxNodesPerSession;

    bool isFull() const { return m_entries.size() >= MaxNodes; }
    int countOwned(Owner owner) const;
    void add(const std::shared_ptr<ZuPipelineNode>& node, Owner owner);
    std::shared_ptr<ZuPipelineNode> find(const QUuid& instanceId) const;
    // AnyOwner when the node is not in the store.
    Owner ownerOf(const QUuid& instanceId) const;
    QList<std::shared_ptr<ZuPipelineNode>> nodes(Owner owner = AnyOwner) const;

    // These return the ids of the nodes that left.
    QList<QUuid> remove(const QUuid& instanceId);
    QList<QUuid> removeOwned(Owner owner);
    QList<QUuid> removeAll();

private:
    struct Entry
    {
        std::shared_ptr<ZuPipelineNode> node;
        Owner owner;
    };

    template<typename Predicate>
    QList<QUuid> removeWhere(Predicate leaves);

    QList<Entry> m_entries;
};
