#include "TaMosvanePlugin.h"

#include "TaGuiMainWindowBase.h"
#include "TaMosvane.h"

// The translation files live among the static core's resources, which the plug-in file must
// register itself (outside any namespace, as the resource's own initialiser is).
static void initMosvaneResources()
{
    Q_INIT_RESOURCE(mosvaneimage_translations);
}

const QString TaMosvanePlugin::kToolName = QStringLiteral("Mosvane");

TaMosvanePlugin::TaMosvanePlugin() : m_translation(QStringLiteral(":/mosvaneimage/"))
{
    initMosvaneResources();
}

QStringList TaMosvanePlugin::toolNames()
{
    return {kToolName};
}

bool TaMosvanePlugin::createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack)
{
    if (toolName != kToolName)
        return false;
    m_translation.update();
    m_mosvane = new TaMosvane(static_cast<QMainWindow*>(mainWindow), undoStack);
    return true;
}

int TaMosvanePlugin::loadOrder()
{
    return kLoadOrder;
}
