#include "TaAbruptEnd.h"

#include "TaEndOfRun.h"
#include "TaProfileStore.h"
#include "ZuAppSettings.h"
#include "ZuDisplayLoss.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

void TaAbruptEnd::speak()
{
    const ZuPendingWrite::Outcome files = TaEndOfRun::completeWrites();
    // The profile is written on the GUI thread alone, which may be the one that heard the end.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        ZuAppSettings::sync();
    const QString profile = TaProfileStore::workingProfilePath();
    // A profile that could not be written is not there to be offered.
    const QString line = lastLine(files, QFileInfo::exists(profile) ? profile : QString());
    TaEndOfRun::tellLastLine(line, ZuAppStatus::Error, ZuDisplayLoss::kExitCode);
}

QString TaAbruptEnd::lastLine(const ZuPendingWrite::Outcome& files, const QString& settingsFile)
{
    const QString line = QCoreApplication::translate("TaAbruptEnd", "%1: the display ended, and the program with it.")
                             .arg(ZuAppSettings::getProgramName());
    const QString filesSaid = TaEndOfRun::filesSentences(files);
    return (filesSaid.isEmpty() ? line : line + QLatin1Char(' ') + filesSaid) + QLatin1Char(' ')
        + TaEndOfRun::settingsLeft(settingsFile);
}
