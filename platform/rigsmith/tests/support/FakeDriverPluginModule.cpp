#include "FakeDriverPlugin.h"

// The fake plug-in as a loadable file, for the tests that read plug-in folders.
class FakeDriverPluginModule : public FakeDriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZuDeviceDriverPluginInterface_iid)
    Q_INTERFACES(ZuDeviceDriverPluginInterface)
};

#include "FakeDriverPluginModule.moc"
