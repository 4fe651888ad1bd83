#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

// The time a time-lapse series runs by: a monotonic clock in milliseconds and one call pending
// at a time. Tests give a clock they advance by hand.
class TaSeriesClock
{
public:
    virtual ~TaSeriesClock() = default;
    virtual qint64 nowMs() const = 0;
    // Replaces the pending call by one at dueMs (at once when that has passed).
    virtual void callAt(qint64 dueMs, std::function<void()> call) = 0;
    virtual void cancel() = 0;
};

// The real clock: QElapsedTimer and a precise single-shot timer on the GUI thread.
class TaSteadySeriesClock : public TaSeriesClock
{
public:
    TaSteadySeriesClock();
    qint64 nowMs() const override { return m_clock.elapsed(); }
    void callAt(qint64 dueMs, std::function<void()> call) override;
    void cancel() override;

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    std::function<void()> m_call;
};
