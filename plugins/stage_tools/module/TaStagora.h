#pragma once

#include "ZuPluginInterface.h"
#include "ZuPluginTranslator.h"

#include <QObject>

// The stage tools as a tool plug-in: "XYZ Stage" and "Illumination", whose panels
// (TaGuiXYZStage, TaGuiIllumination) make their own tool entries in the main window and stay there
// for the run. The plug-in keeps no pointer to them. At the first tool it installs its translation for "GEN_Language" and keeps it.
// One instance per process; GUI thread.
class TaStagora : public QObject, public ZuPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.Fennoria.plugin.ManipulatorPluginInterface/1.0")
    Q_INTERFACES(ZuPluginInterface)

public:
    static const QString kXYZStageName;
    static const QString kIlluminationName;
    static constexpr int kLoadOrder = 500;

    TaStagora();
    ~TaStagora() override;

    QStringList toolNames() override;
    // True for the plug-in's tool names (compared exactly), false and nothing made for any other.
    bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) override;
    int loadOrder() override;

    const ZuPluginTranslator& translation() const { return m_translation; }

private:
    ZuPluginTranslator m_translation;
};
