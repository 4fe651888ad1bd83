#pragma once

#include <QtGlobal>

// Keeps a stream of live frames at or below a frame rate without dropping frames of a source that
// runs at that very rate. Frames are admitted against a schedule of due times one interval apart,
// not against the time of the last frame sent: a source at the limit jitters around its interval,
// and measuring from the last frame turned every slightly early frame into a lost one. A frame up
// to half an interval early takes its slot; a late frame moves the schedule to itself, so a slower
// source never builds up credit, two frames are never closer than half an interval and the average
// rate never exceeds the limit. Times in microseconds on any monotonic clock.
class ZuFramePacer
{
public:
    // Whether a frame arriving at nowUs is due under framesPerSecond (no limit at 0 or below);
    // takes its slot when it is.
    bool admit(qint64 nowUs, int framesPerSecond)
    {
        if (framesPerSecond <= 0) {
            m_started = false;
            return true;
        }
        const qint64 intervalUs = 1000000 / framesPerSecond;
        if (m_started && nowUs < m_nextDueUs - intervalUs / 2)
            return false;
        const qint64 base = m_started ? qMax(m_nextDueUs, nowUs) : nowUs;
        m_nextDueUs = base + intervalUs;
        m_started = true;
        return true;
    }

private:
    qint64 m_nextDueUs = 0;
    bool m_started = false;
};
