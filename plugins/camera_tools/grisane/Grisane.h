#pragma once

#include "TaGrayscaleToolPlugin.h"

// The black-and-white tool plug-in: a tool button that switches the camera's grey mode.
class Grisane : public TaGrayscaleToolPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.Fennoria.plugin.ManipulatorPluginInterface/1.0")
    Q_INTERFACES(ZuPluginInterface)

public:
    Grisane();
    ~Grisane() override;
};
