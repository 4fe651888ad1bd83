#pragma once

#include "ZuDeviceDriverPluginInterface.h"

#include <QList>
#include <QObject>

// A device-driver plug-in offering the fake camera driver and a local and a remote XY driver
// ("Fake XY" and "Fake remote XY"); an accessory name it does not know fails with a status.
class FakeDriverPlugin : public QObject, public ZuDeviceDriverPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuDeviceDriverPluginInterface)

public:
    QStringList getPhotoDeviceDriverNames() override;
    QStringList getAccessoryDriverNames() override;
    bool createPhotoDeviceDriver(const QString& name, ZuPhotoDeviceDriver*& driver) override;
    bool createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status) override;
    bool setMainWindow(TaGuiMainWindowBase* mainWindow) override;

    TaGuiMainWindowBase* mainWindow = nullptr;
    // An extra name that the plug-in lists but cannot create.
    bool listBrokenAccessory = false;
    // Camera ids of the driver that report themselves behind a camera server.
    QList<int> remoteCameras;
};
