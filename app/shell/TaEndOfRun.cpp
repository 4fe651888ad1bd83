/*
 * Brings the process to an end within a bound and tells one last line about it. Once the end is
 * guarded, begin() starts a detached thread that completes the pending writes and then waits for
 * the last line; closing() completes them on its caller's thread and keeps the outcome for the
 * close's line. Writes still held, or a close that outlasts its bound, lead to endAtOnce(), which
 * exits without unwinding. The threads meet in one mutex-protected state, where the first to tell
 * the last line wins.
 */
#include "TaEndOfRun.h"

#include "TaLogFile.h"
#include "TaProfileStore.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// Atomic because the guard thread reads it while another thread may set it.
std::atomic<int> s_completionMs{ZuPendingWrite::kEndBoundMs};
// 0 means that no signal asked for the end.
std::atomic<int> s_closingSignal{0};

// Never destroyed: the end's own thread may still look at it while the process returns from main.
struct EndState
{
    std::mutex mutex;
    std::condition_variable changed;
    // Without this flag begin() starts no thread, and tellLastLine() holds nobody back.
    bool guarded = false;
    // Set by the first begin() that counts; it is not cleared again, so there is one guard thread
    // at most.
    bool begun = false;
    // The last line of the process has been told (by the close or by the bound).
    bool lastLineTold = false;
    // What closing() found, for the close's last line.
    ZuPendingWrite::Outcome closeFiles;
};

EndState& endState()
{
    // Allocated once and deliberately left allocated, so that no static destructor can take the
    // mutex from under a waiting thread.
    static EndState* const state = new EndState;
    return *state;
}

QString signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM: return QStringLiteral("SIGTERM");
    case SIGINT: return QStringLiteral("SIGINT");
    case SIGHUP: return QStringLiteral("SIGHUP");
    default: return QString::number(signalNumber);
    }
}

QString joined(const QStringList& sentences)
{
    QStringList said;
    for (const QString& sentence : sentences) {
        // Skipping empty parts avoids doubled spaces when there are no files or settings to speak
        // of.
        if (!sentence.isEmpty())
            said << sentence;
    }
    return said.join(QLatin1Char(' '));
}

// Held by the thread that tells the process's last line, until the process has ended.
[[noreturn]] void waitForTheEnd()
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

} // namespace

int TaEndOfRun::completionMs()
{
    return s_completionMs.load();
}

void TaEndOfRun::setCompletionMs(int timeoutMs)
{
    // A negative time becomes 0.
    s_completionMs = qMax(0, timeoutMs);
}

void TaEndOfRun::guardTheEnd()
{
    EndState& state = endState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.guarded = true;
}

void TaEndOfRun::begin()
{
    EndState& state = endState();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        // closing() calls this too, so a begin that came earlier must make the later one do
        // nothing.
        if (!state.guarded || state.begun)
            return;
        state.begun = true;
    }
    // Read before the thread exists, so that the time it takes to start counts towards the bound.
    const qint64 startMs = ZuPendingWrite::steadyNowMs();
    try {
        // Detached because nobody joins it: it ends by itself once the last line is told, or it
        // ends the process.
        std::thread([startMs] { guardThread(startMs); }).detach();
    } catch (...) {
        // No thread to be had: the completion runs where it is asked for, bounded as ever.
    }
}

void TaEndOfRun::guardThread(qint64 startMs)
{
    // The first completion, bounded by its own deadline.
    const ZuPendingWrite::Outcome files = ZuPendingWrite::completeAll(completionMs());
    // endAtOnce() does not come back, so what follows runs only when nothing is held.
    if (files.held)
        endAtOnce(files, QCoreApplication::translate("TaEndOfRun", "The program does not wait for what was not finished."));
    // The whole close shares one deadline, counted from begin(): the time for the writes, the
    // grace for reporting and the bound for the rest. Time the completion did not use is left to
    // the rest of the close.
    const qint64 endMs = startMs + completionMs() + ZuPendingWrite::kReportGraceMs + kRestBoundMs;
    EndState& state = endState();
    {
        std::unique_lock<std::mutex> lock(state.mutex);
        // The time point is rebuilt from plain milliseconds, so steadyNowMs() has to count from
        // the epoch of steady_clock.
        const auto deadline = std::chrono::steady_clock::time_point(std::chrono::milliseconds(endMs));
        // The predicate covers a line told before this wait began as well as a spurious wake-up.
        // True means the close spoke in time and the guard has nothing left to do.
        if (state.changed.wait_until(lock, deadline, [&state] { return state.lastLineTold; }))
            return;
    }
    // Adding 500 rounds to the nearest second: 12400 ms reads as 12, 12500 ms as 13.
    const qint64 seconds = (endMs - startMs + 500) / 1000;
    endAtOnce(files, QCoreApplication::translate("TaEndOfRun", "The close did not end within %1\u00A0s: the program ends without it.")
                         .arg(seconds));
}

ZuPendingWrite::Outcome TaEndOfRun::completeWrites()
{
    return ZuPendingWrite::completeAll(completionMs());
}

void TaEndOfRun::setClosingSignal(int signalNumber)
{
    s_closingSignal = signalNumber;
}

int TaEndOfRun::closingSignal()
{
    return s_closingSignal.load();
}

void TaEndOfRun::closing()
{
    // Starts the guard if nothing has begun the end yet, so that the completion below is already
    // watched.
    begin();
    const ZuPendingWrite::Outcome files = completeWrites();
    if (files.held)
        endAtOnce(files, QCoreApplication::translate("TaEndOfRun", "The program does not wait for what was not finished."));
    EndState& state = endState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    // Stored for closeLine() and closeLostFiles(), which report on the files only after closing()
    // has run.
    state.closeFiles = files;
}

QString TaEndOfRun::closeLine(const QString& settingsSaid)
{
    ZuPendingWrite::Outcome files;
    {
        EndState& state = endState();
        const std::lock_guard<std::mutex> lock(state.mutex);
        // Copied under the lock so that the text can be put together without holding it.
        files = state.closeFiles;
    }
    // Nothing worth telling gives an empty line, which tellLastLine() counts as told but does not
    // print.
    if (files.isEmpty() && settingsSaid.isEmpty())
        return QString();
    return closingLine(files, closingSignal(), settingsSaid);
}

bool TaEndOfRun::closeLostFiles()
{
    EndState& state = endState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    return !state.closeFiles.lost.isEmpty();
}

QString TaEndOfRun::closingLine(const ZuPendingWrite::Outcome& files, int signalNumber, const QString& settingsSaid)
{
    const QString program = ZuAppSettings::getProgramName();
    // Signal 15 on Linux gives "the signal SIGTERM asked it to"; 0 gives the plain "closes".
    const QString why = signalNumber > 0
        ? QCoreApplication::translate("TaEndOfRun", "%1 ends: the signal %2 asked it to.").arg(program, signalName(signalNumber))
        : QCoreApplication::translate("TaEndOfRun", "%1 closes.").arg(program);
    return joined({why, filesSentences(files), settingsSaid});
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

QString TaEndOfRun::settingsNotStored(const QString& reason, const QString& keptIn)
{
    // An empty keptIn means that no copy is left, so the text must not promise an offer at the
    // next start.
    if (keptIn.isEmpty())
        return QCoreApplication::translate("TaEndOfRun",
                                           "The settings of this session could not be stored (%1), nor kept for the "
                                           "next start: they are lost.")
            .arg(reason);
    return QCoreApplication::translate("TaEndOfRun",
                                       "The settings of this session could not be stored (%1). They stay in %2, "
                                       "which the next start offers.")
        .arg(reason, keptIn);
}

QString TaEndOfRun::settingsLeft(const QString& workingProfile)
{
    if (workingProfile.isEmpty())
        return QCoreApplication::translate("TaEndOfRun", "The settings of this session could not be stored.");
    return QCoreApplication::translate("TaEndOfRun", "The settings of this session stay in %1, which the next start offers.")
        .arg(workingProfile);
}

void TaEndOfRun::endAtOnce(const ZuPendingWrite::Outcome& files, const QString& why)
{
    const QString profile = TaProfileStore::workingProfilePath();
    // A profile that could not be written is not there to be offered.
    const QString settings = settingsLeft(QFileInfo::exists(profile) ? profile : QString());
    // The reason travels in the place of the settings text, so the line reads: cause of the end,
    // files, why it does not wait, settings. If another thread has already told the last line of a
    // guarded end, this call does not return and that thread finishes the process.
    tellLastLine(closingLine(files, closingSignal(), joined({why, settings})), ZuAppStatus::Error, kLostExitCode);
    // Written here because the exit below skips whatever would run after the main loop.
    ZuAppStatus::logMessage(TaLogFile::sessionEndLine(QDateTime::currentDateTime()));
    // Nothing is destroyed and nothing more is waited for: what is held still uses what it holds.
    ::_exit(kLostExitCode);
}

void TaEndOfRun::tellLastLine(const QString& line, ZuAppStatus::Category category, int code)
{
    EndState& state = endState();
    {
        std::unique_lock<std::mutex> lock(state.mutex);
        // A second teller is parked for good instead of returning, since going on could end the
        // process while the first is still writing its line.
        if (state.guarded && state.lastLineTold) {
            // waitForTheEnd() never returns, so a lock kept here would block every other user of
            // the state.
            lock.unlock();
            waitForTheEnd();
        }
        // Set before the line is written: from here the guard thread stands down and cannot cut in
        // with a line of its own.
        state.lastLineTold = true;
        state.changed.notify_all();
    }
    // The end counts as told even when there is nothing to print.
    if (!line.isEmpty())
        tell(line, category, code);
}

void TaEndOfRun::tell(const QString& line, ZuAppStatus::Category category, int code)
{
    // The marks that keep a path whole in a right-to-left box are left out of the terminal's line.
    std::fputs((ZuDisplayText::plain(line) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    // _exit() does not flush the stdio buffers, so the line has to be out before it.
    std::fflush(stderr);
    if (category == ZuAppStatus::Ok) {
        // Whatever the log's limit: the files are the operator's.
        ZuAppStatus::logMessage(line, ZuAppStatus::DestLogFile);
    } else {
        // Other categories go through a status object, which carries the exit code into the log
        // with the line.
        ZuAppStatus told(category, code, line, QStringLiteral("main"));
        told.setPreferredDestination(ZuAppStatus::DestLogFile);
        told.logStatus();
    }
}
