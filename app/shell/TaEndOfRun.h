#pragma once

#include "ZuAppStatus.h"
#include "ZuPendingWrite.h"

#include <QString>

// The one end of every run that writes files, however the run ends: a signal, the operator's close
// or the end of the display. The recordings of either camera, the stills being saved and a running
// time-lapse series are completed through ZuPendingWrite, bounded by completionMs() (a write that
// cannot be finished in it is named as lost, never killed), and one line on standard error and in
// the log names the files kept whole, those that were not, and the series the end cut short.
class TaEndOfRun
{
public:
    // The bound of the completion: ZuPendingWrite::kEndBoundMs unless a test set another.
    static int completionMs();
    static void setCompletionMs(int timeoutMs);

    // Completes what is under way, once per process (ZuPendingWrite::completeAll). On the thread
    // that ends the program; nothing it waits for needs this thread.
    static ZuPendingWrite::Outcome completeWrites();

    // The close of the program, by the operator or by a signal: completes what is under way and,
    // when anything was, tells what became of it. GUI thread.
    static void closing();
    // A signal (SIGTERM, SIGINT, SIGHUP) asked for the close; the line names it.
    static void setClosingSignal(int signalNumber);
    // The line of a close: who closed the program, and the files.
    static QString closingLine(const ZuPendingWrite::Outcome& files, int signalNumber);

    // What became of the files and series, in sentences; empty when nothing was under way.
    static QString filesSentences(const ZuPendingWrite::Outcome& files);

    // The line on standard error (the log may lie on the disk it speaks of) and in the log; an Ok
    // line is logged whatever the log's limit.
    static void tell(const QString& line, ZuAppStatus::Category category, int code);
};
