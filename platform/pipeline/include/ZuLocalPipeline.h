#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuNodePluginInterface.h"
#include "ZuNodeProxy.h"
#include "ZuPipelinePorts.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUuid>
#include <memory>

class ZuDiscoveredServer;
class ZuDiscoveryMonitor;
class ZuPipelineCore;
class ZuPipelineNode;
class ZuRemoteControlServer;
class ZuRemotePipeline;

// The process's pipeline, one per process: its node classes (the library's stream reader,
// stream writer and storage node, then those of the node plug-ins), its nodes, the discovery of
// camera servers on the network, and the serving of this pipeline to desktop programs.
//
// Threads: the GUI thread for everything; signals are emitted there. Discovery listens on a
// thread of the library, so findRemotePipelines() keeps filling while the GUI thread is busy.
class PIPELINE_EXPORT ZuLocalPipeline : public QObject
{
    Q_OBJECT
public:
    // A camera server that discovery has heard.
    struct RemotePipelineDescr
    {
        QHostAddress host;
        int controlPort = 0;
        // The port of the server's stream writers.
        int streamPort = 0;
        // The node subtypes that the server's pipeline offers.
        QList<int> nodeSubtypes;
        QUuid id;
        QString name;
    };

    static constexpr int DefaultAttachTimeoutMs = 5000;
    // Nodes of the pipeline at once: a client cannot make a server create nodes without end.
    static constexpr int MaxNodes = 256;
    // The nodes one control session may hold, its share: with every session the server admits
    // holding its share, there is still room for each.
    static constexpr int MaxNodesPerSession = 16;

    // Created on first use; destroyed when the application object is.
    static ZuLocalPipeline* getInstance();

    // The node classes, in order: the library's own first, then each plug-in's. The node
    // plug-ins of the folder "NodePlugins" beside the program are loaded at the first call.
    const ZuNodeClassList& getNodeClasses();
    // Adds the classes of a node plug-in object (implementing ZuNodePluginInterface, identifier
    // "com.Fennoria.plugin.NodePluginInterface/1.0"); the object stays the caller's and must
    // live as long as the pipeline has nodes of it.
    ZuAppStatus addNodePlugin(QObject* plugin);
    // Loads every node plug-in library of the folder (each file once).
    ZuAppStatus loadNodePlugins(const QString& folder);

    ZuAppStatus createNode(QUuid classId, std::weak_ptr<ZuPipelineNode>& node);
    ZuAppStatus removeNode(std::weak_ptr<ZuPipelineNode> node);
    ZuAppStatus connectNodes(std::weak_ptr<ZuPipelineNode> from, std::weak_ptr<ZuPipelineNode> to);
    // Removes every node, those that control sessions created included.
    ZuAppStatus resetPipeline();
    // Nodes of the type and subtype; 0 matches any.
    QList<std::weak_ptr<ZuPipelineNode>> getNodeInstances(ZuNodeProxy::NodeType nodeType,
                                                          ZuNodeProxy::NodeSubtype nodeSubtype) const;
    std::weak_ptr<ZuPipelineNode> findNode(const QUuid& instanceId) const;

    // Attaches this pipeline's stream readers to the stream writer at host:port. With
    // waitConnected the call returns once they are attached (processing events, no user input)
    // or fails after DefaultAttachTimeoutMs.
    ZuAppStatus attachToPipeline(const QHostAddress& host, int port = ZuPipelinePorts::Stream,
                                 bool waitConnected = true);

    // Listens for camera servers on the interface (empty: every interface), or stops (reporting
    // every known server lost).
    ZuAppStatus monitorRemotePipelines(bool on, const QString& interfaceName = QString(),
                                       int port = ZuPipelinePorts::Discovery);
    // The servers heard and not lost; may be read from any thread.
    QList<RemotePipelineDescr> findRemotePipelines() const;

    // Serves this pipeline: accepts control sessions on that address (one address, never every
    // one) and port. Stream writers listen on the same address.
    ZuAppStatus setRemoteCtrlConnection(const QHostAddress& address, int port = ZuPipelinePorts::Control);
    // Announces the server on the interface that carries the control address.
    ZuAppStatus startRemoteControl(int port = ZuPipelinePorts::Discovery);
    // Stops announcing and serving; the sessions end and their nodes go.
    void stopRemoteControl();
    // How long a served session may stay silent before it is ended (10000 ms by default); for
    // the sessions that begin afterwards.
    void setSessionSilenceTimeoutMs(int timeoutMs);
    // (interface name, address) of every IPv4 address of every running interface, loopback
    // excluded.
    static QList<QPair<QString, QHostAddress>> getLocalAddressList();

    // The control address (null when not serving) and port (0 when not serving; the port taken
    // when 0 was asked for).
    QHostAddress getControlAddress() const;
    int getControlPort() const;
    // True while a control session links this process with that peer, served or opened here:
    // the stream writers admit only such readers.
    bool hasControlSessionWith(const QHostAddress& peer) const;
    // Where storage nodes write; by default "PipelineStorage" in the program's data folder.
    QString getStorageFolder() const;
    void setStorageFolder(const QString& folder);

signals:
    void signalPipelineDetected();
    void signalPipelineLost(const QString& host);

private:
    friend class ZuRemotePipeline;

    ZuLocalPipeline();
    ~ZuLocalPipeline() override;
    static void destroyInstance();

    void ensurePluginsLoaded();
    void serverDetected(const ZuDiscoveredServer& server);
    void serverLost(const ZuDiscoveredServer& server);
    // The remote pipelines opened from this process, for hasControlSessionWith().
    void registerRemote(ZuRemotePipeline* pipeline);
    void unregisterRemote(ZuRemotePipeline* pipeline);

    QUuid m_serverId;
    std::unique_ptr<QObject> m_streamPlugin;
    ZuPipelineCore* m_core;
    ZuDiscoveryMonitor* m_discovery;
    ZuRemoteControlServer* m_server;
    QList<ZuRemotePipeline*> m_remotes;
    QString m_storageFolder;
    bool m_pluginsLoaded = false;
};

Q_DECLARE_METATYPE(ZuLocalPipeline::RemotePipelineDescr)
