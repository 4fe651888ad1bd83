#pragma once

#include "TaToolBase.h"
#include "ZuPluginInterface.h"
#include "ZuPluginTranslator.h"

#include <QPointer>
#include <QWidget>

class TaGuiMainWindowBase;


// The black-and-white tool: a tool button without panel whose activation switches the active
// camera's grey mode (camera parameter 21). It is enabled for cameras that can show colour at all
// and follows the camera's grey mode without setting it again; while a transfer runs it is
// disabled.
//
// The plug-in object is a widget that is never shown; it lives for the run. GUI thread.
class TaGrayscaleToolPlugin : public QWidget, public ZuPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuPluginInterface)

public:
    explicit TaGrayscaleToolPlugin(const QString& resourcePrefix);
    ~TaGrayscaleToolPlugin() override;

    QStringList toolNames() override;
    bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) override;
    int loadOrder() override;

    TaToolBase* getTool() const { return m_tool; }

public slots:
    void slotBWModeActivated(bool aActivated);
    void slotDeviceSetModified(int aFlags);
    void slotCameraStateChanged(int aState);

private:
    // Enabled for a colour camera, whose grey mode the tool's activation then shows.
    void followCamera();

    ZuPluginTranslator m_translation;
    TaGuiMainWindowBase* m_mainWindow = nullptr;
    QPointer<TaToolBase> m_tool;
};
