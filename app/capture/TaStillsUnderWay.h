#pragma once

#include "ZuPendingWrite.h"

#include <QStringList>
#include <condition_variable>
#include <mutex>

// The stills the media saver's worker has been handed and not yet written or failed, by path (a
// path may come twice). When the program has to end at once (its screen gone), the worker goes on
// writing while the program waits here for it, so that every still it was handed is written
// whole before the process ends (ZuPendingWrite). Thread-safe: the GUI thread hands over, the
// worker reports, the program's last words wait.
class TaStillsUnderWay
{
public:
    // Before the still is pushed to the worker; withdrawn() when the push failed.
    void handedOver(const QString& path);
    void withdrawn(const QString& path);
    // By the worker once a still is written (or failed, `reason` saying why).
    void done(const QString& path, bool written, const QString& reason);

    // Waits until every still handed over is written or failed, or until the deadline (steady
    // clock ms); what has not been written by then is named as lost. From the first call on, the
    // outcome of every still is kept for it.
    ZuPendingWrite::Outcome waitUntilWritten(qint64 deadlineMs);

    int count() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QStringList m_paths;
    bool m_keepingOutcomes = false;
    ZuPendingWrite::Outcome m_outcome;
};
