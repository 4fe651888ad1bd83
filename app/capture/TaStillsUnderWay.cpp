#include "TaStillsUnderWay.h"

#include <chrono>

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

void TaStillsUnderWay::done(const QString& path, bool written, const QString& reason)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_paths.removeOne(path);
    if (m_keepingOutcomes) {
        if (written)
            m_outcome.kept << path;
        else
            m_outcome.lost << (reason.isEmpty() ? path : QStringLiteral("%1 (%2)").arg(path, reason));
    }
    m_changed.notify_all();
}

ZuPendingWrite::Outcome TaStillsUnderWay::waitUntilWritten(qint64 deadlineMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_keepingOutcomes = true;

    m_changed.wait_until(lock, std::chrono::steady_clock::time_point(std::chrono::milliseconds(deadlineMs)),
                         [this] { return m_paths.isEmpty(); });
    ZuPendingWrite::Outcome outcome = m_outcome;
    outcome.lost += m_paths;
    return outcome;
}

int TaStillsUnderWay::count() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_paths.size();
}
