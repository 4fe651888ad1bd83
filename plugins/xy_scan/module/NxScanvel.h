#pragma once

#include "ZuPluginInterface.h"
#include "ZuPluginTranslator.h"

#include <QObject>

// The XY scan as a tool plug-in: the tool "AutomationXY", whose panel (TaGuiAutomationXY) makes its
// own tool entry "XY Scan" in the main window and stays there for the run. At the first tool it
// installs its translation for "GEN_Language" and keeps it. One instance per process; GUI thread.
class NxScanvel : public QObject, public ZuPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "NxScanvel" FILE "Scanvel.json")
    Q_INTERFACES(ZuPluginInterface)

public:
    static const QString kToolName;
    static constexpr int kLoadOrder = 600;

    NxScanvel();
    ~NxScanvel() override;

    QStringList toolNames() override;
    // False, and nothing made, for any name but "AutomationXY".
    bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) override;
    int loadOrder() override;

    const ZuPluginTranslator& translation() const { return m_translation; }

private:
    ZuPluginTranslator m_translation;
};
