#include "SimMotionFollower.h"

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

void SimMotionFollower::poll()
{
    for (SimAxis axis : qAsConst(m_axes)) {
        if (m_stage.isBusy(axis)) {
            emit signalMoving();
            return;
        }
    }
    m_timer.stop();
    emit signalStopped();
}
