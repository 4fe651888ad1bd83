/*
 * Represents, on the client, a node that lives in a server's pipeline. Its parameter table is a
 * local copy: filled from the description, read without a round trip, and updated by the replies
 * to sendParameter and by applyReport. Commands, control data and parameter changes first pass
 * lockPipeline, which demands a live connection, and then go out as a call on the pipeline. The
 * pipeline is held weakly, so a proxy can outlive it and then answers NotConnected.
 */
#include "ZuRemoteNode.h"

#include "DeviceParamDescr.h"
#include "ZuNodeWire.h"
#include "ZuPipelineError.h"
#include "ZuPipelineOps.h"
#include "ZuRemotePipeline.h"

using namespace ZuPipelineOps;

ZuRemoteNode::ZuRemoteNode(std::weak_ptr<ZuRemotePipeline> pipeline, const ZuNodeWire::NodeDescription& description)
    : ZuPipelineNode(ZuNodeProxy::NodeType(description.nodeType), ZuNodeProxy::NodeSubtype(description.nodeSubtype),
                     description.remoteAllowed, description.classId, description.description, description.instanceId),
      m_pipeline(std::move(pipeline)),
      m_maxOutputs(description.maxOutputs)
{
    setName(description.name);
    // The descriptors are shared with the description, not cloned, so a later change of a value
    // shows through both.
    for (const std::shared_ptr<DeviceParamDescr>& parameter : description.params)
        addParam(parameter);
}

ZuRemoteNode::~ZuRemoteNode() = default;

int ZuRemoteNode::getMaxConnectedNodes()
{
    return m_maxOutputs;
}

ZuAppStatus ZuRemoteNode::connectOutputNode(std::weak_ptr<ZuPipelineNode> node)
{
    ZuAppStatus status;
    const std::shared_ptr<ZuRemotePipeline> pipeline = lockPipeline(QStringLiteral("ZuRemoteNode::connectOutputNode"), status);
    if (!pipeline)
        return status;
    const auto target = std::dynamic_pointer_cast<ZuRemoteNode>(node.lock());
    // One test covers several cases: a node that has gone or is not a proxy fails the cast and
    // gives null, and a proxy of another server has a different pipeline.
    if (!target || target->m_pipeline.lock() != pipeline) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Refused,
                               QStringLiteral("A server's node connects only to nodes of the same server"),
                               QStringLiteral("ZuRemoteNode::connectOutputNode"));
        return status;
    }
    // shared_from_this gives the base type, and the static cast is valid because this object is a
    // ZuRemoteNode. The node has to be owned by a shared_ptr for this to work.
    return pipeline->connectNodes(std::static_pointer_cast<ZuRemoteNode>(shared_from_this()), target);
}

ZuAppStatus ZuRemoteNode::disconnectOutputNode(QUuid instanceId)
{
    return callServer(Disconnect, {{KeyFrom, getInstanceId()}, {KeyTo, instanceId}},
                      QStringLiteral("ZuRemoteNode::disconnectOutputNode"));
}

ZuAppStatus ZuRemoteNode::executeCommand(const QString& command, int argument)
{
    return callServer(Command, {{KeyNode, getInstanceId()}, {KeyCommand, command}, {KeyArgument, argument}},
                      QStringLiteral("ZuRemoteNode::executeCommand"));
}

ZuAppStatus ZuRemoteNode::setControlData(const QJsonObject& data)
{
    return callServer(Control, {{KeyNode, getInstanceId()}, {KeyData, data}}, QStringLiteral("ZuRemoteNode::setControlData"));
}

ZuAppStatus ZuRemoteNode::getNodeParameter(int id, QVariant& value)
{
    ZuAppStatus status;
    // Locked only to learn whether the connection is up; the value itself comes from the local
    // table. Without a server the table no longer follows the node, so the caller gets
    // NotConnected and not the last known value.
    if (!lockPipeline(QStringLiteral("ZuRemoteNode::getNodeParameter"), status))
        return status;
    return ZuPipelineNode::getNodeParameter(id, value);
}

ZuAppStatus ZuRemoteNode::getNodeParameter(const QString& name, QVariant& value)
{
    ZuAppStatus status;
    if (!lockPipeline(QStringLiteral("ZuRemoteNode::getNodeParameter"), status))
        return status;
    return ZuPipelineNode::getNodeParameter(name, value);
}

ZuAppStatus ZuRemoteNode::setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value)
{
    // The setters without a timeout end here and use the standard wait; the overloads below let
    // the caller choose it.
    return sendParameter(parameter.lock(), value, ZuRemotePipeline::CallTimeoutMs);
}

ZuAppStatus ZuRemoteNode::setImageDataInternal(std::shared_ptr<ZuImage>, std::shared_ptr<ZuMediaInfo>)
{
    return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Unsupported,
                       QStringLiteral("Frames go to a server's node through a stream writer, not through its proxy"),
                       QStringLiteral("ZuRemoteNode::setImageDataInternal"));
}

ZuAppStatus ZuRemoteNode::setNodeParameter(int id, const QVariant& value, int timeoutMs)
{
    ZuAppStatus status;
    // Looked up in the local table first, so an unknown id is refused without asking the server.
    const std::shared_ptr<DeviceParamDescr> parameter = findParam(id, status);
    return parameter ? sendParameter(parameter, value, timeoutMs) : status;
}

ZuAppStatus ZuRemoteNode::setNodeParameter(const QString& name, const QVariant& value, int timeoutMs)
{
    ZuAppStatus status;
    const std::shared_ptr<DeviceParamDescr> parameter = findParam(name, status);
    return parameter ? sendParameter(parameter, value, timeoutMs) : status;
}

void ZuRemoteNode::applyReport(int id, const QVariant& value, bool announce)
{
    // Both paths store the value, but only reportParam emits signalParamChanged. An id that is not
    // in the table is dropped by the silent path, while reportParam still emits for it.
    if (announce) {
        reportParam(id, value);
        return;
    }
    const std::shared_ptr<DeviceParamDescr> parameter = paramTable().value(id);
    if (parameter)
        parameter->setValueDirect(value);
}

ZuAppStatus ZuRemoteNode::sendParameter(const std::shared_ptr<DeviceParamDescr>& parameter, const QVariant& value,
                                        int timeoutMs)
{
    ZuAppStatus status;
    const std::shared_ptr<ZuRemotePipeline> pipeline = lockPipeline(QStringLiteral("ZuRemoteNode::setNodeParameter"), status);
    if (!pipeline || !parameter)
        return status;
    // Kept alive for the wait: its owner may drop it meanwhile.
    const std::shared_ptr<ZuPipelineNode> keep = shared_from_this();
    QVariantMap reply;
    status = pipeline->call(SetParam, {{KeyNode, getInstanceId()}, {KeyId, parameter->getId()}, {KeyValue, value}},
                            timeoutMs, &reply);
    // The value from the reply is stored, not the one sent: if the server answers 100 to a
    // requested 120, the proxy shows 100. With a timeout of 0 or less the reply is not used, and
    // the local copy keeps its old value until applyReport brings a new one.
    if (status.isOk() && timeoutMs > 0)
        parameter->setValueDirect(reply.value(KeyValue));
    return status;
}

ZuAppStatus ZuRemoteNode::callServer(const QString& operation, const QVariantMap& values, const QString& source)
{
    ZuAppStatus status;
    // The strong reference also holds the pipeline itself through the call, as m_pipeline alone
    // would not.
    const std::shared_ptr<ZuRemotePipeline> pipeline = lockPipeline(source, status);
    if (!pipeline)
        return status;
    // Kept alive for the wait: its owner may drop it meanwhile.
    const std::shared_ptr<ZuPipelineNode> keep = shared_from_this();
    return pipeline->call(operation, values, ZuRemotePipeline::CallTimeoutMs);
}

std::shared_ptr<ZuRemotePipeline> ZuRemoteNode::lockPipeline(const QString& source, ZuAppStatus& status) const
{
    // Two things are tested because a pipeline object can still exist after its connection has
    // ended. On success status is left untouched, so callers can go on using the one they passed
    // in.
    const std::shared_ptr<ZuRemotePipeline> pipeline = m_pipeline.lock();
    // Not logged: callers poll connected nodes, and a server that has gone is logged once, by
    // its connection.
    if (!pipeline || !pipeline->isConnected()) {
        status = ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::NotConnected,
                             QStringLiteral("The server of node '%1' is not connected").arg(getName()), source);
        return nullptr;
    }
    return pipeline;
}
