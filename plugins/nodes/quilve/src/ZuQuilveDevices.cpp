#include "ZuQuilveDevices.h"

#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

void ZuQuilveDevices::takeOver(ZuPhotoDevice* camera, const QList<ZuAccessoryDriver*>& drivers)
{
    m_camera = camera;
    m_drivers.clear();
    for (ZuAccessoryDriver* driver : drivers)
        m_drivers.append(driver);
}

QList<ZuAccessoryDriver*> ZuQuilveDevices::drivers() const
{
    QList<ZuAccessoryDriver*> alive;
    for (const QPointer<ZuAccessoryDriver>& driver : m_drivers) {
        if (driver)
            alive.append(driver);
    }
    return alive;
}

ZuAccessoryDriver* ZuQuilveDevices::firstWithParam(int id) const
{
    for (ZuAccessoryDriver* driver : drivers()) {
        if (driver->hasParam(id))
            return driver;
    }
    return nullptr;
}

ZuAccessoryDriver* ZuQuilveDevices::firstOfType(int type) const
{
    for (ZuAccessoryDriver* driver : drivers()) {
        if (driver->getParamValue(ZuAccessoryDriver::AccParamType).toInt() == type)
            return driver;
    }
    return nullptr;
}

void ZuQuilveDevices::stopAxes() const
{
    for (ZuAccessoryDriver* driver : drivers()) {
        if (!driver->isDeviceActivated())
            continue;
        if (auto* xy = qobject_cast<ZuXYDriver*>(driver))
            xy->stop();
        else if (auto* z = qobject_cast<ZuZDriver*>(driver))
            z->stop();
    }
}

QList<ZuAccessoryDriver*> ZuQuilveDevices::localDrivers()
{
    QList<ZuAccessoryDriver*> drivers;
    const QMap<int, ZuAccessoryDriver*>& map = ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        drivers.append(it.value());
    return drivers;
}

int ZuQuilveDevices::narrowestResolution(const QList<QPair<QSize, int>>& sizes)
{
    const QPair<QSize, int>* best = nullptr;
    for (const auto& entry : sizes) {
        if (!best || entry.first.width() < best->first.width())
            best = &entry;
    }
    return best ? best->second : -1;
}
