/*
 * Turns the times of shown frames into a rate.
 */
#include "ZuVistrelRateMeter.h"

namespace {

// Frames counted before a rate is told.
constexpr int kFramesPerMeasurement = 10;

} // namespace

int ZuVistrelRateMeter::frameShown(qint64 nowMs)
{
    if (m_count == 0) {
        m_startMs = nowMs;
        m_count = 1;
        return -1;
    }
    int rate = -1;
    const qint64 elapsedMs = nowMs - m_startMs;
    if (m_count > kFramesPerMeasurement && elapsedMs > 0) {
        rate = int((qint64(m_count) * 1000 - 1000) / elapsedMs);
        m_startMs = nowMs;
        // The increment below makes this 1, so the frame that ends one measurement also starts the
        // next.
        m_count = 0;
    }
    ++m_count;
    return rate;
}
