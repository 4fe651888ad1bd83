#pragma once

#include "ZuNodePluginInterface.h"

#include <QObject>

class ZuLocalPipeline;

// The library's own node classes, offered to its pipeline like a plug-in's: the stream reader,
// the stream writer and the storage node.
class ZuStreamNodePlugin : public QObject, public ZuNodePluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuNodePluginInterface)
public:
    explicit ZuStreamNodePlugin(ZuLocalPipeline* pipeline);

    ZuNodeClassList& getNodeClasses() override;
    ZuAppStatus createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node) override;

private:
    ZuLocalPipeline* m_pipeline;
    ZuNodeClassList m_classes;
};
