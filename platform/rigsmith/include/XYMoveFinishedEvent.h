#pragma once

#include "RigsmithExport.h"
#include "ZuEvent.h"

// Posted by an XY driver to itself when a move has ended (type 1204), so that the move-finished
// signal always reaches its receivers from the event loop, never from inside the call that
// started the move. Positions in micrometres.
class RIGSMITH_EXPORT XYMoveFinishedEvent : public ZuEvent
{
public:
    XYMoveFinishedEvent(int x, int y, bool broken = false);

    int getX() const { return m_x; }
    int getY() const { return m_y; }
    // True when the move ended through "Break".
    bool isBroken() const { return m_broken; }

private:
    int m_x;
    int m_y;
    bool m_broken;
};
