/*
 * Publishes the names of the simulated drivers and builds a driver from such a name. The two list
 * methods and the two create methods share the drivers' kDriverName constants, so a name taken
 * from a list finds its branch in the matching create method. The accessory list reads the stage
 * choice at each call, so its contents can differ between calls.
 */
#include "SimDevicePlugin.h"

#include "SimCameraDriver.h"
#include "SimLightDriver.h"
#include "SimStageChoice.h"
#include "SimXYDriver.h"
#include "SimZDriver.h"
#include "ZuAppSettings.h"
#include "ZuAppStatus.h"

SimDevicePlugin::SimDevicePlugin(QObject* parent) : QObject(parent)
{
    QStringList controllers;
    for (SimStageChoice::Controller controller :
         {SimStageChoice::Controller::Own, SimStageChoice::Controller::Prior, SimStageChoice::Controller::Tango})
        controllers << SimStageChoice::settingValue(controller);
    // The allowed values come from settingValue(), so the rule matches the spelling used for the
    // setting. A new controller must join the loop above, or the rule will not list its value.
    ZuAppSettings::declareRules(
        {ZuSettingRule::choice(SimStageChoice::kGroup + QLatin1Char('/') + SimStageChoice::kKey, controllers)});
}

QStringList SimDevicePlugin::getPhotoDeviceDriverNames()
{
    return {SimCameraDriver::kDriverName};
}

QStringList SimDevicePlugin::getAccessoryDriverNames()
{
    // A vendor's controller moves the stage then; a second driver of the same stage would leave
    // the program two stages to choose from.
    if (SimStageChoice::isVendorStage())
        return {SimLightDriver::kDriverName};
    return {SimXYDriver::kDriverName, SimZDriver::kDriverName, SimLightDriver::kDriverName};
}

bool SimDevicePlugin::createPhotoDeviceDriver(const QString& name, ZuPhotoDeviceDriver*& driver)
{
    // An unknown name yields null and false without a message, as there is no status parameter to
    // fill here.
    driver = name == SimCameraDriver::kDriverName ? new SimCameraDriver() : nullptr;
    return driver != nullptr;
}

bool SimDevicePlugin::createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status)
{
    *driver = nullptr;
    if (name == SimXYDriver::kDriverName)
        *driver = new SimXYDriver();
    else if (name == SimZDriver::kDriverName)
        *driver = new SimZDriver();
    else if (name == SimLightDriver::kDriverName)
        *driver = new SimLightDriver();
    else
        status.setStatus(ZuAppStatus::Error, 0, QStringLiteral("No accessory driver named \"%1\"").arg(name),
                         QStringLiteral("SimDevicePlugin::createAccessoryDriver"));
    return *driver != nullptr;
}

bool SimDevicePlugin::setMainWindow(TaGuiMainWindowBase* mainWindow)
{
    // A null window is refused and the one set before stays.
    if (!mainWindow)
        return false;
    m_mainWindow = mainWindow;
    return true;
}
