#pragma once

#include "ZuNodePluginInterface.h"

#include <QObject>

// The display node's plug-in: offers one node class (type 2, subtype 2, creatable by clients
// over the network) and creates its nodes: the window in this process (ZuVistrel), or, in a
// process that has no screen of its own (ZuWindowScreen), in a window process (ZuVistrelRelay).
// Nodes belong to the pipeline that asked for them.
class ZuVistrelPlugin : public QObject, public ZuNodePluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuNodePluginInterface)

public:
    explicit ZuVistrelPlugin(QObject* parent = nullptr);
    ~ZuVistrelPlugin() override;

    ZuNodeClassList& getNodeClasses() override;
    // A failed construction ("ZuVistrel ctor exception", with the reason as cause) leaves `node`
    // unchanged.
    ZuAppStatus createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node) override;

private:
    ZuNodeClassList m_classes;
};
