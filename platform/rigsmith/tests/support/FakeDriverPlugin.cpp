/*
 * Builds the fake drivers that a driver name asks for and hands them to the caller through its
 * pointer. The names and the camera's remote flags depend on fields that a test sets before the
 * library asks.
 */
#include "FakeDriverPlugin.h"

#include "FakeAccessoryDrivers.h"
#include "FakeCameraDriver.h"

QStringList FakeDriverPlugin::getPhotoDeviceDriverNames()
{
    return {QStringLiteral("Fake camera driver")};
}

QStringList FakeDriverPlugin::getAccessoryDriverNames()
{
    QStringList names{QStringLiteral("Fake XY"), QStringLiteral("Fake remote XY")};
    // The listed name has no branch in createAccessoryDriver, so asking for it ends in the error
    // status.
    if (listBrokenAccessory)
        names.append(QStringLiteral("Fake missing"));
    return names;
}

bool FakeDriverPlugin::createPhotoDeviceDriver(const QString&, ZuPhotoDeviceDriver*& driver)
{
    auto* camera = new FakeCameraDriver();
    // Read once, at creation: a camera id added later does not reach an existing driver.
    for (int device : qAsConst(remoteCameras))
        camera->makeRemote(device);
    driver = camera;
    return true;
}

bool FakeDriverPlugin::createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status)
{
    *driver = nullptr;
    if (name == QLatin1String("Fake XY"))
        *driver = new FakeXYDriver(name, 0);
    else if (name == QLatin1String("Fake remote XY"))
        *driver = new FakeXYDriver(name, ZuAccessoryDriver::AccCapRemote);
    else
        status.setStatus(ZuAppStatus::Error, 0, QStringLiteral("No driver named %1").arg(name),
                         QStringLiteral("FakeDriverPlugin::createAccessoryDriver"));
    return *driver != nullptr;
}

bool FakeDriverPlugin::setMainWindow(TaGuiMainWindowBase* window)
{
    // A null window is refused and leaves the one stored earlier in place.
    if (!window)
        return false;
    mainWindow = window;
    return true;
}
