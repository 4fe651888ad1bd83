#include "TaStagora.h"

#include "TaGuiIllumination.h"
#include "TaGuiXYZStage.h"
#include "TaStagoraResources.h"
#include "ZuAppSettings.h"

const QString TaStagora::kXYZStageName = QStringLiteral("XYZ Stage");
const QString TaStagora::kIlluminationName = QStringLiteral("Illumination");

TaStagora::TaStagora() : m_translation(QStringLiteral(":/stagora/"))
{
    initStagoraResources();
    ZuAppSettings::declareRules(TaGuiXYZStage::settingRules());
}

// The installed translator stays: the panels show its texts for the rest of the run.
TaStagora::~TaStagora() = default;

QStringList TaStagora::toolNames()
{
    return {kXYZStageName, kIlluminationName};
}

bool TaStagora::createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack*)
{
    // One attempt per run: a language without a file leaves the tools untranslated.
    if (!m_translation.translator())
        m_translation.update();
    if (toolName == kIlluminationName) {
        new TaGuiIllumination(mainWindow);
        return true;
    }
    if (toolName == kXYZStageName) {
        new TaGuiXYZStage(mainWindow);
        return true;
    }
    return false;
}

int TaStagora::loadOrder()
{
    return kLoadOrder;
}
