#include "ZuQuilvePlugin.h"

// The microscope node as a node plug-in file in the program's "NodePlugins" folder; the pipeline
// recognises it by the interface its object answers to.
class ZuQuilvePluginModule : public ZuQuilvePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "ZuQuilvePlugin" FILE "Quilve.json")
    Q_INTERFACES(ZuNodePluginInterface)
};

#include "ZuQuilvePluginModule.moc"
