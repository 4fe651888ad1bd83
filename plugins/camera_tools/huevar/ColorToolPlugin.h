#pragma once

#include "TaCameraPageToolPlugin.h"

// The colour tool plug-in: the camera's colour page in the tool area, its reset button resetting the colour settings.
class ColorToolPlugin : public TaCameraPageToolPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.Fennoria.plugin.ManipulatorPluginInterface/1.0")
    Q_INTERFACES(ZuPluginInterface)

public:
    ColorToolPlugin();
    ~ColorToolPlugin() override;
};
