/*
 * Holds weak references to one camera and a list of accessory drivers and answers questions about
 * those still alive. takeOver replaces both; the two lookups and stopAxes then go through
 * drivers(), which filters out deleted drivers on every call, so their loops meet no null pointer.
 * localDrivers and defaultResolution are static and leave this state alone.
 */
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
    // The result holds raw pointers, so use it at once: a driver deleted later leaves a dangling
    // entry in a list that was kept.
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
        // The C++ class decides here, not the accessory type parameter that firstOfType compares.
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

int ZuQuilveDevices::defaultResolution(const QList<QPair<QSize, int>>& sizes, const QVariant& defaultIndex,
                                       const QList<QPair<QSize, int>>& allSizes)
{
    if (sizes.isEmpty())
        return -1;
    bool known = false;
    const int index = defaultIndex.toInt(&known);
    if (!known)
        return sizes.first().second;
    // Stays invalid when the default index is not in allSizes. No entry is then measured, and the
    // first size wins.
    QSize target;
    for (const auto& entry : allSizes) {
        if (entry.second == index) {
            target = entry.first;
            break;
        }
    }
    const QPair<QSize, int>* best = nullptr;
    qint64 bestDistance = 0;
    for (const auto& entry : sizes) {
        if (entry.second == index)
            return index;
        // Compares pixel counts, in 64 bits so that large sizes cannot overflow. For a default of
        // 1920 x 1080 (2073600 pixels), 1280 x 720 is 1152000 away and 2560 x 1440 is 1612800
        // away, so 1280 x 720 is chosen.
        const qint64 distance = qAbs(qint64(entry.first.width()) * entry.first.height()
                                     - qint64(target.width()) * target.height());
        if (target.isValid() && (!best || distance < bestDistance)) {
            best = &entry;
            bestDistance = distance;
        }
    }
    return best ? best->second : sizes.first().second;
}
