/*
 * Creates the network drivers on request and links the camera driver with its preferences page.
 * The camera, Z, XY and light drivers get the same holder, so they work over one server
 * connection. The camera driver and the page may appear in either order: whichever comes second,
 * in createPhotoDeviceDriver or in slotPluginsLoaded, makes the link. The page is added only if
 * setMainWindow was called before the plug-ins are reported as loaded.
 */
#include "DvPipelineDriverPlugin.h"

#include "DvPlineCamera.h"
#include "DvPlineLightDriver.h"
#include "DvPlineXYDriver.h"
#include "DvPlineZDriver.h"
#include "DvRemotePipelineHolder.h"
#include "PrefCameraPage.h"
#include "TaGuiMainWindowBase.h"
#include "TaPreferencePages.h"
#include "ZuAppSettings.h"
#include "ZuSignalCenter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTranslator>

// Q_INIT_RESOURCE must not be used inside a namespace, so it sits in a free function at file
// scope.
static void initDravikDriverResources()
{
    Q_INIT_RESOURCE(dravikdriver);
}

const QString DvPipelineDriverPlugin::kCameraDriverName = QStringLiteral("Remote Pipeline Camera Driver");
const QString DvPipelineDriverPlugin::kZDriverName = QStringLiteral("Remote Pipeline Z Driver");
const QString DvPipelineDriverPlugin::kXYDriverName = QStringLiteral("Remote Pipeline XY Driver");
const QString DvPipelineDriverPlugin::kLightDriverName = QStringLiteral("Remote Pipeline Illumination Driver");

DvPipelineDriverPlugin::AccessoryKind DvPipelineDriverPlugin::accessoryKindOf(const QString& name)
{
    if (name == kZDriverName)
        return AccessoryKind::Z;
    if (name == kXYDriverName)
        return AccessoryKind::XY;
    if (name == kLightDriverName)
        return AccessoryKind::Light;
    return AccessoryKind::None;
}

DvPipelineDriverPlugin::DvPipelineDriverPlugin() : QObject(nullptr), m_holder(std::make_unique<DvRemotePipelineHolder>())
{
    initDravikDriverResources();
    ZuAppSettings::declareRules(PrefCameraPage::settingRules());
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalPluginsLoaded, this,
            &DvPipelineDriverPlugin::slotPluginsLoaded);
}

DvPipelineDriverPlugin::~DvPipelineDriverPlugin() = default;

QStringList DvPipelineDriverPlugin::getPhotoDeviceDriverNames()
{
    return {kCameraDriverName};
}

QStringList DvPipelineDriverPlugin::getAccessoryDriverNames()
{
    return {kZDriverName, kXYDriverName, kLightDriverName};
}

bool DvPipelineDriverPlugin::createPhotoDeviceDriver(const QString&, ZuPhotoDeviceDriver*& driver)
{
    installTranslation();
    auto* camera = new DvPlineCamera(m_holder.get());
    m_cameraDriver = camera;
    // The driver may be deleted by its owner at any time; this signal keeps m_cameraDriver from
    // dangling.
    connect(camera, &QObject::destroyed, this, &DvPipelineDriverPlugin::slotDriverDestroyed);
    // A driver made after the page was added follows the page too.
    if (m_page)
        camera->setPreferencesPage(m_page);
    driver = camera;
    return true;
}

bool DvPipelineDriverPlugin::createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus&)
{
    // A name that matches none of the three leaves the switch, and the caller gets a null driver
    // and false.
    switch (accessoryKindOf(name)) {
    case AccessoryKind::XY:
        *driver = new DvPlineXYDriver(m_holder.get());
        return true;
    case AccessoryKind::Z:
        *driver = new DvPlineZDriver(m_holder.get());
        return true;
    case AccessoryKind::Light:
        *driver = new DvPlineLightDriver(m_holder.get());
        return true;
    case AccessoryKind::None:
        break;
    }
    *driver = nullptr;
    return false;
}

PrefCameraPage* DvPipelineDriverPlugin::getPreferencesPage() const
{
    return m_page;
}

bool DvPipelineDriverPlugin::setMainWindow(TaGuiMainWindowBase* mainWindow)
{
    if (!mainWindow)
        return false;
    m_mainWindow = mainWindow;
    return true;
}

void DvPipelineDriverPlugin::slotDriverDestroyed(QObject* driver)
{
    // Only the address is compared, as the object is already being destroyed. When an older driver
    // goes after a newer one was made, the addresses differ and the newer one stays remembered.
    if (driver == m_cameraDriver)
        m_cameraDriver = nullptr;
}

void DvPipelineDriverPlugin::installTranslation()
{
    QString language = ZuAppSettings::value(QStringLiteral("GEN_Language"), QStringLiteral("auto")).toString();
    if (language == QLatin1String("auto"))
        language = ZuAppSettings::getSystemLanguageName();
    // If loading fails, the unique pointer deletes the translator again; if it succeeds, the
    // translator is released to its QObject parent, the plug-in.
    auto translator = std::make_unique<QTranslator>(this);
    if (translator->load(QStringLiteral(":/dravikdriver/") + language + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(translator.release());
}

void DvPipelineDriverPlugin::slotPluginsLoaded()
{
    // Without a main window there is nothing to add the page to, and an existing page is not added
    // a second time.
    if (!m_mainWindow || m_page)
        return;
    TaGuiMainWindowBase* mainWindow = m_mainWindow;
    m_page = static_cast<PrefCameraPage*>(TaPreferencePages::add(
        mainWindow, tr("Network camera"), QStringLiteral("Network camera settings"),
        [mainWindow](QDialog* dialog) { return new PrefCameraPage(dialog, mainWindow); }));
    if (m_page && m_cameraDriver)
        m_cameraDriver->setPreferencesPage(m_page);
}
