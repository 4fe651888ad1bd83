#pragma once

#include <QtGlobal>

// The display node's frame rate: measured over the frames shown since the count started, and
// told after every eleventh frame as (count x 1000 - 1000) / elapsed ms, in whole frames per
// second. Elapsed times come from a monotonic clock; a measurement of 0 ms says nothing and the
// count goes on until time has passed.
class ZuVistrelRateMeter
{
public:
    // A frame shown at nowMs; the rate to show, or -1 when there is none to tell now.
    int frameShown(qint64 nowMs);
    // The next frame starts a new count.
    void restart() { m_count = 0; }
    int count() const { return m_count; }

private:
    int m_count = 0;
    qint64 m_startMs = 0;
};
