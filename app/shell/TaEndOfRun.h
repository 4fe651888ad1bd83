#pragma once

#include "ZuAppStatus.h"
#include "ZuPendingWrite.h"

#include <QString>

// The one end of every run that writes files, however the run ends: a signal, the operator's close
// or the end of the display. The recordings of either camera, the stills being saved and a running
// time-lapse series are completed through ZuPendingWrite, bounded by completionMs(): a write that
// cannot be finished in it is named as lost, never killed. One last line, on standard error and in
// the log, names the files kept whole (a video that lost frames on the way, with how many), those
// that were not, the series the end cut short and, when they could not be stored, where the
// session's settings are; only the end line of the session follows it.
//
// The program's end is bounded as a whole (guardTheEnd): from its beginning, what is written has
// completionMs() (and ZuPendingWrite::kReportGraceMs to report), the rest of the close kRestBoundMs:
// kWholeBoundMs, 90 s, in all. One rule holds
// for every kind of write: what is unfinished after the bound is named, the program ends with exit
// code 1, and nothing it waits for can hold it. A write that does not return by the completion's
// bound (Outcome::held) ends the program at once, as does a close still under way at the end of
// the whole bound; no destructor runs then, so nothing waits for what is held.
class TaEndOfRun
{
public:
    // The bound of the completion: ZuPendingWrite::kEndBoundMs unless a test set another.
    static int completionMs();
    static void setCompletionMs(int timeoutMs);
    // After the completion and its reports, the rest of the close: stopping the devices, a camera
    // server's call time-out among them, and storing the settings.
    static constexpr int kRestBoundMs = 25000;
    // The whole end at the default completion bound, from its beginning to the end of the process.
    static constexpr int kWholeBoundMs = ZuPendingWrite::kEndBoundMs + ZuPendingWrite::kReportGraceMs + kRestBoundMs;
    // The exit code of an end that lost a file, or that a held write or the bound ended.
    static constexpr int kLostExitCode = 1;

    // In the program (not in a test that only builds its windows): from now on the end, once begun,
    // is bounded as a whole by a thread of its own.
    static void guardTheEnd();
    // The end has begun (a signal heard, a close requested or accepted): what is under way is
    // completed from now on, on the end's own thread, and the whole end is bounded. Once per
    // process, on any thread; nothing before guardTheEnd().
    static void begin();

    // Completes what is under way, once per process (ZuPendingWrite::completeAll); a later call
    // gets the same outcome. On the thread that ends the program; nothing it waits for needs it.
    static ZuPendingWrite::Outcome completeWrites();

    // The close of the program, by the operator or by a signal: completes what is under way, for
    // the last line (closeLine). A write that did not return ends the program here. GUI thread.
    static void closing();
    // A signal (SIGTERM, SIGINT, SIGHUP) asked for the close; the line names it. 0 until then.
    static void setClosingSignal(int signalNumber);
    static int closingSignal();

    // The last line of a close: who closed the program, the files closing() completed, and
    // `settingsSaid` (settingsNotStored); empty when there is nothing to tell.
    static QString closeLine(const QString& settingsSaid);
    // True when the close lost a file: the run then ends with kLostExitCode.
    static bool closeLostFiles();
    // Who ended the program and the files; the parts are sentences, empty ones left out.
    static QString closingLine(const ZuPendingWrite::Outcome& files, int signalNumber,
                               const QString& settingsSaid = QString());

    // What became of the files and series, in sentences; empty when nothing was under way.
    static QString filesSentences(const ZuPendingWrite::Outcome& files);
    // The settings of a session that could not be stored at its end: why, and the working profile
    // that keeps them for the next start (`keptIn`; empty: nothing keeps them).
    static QString settingsNotStored(const QString& reason, const QString& keptIn);
    // Where the settings of a session that ends without storing them are: the working profile when
    // it is there to be offered at the next start, else nowhere.
    static QString settingsLeft(const QString& workingProfile);

    // The end's last line: on standard error first (the log may lie on the disk it speaks of), then
    // in the log; an Ok line is logged whatever the log's limit; an empty one only marks the end as
    // told. Once the end is guarded, only the first last line of the process is told: a later one
    // (the bound ending the program while the close tells its own) waits for the process to end.
    static void tellLastLine(const QString& line, ZuAppStatus::Category category, int code);
    // A line on standard error and in the log, as the last line is told.
    static void tell(const QString& line, ZuAppStatus::Category category, int code);

private:
    // The end that cannot wait: `files` and `why` are told with where the settings are, then the
    // end line of the session, and the process ends with kLostExitCode. Does not return.
    [[noreturn]] static void endAtOnce(const ZuPendingWrite::Outcome& files, const QString& why);
    static void guardThread(qint64 startMs);
};
