#pragma once

#include <QtGlobal>

// The live frame rate as the dispatcher measures it: every 11 frame intervals it divides their
// number by the time they took, read from a monotonic clock. So the first figure comes with the
// 12th frame after a reset and a steady 20 frames per second reads 20.0. A span that took no
// measurable time gives no figure; the frames go on counting until one does.
class DvFrameRateMeter
{
public:
    // Intervals over which one figure is taken.
    static constexpr int kIntervals = 11;

    // A frame arrived at that time of the monotonic clock, in nanoseconds.
    void frameAt(qint64 nowNs);
    // Frames per second of the last span, 0 until one was measured.
    float rate() const { return m_rate; }
    void reset();

private:
    bool m_started = false;
    int m_intervals = 0;
    qint64 m_spanStartNs = 0;
    float m_rate = 0.0f;
};
