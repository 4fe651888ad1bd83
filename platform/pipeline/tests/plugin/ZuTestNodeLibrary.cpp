/*
 * Builds a Qt plug-in that offers a single display node class. A host reads the class list from
 * getNodeClasses() and passes an id from it to createNodeInstance(), which hands a new LibraryNode
 * back through its reference argument. The list entry and the node are built with the same type,
 * id and description, so the list describes what is really created.
 */
#include "DeviceParamDescr.h"
#include "ZuNodePluginInterface.h"
#include "ZuPipelineNode.h"

#include <QObject>
#include <QPoint>
#include <QtPlugin>

// A node plug-in built as a shared library, so that one test takes the real loading path.
namespace {
const QUuid kLibraryNodeClassId{QStringLiteral("{0d9e4b17-5a62-4c83-b7f0-18a3c6e2d954}")};

class LibraryNode : public ZuPipelineNode
{
public:
    LibraryNode()
        : ZuPipelineNode(DisplayNode, Display, true, kLibraryNodeClassId, QStringLiteral("Node from a library"))
    {
        setName(QStringLiteral("Library node"));
        addParam(std::make_shared<DeviceParamDescr>(0, QStringLiteral("Position"), int(QMetaType::QPoint), QPoint(100, 100), 0));
    }
};
} // namespace

class ZuTestNodeLibrary : public QObject, public ZuNodePluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.Fennoria.plugin.NodePluginInterface/1.0")
    Q_INTERFACES(ZuNodePluginInterface)
public:
    // The list is filled once, so getNodeClasses() can return a reference that stays valid as long
    // as the plug-in object.
    ZuTestNodeLibrary()
    {
        m_classes.append(std::make_shared<ZuNodeProxy>(ZuNodeProxy::DisplayNode, ZuNodeProxy::Display, true,
                                                       kLibraryNodeClassId, QStringLiteral("Node from a library")));
    }
    ZuNodeClassList& getNodeClasses() override { return m_classes; }
    ZuAppStatus createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node) override
    {
        // For another id the caller's node pointer is left as it was.
        if (classId != kLibraryNodeClassId)
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Wrong class ID"),
                               QStringLiteral("ZuTestNodeLibrary::createNodeInstance"));
        node = std::make_shared<LibraryNode>();
        return ZuAppStatus();
    }

private:
    ZuNodeClassList m_classes;
};

#include "ZuTestNodeLibrary.moc"
