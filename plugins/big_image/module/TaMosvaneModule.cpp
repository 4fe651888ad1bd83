#include "TaMosvanePlugin.h"

// The big image plug-in as a tool plug-in file in the program's "Plugins" folder.
class TaMosvaneModule : public TaMosvanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZuPluginInterface_iid FILE "MosvaneImage.json")
    Q_INTERFACES(ZuPluginInterface)
};

#include "TaMosvaneModule.moc"
