// A tool plug-in as a real one is built: one tool entry with a panel in the main window's tool
// area. Built ten times under different names for the start-up benchmark.
#include "TaGuiMainWindowBase.h"
#include "TaToolBase.h"
#include "ZuPluginInterface.h"

#include <QLabel>
#include <QObject>

class BenchToolPlugin : public QObject, public ZuPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZuPluginInterface_iid)
    Q_INTERFACES(ZuPluginInterface)

public:
    QStringList toolNames() override { return {QStringLiteral(BENCH_TOOL_NAME)}; }

    bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack*) override
    {
        if (toolName != QLatin1String(BENCH_TOOL_NAME) || !mainWindow)
            return false;
        auto* tool = new TaToolBase(mainWindow, QStringLiteral("xyz.svg"), toolName, toolName, false);
        tool->setGuiWidget(new QLabel(toolName));
        return true;
    }

    int loadOrder() override { return BENCH_TOOL_ORDER; }
};

#include "BenchToolPlugin.moc"
