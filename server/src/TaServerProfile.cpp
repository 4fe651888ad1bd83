#include "TaServerProfile.h"

#include "ZuAppSettings.h"
#include "ZuProfileSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

const QString kLoadSource = QStringLiteral("TaServerProfile::load");

// A profile file the server will not read: the reason, and what the operator can do about it.
ZuAppStatus refused(const ZuAppStatus& reason)
{
    return ZuAppStatus(ZuAppStatus::Error, 1,
                       QStringLiteral("Settings refused: %1. The server does not start on settings it cannot "
                                      "read; mend or remove the file.")
                           .arg(reason.getMessage()),
                       kLoadSource);
}

} // namespace

QString TaServerProfile::defaultProfilePath(const QString& programFolder)
{
    return QDir::toNativeSeparators(programFolder + QStringLiteral("/Settings/default.ini"));
}

QString TaServerProfile::profilePath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/settings.ini");
}

ZuAppStatus TaServerProfile::load(const QString& programName, const QString& programFolder)
{
    ZuAppSettings::initialize(vendor(), programName, 2, 3, 0, 0, QString(), false);
    // Both files are outside input, read only once they pass the same check as the desktop
    // program's profiles (size, INI form); their values then answer within the settings' rules.
    const QString defaultPath = defaultProfilePath(programFolder);
    if (QFileInfo::exists(defaultPath)) {
        const ZuAppStatus checked = ZuProfileSettings::checkFile(defaultPath);
        if (checked.isError())
            return refused(checked);
        // Read only: the default profile is never written. The settings own profiles handed over
        // without a Qt parent.
        ZuAppSettings::setDefaultProfile(new QSettings(defaultPath, QSettings::IniFormat));
    }
    // The server's own profile is written through the checked atomic path, owner-only.
    const QString ownPath = profilePath(ZuAppSettings::getAppDataPath());
    auto profile = std::make_unique<ZuProfileSettings>(ownPath);
    if (QFileInfo::exists(ownPath)) {
        const ZuAppStatus read = profile->loadFrom(ownPath);
        if (read.isError())
            return refused(read);
    }
    ZuAppSettings::setProfile(profile.release());
    return ZuAppStatus();
}

void TaServerProfile::store()
{
    ZuAppSettings::sync();
}
