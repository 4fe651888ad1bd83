/*
 * Polls the stage by timer and turns the states of the axes into moving and stopped signals.
 */
#include "SimMotionFollower.h"

#include "SimClock.h"

SimMotionFollower::SimMotionFollower(const SimStage& stage, const QList<SimAxis>& axes, QObject* parent)
    : QObject(parent), m_stage(stage), m_axes(axes)
{
    m_timer.setInterval(kPollIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SimMotionFollower::poll);
}

void SimMotionFollower::follow()
{
    if (!m_timer.isActive())
        m_timer.start();
}

bool SimMotionFollower::movesOn(SimAxis axis) const
{
    const SimAxisState state = m_stage.axisState(axis);
    if (!state.busy)
        return false;
    // With 50 ms reported early, a busy axis arriving in 80 ms still counts as moving, one
    // arriving in 30 ms does not.
    return m_reportedEarlyNs <= 0 || state.arrivalNs - m_stage.clock()->nowNs() > m_reportedEarlyNs;
}

void SimMotionFollower::poll()
{
    for (SimAxis axis : qAsConst(m_axes)) {
        if (movesOn(axis)) {
            emit signalMoving();
            return;
        }
    }
    // Stopped before the signal, so a directly connected slot can call follow() and start it
    // again.
    m_timer.stop();
    emit signalStopped();
}
