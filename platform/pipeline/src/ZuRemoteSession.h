#pragma once

#include "ZuAppStatus.h"
#include "ZuLogThrottle.h"
#include "ZuNodeStore.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QVariantMap>
#include <functional>
#include <memory>

class ZuControlConnection;
class ZuPipelineCore;
class ZuPipelineNode;
class ZuScriptRunner;

// The serving side of one control session: answers a client's requests on the pipeline's
// nodes, tells it of its nodes' parameter changes and removals, and runs its scripts (on a
// thread of the session's own: the answer to a script request follows when the script is done,
// while the session's other requests and every other session go on). The nodes a session
// creates are its own; other sessions and the process's own nodes are out of its reach. When
// the session ends, its nodes and scripts go. A child of its connection; lives on the GUI
// thread.
class ZuRemoteSession : public QObject
{
    Q_OBJECT
public:
    ZuRemoteSession(ZuControlConnection* connection, ZuPipelineCore* core, ZuNodeStore::Owner owner);
    ~ZuRemoteSession() override;

    ZuNodeStore::Owner owner() const { return m_owner; }
    QHostAddress peer() const { return m_peer; }

private:
    using Handler = ZuAppStatus (ZuRemoteSession::*)(const QVariantMap& values, QVariantMap& reply);

    ZuAppStatus handle(const QString& operation, const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus classes(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus create(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus remove(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus connectNodes(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus disconnectNodes(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus reset(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus attach(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus command(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus control(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus setParam(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus getParam(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus evaluate(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus execute(const QVariantMap& values, QVariantMap& reply);
    ZuAppStatus deleteScript(const QVariantMap& values, QVariantMap& reply);

    // The session's node named by values[key], or null with the reason in `status`.
    std::shared_ptr<ZuPipelineNode> node(const QVariantMap& values, const QString& key, ZuAppStatus& status) const;
    ZuScriptRunner& scripts();
    // The answer to the request being handled, given when the script thread is done.
    std::function<void(const ZuAppStatus&, const QVariant&)> answerLater(bool withResult);
    void relayChanges(ZuPipelineNode* node);
    void notify(const QString& operation, const QVariantMap& values);
    void nodesRemoved(const QList<QUuid>& instanceIds);
    void ended();

    ZuControlConnection* m_connection;
    // Guarded: a session deleted late (its connection goes with deleteLater) may outlive the
    // pipeline at the end of the process.
    QPointer<ZuPipelineCore> m_core;
    ZuNodeStore::Owner m_owner;
    QHostAddress m_peer;
    QHash<QString, Handler> m_handlers;
    // The nodes this session created and that still exist.
    QSet<QUuid> m_nodeIds;
    std::unique_ptr<ZuScriptRunner> m_scripts;
    ZuLogThrottle m_notifyLog;
};
