/*
 * Derives a frame rate from arrival times alone, with no clock or timer of its own.
 */
#include "DvFrameRateMeter.h"

void DvFrameRateMeter::frameAt(qint64 nowNs)
{
    if (!m_started) {
        m_started = true;
        m_intervals = 0;
        m_spanStartNs = nowNs;
        return;
    }
    ++m_intervals;
    if (m_intervals < kIntervals)
        return;
    const qint64 elapsedNs = nowNs - m_spanStartNs;
    // The count and the start stay as they are, so the next frame tries again with 12 intervals
    // over the longer span.
    if (elapsedNs <= 0)
        return;
    m_rate = float(double(m_intervals) * 1e9 / double(elapsedNs));
    // The frame that ends this span begins the next one.
    m_intervals = 0;
    m_spanStartNs = nowNs;
}

void DvFrameRateMeter::reset()
{
    m_started = false;
    m_intervals = 0;
    m_spanStartNs = 0;
    m_rate = 0.0f;
}
