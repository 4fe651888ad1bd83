#pragma once

#include "ZuAppStatus.h"
#include "ZuNodeClassRegistry.h"
#include "ZuNodeStore.h"

#include <QHostAddress>
#include <QObject>
#include <QUuid>
#include <memory>

class ZuPipelineNode;

// The working part of a local pipeline: its node classes and nodes, and the operations on them
// on behalf of an owner, the process itself or one control session. A session may reach only
// the nodes it created; removals are announced so that sessions can tell their clients.
// Owner's thread only.
class ZuPipelineCore : public QObject
{
    Q_OBJECT
public:
    using Owner = ZuNodeStore::Owner;

    explicit ZuPipelineCore(QObject* parent = nullptr);
    ~ZuPipelineCore() override;

    ZuNodeClassRegistry& registry() { return m_registry; }
    ZuNodeStore& store() { return m_store; }

    // A session (`owner` other than LocalOwner) may create only classes that allow it.
    ZuAppStatus createNode(const QUuid& classId, Owner owner, std::shared_ptr<ZuPipelineNode>& node);
    // The node of that id when `owner` may reach it (LocalOwner reaches every node), else null
    // with the reason in `status`.
    std::shared_ptr<ZuPipelineNode> reach(const QUuid& instanceId, Owner owner, ZuAppStatus& status) const;
    ZuAppStatus removeNode(const QUuid& instanceId, Owner owner);
    ZuAppStatus connectNodes(const QUuid& from, const QUuid& to, Owner owner);
    ZuAppStatus disconnectNodes(const QUuid& from, const QUuid& to, Owner owner);
    // Removes the owner's nodes; AnyOwner removes every node.
    void reset(Owner owner);
    // Attaches the owner's stream readers to the writer at host:port.
    ZuAppStatus attachReaders(Owner owner, const QHostAddress& host, quint16 port, bool waitConnected);

signals:
    void signalNodesRemoved(const QList<QUuid>& instanceIds);

private:
    void announceRemoved(const QList<QUuid>& instanceIds);

    ZuNodeClassRegistry m_registry;
    ZuNodeStore m_store;
};
