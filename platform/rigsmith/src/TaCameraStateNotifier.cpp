/*
 * Filters camera states: stateChanged keeps the newest one and either announces it at once or
 * restarts the single-shot timer, and both ways end in announce, which drops a repeat of the state
 * announced last.
 */
#include "TaCameraStateNotifier.h"

#include <atomic>

namespace {

std::atomic<int> s_delayMs{0};

} // namespace

TaCameraStateNotifier::TaCameraStateNotifier(QObject* parent) : QObject(parent)
{
    m_quietTimer.setSingleShot(true);
    connect(&m_quietTimer, &QTimer::timeout, this, [this] {
        // Cleared before announcing, so a delay that a directly called receiver sets for the next
        // period survives.
        s_delayMs = 0;
        announce();
    });
}

void TaCameraStateNotifier::setDelay(int delayMs)
{
    s_delayMs = delayMs;
}

int TaCameraStateNotifier::getDelay()
{
    return s_delayMs;
}

void TaCameraStateNotifier::stateChanged(int state)
{
    m_pendingState = state;
    const int delayMs = s_delayMs;
    if (delayMs <= 0) {
        // A period still running would end later and clear a delay set since.
        m_quietTimer.stop();
        announce();
        return;
    }
    m_quietTimer.start(delayMs);
}

void TaCameraStateNotifier::restart(int state)
{
    m_quietTimer.stop();
    m_announcedState = -1;
    m_pendingState = state;
    announce();
}

void TaCameraStateNotifier::announce()
{
    if (m_pendingState == m_announcedState)
        return;
    // Recorded before the signal, so a receiver that reports the same state again causes no second
    // announcement.
    m_announcedState = m_pendingState;
    emit signalPermanentStateChanged(m_pendingState);
}
