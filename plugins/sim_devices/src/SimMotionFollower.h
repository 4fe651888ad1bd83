#pragma once

#include "SimStage.h"

#include <QList>
#include <QObject>
#include <QTimer>

// Follows the motions a stage driver commands on the virtual stage, on the driver's (GUI)
// thread: while any of its axes moves it reports a position at every poll, and when they all
// stand it reports the end once. Both come from its timer, never from inside the call that
// started the motion, so a move to where the stage already is ends from the event loop as well.
class SimMotionFollower : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollIntervalMs = 20;

    SimMotionFollower(const SimStage& stage, const QList<SimAxis>& axes, QObject* parent = nullptr);

    // A motion was commanded: follow it until the axes stand (a motion already followed goes on).
    void follow();
    bool isFollowing() const { return m_timer.isActive(); }

signals:
    void signalMoving();
    void signalStopped();

private:
    void poll();

    const SimStage& m_stage;
    QList<SimAxis> m_axes;
    QTimer m_timer;
};
