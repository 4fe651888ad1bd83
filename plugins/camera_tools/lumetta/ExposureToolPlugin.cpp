/*
 * Binds the shared camera page tool to the exposure page.
 */
#include "ExposureToolPlugin.h"

ExposureToolPlugin::ExposureToolPlugin() : TaCameraPageToolPlugin(Page::Exposure, QStringLiteral(":/lumetta/"))
{
}

ExposureToolPlugin::~ExposureToolPlugin() = default;
