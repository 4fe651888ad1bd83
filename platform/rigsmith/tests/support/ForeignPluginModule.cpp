#include "ZuPluginInterface.h"

#include <QObject>

// A well-formed plug-in of another interface (a tool plug-in), which a driver folder must not take.
class ForeignPluginModule : public QObject, public ZuPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZuPluginInterface_iid)
    Q_INTERFACES(ZuPluginInterface)

public:
    QStringList toolNames() override { return {}; }
    bool createTool(const QString&, TaGuiMainWindowBase*, QUndoStack*) override { return false; }
    int loadOrder() override { return 0; }
};

#include "ForeignPluginModule.moc"
