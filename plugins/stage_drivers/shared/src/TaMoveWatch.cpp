/*
 * Turns successive position readings into driver signals: report() classifies a reading through
 * observe(), then emits progress or the end of the move. One watch keeps the last position and the
 * pending end, so it must follow a single stage.
 */
#include "TaMoveWatch.h"

#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Reads the break flag of the move that ended and puts it back.
bool takeBreak(ZuAccessoryDriver& driver)
{
    const bool broken = driver.getParamValue(ZuAccessoryDriver::AccParamBreak).toBool();
    driver.setParamValue(ZuAccessoryDriver::AccParamBreak, false);
    return broken;
}

} // namespace

TaMoveWatch::Reading TaMoveWatch::observe(const QPointF& positionUm)
{
    // The comparison is with the last reading that counted as progress, so slow creeping adds up:
    // with a step of 2, readings of 1.5 and 3.0 after 0 give Still, then Moving.
    if (std::abs(positionUm.x() - m_lastUm.x()) > m_stepUm || std::abs(positionUm.y() - m_lastUm.y()) > m_stepUm) {
        m_lastUm = positionUm;
        m_endPending = true;
        return Reading::Moving;
    }
    // Cleared before the caller reports the end, so that a move started from that report to the
    // same place is not lost with it.
    const bool ended = m_endPending;
    m_endPending = false;
    return ended ? Reading::Ended : Reading::Still;
}

void TaMoveWatch::report(ZuXYDriver& driver, const QPointF& positionUm)
{
    const int xUm = wholeMicrometres(positionUm.x());
    const int yUm = wholeMicrometres(positionUm.y());
    switch (observe(positionUm)) {
    case Reading::Moving:
        emit driver.signalXYPosition(xUm, yUm);
        break;
    case Reading::Ended: {
        // Taken before the signal, so that a move started from a connected slot does not have its
        // own break flag cleared.
        const bool broken = takeBreak(driver);
        emit driver.signalXYMoveFinished(xUm, yUm, broken);
        break;
    }
    case Reading::Still:
        break;
    }
}

void TaMoveWatch::report(ZuZDriver& driver, double heightUm)
{
    const int zUm = wholeMicrometres(heightUm);
    switch (observe(QPointF(heightUm, 0.0))) {
    case Reading::Moving:
        emit driver.signalZPosition(zUm);
        break;
    case Reading::Ended: {
        const bool broken = takeBreak(driver);
        emit driver.signalZMoveFinished(zUm, broken);
        break;
    }
    case Reading::Still:
        break;
    }
}

int TaMoveWatch::wholeMicrometres(double valueUm)
{
    // Checked first because std::clamp passes a NaN through, and converting that to int is
    // undefined.
    if (std::isnan(valueUm))
        return 0;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return int(std::trunc(std::clamp(valueUm, kLowest, kHighest)));
}
