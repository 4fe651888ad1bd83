#pragma once

#include <QtGlobal>

// The motion of one stage axis as a straight segment in time: from startUm at startNs to endUm at
// endNs at constant speed, standing still before and after. Every command replans the segment from
// the position the axis has reached at that moment, so the path is continuous. Not thread-safe:
// the stage serialises access.
class SimAxisMotion
{
public:
    double positionAt(qint64 nowNs) const;
    // Signed speed at that moment, 0.0 when the axis stands.
    double velocityAt(qint64 nowNs) const;
    bool isBusyAt(qint64 nowNs) const { return nowNs < m_endNs; }
    double targetUm() const { return m_endUm; }
    qint64 endNs() const { return m_endNs; }

    // Travels from the present position to targetUm at speedUmPerS (> 0).
    void moveTo(double targetUm, double speedUmPerS, qint64 nowNs);
    // Ends any motion where the axis is now.
    void stop(qint64 nowNs);
    // Stands still at positionUm from now on, whatever it was doing.
    void placeAt(double positionUm, qint64 nowNs);
    // Keeps the motion as it is, seen from a clock whose present reads newNowNs instead of oldNowNs.
    void rebase(qint64 oldNowNs, qint64 newNowNs);

private:
    double m_startUm = 0.0;
    qint64 m_startNs = 0;
    double m_endUm = 0.0;
    qint64 m_endNs = 0;
};
