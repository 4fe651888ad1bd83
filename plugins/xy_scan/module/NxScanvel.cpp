#include "NxScanvel.h"

#include "NxScanvelResources.h"
#include "TaGuiAutomationXY.h"
#include "ZuAppSettings.h"

const QString NxScanvel::kToolName = QStringLiteral("AutomationXY");

NxScanvel::NxScanvel() : m_translation(QStringLiteral(":/scanvel/"))
{
    initScanvelResources();
    ZuAppSettings::declareRules(TaGuiAutomationXY::settingRules());
}

// The installed translator stays: the panel shows its texts for the rest of the run.
NxScanvel::~NxScanvel() = default;

QStringList NxScanvel::toolNames()
{
    return {kToolName};
}

bool NxScanvel::createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack*)
{
    if (toolName != kToolName)
        return false;
    // One attempt per run: a language without a file leaves the tool untranslated.
    if (!m_translation.translator())
        m_translation.update();
    new TaGuiAutomationXY(mainWindow);
    return true;
}

int NxScanvel::loadOrder()
{
    return kLoadOrder;
}
