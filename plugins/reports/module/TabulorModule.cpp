#include "Tabulor.h"

// The statistics and report tool as a tool plug-in file in the program's "Plugins" folder.
class TabulorModule : public Tabulor
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZuPluginInterface_iid FILE "Tabulor.json")
    Q_INTERFACES(ZuPluginInterface)
};

#include "TabulorModule.moc"
