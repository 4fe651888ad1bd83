#include "ZuDeviceDirector.h"

#include "TaDeviceConfigurationPage.h"
#include "TaDeviceSetStore.h"
#include "ZuAccessoryDriver.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDriverPluginInterface.h"
#include "ZuDriverPluginLoader.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QPointer>

namespace {

ZuDeviceDirector* s_director = nullptr;
TaGuiMainWindowBase* s_mainWindow = nullptr;
QUndoStack* s_undoStack = nullptr;

QList<QPointer<QObject>>& registeredPlugins()
{
    static QList<QPointer<QObject>> plugins;
    return plugins;
}

void logError(const QString& message)
{
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, 0, message, QStringLiteral("ZuDeviceDirector::createPhotoDevices"));
}

} // namespace

ZuDeviceDirector::ZuDeviceDirector() : m_loader(std::make_unique<ZuDriverPluginLoader>())
{
}

ZuDeviceDirector::~ZuDeviceDirector()
{
    releaseDevices();
}

ZuDeviceDirector* ZuDeviceDirector::getInstance()
{
    if (!s_director)
        s_director = new ZuDeviceDirector();
    return s_director;
}

void ZuDeviceDirector::setMainWindow(TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack)
{
    s_mainWindow = mainWindow;
    s_undoStack = undoStack;
    if (!mainWindow)
        return;
    TaDeviceConfigurationPage::addWhenPluginsLoaded(mainWindow);
    // Drivers exist from here on, before the tool plug-ins load, so that a driver plug-in can
    // add its preferences page when they are loaded; cameras are enumerated later.
    ZuDeviceDirector* director = getInstance();
    for (const LoadedPlugin& plugin : qAsConst(director->m_plugins))
        plugin.driverPlugin->setMainWindow(mainWindow);
    director->loadPlugins();
}

TaGuiMainWindowBase* ZuDeviceDirector::getMainWindow()
{
    return s_mainWindow;
}

QUndoStack* ZuDeviceDirector::getUndoStack()
{
    return s_undoStack;
}

void ZuDeviceDirector::release()
{
    delete s_director;
    s_director = nullptr;
}

bool ZuDeviceDirector::registerPlugin(QObject* plugin)
{
    if (!qobject_cast<ZuDeviceDriverPluginInterface*>(plugin)) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0,
                               QStringLiteral("%1 is no device-driver plug-in")
                                   .arg(plugin ? QString::fromLatin1(plugin->metaObject()->className())
                                               : QStringLiteral("A null object")),
                               QStringLiteral("ZuDeviceDirector::registerPlugin"));
        return false;
    }
    if (!registeredPlugins().contains(plugin))
        registeredPlugins().append(plugin);
    return true;
}

void ZuDeviceDirector::unregisterPlugin(QObject* plugin)
{
    registeredPlugins().removeAll(plugin);
}

QStringList ZuDeviceDirector::getPluginFolders()
{
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates.append(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kPluginFolderName));
    const QString extra = qEnvironmentVariable(kPluginPathVariable);
    candidates += extra.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    QStringList folders;
    for (const QString& candidate : qAsConst(candidates)) {
        const QString folder = QDir(candidate).canonicalPath();
        if (!folder.isEmpty() && !folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

ZuAppStatus ZuDeviceDirector::createPhotoDevices()
{
    loadPlugins();
    enumerateCameras();
    proposeActiveDeviceSet();
    const int skipped = m_skippedFiles;
    m_skippedFiles = 0;
    if (skipped > 0)
        return ZuAppStatus(ZuAppStatus::Warning, skipped,
                           QStringLiteral("%1 device plug-in file(s) skipped").arg(skipped),
                           QStringLiteral("ZuDeviceDirector::createPhotoDevices"));
    return ZuAppStatus();
}

void ZuDeviceDirector::loadPlugins()
{
    for (const QPointer<QObject>& plugin : registeredPlugins()) {
        if (plugin)
            adoptPlugin(plugin);
    }
    for (QObject* plugin : QPluginLoader::staticInstances())
        adoptPlugin(plugin);
    for (const QString& folder : getPluginFolders()) {
        for (QObject* plugin : m_loader->loadFolder(folder, m_skippedFiles))
            adoptPlugin(plugin);
    }
}

void ZuDeviceDirector::adoptPlugin(QObject* object)
{
    auto* driverPlugin = qobject_cast<ZuDeviceDriverPluginInterface*>(object);
    if (!driverPlugin)
        return;
    for (const LoadedPlugin& plugin : qAsConst(m_plugins)) {
        if (plugin.driverPlugin == driverPlugin)
            return;
    }
    m_plugins.append({object, driverPlugin});
    if (s_mainWindow)
        driverPlugin->setMainWindow(s_mainWindow);
    createDrivers(driverPlugin);
}

void ZuDeviceDirector::createDrivers(ZuDeviceDriverPluginInterface* plugin)
{
    for (const QString& name : plugin->getPhotoDeviceDriverNames()) {
        ZuPhotoDeviceDriver* driver = nullptr;
        if (!plugin->createPhotoDeviceDriver(name, driver) || !driver) {
            logError(QStringLiteral("Camera driver \"%1\" could not be created").arg(name));
            continue;
        }
        m_cameraDrivers.append(driver);
        // Cameras come and go with the driver's notices; the map is brought up to date from the
        // event loop, outside the driver's own call.
        connect(driver, &ZuPhotoDeviceDriver::signalPhotoDeviceConnected, this,
                qOverload<>(&ZuDeviceDirector::enumerateCameras), Qt::QueuedConnection);
        connect(driver, &ZuPhotoDeviceDriver::signalPhotoDeviceDisconnected, this,
                qOverload<>(&ZuDeviceDirector::enumerateCameras), Qt::QueuedConnection);
    }
    for (const QString& name : plugin->getAccessoryDriverNames()) {
        ZuAccessoryDriver* driver = nullptr;
        ZuAppStatus status;
        if (!plugin->createAccessoryDriver(name, &driver, status) || !driver) {
            // An Info status is no failure: the plug-in has nothing to offer here and has said why.
            if (status.getCategory() != ZuAppStatus::Info)
                logError(QStringLiteral("Accessory driver \"%1\" could not be created: %2")
                             .arg(name, status.getMessage()));
            continue;
        }
        addAccessoryDriver(driver);
    }
}

void ZuDeviceDirector::addAccessoryDriver(ZuAccessoryDriver* driver)
{
    m_accessoryDrivers.append(driver);
    if (driver->isRemote())
        m_remoteDrivers.insert(driver->getAccessoryType(), driver);
    else
        m_localDrivers.insert(driver->getAccessoryType(), driver);
}

void ZuDeviceDirector::enumerateCameras()
{
    if (m_releasing)
        return;
    bool changed = false;
    for (ZuPhotoDeviceDriver* driver : qAsConst(m_cameraDrivers))
        changed = enumerateCameras(driver) || changed;
    if (changed)
        emit signalPhotoDevicesChanged();
}

bool ZuDeviceDirector::enumerateCameras(ZuPhotoDeviceDriver* driver)
{
    const QMap<QString, int> devices = driver->isDriverAvailable() ? driver->enumerateDevices() : QMap<QString, int>();
    bool changed = false;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        ZuPhotoDevice* known = m_cameras.value(it.key());
        if (known && (known->getDriver() != driver || known->getDeviceId() != it.value())) {
            logError(QStringLiteral("Camera name \"%1\" is taken; the camera of %2 is left out")
                         .arg(it.key(), driver->getDriverName()));
            continue;
        }
        if (!known) {
            auto* camera = new ZuPhotoDevice(driver, it.value(), it.key(), this);
            // A camera lost while it was active stays until it is switched off, then goes.
            connect(camera, &ZuPhotoDevice::signalPhotoDeviceSwitchedOff, this,
                    qOverload<>(&ZuDeviceDirector::enumerateCameras), Qt::QueuedConnection);
            m_cameras.insert(it.key(), camera);
            changed = true;
        }
    }
    for (auto it = m_cameras.begin(); it != m_cameras.end();) {
        ZuPhotoDevice* camera = it.value();
        // A camera being switched on or off is in use: its caller waits for the driver.
        if (camera->getDriver() == driver && !devices.contains(it.key()) && !camera->isActivated()
            && !camera->isSwitching()) {
            it = m_cameras.erase(it);
            // Gone from the map at once and deaf to its driver. The object is deleted once the event
            // being handled now has returned, so that whoever handles it (a receiver of
            // signalPhotoDevicesChanged, a caller of createPhotoDevices) may still hold the camera,
            // also across an event loop of its own. A call of the camera further out that waits in
            // an event loop (a box opened by a receiver of its still) is not kept safe by this: the
            // camera may be deleted inside that loop, and such calls check after every wait that
            // it is still there (ZuPhotoDevice).
            disconnect(driver, nullptr, camera, nullptr);
            camera->deleteLater();
            changed = true;
        } else {
            ++it;
        }
    }
    return changed;
}

void ZuDeviceDirector::proposeActiveDeviceSet() const
{
    if (!ZuAppSettings::getProfile() || !TaDeviceSetStore::activeSetName().isEmpty())
        return;
    // Only a camera of this computer: whether a camera server has been heard yet when the program
    // starts is chance, and a camera on the network is the operator's choice.
    for (auto it = m_cameras.cbegin(); it != m_cameras.cend(); ++it) {
        const int capabilities = it.value()->getCameraParam(ZuPhotoDeviceDriver::CamParamCapabilities).toInt();
        if (!(capabilities & ZuPhotoDeviceDriver::CamCapRemote)) {
            TaDeviceSetStore::setActiveSetName(it.key());
            return;
        }
    }
}

void ZuDeviceDirector::releaseDevices()
{
    // Switching a camera or an accessory off may wait in a nested event loop, where the maps
    // could change (a camera enumerated, a driver lost): work on copies, never on the members.
    m_releasing = true;
    const QList<ZuPhotoDevice*> cameras = m_cameras.values();
    m_cameras.clear();
    for (ZuPhotoDevice* camera : cameras) {
        const QPointer<ZuPhotoDevice> alive(camera);
        if (camera->isActivated())
            camera->activateDevice(false, QString());
        delete alive.data();
    }
    const QList<ZuPhotoDeviceDriver*> drivers = m_cameraDrivers;
    m_cameraDrivers.clear();
    qDeleteAll(drivers);
    m_localDrivers.clear();
    m_remoteDrivers.clear();
    const QList<ZuAccessoryDriver*> accessories = m_accessoryDrivers;
    m_accessoryDrivers.clear();
    for (ZuAccessoryDriver* driver : accessories) {
        if (driver->isDeviceActivated())
            driver->activateDevice(false);
        delete driver;
    }
    m_plugins.clear();
    m_releasing = false;
}
