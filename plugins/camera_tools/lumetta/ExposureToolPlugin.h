#pragma once

#include "TaCameraPageToolPlugin.h"

// The exposure tool plug-in: the camera's exposure page in the tool area.
class ExposureToolPlugin : public TaCameraPageToolPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.Fennoria.plugin.ManipulatorPluginInterface/1.0")
    Q_INTERFACES(ZuPluginInterface)

public:
    ExposureToolPlugin();
    ~ExposureToolPlugin() override;
};
