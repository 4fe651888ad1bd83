#pragma once

#include "BasaltExport.h"
#include "ZuAppStatus.h"

#include <QStringList>

#include <functional>

// A file on its way to the disk that the process completes even when it has to end at once (its
// screen gone, say): a recording, the stills a saver has queued. Whoever writes such a file holds
// a ZuPendingWrite for as long as the file is under way; completeAll(), called by the last words
// of a process that ends at once, completes every one of them within a bounded time and says
// which files were kept whole and which were not.
//
// A completion runs on a thread of its own while the rest of the process still works (the GUI
// thread may be the one waiting in completeAll): it needs no event loop and no window, and it
// ends what its writer does exactly once, whoever comes first (the writer's own end, or this).
// Registration, completion and the end of a registration are safe on any thread.
class BASALT_EXPORT ZuPendingWrite
{
public:
    struct Outcome
    {
        // Files complete under their names.
        QStringList kept;
        // Files that could not be completed (a failed write, or no time left), with the reason
        // when there is one.
        QStringList lost;
        // Series of files that the end cut short (what was taken of them is among kept and lost):
        // the folder that holds each.
        QStringList cut;
        // A write did not return by the deadline (a finish the system holds on a hung mount, an
        // encoder that goes on whatever its writes say): it is named among lost, and it still
        // holds what it uses. The process then ends at once, with nothing destroyed and nothing
        // waited for.
        bool held = false;

        void add(const Outcome& other)
        {
            kept += other.kept;
            lost += other.lost;
            cut += other.cut;
            held = held || other.held;
        }
        bool isEmpty() const { return kept.isEmpty() && lost.isEmpty() && cut.isEmpty(); }
    };
    // The bound of the completion at every end of a program that writes: a still of 3840 x 2160
    // at 16 bits takes half of it to be written as PNG on a busy computer, and a write that hangs
    // does not hold the ending program longer.
    static constexpr int kEndBoundMs = 60000;
    // After the deadline, the time a completion has to report: a writer whose writing was broken
    // off at the deadline returns at its next write, which a busy computer may put off for seconds.
    static constexpr int kReportGraceMs = 5000;

    // Completes what is under way and says what became of it; `deadlineMs` is the
    // QDeadlineTimer-style time (ms since the epoch of the steady clock) by which it should end.
    using Completion = std::function<Outcome(qint64 deadlineMs)>;

    // `underWay` names what is written (a file's path) for the case that the completion does
    // not end in time.
    ZuPendingWrite(const QString& underWay, Completion completion);
    // Waits for a completion of this write that is running, so that it never outlives what it
    // completes. A completion still running after completeAll has given up on it is held
    // (Outcome::held): the process that ends ends at once then, before anything would wait here.
    ~ZuPendingWrite();
    ZuPendingWrite(const ZuPendingWrite&) = delete;
    ZuPendingWrite& operator=(const ZuPendingWrite&) = delete;

    // Runs the completion of every pending write, each on a thread of its own, with a deadline
    // `timeoutMs` away, and waits for them (kReportGraceMs longer, for their reports); what has not
    // completed by then counts as lost, and the outcome as held. Writes registered while it runs
    // are not waited for. Once per process: every later call (the display ends during a close,
    // say) waits for the first, which is bounded, and gets its outcome.
    static Outcome completeAll(int timeoutMs);
    // True from the first completeAll() on: the process is ending at once.
    static bool isCompleting();

    // The steady clock in ms, the clock of a completion's deadline.
    static qint64 steadyNowMs();
    // An entry of Outcome::lost: the file and, when there is one, the innermost reason.
    static QString lostFile(const QString& path, const ZuAppStatus& why);
    // An entry of Outcome::kept for a video complete under its name that lost frames on the way
    // (a computer that could not keep up): how many of how many.
    static QString keptShortOfFrames(const QString& path, quint64 framesLost, quint64 framesTaken);

    // The registration itself; the registry's own.
    struct Entry;

private:
    Entry* m_entry;
};
