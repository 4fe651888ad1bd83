#pragma once

#include "ZuNodePluginInterface.h"

#include <QObject>

// The microscope node's plug-in: offers one node class (type 1, subtype 1) and creates its nodes.
// Nodes belong to the pipeline that asked for them.
class ZuQuilvePlugin : public QObject, public ZuNodePluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuNodePluginInterface)

public:
    explicit ZuQuilvePlugin(QObject* parent = nullptr);
    ~ZuQuilvePlugin() override;

    ZuNodeClassList& getNodeClasses() override;
    // Fails for any other class id ("Wrong class ID for ZuQuilve"), leaving `node` unchanged.
    ZuAppStatus createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node) override;

private:
    ZuNodeClassList m_classes;
};
