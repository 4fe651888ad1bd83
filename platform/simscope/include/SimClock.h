#pragma once

#include "SimscopeExport.h"

#include <QtGlobal>
#include <atomic>

// The time base of the simulated microscope. Every motion is planned and read against one clock,
// so a test can replace the monotonic clock with a manual one and drive time step by step.
// Implementations are called from any thread.
class SIMSCOPE_EXPORT SimClock
{
public:
    virtual ~SimClock();
    // Nanoseconds since an arbitrary fixed origin; never decreases.
    virtual qint64 nowNs() const = 0;
};

// The monotonic clock of the machine (std::chrono::steady_clock).
class SIMSCOPE_EXPORT SimSteadyClock : public SimClock
{
public:
    qint64 nowNs() const override;
};

// A clock that stands still until it is told to move: tests set it or advance it.
class SIMSCOPE_EXPORT SimManualClock : public SimClock
{
public:
    explicit SimManualClock(qint64 startNs = 0) : m_nowNs(startNs) {}

    qint64 nowNs() const override { return m_nowNs.load(); }
    // Moves time forward; a negative step is ignored, so time never runs back.
    void advanceNs(qint64 stepNs);
    void advanceMs(double stepMs);

private:
    std::atomic<qint64> m_nowNs;
};
