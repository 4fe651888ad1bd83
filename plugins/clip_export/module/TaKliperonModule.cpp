#include "TaKliperon.h"

// The clip export as a tool plug-in file in the program's "Plugins" folder.
class TaKliperonModule : public TaKliperon
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZuPluginInterface_iid FILE "Kliperon.json")
    Q_INTERFACES(ZuPluginInterface)
};

#include "TaKliperonModule.moc"
