/*
 * Reads nanoseconds from the steady clock, or moves a manual counter forward; steps of zero or
 * less are ignored.
 */
#include "SimClock.h"

#include <chrono>
#include <cmath>

SimClock::~SimClock() = default;

qint64 SimSteadyClock::nowNs() const
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SimManualClock::advanceNs(qint64 stepNs)
{
    if (stepNs > 0)
        m_nowNs.fetch_add(stepNs);
}

void SimManualClock::advanceMs(double stepMs)
{
    // llround() has no defined result for NaN or infinity. 0.5 ms becomes 500000 ns.
    if (std::isfinite(stepMs))
        advanceNs(qint64(std::llround(stepMs * 1e6)));
}
