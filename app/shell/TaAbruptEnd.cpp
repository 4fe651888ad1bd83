#include "TaAbruptEnd.h"

#include "TaProfileStore.h"
#include "ZuAppSettings.h"
#include "ZuDisplayLoss.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

void TaAbruptEnd::speak()
{
    const ZuPendingWrite::Outcome files = ZuPendingWrite::completeAll(kCompletionMs);
    // The profile is written on the GUI thread alone, which may be the one that heard the end.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        ZuAppSettings::sync();
    const QString profile = TaProfileStore::workingProfilePath();
    const QString line = lastLine(files, QFileInfo::exists(profile) ? profile : QString());
    ZuAppStatus ended(ZuAppStatus::Error, ZuDisplayLoss::kExitCode, line, QStringLiteral("main"));
    ended.setPreferredDestination(ZuAppStatus::DestLogFile);
    ended.logStatus();
    // The log may lie on a disk that cannot be written: the line goes to standard error as well.
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

QString TaAbruptEnd::lastLine(const ZuPendingWrite::Outcome& files, const QString& settingsFile)
{
    // Paths may hold commas; a semicolon parts them in every language.
    const QString separator = QStringLiteral("; ");
    QString line = QCoreApplication::translate("TaAbruptEnd", "%1: the display ended, and the program with it.")
                       .arg(ZuAppSettings::getProgramName());
    if (!files.kept.isEmpty())
        line += QLatin1Char(' ')
            + QCoreApplication::translate("TaAbruptEnd", "Finished and kept: %1.").arg(files.kept.join(separator));
    if (!files.lost.isEmpty())
        line += QLatin1Char(' ')
            + QCoreApplication::translate("TaAbruptEnd", "Not finished: %1.").arg(files.lost.join(separator));
    line += QLatin1Char(' ');
    if (settingsFile.isEmpty())
        line += QCoreApplication::translate("TaAbruptEnd", "The settings of this session could not be stored.");
    else
        line += QCoreApplication::translate("TaAbruptEnd",
                                            "The settings of this session stay in %1, which the next start offers.")
                    .arg(settingsFile);
    return line;
}
