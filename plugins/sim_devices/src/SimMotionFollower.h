#pragma once

#include "SimStage.h"

#include <QList>
#include <QObject>
#include <QTimer>

// Follows the motions a stage driver commands on the virtual stage, on the driver's (GUI)
// thread: while any of its axes moves it reports a position at every poll, and when they all
// stand it reports the end once. Both come from its timer, never from inside the call that
// started the motion, so a move to where the stage already is ends from the event loop as well.
// A stage that lags its reports (setReportedEarlyMs) has its end reported that long before its
// axes arrive.
class SimMotionFollower : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollIntervalMs = 20;

    SimMotionFollower(const SimStage& stage, const QList<SimAxis>& axes, QObject* parent = nullptr);

    // A motion was commanded: follow it until the axes stand (a motion already followed goes on).
    void follow();
    bool isFollowing() const { return m_timer.isActive(); }
    // How long before the axes arrive their end is reported; 0 when they stand.
    void setReportedEarlyMs(int earlyMs) { m_reportedEarlyNs = qint64(earlyMs) * 1000000; }

signals:
    void signalMoving();
    void signalStopped();

private:
    void poll();
    // The axis moves on beyond the moment its end would be reported.
    bool movesOn(SimAxis axis) const;

    const SimStage& m_stage;
    QList<SimAxis> m_axes;
    QTimer m_timer;
    qint64 m_reportedEarlyNs = 0;
};
