#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuNodePluginInterface.h"
#include "ZuNodeProxy.h"
#include "ZuPipelinePorts.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <memory>

class ZuControlConnection;
class ZuLocalPipeline;
class ZuRemoteNode;

// A camera server's pipeline as a desktop program sees it: one control session to the server,
// the server's node classes, and proxies (ZuRemoteNode) of the nodes created through it. The
// nodes belong to the session: the server removes them when the session ends, and so the
// proxies go too (weak references to them expire).
//
// Calls wait for the server's answer, processing events but no user input meanwhile, for at
// most CallTimeoutMs (CreateTimeoutMs for a node creation); a server that does not answer in
// time makes the call fail with Timeout (and one that has stopped answering altogether is not
// waited for again, see ZuControlConnection::call). Everything runs on the GUI thread; the
// pipeline stays alive while one of its calls runs, and while it hands on a node's report or
// signalDisconnectedFromHost, even when its owner lets it go meanwhile.
class PIPELINE_EXPORT ZuRemotePipeline : public QObject, public std::enable_shared_from_this<ZuRemotePipeline>
{
    Q_OBJECT
public:
    static constexpr int ConnectTimeoutMs = 5000;
    static constexpr int CallTimeoutMs = 5000;
    // Creating a node may open a camera on the server.
    static constexpr int CreateTimeoutMs = 15000;

    // Connects to the server's control port and reads its node classes; `pipeline` is set only
    // on success.
    static ZuAppStatus createRemotePipeline(const QHostAddress& host, int port,
                                            std::shared_ptr<ZuRemotePipeline>& pipeline);
    ~ZuRemotePipeline() override;

    QHostAddress getHostAddress() const { return m_host; }
    int getControlPort() const { return m_port; }
    // The address of this computer that the session runs from: the one the server sees it come
    // from, and so the only one its stream readers attach back to. Null while not connected.
    QHostAddress getLocalAddress() const;
    const ZuNodeClassList& getNodeClasses() const { return m_classes; }
    bool isConnected() const;
    // Ends the session from this side (the server removes its nodes); no signal follows.
    void disconnectFromHost();

    ZuAppStatus createNode(QUuid classId, std::weak_ptr<ZuRemoteNode>& node);
    ZuAppStatus connectNodes(std::weak_ptr<ZuRemoteNode> from, std::weak_ptr<ZuRemoteNode> to);
    ZuAppStatus removeNode(std::weak_ptr<ZuRemoteNode> node);
    // Removes the nodes of this session on the server.
    ZuAppStatus resetPipeline();
    // Has the server's stream readers of this session attach to a stream writer of this
    // computer: the server connects back only to the address it sees this session come from,
    // and refuses any other host.
    ZuAppStatus attachToPipeline(const QHostAddress& host, int port = ZuPipelinePorts::Stream,
                                 bool waitConnected = true);
    // The proxies of this session's nodes of the type and subtype; 0 matches any.
    QList<std::weak_ptr<ZuRemoteNode>> getRemoteNodeInstances(ZuNodeProxy::NodeType nodeType,
                                                              ZuNodeProxy::NodeSubtype nodeSubtype) const;

    // Scripts run on the server, in an engine of this session's own that sees only the
    // session's nodes, each run bounded in time.
    ZuAppStatus evaluateScript(const QString& name, const QString& text);
    ZuAppStatus executeScript(const QString& name, QString* result = nullptr);
    ZuAppStatus deleteScript(const QString& name);

signals:
    // The session ended without this side ending it: the server went away, stopped answering
    // or sent something broken. Emitted from the event loop, after the node proxies have gone.
    void signalDisconnectedFromHost();

private:
    friend class ZuRemoteNode;
    friend class ZuLocalPipeline;

    ZuRemotePipeline(const QHostAddress& host, quint16 port);

    // Sends the request and waits for its answer; timeoutMs <= 0 sends it without waiting.
    ZuAppStatus call(const QString& operation, const QVariantMap& values, int timeoutMs, QVariantMap* reply = nullptr);
    void notificationReceived(const QString& operation, const QVariantMap& values);
    void connectionLost();
    std::shared_ptr<ZuRemoteNode> proxy(const QUuid& instanceId) const;
    void dropProxy(const QUuid& instanceId);

    QHostAddress m_host;
    quint16 m_port;
    ZuControlConnection* m_connection;
    ZuNodeClassList m_classes;
    QList<std::shared_ptr<ZuRemoteNode>> m_nodes;
    ZuLocalPipeline* m_local;
    // Set while this side ends the session, which is then not reported as lost.
    bool m_closing = false;
};
