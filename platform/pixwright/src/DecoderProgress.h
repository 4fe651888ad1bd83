#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <ctime>

// Whether a decoder process still gets on with a file: a read that waits for ever (a file on a
// network share whose server went away, a device that never answers) uses no processor time, so
// its budget, counted in processor time, never ends it.
//
// Progress is the process's processor time (all its threads, to the nanosecond) moving on: a
// decoder at work uses some whatever the load on the computer, since every runnable process gets
// its turn within a fraction of a second; one blocked in a read uses none. A read is stalled once
// its process used none for stallLimitMs of the clock as seen by a watch that looked regularly: a
// look that comes more than half the limit after the last one (the watching thread was held up,
// and the decoder with it, waiting to hand over its answer) counts as progress.
class DecoderProgress
{
public:
    // How long a read may use no processor time at all: far more than a disk takes to wake up or
    // a network share to answer, far less than an operator waits for a picture.
    static constexpr qint64 kStallLimitMs = 30000;

    // The limit in force, kStallLimitMs unless a test lowered it.
    static qint64 stallLimitMs();
    static void setStallLimitMs(qint64 limitMs);
    // How often a watch looks: often enough to see a stall soon after the limit.
    static int lookIntervalMs();

    // Watches the process of that id from now on; a process that cannot be watched (gone already)
    // never stalls.
    explicit DecoderProgress(qint64 processId);
    // Looks once: true once the process used no processor time for the limit.
    bool stalled();

private:
    bool m_watched = false;
    clockid_t m_clock{};
    qint64 m_processorNs = 0;
    QElapsedTimer m_sinceProgress;
    QElapsedTimer m_sinceLook;
};
