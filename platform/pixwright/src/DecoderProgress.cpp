/*
 * Tells a blocked decoder process from a working one by comparing readings of its CPU clock. The
 * constructor takes the first reading; stalled(), which has to be called regularly, compares a new
 * one with the last and restarts the progress timer when it moved.
 */
#include "DecoderProgress.h"

#include <atomic>

namespace {

std::atomic<qint64> g_stallLimitMs{DecoderProgress::kStallLimitMs};

bool readClock(clockid_t clock, qint64& nanoseconds)
{
    timespec now{};
    if (::clock_gettime(clock, &now) != 0)
        return false;
    nanoseconds = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    return true;
}

} // namespace

qint64 DecoderProgress::stallLimitMs()
{
    return g_stallLimitMs.load();
}

void DecoderProgress::setStallLimitMs(qint64 limitMs)
{
    g_stallLimitMs = limitMs > 0 ? limitMs : kStallLimitMs;
}

int DecoderProgress::lookIntervalMs()
{
    // An eighth of the limit, kept within 10 to 1000 ms: the default 30000 gives 3750, cut to
    // 1000, and a limit of 400 gives 50.
    return int(qBound<qint64>(10, stallLimitMs() / 8, 1000));
}

DecoderProgress::DecoderProgress(qint64 processId)
{
    m_watched = processId > 0 && ::clock_getcpuclockid(pid_t(processId), &m_clock) == 0
                && readClock(m_clock, m_processorNs);
    m_sinceProgress.start();
    m_sinceLook.start();
}

bool DecoderProgress::stalled()
{
    if (!m_watched)
        return false;
    qint64 processorNs = 0;
    // A process that ended has no clock: its end is what the reader sees next.
    if (!readClock(m_clock, processorNs))
        return false;
    const bool lookedLate = m_sinceLook.restart() > stallLimitMs() / 2;
    if (processorNs != m_processorNs || lookedLate) {
        m_processorNs = processorNs;
        m_sinceProgress.restart();
        return false;
    }
    return m_sinceProgress.elapsed() >= stallLimitMs();
}
