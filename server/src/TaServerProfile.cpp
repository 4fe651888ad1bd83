#include "TaServerProfile.h"

#include "ZuAppSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString TaServerProfile::defaultProfilePath(const QString& programFolder)
{
    return QDir::toNativeSeparators(programFolder + QStringLiteral("/Settings/default.ini"));
}

QString TaServerProfile::profilePath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/settings.ini");
}

void TaServerProfile::load(const QString& programName, const QString& programFolder)
{
    ZuAppSettings::initialize(vendor(), programName, 2, 3, 0, 0, QString(), false);
    const QString defaultPath = defaultProfilePath(programFolder);
    // The settings own profiles handed over without a Qt parent.
    if (QFileInfo::exists(defaultPath))
        ZuAppSettings::setDefaultProfile(new QSettings(defaultPath, QSettings::IniFormat));
    ZuAppSettings::setProfile(new QSettings(profilePath(ZuAppSettings::getAppDataPath()), QSettings::IniFormat));
}

void TaServerProfile::store()
{
    ZuAppSettings::sync();
}
