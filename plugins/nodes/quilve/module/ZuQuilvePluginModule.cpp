#include "ZuQuilvePlugin.h"

// The microscope node as a node plug-in file in the program's "NodePlugins" folder. The pipeline
// reads the metadata before it runs any of the library's code, so the metadata carries the
// interface identifier.
class ZuQuilvePluginModule : public ZuQuilvePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZuNodePluginInterface_iid FILE "Quilve.json")
    Q_INTERFACES(ZuNodePluginInterface)
};

#include "ZuQuilvePluginModule.moc"
