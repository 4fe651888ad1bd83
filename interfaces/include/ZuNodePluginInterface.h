#pragma once

#include <QList>
#include <QUuid>
#include <QtPlugin>
#include <memory>

class ZuAppStatus;
class ZuNodeProxy;
class ZuPipelineNode;

using ZuNodeClassList = QList<std::shared_ptr<ZuNodeProxy>>;

// A pipeline-node plug-in: lists its node classes and creates nodes of them by class id.
class ZuNodePluginInterface
{
public:
    virtual ~ZuNodePluginInterface() = default;
    virtual ZuNodeClassList& getNodeClasses() = 0;
    virtual ZuAppStatus createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node) = 0;
};

#define ZuNodePluginInterface_iid "com.Fennoria.plugin.NodePluginInterface/1.0"
Q_DECLARE_INTERFACE(ZuNodePluginInterface, ZuNodePluginInterface_iid)
