#pragma once

#include <QStringList>
#include <QtPlugin>

class TaGuiMainWindowBase;
class QUndoStack;

// A tool plug-in: names its tools and creates them against the main window and the main undo
// stack. The host creates plug-ins in ascending load order.
class ZuPluginInterface
{
public:
    virtual ~ZuPluginInterface() = default;
    virtual QStringList toolNames() = 0;
    // False when the name is not one of this plug-in's tools.
    virtual bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) = 0;
    virtual int loadOrder() = 0;
};

#define ZuPluginInterface_iid "com.Fennoria.plugin.ManipulatorPluginInterface/1.0"
Q_DECLARE_INTERFACE(ZuPluginInterface, ZuPluginInterface_iid)
