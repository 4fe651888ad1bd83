#include "TaStillsUnderWay.h"

#include <QCoreApplication>

#include <chrono>
#include <utility>

namespace {

std::chrono::steady_clock::time_point steadyAt(qint64 ms)
{
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms));
}

} // namespace

void TaStillsUnderWay::handedOver(const QString& path)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_paths << path;
}

void TaStillsUnderWay::withdrawn(const QString& path)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_paths.removeOne(path);
    m_changed.notify_all();
}

void TaStillsUnderWay::begun(const QString& path)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_current = path;
    m_currentStartBytes = m_meter.bytesWritten();
}

void TaStillsUnderWay::done(const QString& path, bool written, const QString& reason)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_paths.removeOne(path);
    // Named as lost already, at the deadline that broke its writing off.
    if (m_namedLost.removeOne(path)) {
        m_changed.notify_all();
        return;
    }
    if (m_keepingOutcomes) {
        if (written)
            m_outcome.kept << path;
        else if (m_meter.isBrokenOff() && path == m_current)
            // Its own failure is only the break-off: how far it came says more.
            m_outcome.lost << notFinished(path, ZuPendingWrite::steadyNowMs() - m_waitStartMs);
        else
            m_outcome.lost << (reason.isEmpty() ? path : QStringLiteral("%1 (%2)").arg(path, reason));
    }
    if (m_current == path)
        m_current.clear();
    m_changed.notify_all();
}

ZuPendingWrite::Outcome TaStillsUnderWay::waitUntilWritten(qint64 deadlineMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_waitStartMs = ZuPendingWrite::steadyNowMs();
    m_keepingOutcomes = true;
    const auto allDone = [this] { return m_paths.isEmpty(); };
    if (!m_changed.wait_until(lock, steadyAt(deadlineMs), allDone)) {
        // Written until the deadline: from now on every write of the worker fails, and the still
        // it writes goes with its temporary file. It says so at its next write.
        m_meter.breakOff();
        m_changed.wait_until(lock, steadyAt(deadlineMs + kBreakOffReportMs), allDone);
    }
    ZuPendingWrite::Outcome outcome = std::exchange(m_outcome, ZuPendingWrite::Outcome());
    // A worker still inside its still after it was broken off does not return at its next write
    // (an encoder that goes on whatever its writes say, a write the system holds): nobody may
    // wait for it.
    outcome.held = !m_paths.isEmpty() && !m_current.isEmpty();
    for (const QString& path : qAsConst(m_paths)) {
        outcome.lost << notFinished(path, ZuPendingWrite::steadyNowMs() - m_waitStartMs);
        m_namedLost << path;
    }
    m_paths.clear();
    return outcome;
}

QString TaStillsUnderWay::notFinished(const QString& path, qint64 waitedMs) const
{
    const qint64 seconds = (waitedMs + 500) / 1000;
    if (path != m_current)
        return QCoreApplication::translate("TaStillsUnderWay", "%1 (not begun in %2\u00A0s)").arg(path).arg(seconds);
    const double megabytes = double(m_meter.bytesWritten() - m_currentStartBytes) / (1024.0 * 1024.0);
    return QCoreApplication::translate("TaStillsUnderWay", "%1 (not finished in %2\u00A0s; %3\u00A0MB of it were written)")
        .arg(path)
        .arg(seconds)
        .arg(megabytes, 0, 'f', 1);
}

int TaStillsUnderWay::count() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_paths.size();
}
