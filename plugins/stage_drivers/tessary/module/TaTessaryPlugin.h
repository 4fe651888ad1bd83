#pragma once

#include "ZuDeviceDriverPluginInterface.h"

#include <QObject>

// The Tango stage drivers as a device-driver plug-in: no camera, an XY stage and a focus drive
// that share one connection to the controller. It has no texts of its own to translate; it
// declares what its drivers' settings may hold when it is made. One instance per process; GUI
// thread.
class TaTessaryPlugin : public QObject, public ZuDeviceDriverPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TaTessaryPlugin")
    Q_INTERFACES(ZuDeviceDriverPluginInterface)

public:
    static const QString kXYDriverName;
    static const QString kZDriverName;

    TaTessaryPlugin();

    QStringList getPhotoDeviceDriverNames() override;
    QStringList getAccessoryDriverNames() override;
    // Creates nothing: the plug-in has no camera.
    bool createPhotoDeviceDriver(const QString& name, ZuPhotoDeviceDriver*& driver) override;
    // A new driver for the exact name; false, with the constructor's failure as cause, when the
    // controller cannot be reached; false with the absence (an Info status, its line logged once)
    // when no controller answers and none is configured; false and nothing else for any other name.
    bool createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status) override;
    bool setMainWindow(TaGuiMainWindowBase* mainWindow) override;

private:
    bool m_absenceReported = false;
};
