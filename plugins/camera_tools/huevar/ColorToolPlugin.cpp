/*
 * Binds the shared camera page tool to the colour page.
 */
#include "ColorToolPlugin.h"

ColorToolPlugin::ColorToolPlugin() : TaCameraPageToolPlugin(Page::Color, QStringLiteral(":/huevar/"))
{
}

ColorToolPlugin::~ColorToolPlugin() = default;
