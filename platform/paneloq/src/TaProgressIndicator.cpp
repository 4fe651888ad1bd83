/*
 * Keeps the state of one progress run for the whole process and reports it through signals. Both
 * forms of startProgress() set the timing fields first and then call begin(), which reads them.
 * After that the value moves by slotSetProgress() or, in a timed run, by the ticker. stop() ends
 * the run, called by breakProgress() or by the tick that finds the time used up.
 */
#include "TaProgressIndicator.h"

#include <QtMath>

namespace {

constexpr int kTickMs = 100;

} // namespace

TaProgressIndicator* TaProgressIndicator::getInstance()
{
    // Kept for the life of the process: the status bar and the capture code reach it while the
    // program ends.
    static TaProgressIndicator* instance = new TaProgressIndicator;
    return instance;
}

TaProgressIndicator::TaProgressIndicator()
{
    m_ticker.setInterval(kTickMs);
    connect(&m_ticker, &QTimer::timeout, this, &TaProgressIndicator::onTick);
}

void TaProgressIndicator::startProgress(double startValue, double endValue, bool showPercent, int expectedSeconds,
                                        bool cancelable)
{
    m_timedMs = 0;
    // Zero or negative seconds mean no estimate: the remaining time then starts at -1.
    m_expectedMs = expectedSeconds > 0 ? qint64(expectedSeconds) * 1000 : 0;
    begin(startValue, endValue, showPercent, false, cancelable);
}

void TaProgressIndicator::startProgress(unsigned int timeMs, bool showPercent)
{
    m_timedMs = timeMs;
    m_expectedMs = timeMs;
    // A time of 0 gives a busy run: the percent stays 0, the ticker does not run and
    // slotSetProgress() is ignored.
    begin(0.0, double(timeMs), showPercent, timeMs == 0, false);
}

void TaProgressIndicator::begin(double startValue, double endValue, bool showPercent, bool busy, bool cancelable)
{
    m_running = true;
    m_busy = busy;
    m_showPercent = showPercent;
    m_cancelable = cancelable;
    m_startValue = startValue;
    m_endValue = endValue;
    m_value = startValue;
    m_remainingMs = m_expectedMs > 0 ? int(m_expectedMs) : -1;
    m_clock.start();
    if (m_timedMs > 0 || m_expectedMs > 0)
        m_ticker.start();
    else
        m_ticker.stop();
    emit signalProgressStarted();
    emit signalProgressChanged(getPercent());
}

int TaProgressIndicator::getPercent() const
{
    if (m_busy)
        return 0;
    const double span = m_endValue - m_startValue;
    // An empty range cannot be divided by; it counts as done once the value has reached the end.
    if (qFuzzyIsNull(span))
        return m_value >= m_endValue ? 100 : 0;
    // A falling range works too: from 10 to 0 at value 4, -6 / -10 gives 60.
    return int(qBound(0.0, (m_value - m_startValue) / span * 100.0, 100.0));
}

int TaProgressIndicator::getRemainingMs() const
{
    return m_remainingMs;
}

void TaProgressIndicator::slotSetProgress(double value, bool showPercent, int remainingMs)
{
    if (!m_running || m_busy)
        return;
    const double low = qMin(m_startValue, m_endValue);
    const double high = qMax(m_startValue, m_endValue);
    m_value = qBound(low, value, high);
    m_showPercent = showPercent;
    // A remaining time from the caller replaces the estimate; with m_expectedMs at 0, onTick() no
    // longer overwrites it.
    if (remainingMs > 0) {
        m_remainingMs = remainingMs;
        m_expectedMs = 0; // told from now on
    }
    emit signalProgressChanged(getPercent());
}

void TaProgressIndicator::breakProgress(bool notify)
{
    if (m_running)
        stop(notify);
}

void TaProgressIndicator::requestCancel()
{
    // This only announces the wish; the run goes on until something stops it.
    if (m_running && m_cancelable)
        emit signalCancelRequested();
}

void TaProgressIndicator::stop(bool notify)
{
    m_ticker.stop();
    // Cleared before the signal goes out, so a run started by a directly connected slot is not
    // undone here.
    m_running = false;
    const int percent = getPercent();
    if (notify)
        emit signalProgressStopped(percent, m_value);
    else
        emit signalProgressChanged(percent); // displays of the run go with it
}

void TaProgressIndicator::onTick()
{
    const qint64 elapsedMs = m_clock.elapsed();
    if (m_timedMs > 0) {
        // Capped because a tick can come late: 1030 ms into a run of 1000 ms, the value is 1000
        // and 0 ms remain.
        m_value = double(qMin(elapsedMs, m_timedMs));
        m_remainingMs = int(m_timedMs - qMin(elapsedMs, m_timedMs));
        emit signalProgressChanged(getPercent());
        if (elapsedMs >= m_timedMs)
            stop(true);
        return;
    }
    // With an estimate alone, the countdown halts at 0 while the run continues, and no signal is
    // sent: readers ask getRemainingMs().
    if (m_expectedMs > 0)
        m_remainingMs = int(qMax<qint64>(0, m_expectedMs - elapsedMs));
}
