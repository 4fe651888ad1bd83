#include "TaMosvanePlugin.h"

#include "TaGuiMainWindowBase.h"
#include "TaMosvane.h"

const QString TaMosvanePlugin::kToolName = QStringLiteral("Mosvane");

QStringList TaMosvanePlugin::toolNames()
{
    return {kToolName};
}

bool TaMosvanePlugin::createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack)
{
    if (toolName != kToolName)
        return false;
    m_mosvane = new TaMosvane(static_cast<QMainWindow*>(mainWindow), undoStack);
    return true;
}

int TaMosvanePlugin::loadOrder()
{
    return kLoadOrder;
}
