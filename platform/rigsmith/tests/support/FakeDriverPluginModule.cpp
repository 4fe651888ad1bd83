#include "FakeDriverPlugin.h"

// The fake plug-in as a loadable file, for the tests that read plug-in folders. Like the system's
// driver plug-ins it names its class in the metadata; the interface is found by its identifier.
class FakeDriverPluginModule : public FakeDriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "FakeDriverPluginModule")
    Q_INTERFACES(ZuDeviceDriverPluginInterface)
};

#include "FakeDriverPluginModule.moc"
