/*
 * Runs one pending callback from a single-shot timer, against milliseconds counted since
 * construction.
 */
#include "TaSeriesClock.h"

TaSteadySeriesClock::TaSteadySeriesClock()
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // The call may arm the next one.
        const std::function<void()> call = std::move(m_call);
        m_call = nullptr;
        if (call)
            call();
    });
}

void TaSteadySeriesClock::callAt(qint64 dueMs, std::function<void()> call)
{
    m_call = std::move(call);
    // Due at 900 when now is 1000 gives -100, bounded to 0: the call still comes from the event
    // loop, not from inside callAt.
    m_timer.start(int(qBound<qint64>(0, dueMs - nowMs(), std::numeric_limits<int>::max())));
}

void TaSteadySeriesClock::cancel()
{
    m_timer.stop();
    m_call = nullptr;
}
