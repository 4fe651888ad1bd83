#include "ZuVistrelPlugin.h"

#include "ZuVistrel.h"

ZuVistrelPlugin::ZuVistrelPlugin(QObject* parent) : QObject(parent)
{
    m_classes.append(std::make_shared<ZuNodeProxy>(ZuNodeProxy::DisplayNode, ZuNodeProxy::Display, true,
                                                   ZuVistrel::kClassId, ZuVistrel::classDescription()));
}

ZuVistrelPlugin::~ZuVistrelPlugin() = default;

ZuNodeClassList& ZuVistrelPlugin::getNodeClasses()
{
    return m_classes;
}

// The plug-in has one class; the pipeline only asks for the classes a plug-in offers.
ZuAppStatus ZuVistrelPlugin::createNodeInstance(QUuid, std::shared_ptr<ZuPipelineNode>& node)
{
    try {
        node = std::make_shared<ZuVistrel>();
    } catch (const ZuAppStatus& thrown) {
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("ZuVistrel ctor exception"),
                           QStringLiteral("ZuVistrelPlugin::createNodeInstance"), thrown);
    }
    return ZuAppStatus();
}
