#include "TaEndOfRun.h"

#include "ZuAppSettings.h"
#include "ZuDisplayText.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<int> s_completionMs{ZuPendingWrite::kEndBoundMs};
std::atomic<int> s_closingSignal{0};

QString signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM: return QStringLiteral("SIGTERM");
    case SIGINT: return QStringLiteral("SIGINT");
    case SIGHUP: return QStringLiteral("SIGHUP");
    default: return QString::number(signalNumber);
    }
}

} // namespace

int TaEndOfRun::completionMs()
{
    return s_completionMs.load();
}

void TaEndOfRun::setCompletionMs(int timeoutMs)
{
    s_completionMs = qMax(0, timeoutMs);
}

ZuPendingWrite::Outcome TaEndOfRun::completeWrites()
{
    return ZuPendingWrite::completeAll(completionMs());
}

void TaEndOfRun::setClosingSignal(int signalNumber)
{
    s_closingSignal = signalNumber;
}

void TaEndOfRun::closing()
{
    const ZuPendingWrite::Outcome files = completeWrites();
    if (files.isEmpty())
        return;
    const bool allKept = files.lost.isEmpty() && files.cut.isEmpty();
    tell(closingLine(files, s_closingSignal.load()), allKept ? ZuAppStatus::Ok : ZuAppStatus::Error, 0);
}

QString TaEndOfRun::closingLine(const ZuPendingWrite::Outcome& files, int signalNumber)
{
    const QString program = ZuAppSettings::getProgramName();
    const QString why = signalNumber > 0
        ? QCoreApplication::translate("TaEndOfRun", "%1 ends: the signal %2 asked it to.").arg(program, signalName(signalNumber))
        : QCoreApplication::translate("TaEndOfRun", "%1 closes.").arg(program);
    return why + QLatin1Char(' ') + filesSentences(files);
}

QString TaEndOfRun::filesSentences(const ZuPendingWrite::Outcome& files)
{
    // Paths may hold commas; a semicolon parts them in every language.
    const QString separator = QStringLiteral("; ");
    QStringList sentences;
    if (!files.kept.isEmpty())
        sentences << QCoreApplication::translate("TaEndOfRun", "Finished and kept: %1.").arg(files.kept.join(separator));
    if (!files.lost.isEmpty())
        sentences << QCoreApplication::translate("TaEndOfRun", "Not finished: %1.").arg(files.lost.join(separator));
    if (!files.cut.isEmpty())
        sentences << QCoreApplication::translate("TaEndOfRun", "Time-lapse series cut short: %1.")
                         .arg(files.cut.join(separator));
    return sentences.join(QLatin1Char(' '));
}

void TaEndOfRun::tell(const QString& line, ZuAppStatus::Category category, int code)
{
    if (category == ZuAppStatus::Ok) {
        // Whatever the log's limit: the files are the operator's.
        ZuAppStatus::logMessage(line, ZuAppStatus::DestLogFile);
    } else {
        ZuAppStatus told(category, code, line, QStringLiteral("main"));
        told.setPreferredDestination(ZuAppStatus::DestLogFile);
        told.logStatus();
    }
    // The marks that keep a path whole in a right-to-left box are left out of the terminal's line.
    std::fputs((ZuDisplayText::plain(line) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
