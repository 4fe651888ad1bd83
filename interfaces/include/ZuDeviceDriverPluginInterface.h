#pragma once

#include <QStringList>
#include <QtPlugin>

class ZuPhotoDeviceDriver;
class ZuAccessoryDriver;
class ZuAppStatus;
class TaGuiMainWindowBase;

// A device-driver plug-in: offers camera drivers and accessory (stage, light, shutter) drivers.
// Drivers it creates belong to the device library from then on.
class ZuDeviceDriverPluginInterface
{
public:
    virtual ~ZuDeviceDriverPluginInterface() {}
    virtual QStringList getPhotoDeviceDriverNames() = 0;
    virtual QStringList getAccessoryDriverNames() = 0;
    virtual bool createPhotoDeviceDriver(const QString& name, ZuPhotoDeviceDriver*& driver) = 0;
    // On failure the status says why; an Info status means that there is nothing to offer (a
    // controller neither there nor configured), which the plug-in has logged itself.
    virtual bool createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status) = 0;
    virtual bool setMainWindow(TaGuiMainWindowBase* mainWindow)
    {
        Q_UNUSED(mainWindow);
        return false;
    }
};

#define ZuDeviceDriverPluginInterface_iid "com.Fennoria.plugin.PhotoDeviceDriverPluginInterface/1.0"
Q_DECLARE_INTERFACE(ZuDeviceDriverPluginInterface, ZuDeviceDriverPluginInterface_iid)
