/*
 * Prepares the device library for one test and takes it apart again in the destructor. Settings
 * and stage come first, then the plug-ins the options ask for are created and registered. The
 * environment variable, settings, stage and device director are shared by the whole process, so
 * two rigs must not exist at the same time.
 */
#include "QuilveDeviceRig.h"

#include "QuilveLiveOnlyCamera.h"
#include "QuilveTwoXYPlugin.h"
#include "SimCameraDriver.h"
#include "SimDevicePlugin.h"
#include "SimStage.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"

#include <QSettings>

QuilveDeviceRig::QuilveDeviceRig(const Options& options)
{
    qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
    ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("QuilveTest"), 2, 3, 0, 0, QString(), false);
    // The file lies in the temporary folder, so what is written to the profile disappears with the
    // rig.
    ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    // An unplugged simulated camera is not enumerated: the stage drivers stay, the camera goes.
    ZuAppSettings::beginGroupAbsolute(QStringLiteral("SimulatedMicroscope/Camera"));
    ZuAppSettings::setValue(QStringLiteral("Unplug"), !options.simulatedCamera);
    ZuAppSettings::endGroup();
    SimStage::instance().reset();
    if (options.liveOnlyCamera)
        m_plugins.append(new QuilveLiveOnlyPlugin);
    if (options.twoXYDrivers)
        m_plugins.append(new QuilveTwoXYPlugin);
    if (options.simulatedDevices)
        m_plugins.append(new SimDevicePlugin);
    for (QObject* plugin : qAsConst(m_plugins))
        ZuDeviceDirector::registerPlugin(plugin);
}

QuilveDeviceRig::~QuilveDeviceRig()
{
    // The order matters: the director is released while the plug-ins still exist, and each plug-in
    // is unregistered before it is deleted, so the director keeps no pointer to a deleted one.
    ZuDeviceDirector::release();
    for (QObject* plugin : qAsConst(m_plugins))
        ZuDeviceDirector::unregisterPlugin(plugin);
    qDeleteAll(m_plugins);
    ZuAppSettings::setProfile(nullptr);
    SimStage::instance().reset();
}

SimCameraDriver* QuilveDeviceRig::simulatedCamera() const
{
    // Other camera drivers, such as the live-only one, fail the cast and are passed over. Null
    // when no driver is of the simulated class.
    for (ZuPhotoDeviceDriver* driver : ZuDeviceDirector::getInstance()->getPhotoDeviceDrivers()) {
        if (auto* camera = qobject_cast<SimCameraDriver*>(driver))
            return camera;
    }
    return nullptr;
}
