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

        void add(const Outcome& other)
        {
            kept += other.kept;
            lost += other.lost;
            cut += other.cut;
        }
        bool isEmpty() const { return kept.isEmpty() && lost.isEmpty() && cut.isEmpty(); }
    };
    // The bound of every end of a program that writes: a still of 3840 x 2160 at 16 bits takes
    // half of it to be written as PNG on a busy computer, and a write that hangs does not hold
    // the ending program longer.
    static constexpr int kEndBoundMs = 60000;

    // Completes what is under way and says what became of it; `deadlineMs` is the
    // QDeadlineTimer-style time (ms since the epoch of the steady clock) by which it should end.
    using Completion = std::function<Outcome(qint64 deadlineMs)>;

    // `underWay` names what is written (a file's path) for the case that the completion does
    // not end in time.
    ZuPendingWrite(const QString& underWay, Completion completion);
    // Waits for a completion of this write that is running, so that it never outlives what it
    // completes.
    ~ZuPendingWrite();
    ZuPendingWrite(const ZuPendingWrite&) = delete;
    ZuPendingWrite& operator=(const ZuPendingWrite&) = delete;

    // Runs the completion of every pending write, each on a thread of its own, with a deadline
    // `timeoutMs` away, and waits for them (a second longer, for their reports); what has not
    // completed by then counts as lost. Writes registered
    // while it runs are not waited for. Once per process: a call while the first still runs (the
    // display ends during a close, say) waits for it and gets its outcome; a later call finds
    // nothing to do.
    static Outcome completeAll(int timeoutMs);
    // True from the first completeAll() on: the process is ending at once.
    static bool isCompleting();

    // The steady clock in ms, the clock of a completion's deadline.
    static qint64 steadyNowMs();
    // An entry of Outcome::lost: the file and, when there is one, the innermost reason.
    static QString lostFile(const QString& path, const ZuAppStatus& why);

    // The registration itself; the registry's own.
    struct Entry;

private:
    Entry* m_entry;
};
