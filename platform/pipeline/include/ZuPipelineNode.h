#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuNodeProxy.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <memory>

class DeviceParamDescr;
class ZuImage;
class ZuMediaInfo;

// The base of every pipeline node: a node class's values plus an instance id, a name, a table of
// parameters (filled by the subclass's constructor), the nodes it hands its frames to (weak
// references: the pipeline owns the nodes) and a blocked flag that only the library sets.
//
// Threads: a node lives on the GUI thread; commands, control data and parameters are called
// there, and signalParamChanged is emitted there. Frames (setImageData) may arrive on a thread of
// the library; the output list is guarded so that frames can be handed on from there, and a
// node that is being disconnected is not handed a frame after disconnectOutputNode() returns.
class PIPELINE_EXPORT ZuPipelineNode : public QObject,
                                       public ZuNodeProxy,
                                       public std::enable_shared_from_this<ZuPipelineNode>
{
    Q_OBJECT
public:
    using ParamTable = QMap<int, std::shared_ptr<DeviceParamDescr>>;

    // Without more outputs than this a node cannot be connected further, whatever
    // getMaxConnectedNodes() answers.
    static constexpr int MaxOutputNodes = 16;
    // Entries of one node parameter message.
    static constexpr int MaxParamsPerMessage = 1024;

    ZuPipelineNode(NodeType nodeType, NodeSubtype nodeSubtype, bool remoteAllowed, const QUuid& classId,
                   const QString& description, const QUuid& instanceId = QUuid::createUuid());
    ~ZuPipelineNode() override;

    QUuid getInstanceId() const { return m_instanceId; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // Live frames pass blocked nodes by; stills still reach them.
    bool isBlocked() const { return m_blocked; }

    virtual int getMaxConnectedNodes();
    // Fails for an expired node, the node itself, a node already connected, a connection that
    // would close a loop, or when getMaxConnectedNodes() outputs are connected already.
    virtual ZuAppStatus connectOutputNode(std::weak_ptr<ZuPipelineNode> node);
    // Returns once no frame is on its way to that node from here.
    virtual ZuAppStatus disconnectOutputNode(QUuid instanceId);
    virtual ZuAppStatus executeCommand(const QString& command, int argument);
    // Node command messages {"command": {"cmd": text}} and node parameter messages
    // {"params": [{"p_typ": id, "p_val": value}]} (or one such entry by itself).
    virtual ZuAppStatus setControlData(const QJsonObject& data);
    virtual ZuAppStatus getNodeParameter(int id, QVariant& value);
    virtual ZuAppStatus getNodeParameter(const QString& name, QVariant& value);
    virtual QList<int> getNodeParameters();
    virtual std::weak_ptr<DeviceParamDescr> getParamDescription(const QString& name);
    virtual std::weak_ptr<DeviceParamDescr> getParamDescription(int id);
    // Applies one parameter; the base stores the value in the descriptor when it accepts it.
    virtual ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value);
    // Receives one frame; either pointer may be null. The base hands it on to the outputs.
    virtual ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info);

    // Finds the descriptor and returns setNodeParamInternal's status (an error for an unknown
    // parameter).
    ZuAppStatus setNodeParameter(int id, const QVariant& value);
    ZuAppStatus setNodeParameter(const QString& name, const QVariant& value);
    // Gives the node one frame; it reaches setImageDataInternal.
    ZuAppStatus setImageData(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info);
    QList<std::weak_ptr<ZuPipelineNode>> getOutputNodes() const;
    // True when `node` is this node or can be reached from it through outputs.
    bool reaches(const ZuPipelineNode* node) const;

    // The library's own: blocks or unblocks a node (for instance while it is being removed).
    void setBlocked(bool blocked) { m_blocked = blocked; }

    // The status "Cannot interpret json: %1" with %1 the message as indented JSON text, the
    // cause attached. It is logged at once with %1 shortened and without line breaks, so that a
    // client cannot fill or forge lines of the log; the returned status keeps the whole text.
    static ZuAppStatus controlDataFailure(const QJsonObject& data, const QString& source, const ZuAppStatus& cause);
    // The node's own reason behind a failure that controlDataFailure wrapped (a command the node
    // refused reaches its client as the cause of "Cannot interpret json: %1"); any other status
    // as it is. A client whose request was well formed tells its operator that reason, not the
    // echo of its own request.
    static ZuAppStatus reasonOfControlFailure(const ZuAppStatus& status);

signals:
    void signalParamChanged(int id, const QVariant& value);

protected:
    // Turns a node parameter message into ids and values, each value converted to its
    // descriptor's value type. Fails (nothing appended) when an entry is unreadable, names an
    // unknown parameter or carries a value that does not convert.
    ZuAppStatus getParamsFromJson(const QJsonObject& data, QList<int>& ids, QList<QVariant>& values);
    std::shared_ptr<DeviceParamDescr> findParam(int id, ZuAppStatus& status) const;
    std::shared_ptr<DeviceParamDescr> findParam(const QString& name, ZuAppStatus& status) const;

    // The table, for the subclass's constructor to fill.
    ParamTable& paramTable() { return m_params; }
    const ParamTable& paramTable() const { return m_params; }
    // Stores the descriptor under its id, replacing one of the same id.
    void addParam(const std::shared_ptr<DeviceParamDescr>& parameter);
    // Stores a value that the node itself reports (no check) and emits signalParamChanged.
    void reportParam(int id, const QVariant& value);

    // Hands the frame to every output that is alive; blocked outputs get stills only. The
    // first error is returned after every output had its turn.
    ZuAppStatus deliverToOutputs(const std::shared_ptr<ZuImage>& image, const std::shared_ptr<ZuMediaInfo>& info);

private:
    QUuid m_instanceId;
    QString m_name;
    ParamTable m_params;
    std::atomic<bool> m_blocked{false};
    mutable QMutex m_outputsMutex;
    QList<std::weak_ptr<ZuPipelineNode>> m_outputs; // guarded by m_outputsMutex
    // Held while frames are handed on, so that a disconnection can wait for them. Recursive: an
    // output may disconnect nodes from within its frame handler on the same thread.
    QRecursiveMutex m_deliveryMutex;
};

Q_DECLARE_METATYPE(std::shared_ptr<ZuPipelineNode>)
