#pragma once

#include "ZuAccessoryDriver.h"
#include "ZuPhotoDevice.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QVariant>

// The devices the microscope node works with, none of them owned: the device library's first
// camera and its local accessory drivers in map order (by accessory type). Lookups take the first
// driver in that order, as every request to the node does. Devices the library has released
// meanwhile drop out, so a node that outlives them never reaches a freed one. GUI thread.
class ZuQuilveDevices
{
public:
    // Takes over what the device library has now; no camera when it has none.
    void takeOver(ZuPhotoDevice* camera, const QList<ZuAccessoryDriver*>& drivers);

    ZuPhotoDevice* camera() const { return m_camera; }
    QList<ZuAccessoryDriver*> drivers() const;
    // The first driver that has the parameter, or of the accessory type; null when none does.
    ZuAccessoryDriver* firstWithParam(int id) const;
    ZuAccessoryDriver* firstOfType(int type) const;

    // Stops every XY and Z axis, so that no motion runs on once nobody controls the stage.
    void stopAxes() const;

    // The device library's local accessory drivers, in map order.
    static QList<ZuAccessoryDriver*> localDrivers();
    // The resolution index among `sizes` that live video starts with: the camera's default
    // index when it is among them; else the one nearest in pixels to the default's size (found
    // among all the camera's sizes, the first of equals); else the first. -1 for no sizes.
    static int defaultResolution(const QList<QPair<QSize, int>>& sizes, const QVariant& defaultIndex,
                                 const QList<QPair<QSize, int>>& allSizes);

private:
    QPointer<ZuPhotoDevice> m_camera;
    QList<QPointer<ZuAccessoryDriver>> m_drivers;
};
