/*
 * Interpolates linearly over one stored segment. moveTo() and stop() take the present position
 * from positionAt() before the fields are overwritten, and a standing axis is a segment of zero
 * length.
 */
#include "SimAxisMotion.h"

#include <cmath>

double SimAxisMotion::positionAt(qint64 nowNs) const
{
    // Testing the end first also catches a segment of zero length, so the division below never has
    // a zero divisor.
    if (nowNs >= m_endNs)
        return m_endUm;
    if (nowNs <= m_startNs)
        return m_startUm;
    const double fraction = double(nowNs - m_startNs) / double(m_endNs - m_startNs);
    return m_startUm + (m_endUm - m_startUm) * fraction;
}

double SimAxisMotion::velocityAt(qint64 nowNs) const
{
    if (nowNs >= m_endNs || m_endNs <= m_startNs)
        return 0.0;
    return (m_endUm - m_startUm) * 1e9 / double(m_endNs - m_startNs);
}

void SimAxisMotion::moveTo(double targetUm, double speedUmPerS, qint64 nowNs)
{
    const double fromUm = positionAt(nowNs);
    // For example, 500 um at 1000 um/s takes 5e8 ns; a target already reached takes 0, so the axis
    // is not busy.
    const double durationNs = std::abs(targetUm - fromUm) / speedUmPerS * 1e9;
    m_startUm = fromUm;
    m_startNs = nowNs;
    m_endUm = targetUm;
    m_endNs = nowNs + qint64(std::llround(durationNs));
}

void SimAxisMotion::stop(qint64 nowNs)
{
    placeAt(positionAt(nowNs), nowNs);
}

void SimAxisMotion::placeAt(double positionUm, qint64 nowNs)
{
    m_startUm = positionUm;
    m_endUm = positionUm;
    m_startNs = nowNs;
    m_endNs = nowNs;
}

void SimAxisMotion::rebase(qint64 oldNowNs, qint64 newNowNs)
{
    const qint64 shiftNs = newNowNs - oldNowNs;
    m_startNs += shiftNs;
    m_endNs += shiftNs;
}
