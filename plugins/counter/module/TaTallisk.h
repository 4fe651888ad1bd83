#pragma once

#include "TaCounterTool.h"
#include "TaToolBase.h"
#include "ZuPluginInterface.h"
#include "ZuPluginTranslator.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <memory>

class TaGsManipCounter;

// The counting tool as a tool plug-in: the tool "Counter" with its settings panel
// (TaCounterTool) and the counting manipulator (TaGsManipCounter). The manipulator is the
// editor's override manipulator while the tool is active. Each loaded medium decides whether the
// tool is enabled: calibrated images other than videos, image sequences and "no media"; a tool
// that was active comes back active. A still being transferred from the camera deactivates and
// disables it, keeping in mind that it was active.
//
// Tool entry and panel belong to the main window; the plug-in owns the manipulator.
// One instance per process; GUI thread.
class TaTallisk : public QWidget, public ZuPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TaTallisk")
    Q_INTERFACES(ZuPluginInterface)

public:
    static const QString kToolName;
    static constexpr int kLoadOrder = 75;
    // Bit of the camera state while a still is transferred.
    static constexpr int kCameraTransfer = 0x2;

    TaTallisk();
    ~TaTallisk() override;

    QStringList toolNames() override;
    // Creates the tool for "Counter Tool" (compared exactly); false and nothing made for any
    // other name.
    bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) override;
    int loadOrder() override;

    TaToolBase* tool() const { return m_tool; }
    TaCounterTool* panel() const { return m_panel; }
    TaGsManipCounter* manipulator() const { return m_manipulator.get(); }
    const ZuPluginTranslator& translation() const { return m_translation; }
    // The tool is active as far as the plug-in knows (also while a transfer keeps it off).
    bool isToolActive() const { return m_toolActive; }

public slots:
    void slotCameraStateChanged(int aState);
    void slotMediaLoaded();
    void slotToolActivated(bool aToolActivate);
    void slotResetSettings();

private:
    void refreshIcon();
    void followFrames(bool follow);

    QPointer<TaToolBase> m_tool;
    QPointer<TaCounterTool> m_panel;
    std::unique_ptr<TaGsManipCounter> m_manipulator;
    ZuPluginTranslator m_translation;
    bool m_toolActive = false;
};
