#pragma once

#include "CorvelExport.h"

#include <QtGlobal>

// The frame slots of a video file, so that a film plays as long as it was recorded. At a rate of
// `frames` frames in `seconds` seconds, slot n stands at n frame periods from the start, and a
// frame belongs to the slot nearest to its own time (its capture time from the start of the
// recording; a time before the start belongs to slot 0).
//
// Each slot holds the first frame that comes for it. A frame whose slot is taken, or that comes
// for a slot before the last one taken, is dropped and counted: pushed into a later slot it would
// stretch the film, and frames are written in order. A slot that no frame comes for stays empty,
// and the frame before it is shown longer: a camera slower than the file's rate is never packed.
//
// Not safe for concurrent use: its owner calls it from one thread at a time.
class CORVEL_EXPORT ZuFrameSlots
{
public:
    // A rate of fewer than one frame or second counts as one frame per second.
    explicit ZuFrameSlots(int frames = 1, int seconds = 1);

    // Takes the slot of a frame at timeUs and returns it; -1 when the frame is dropped.
    qint64 take(qint64 timeUs);
    // The slot that a frame at timeUs belongs to, taken or not.
    qint64 slotOf(qint64 timeUs) const;
    // The time of a slot from the start, in whole microseconds: slotOf gives the slot back.
    qint64 timeOf(qint64 slot) const;

    // Frames dropped so far because their slot was taken.
    quint64 dropped() const { return m_dropped; }
    // The last slot taken; -1 before the first frame.
    qint64 lastTaken() const { return m_lastTaken; }

private:
    qint64 m_frames;
    qint64 m_seconds;
    qint64 m_lastTaken = -1;
    quint64 m_dropped = 0;
};
