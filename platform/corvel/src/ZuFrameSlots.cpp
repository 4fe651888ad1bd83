#include "ZuFrameSlots.h"

namespace {

constexpr qint64 kMicrosecondsPerSecond = 1000000;

} // namespace

ZuFrameSlots::ZuFrameSlots(int frames, int seconds)
    : m_frames(frames >= 1 && seconds >= 1 ? frames : 1)
    , m_seconds(frames >= 1 && seconds >= 1 ? seconds : 1)
{
}

qint64 ZuFrameSlots::slotOf(qint64 timeUs) const
{
    if (timeUs <= 0)
        return 0;
    // Whole numbers, so that a time given as k frame periods finds slot k whatever the rate:
    // nearest slot, a time halfway between two belonging to the later one. Times of up to
    // centuries at a thousand frames per second stay within 64 bits.
    const qint64 periodUnits = m_seconds * kMicrosecondsPerSecond;
    return (timeUs * m_frames + periodUnits / 2) / periodUnits;
}

qint64 ZuFrameSlots::timeOf(qint64 slot) const
{
    return slot * m_seconds * kMicrosecondsPerSecond / m_frames;
}

qint64 ZuFrameSlots::take(qint64 timeUs)
{
    const qint64 slot = slotOf(timeUs);
    if (slot <= m_lastTaken) {
        ++m_dropped;
        return -1;
    }
    m_lastTaken = slot;
    return slot;
}
