/*
 * Puts one camera settings page, colour or exposure, into a tool of the main window and keeps it
 * in step with the active camera. createTool() builds the tool and connects the device set
 * manager's signals, which drive the rest: a change of device set takes or drops the page, and the
 * camera's state enables or disables the tool. The slots that answer the manager return at once
 * while there is no tool.
 */
#include "TaCameraPageToolPlugin.h"

#include "TaDeviceSetManager.h"
#include "TaToolBase.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"

#include <QCoreApplication>

namespace {

struct ToolValues
{
    const char* toolName;
    int loadOrder;
    const char* icon;
    const char* title;
    const char* idName;
};

// The title is only marked for translation here; createTool() looks it up, so the context name
// must be the same in both places.
const ToolValues kColor{"Color tool", 20, "color", QT_TRANSLATE_NOOP("TaCameraPageToolPlugin", "Color"), "Color"};
const ToolValues kExposure{"Exposure tool", 10, "exposure", QT_TRANSLATE_NOOP("TaCameraPageToolPlugin", "Exposure"),
                           "Exposure"};

const ToolValues& valuesOf(TaCameraPageToolPlugin::Page page)
{
    return page == TaCameraPageToolPlugin::Page::Color ? kColor : kExposure;
}

} // namespace

TaCameraPageToolPlugin::TaCameraPageToolPlugin(Page page, const QString& resourcePrefix)
    : m_kind(page), m_translation(resourcePrefix)
{
}

// The page belongs to the tool entry, which the main window deletes.
TaCameraPageToolPlugin::~TaCameraPageToolPlugin() = default;

QStringList TaCameraPageToolPlugin::toolNames()
{
    return {QString::fromLatin1(valuesOf(m_kind).toolName)};
}

int TaCameraPageToolPlugin::loadOrder()
{
    return valuesOf(m_kind).loadOrder;
}

bool TaCameraPageToolPlugin::createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack*)
{
    const ToolValues& values = valuesOf(m_kind);
    if (toolName != QLatin1String(values.toolName))
        return false;
    // Comes before the title is looked up below, because translate() answers from the translators
    // installed at that moment.
    m_translation.update();
    m_mainWindow = mainWindow;
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    connect(manager, SIGNAL(signalDeviceSetModified(int)), this, SLOT(slotDeviceSetModified(int)));
    m_tool = new TaToolBase(mainWindow, QString::fromLatin1(values.icon),
                            QCoreApplication::translate("TaCameraPageToolPlugin", values.title),
                            QString::fromLatin1(values.idName), false);
    connect(m_tool, SIGNAL(toolActivated(bool)), this, SLOT(slotToolActivated(bool)));
    connect(manager, SIGNAL(signalCameraStateChanged(int)), this, SLOT(slotCameraStateChanged(int)));
    connect(manager, SIGNAL(signalCameraStatePermanentlyChanged(int)), this,
            SLOT(slotCameraStatePermanentlyChanged(int)));
    return true;
}

void TaCameraPageToolPlugin::slotDeviceSetModified(int aFlags)
{
    if (!m_tool)
        return;
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    // With both flags set, the page stays if the new camera has the type name it was made for.
    // Deactivation alone leaves the name empty, which drops the page.
    if (aFlags & TaDeviceSetManager::DeviceSetDeactivated) {
        QString name;
        if ((aFlags & TaDeviceSetManager::DeviceSetActivated) && manager->getActiveCamera())
            name = manager->getActiveCamera()->getCameraParam(ZuPhotoDeviceDriver::CamParamTypeName).toString();
        if (name.isEmpty() || name != m_cameraName)
            dropPage(name.isEmpty());
    }
    if (aFlags & TaDeviceSetManager::DeviceSetActivated) {
        if (!m_page)
            takePage();
        // Applies the state the camera is already in, without waiting for the next state signal.
        slotCameraStateChanged(manager->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt());
    }
}

void TaCameraPageToolPlugin::dropPage(bool noCamera)
{
    m_tool->setEnabled(false, noCamera);
    // The driver forgets a page only when it is destroyed: a page kept aside would be handed
    // out again to a camera of other ranges.
    delete m_tool->removeGuiWidget();
    m_page = nullptr;
    m_cameraName.clear();
    // takePage() connects the button again for the next colour page; a connection left over would
    // make one click reset twice.
    disconnect(m_tool, SIGNAL(resetButtonClicked()), nullptr, nullptr);
}

void TaCameraPageToolPlugin::takePage()
{
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    QWidget* page = nullptr;
    if (m_kind == Page::Color) {
        page = manager->createColorGui();
        connect(m_tool, SIGNAL(resetButtonClicked()), this, SLOT(slotReset()));
    } else {
        page = manager->createExposureGui();
        if (page)
            page->setObjectName(QStringLiteral("theExposureGui"));
    }
    if (!page)
        return;
    m_page = page;
    // The next switch compares against this name to decide whether the page can stay.
    if (ZuPhotoDevice* camera = manager->getActiveCamera())
        m_cameraName = camera->getCameraParam(ZuPhotoDeviceDriver::CamParamTypeName).toString();
    m_tool->setGuiWidget(page);
}

void TaCameraPageToolPlugin::slotCameraStateChanged(int aState)
{
    if (!m_tool)
        return;
    // The comparison is exact: live together with the transfer bit disables the tool, and a state
    // that fits neither branch leaves it as it is.
    if (aState == ZuPhotoDeviceDriver::CamStateLive) {
        m_tool->setEnabled(true, false);
        m_tool->slotActivate(m_activated);
    } else if (aState == 0 || (aState & ZuPhotoDeviceDriver::CamStateTransfer)) {
        m_tool->setEnabled(false, false);
    }
}

void TaCameraPageToolPlugin::slotCameraStatePermanentlyChanged(int aState)
{
    if (!m_tool || aState != 0)
        return;
    // While blocked, toolActivated cannot reach slotToolActivated(), so m_activated still holds
    // the operator's choice when a camera goes live again.
    const QSignalBlocker blocker(m_tool.data());
    m_tool->setEnabled(false, true);
}

void TaCameraPageToolPlugin::slotToolActivated(bool aToolActivate)
{
    m_activated = aToolActivate;
}

// Connected by takePage() for the colour page alone, hence the reset of colour settings only.
void TaCameraPageToolPlugin::slotReset()
{
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    if (manager->getActiveCamera())
        manager->resetDeviceSettings(ZuPhotoDeviceDriver::ResetColor);
}
