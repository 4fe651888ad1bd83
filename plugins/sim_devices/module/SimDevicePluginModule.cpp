#include "SimDevicePlugin.h"

// The simulated microscope as a driver plug-in file in the program's "DevicePlugins" folder. The
// metadata names the class; the device library finds the interface by its identifier.
class SimDevicePluginModule : public SimDevicePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "SimDevicePluginModule" FILE "SimDevices.json")
    Q_INTERFACES(ZuDeviceDriverPluginInterface)
};

#include "SimDevicePluginModule.moc"
