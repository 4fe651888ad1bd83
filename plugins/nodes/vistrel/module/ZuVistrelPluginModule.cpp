#include "ZuVistrelPlugin.h"

// The display node as a node plug-in file in the program's "NodePlugins" folder; the pipeline
// recognises it by the interface its object answers to.
class ZuVistrelPluginModule : public ZuVistrelPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "ZuVistrelPlugin" FILE "Vistrel.json")
    Q_INTERFACES(ZuNodePluginInterface)
};

#include "ZuVistrelPluginModule.moc"
