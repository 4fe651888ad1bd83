/*
 * Offers the pipeline three node classes and builds a node when one is asked for by class id. The
 * ids put into the class list at construction are the ones the creation call compares with, so
 * both must change together. The pipeline pointer supplies what a new node needs: an address and
 * peer check for the writer, a folder for storage. The node comes back through the reference, a
 * failure through the status.
 */
#include "ZuStreamNodePlugin.h"

#include "ZuLocalPipeline.h"
#include "ZuNodeProxy.h"
#include "ZuPipelineError.h"
#include "ZuStorageNode.h"
#include "ZuStreamNodes.h"
#include "ZuStreamReaderNode.h"
#include "ZuStreamWriterNode.h"

#include <QPointer>

ZuStreamNodePlugin::ZuStreamNodePlugin(ZuLocalPipeline* pipeline) : m_pipeline(pipeline)
{
    m_classes = {std::make_shared<ZuNodeProxy>(ZuNodeProxy::StreamNode, ZuNodeProxy::StreamReader, true,
                                               ZuStreamNodes::ReaderClassId, QStringLiteral("Stream reader")),
                 std::make_shared<ZuNodeProxy>(ZuNodeProxy::StreamNode, ZuNodeProxy::StreamWriter, true,
                                               ZuStreamNodes::WriterClassId, QStringLiteral("Stream writer")),
                 std::make_shared<ZuNodeProxy>(ZuNodeProxy::StreamNode, ZuNodeProxy::Storage, true,
                                               ZuStreamNodes::StorageClassId, QStringLiteral("Frame storage"))};
}

// Hands out the plug-in's own list rather than a copy, so a change made by the caller stays.
ZuNodeClassList& ZuStreamNodePlugin::getNodeClasses()
{
    return m_classes;
}

ZuAppStatus ZuStreamNodePlugin::createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node)
{
    if (classId == ZuStreamNodes::ReaderClassId) {
        node = std::make_shared<ZuStreamReaderNode>();
    } else if (classId == ZuStreamNodes::WriterClassId) {
        // Without a control address the writer serves this computer only.
        QHostAddress address = m_pipeline->getControlAddress();
        if (address.isNull())
            address = QHostAddress(QHostAddress::LocalHost);
        // The writer keeps this filter and may call it after the pipeline is gone. The guarded
        // pointer is then null and the peer is turned away.
        QPointer<ZuLocalPipeline> pipeline(m_pipeline);
        auto writer = std::make_shared<ZuStreamWriterNode>(
            address, [pipeline](const QHostAddress& peer) { return pipeline && pipeline->hasControlSessionWith(peer); });
        // A writer that cannot serve is no writer: its creation says why, and nothing is left.
        const ZuAppStatus serving = writer->startServing();
        if (serving.isError())
            return ZuAppStatus(ZuAppStatus::Error, serving.getCode(), QStringLiteral("No stream writer created"),
                               QStringLiteral("ZuStreamNodePlugin::createNodeInstance"), serving);
        // Set only once the writer listens; on the failure above the caller's pointer keeps its
        // former value.
        node = writer;
    } else if (classId == ZuStreamNodes::StorageClassId) {
        node = std::make_shared<ZuStorageNode>(m_pipeline->getStorageFolder());
    } else {
        return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Refused,
                           QStringLiteral("No stream node class %1").arg(classId.toString()),
                           QStringLiteral("ZuStreamNodePlugin::createNodeInstance"));
    }
    return ZuAppStatus();
}
