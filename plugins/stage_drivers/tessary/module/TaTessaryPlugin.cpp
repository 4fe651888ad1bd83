/*
 * Offers the two Tango stage drivers by name and turns a name into a new driver object.
 * Construction declares the settings rules, so they are in place before a driver made here reads
 * its stored flags. createAccessoryDriver leaves the connecting to the driver's constructor; a
 * ZuAppStatus thrown there is caught and becomes the status handed back beside false.
 */
#include "TaTessaryPlugin.h"

#include "TaControllerAbsence.h"
#include "TaTangoDevice.h"
#include "TaTangoXYDevice.h"
#include "TaTangoZDevice.h"
#include "ZuAppSettings.h"

const QString TaTessaryPlugin::kXYDriverName = QStringLiteral("TANGO device XY driver");
const QString TaTessaryPlugin::kZDriverName = QStringLiteral("TANGO device Z driver");

TaTessaryPlugin::TaTessaryPlugin()
{
    ZuAppSettings::declareRules(TaTangoDevice::settingRules());
}

QStringList TaTessaryPlugin::getPhotoDeviceDriverNames()
{
    return {};
}

QStringList TaTessaryPlugin::getAccessoryDriverNames()
{
    return {kXYDriverName, kZDriverName};
}

bool TaTessaryPlugin::createPhotoDeviceDriver(const QString&, ZuPhotoDeviceDriver*&)
{
    return false;
}

bool TaTessaryPlugin::createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status)
{
    const bool xy = name == kXYDriverName;
    if (!driver || (!xy && name != kZDriverName))
        return false;
    try {
        if (xy)
            *driver = new TaTangoXYDevice();
        else
            *driver = new TaTangoZDevice();
    } catch (const ZuAppStatus& cause) {
        // An absence goes back unwrapped, so the caller can still tell it from an error;
        // m_absenceReported is shared by both drivers' attempts.
        if (TaControllerAbsence::isAbsence(cause)) {
            TaControllerAbsence::reportOnce(cause, m_absenceReported);
            status = cause;
            return false;
        }
        // The constructor has logged its failure; this one only tells the caller.
        status = ZuAppStatus(ZuAppStatus::Error, 0,
                             xy ? QStringLiteral("Cannot create XY driver") : QStringLiteral("Cannot create Z driver"),
                             QStringLiteral("TaTessaryPlugin::createAccessoryDriver"), cause);
        return false;
    }
    return true;
}

bool TaTessaryPlugin::setMainWindow(TaGuiMainWindowBase*)
{
    return false;
}
