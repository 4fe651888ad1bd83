#pragma once

#include "ZuPendingWrite.h"
#include "ZuWriteMeter.h"

#include <QStringList>
#include <condition_variable>
#include <mutex>

// The stills the media saver's worker has been handed and not yet written or failed, by path (a
// path may come twice), and what the worker has written of them (its ZuWriteMeter). When the
// program ends, the worker goes on writing while the end waits here for it, so that every still
// it was handed is written whole before the process ends (ZuPendingWrite). A still that is not
// whole by the end's deadline is named as lost, with what was written of it, and the worker's
// writing is broken off: it returns at its next write and leaves no file, never killed mid-file.
// Thread-safe: the GUI thread hands over, the worker reports, the end waits.
class TaStillsUnderWay
{
public:
    // After the deadline, the time a broken-off worker has to say how its still ended: within the
    // time the end gives every completion for its report.
    static constexpr int kBreakOffReportMs = ZuPendingWrite::kReportGraceMs - 1000;
    // After the end's wait, the time a broken-off worker has to return from its still, at its next
    // write: on the busiest computer it is there long before.
    static constexpr int kBreakOffReturnMs = 30000;

    // Before the still is pushed to the worker; withdrawn() when the push failed.
    void handedOver(const QString& path);
    void withdrawn(const QString& path);
    // By the worker when it begins a still, and once the still is written (or failed, `reason`
    // saying why).
    void begun(const QString& path);
    void done(const QString& path, bool written, const QString& reason);

    // The worker's meter: the worker counts its writes on it (ZuWriteMeter::Scope).
    ZuWriteMeter& meter() { return m_meter; }

    // Waits until every still handed over is written or failed, or until the deadline (steady
    // clock ms), when the worker's writing is broken off; what is not written by then is named as
    // lost, and the outcome is held when the worker has not returned from its still by
    // kBreakOffReportMs after the deadline. The outcome holds the stills that ended since the last
    // call; from the first call on, the outcome of every still is kept for the next.
    ZuPendingWrite::Outcome waitUntilWritten(qint64 deadlineMs);

    int count() const;

private:
    // A still the deadline found unwritten, with how far it had come.
    QString notFinished(const QString& path, qint64 waitedMs) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QStringList m_paths;
    bool m_keepingOutcomes = false;
    ZuPendingWrite::Outcome m_outcome;
    // Stills named as lost while the worker still had them: their end is not told again.
    QStringList m_namedLost;
    ZuWriteMeter m_meter;
    // The still the worker writes now, and the meter's count when it began.
    QString m_current;
    qint64 m_currentStartBytes = 0;
    // When the last wait began (steady clock ms).
    qint64 m_waitStartMs = 0;
};
