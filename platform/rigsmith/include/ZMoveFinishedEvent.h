#pragma once

#include "RigsmithExport.h"
#include "ZuEvent.h"

// Posted by a Z driver to itself when a move has ended (type 1205); see XYMoveFinishedEvent.
class RIGSMITH_EXPORT ZMoveFinishedEvent : public ZuEvent
{
public:
    explicit ZMoveFinishedEvent(int z, bool broken = false);

    int getZ() const { return m_z; }
    bool isBroken() const { return m_broken; }

private:
    int m_z;
    bool m_broken;
};
