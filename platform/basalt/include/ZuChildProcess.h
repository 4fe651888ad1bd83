#pragma once

#include "BasaltExport.h"

#include <QProcess>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// A program this process starts for a job of its own (an image decoder, a window on another
// screen), which must neither outlive this process nor hold what it was not given.
//
// - It ends when this process ends, however that ends (SIGKILL included): the kernel kills it
//   when the thread that started it ends (PR_SET_PDEATHSIG). So a thread that starts one ends it
//   before the thread itself ends. A process that ended while its child was being set up is seen
//   there, and the child ends before its program runs.
// - It holds its standard channels and the descriptors passed to it (passDescriptor), nothing
//   else: whatever this process inherited or opened without close-on-exec (a pipe it was started
//   with, a lock, a socket) is closed in the child as its program starts.
// - Its end is never waited for without a bound: end() kills it and waits at most kEndWaitMs. A
//   child that a hung disk holds in the kernel beyond that is left to end by itself, its object
//   deleted once it has (QProcess's own destructor would wait for it half a minute).
//
// Threads: as QProcess.
class BASALT_EXPORT ZuChildProcess : public QProcess
{
    Q_OBJECT

public:
    // A killed process ends within milliseconds unless the kernel holds it (a read from a disk
    // that does not answer); this bounds the wait for it on a busy computer.
    static constexpr int kEndWaitMs = 2000;
    // The exit code of a child whose set-up failed before its program ran, unless set otherwise.
    static constexpr int kSetUpFailedExitCode = 127;
    static constexpr std::size_t kMostPassed = 8;

    // Ends the child at once, as end() does, and deletes it then and there: an owner ends its
    // child outside the child's signals, maybe on a thread without an event loop, where a later
    // deletion would never come. For std::unique_ptr.
    struct Ender
    {
        void operator()(ZuChildProcess* child) const
        {
            if (stop(child))
                delete child;
        }
    };
    using Owned = std::unique_ptr<ZuChildProcess, Ender>;

    explicit ZuChildProcess(QObject* parent = nullptr);

    // Gives the child this process's descriptor `ours` as its descriptor `theirs` (3 and above:
    // 0 to 2 are the standard channels), at most kMostPassed of them; false when it cannot be.
    // Set before start(); `ours` stays open until then.
    bool passDescriptor(int ours, int theirs);
    // The exit code of the child when its set-up fails (a descriptor that cannot be passed).
    void setSetUpFailedExitCode(int code) { m_setUpFailedExitCode = code; }

    // Kills the child, waits at most kEndWaitMs for its end and deletes the object later (the
    // caller may be in one of its signals): from its thread's event loop, or as the thread ends.
    // A child still held by the kernel after the wait is let go, its object deleted once it ends.
    // Signals of the object no longer come; its parent no longer owns it. Null does nothing.
    static void end(ZuChildProcess* child);

protected:
    // In the child, between fork and exec: async-signal-safe calls only.
    void setupChildProcess() override;

private:
    // What end() does up to the deletion: true when the child has ended and its object is the
    // caller's to delete, false when it is let go (deleted once it ends) or null.
    static bool stop(ZuChildProcess* child);

    bool placePassedDescriptors() const;
    void keepOnlyPassedDescriptors() const;

    qint64 m_parentPid = 0;
    int m_setUpFailedExitCode = kSetUpFailedExitCode;
    std::vector<std::pair<int, int>> m_passed;
};
