/*
 * Wraps two coordinates and a broken flag as an XYMoveFinished event.
 */
#include "XYMoveFinishedEvent.h"

XYMoveFinishedEvent::XYMoveFinishedEvent(int x, int y, bool broken)
    : ZuEvent(ZuEventType::XYMoveFinished), m_x(x), m_y(y), m_broken(broken)
{
}
