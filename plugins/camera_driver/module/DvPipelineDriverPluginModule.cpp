#include "DvPipelineDriverPlugin.h"

// The network camera as a driver plug-in file in the program's "DevicePlugins" folder. The
// metadata names the plug-in class; the device library finds the interface by its identifier.
class DvPipelineDriverPluginModule : public DvPipelineDriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "DvPipelineDriverPlugin" FILE "Pictavo.json")
    Q_INTERFACES(ZuDeviceDriverPluginInterface)
};

#include "DvPipelineDriverPluginModule.moc"
