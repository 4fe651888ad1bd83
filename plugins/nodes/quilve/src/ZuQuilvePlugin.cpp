/*
 * Announces one node class, set up in the constructor, and creates a node of it on request,
 * reporting failures as a returned status.
 */
#include "ZuQuilvePlugin.h"

#include "ZuQuilve.h"

ZuQuilvePlugin::ZuQuilvePlugin(QObject* parent) : QObject(parent)
{
    m_classes.append(std::make_shared<ZuNodeProxy>(ZuNodeProxy::MicroscopeNode, ZuNodeProxy::Microscope, true,
                                                   ZuQuilve::kClassId, ZuQuilve::classDescription()));
}

ZuQuilvePlugin::~ZuQuilvePlugin() = default;

// A reference to the plug-in's own list, valid as long as the plug-in lives.
ZuNodeClassList& ZuQuilvePlugin::getNodeClasses()
{
    return m_classes;
}

ZuAppStatus ZuQuilvePlugin::createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node)
{
    const QString source = QStringLiteral("ZuQuilvePlugin::createNodeInstance");
    if (classId != ZuQuilve::kClassId)
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Wrong class ID for ZuQuilve"), source);
    // The assignment happens only after the constructor has succeeded, so a throw leaves the
    // caller's pointer as it was. The thrown status is passed along inside the returned one.
    try {
        node = std::make_shared<ZuQuilve>();
    } catch (const ZuAppStatus& thrown) {
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("ZuQuilve ctor exception"), source, thrown);
    }
    return ZuAppStatus();
}
