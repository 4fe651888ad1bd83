#pragma once

#include "PipelineExport.h"
#include "ZuPipelineNode.h"

#include <QVariantMap>
#include <memory>

class ZuRemotePipeline;
namespace ZuNodeWire {
struct NodeDescription;
}

// A node in a camera server's pipeline, as its proxy in the desktop program: it carries the
// server node's class values and instance id, and copies of its parameter descriptions that
// follow the server's reports. Commands, control data and parameters go to the server; the
// node's parameter changes come back as signalParamChanged. Frames cannot be given to it.
// Made only by ZuRemotePipeline, which owns it; GUI thread.
class PIPELINE_EXPORT ZuRemoteNode : public ZuPipelineNode
{
    Q_OBJECT
public:
    ~ZuRemoteNode() override;

    int getMaxConnectedNodes() override;
    // Connects to another node of the same server pipeline, on the server.
    ZuAppStatus connectOutputNode(std::weak_ptr<ZuPipelineNode> node) override;
    ZuAppStatus disconnectOutputNode(QUuid instanceId) override;
    ZuAppStatus executeCommand(const QString& command, int argument) override;
    ZuAppStatus setControlData(const QJsonObject& data) override;
    // From the copies; fails once the session has ended.
    ZuAppStatus getNodeParameter(int id, QVariant& value) override;
    ZuAppStatus getNodeParameter(const QString& name, QVariant& value) override;
    // Sets the parameter on the server and waits for its answer (CallTimeoutMs).
    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override;
    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info) override;

    using ZuPipelineNode::setNodeParameter;
    // With timeoutMs > 0 the call waits that long for the server to confirm, and fails when it
    // does not (Timeout) or refuses; with 0 it only sends, and fails only when it cannot.
    ZuAppStatus setNodeParameter(int id, const QVariant& value, int timeoutMs);
    ZuAppStatus setNodeParameter(const QString& name, const QVariant& value, int timeoutMs);

    std::weak_ptr<ZuRemotePipeline> getPipeline() const { return m_pipeline; }

private:
    friend class ZuRemotePipeline;

    ZuRemoteNode(std::weak_ptr<ZuRemotePipeline> pipeline, const ZuNodeWire::NodeDescription& description);
    // A value the server reports; `announce` re-emits it as signalParamChanged.
    void applyReport(int id, const QVariant& value, bool announce);
    ZuAppStatus sendParameter(const std::shared_ptr<DeviceParamDescr>& parameter, const QVariant& value, int timeoutMs);
    // The request for this node, waited for CallTimeoutMs; fails when the session has ended.
    ZuAppStatus callServer(const QString& operation, const QVariantMap& values, const QString& source);
    std::shared_ptr<ZuRemotePipeline> lockPipeline(const QString& source, ZuAppStatus& status) const;

    std::weak_ptr<ZuRemotePipeline> m_pipeline;
    int m_maxOutputs;
};
