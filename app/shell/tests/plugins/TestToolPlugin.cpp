// A tool plug-in built several times with different names and load orders. Each tool it creates
// is recorded in the property "createdTools" of the undo stack it is given, so the test sees the
// creation order across libraries.
#include "ZuPluginInterface.h"

#include <QObject>
#include <QUndoStack>

class TestToolPlugin : public QObject, public ZuPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZuPluginInterface_iid)
    Q_INTERFACES(ZuPluginInterface)

public:
    QStringList toolNames() override
    {
        return QStringList{QStringLiteral(TEST_PLUGIN_NAME "_first"), QStringLiteral(TEST_PLUGIN_NAME "_second")};
    }

    bool createTool(const QString& toolName, TaGuiMainWindowBase*, QUndoStack* undoStack) override
    {
        if (!toolNames().contains(toolName))
            return false;
        if (undoStack)
            undoStack->setProperty("createdTools", undoStack->property("createdTools").toStringList() << toolName);
        return true;
    }

    int loadOrder() override { return TEST_PLUGIN_LOAD_ORDER; }
};

#include "TestToolPlugin.moc"
