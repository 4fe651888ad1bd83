/*
 * Wraps one coordinate and a broken flag as a ZMoveFinished event.
 */
#include "ZMoveFinishedEvent.h"

ZMoveFinishedEvent::ZMoveFinishedEvent(int z, bool broken)
    : ZuEvent(ZuEventType::ZMoveFinished), m_z(z), m_broken(broken)
{
}
