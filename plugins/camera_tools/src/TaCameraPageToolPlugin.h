#pragma once

#include "TaToolBase.h"
#include "ZuPluginInterface.h"
#include "ZuPluginTranslator.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class TaGuiMainWindowBase;


// A tool plug-in whose one tool shows a setting page of the active camera: the colour page
// (with the tool's reset button resetting the colour group) or the exposure page. The tool
// follows the device set manager: it takes a page from the camera when a camera is activated,
// keeps it while the same camera type comes back, and drops it (deleting it, so that the driver
// builds a new one for the next camera's ranges) when no camera or another type remains. It is
// enabled while the camera shows live video and remembers whether the operator had it open.
//
// The plug-in object is a widget that is never shown; it lives for the run. GUI thread.
class TaCameraPageToolPlugin : public QWidget, public ZuPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuPluginInterface)

public:
    enum class Page { Color, Exposure };

    TaCameraPageToolPlugin(Page page, const QString& resourcePrefix);
    ~TaCameraPageToolPlugin() override;

    QStringList toolNames() override;
    bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) override;
    int loadOrder() override;

    TaToolBase* getTool() const { return m_tool; }
    QWidget* getPage() const { return m_page; }
    QString getCameraName() const { return m_cameraName; }

public slots:
    void slotDeviceSetModified(int aFlags);
    void slotToolActivated(bool aToolActivate);
    // Colour tool: the reset button resets the camera's colour settings.
    void slotReset();
    void slotCameraStateChanged(int aState);
    void slotCameraStatePermanentlyChanged(int aState);

private:
    void dropPage(bool noCamera);
    void takePage();

    Page m_kind;
    ZuPluginTranslator m_translation;
    TaGuiMainWindowBase* m_mainWindow = nullptr;
    QPointer<TaToolBase> m_tool;
    QPointer<QWidget> m_page;
    QString m_cameraName;
    bool m_activated = false;
};
