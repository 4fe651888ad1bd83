#pragma once

#include "ZuDeviceDriverPluginInterface.h"

#include <QObject>

// The device-driver plug-in of the simulated microscope: one camera driver and the XY, Z and
// illumination drivers, all over the process-wide virtual stage. Drivers belong to the device
// library once created. With a vendor's stage controller chosen (SimStageChoice) it offers no XY or
// Z driver of its own.
class SimDevicePlugin : public QObject, public ZuDeviceDriverPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuDeviceDriverPluginInterface)

public:
    explicit SimDevicePlugin(QObject* parent = nullptr);

    QStringList getPhotoDeviceDriverNames() override;
    QStringList getAccessoryDriverNames() override;
    // False for a name the plug-in does not offer.
    bool createPhotoDeviceDriver(const QString& name, ZuPhotoDeviceDriver*& driver) override;
    bool createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status) override;
    bool setMainWindow(TaGuiMainWindowBase* mainWindow) override;

    TaGuiMainWindowBase* getMainWindow() const { return m_mainWindow; }

private:
    TaGuiMainWindowBase* m_mainWindow = nullptr;
};
