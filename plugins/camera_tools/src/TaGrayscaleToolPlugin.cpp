/*
 * Ties a tool button to the active camera's monochrome parameter in both directions. The
 * operator's click goes through slotBWModeActivated() to the device set manager, while the
 * manager's signals lead to followCamera(), which reads the parameter back into the button.
 * Signals are blocked on that way back, so that showing the camera's mode doesn't set it again.
 * createTool() makes the tool and all connections, so the slots have nothing to work on before it.
 */
#include "TaGrayscaleToolPlugin.h"

#include "TaDeviceSetManager.h"
#include "TaToolBase.h"
#include "ZuPhotoDeviceDriver.h"

#include <QCoreApplication>

namespace {

const QString kToolName = QStringLiteral("Black White tool");
constexpr int kLoadOrder = 80;

} // namespace

TaGrayscaleToolPlugin::TaGrayscaleToolPlugin(const QString& resourcePrefix) : m_translation(resourcePrefix)
{
}

TaGrayscaleToolPlugin::~TaGrayscaleToolPlugin() = default;

QStringList TaGrayscaleToolPlugin::toolNames()
{
    return {kToolName};
}

int TaGrayscaleToolPlugin::loadOrder()
{
    return kLoadOrder;
}

// The translator is updated first because the title is translated once, when the tool is made.
bool TaGrayscaleToolPlugin::createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack*)
{
    if (toolName != kToolName)
        return false;
    m_translation.update();
    m_mainWindow = mainWindow;
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    connect(manager, SIGNAL(signalDeviceSetModified(int)), this, SLOT(slotDeviceSetModified(int)));
    m_tool = new TaToolBase(mainWindow, QStringLiteral("black-white"),
                            QCoreApplication::translate("TaGrayscaleToolPlugin", "Grayscale"),
                            QStringLiteral("Grayscale"), false);
    connect(m_tool, SIGNAL(toolActivated(bool)), this, SLOT(slotBWModeActivated(bool)));
    connect(manager, SIGNAL(signalCameraStateChanged(int)), this, SLOT(slotCameraStateChanged(int)));
    return true;
}

void TaGrayscaleToolPlugin::slotBWModeActivated(bool aActivated)
{
    TaDeviceSetManager::getInstance()->setCameraParam(ZuPhotoDeviceDriver::CamParamMonochrome, aActivated);
}

void TaGrayscaleToolPlugin::followCamera()
{
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    // A camera that reports the monochrome capability has no colour to switch off, so its button
    // stays disabled and its activation isn't touched.
    const bool enabled =
        !(manager->getCameraParam(ZuPhotoDeviceDriver::CamParamCapabilities).toInt() & ZuPhotoDeviceDriver::CamCapMonochrome);
    m_tool->setEnabled(enabled, false);
    if (enabled) {
        const QSignalBlocker blocker(m_tool.data());
        m_tool->slotActivate(manager->getCameraParam(ZuPhotoDeviceDriver::CamParamMonochrome).toBool());
    }
}

void TaGrayscaleToolPlugin::slotDeviceSetModified(int aFlags)
{
    if (!m_tool)
        return;
    // Both flags can come in one call. Deactivation is handled first so that the camera now active
    // decides the final state.
    if (aFlags & TaDeviceSetManager::DeviceSetDeactivated)
        m_tool->setEnabled(false, false);
    if (aFlags & TaDeviceSetManager::DeviceSetActivated)
        followCamera();
}

void TaGrayscaleToolPlugin::slotCameraStateChanged(int aState)
{
    if (!m_tool)
        return;
    if (aState == 0) {
        m_tool->setEnabled(false, false);
        return;
    }
    // The activation is refreshed even during a transfer: a camera in grey mode then shows a
    // disabled but active button.
    followCamera();
    if (aState & ZuPhotoDeviceDriver::CamStateTransfer) {
        const QSignalBlocker blocker(m_tool.data());
        m_tool->setEnabled(false, false);
    }
}
