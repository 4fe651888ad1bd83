#include "ZuVistrelPlugin.h"

#include "ZuVistrel.h"
#include "ZuVistrelRelay.h"
#include "ZuWindowScreen.h"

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

// The plug-in has one class; the pipeline only asks for the classes a plug-in offers. A process
// without a screen of its own has the window shown by a window process of its own.
ZuAppStatus ZuVistrelPlugin::createNodeInstance(QUuid, std::shared_ptr<ZuPipelineNode>& node)
{
    try {
        if (ZuWindowScreen::inOwnProcess())
            node = std::make_shared<ZuVistrelRelay>();
        else
            node = std::make_shared<ZuVistrel>();
    } catch (const ZuAppStatus& thrown) {
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("ZuVistrel ctor exception"),
                           QStringLiteral("ZuVistrelPlugin::createNodeInstance"), thrown);
    }
    return ZuAppStatus();
}
