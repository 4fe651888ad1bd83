#pragma once

#include "QtAdvancedStylesheet.h"
#include "TaToolPluginLoader.h"
#include "ZuAppSettings.h"

#include <QSettings>
#include <QString>

// The program's surroundings for a main window on the simulated microscope: a data folder of its
// own, the simulated camera's driver folder, a working profile, the style and a tool folder
// without plug-ins. Needs ORVANTA_DRIVER_PLUGIN_DIR and ORVANTA_STYLES_DIR from the build.
inline void setUpSimProgramEnvironment(const QString& dataDir, const QString& toolDir)
{
    qputenv("ORVANTA_DATA_DIR", dataDir.toUtf8());
    qputenv("ORVANTA_DEVICE_PLUGIN_PATH", ORVANTA_DRIVER_PLUGIN_DIR);
    ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
    ZuAppSettings::setProfile(new QSettings(dataDir + QStringLiteral("/current.ini"), QSettings::IniFormat));
    acss::QtAdvancedStylesheet::getInstance()->setStylesDirPath(ORVANTA_STYLES_DIR);
    acss::QtAdvancedStylesheet::getInstance()->setCurrentStyle(QStringLiteral("WindowsStyle"));
    TaToolPluginLoader::setPluginFolder(toolDir);
}
