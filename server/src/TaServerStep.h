#pragma once

#include "ZuAppStatus.h"

// A step of the server's start-up or of a test mode: an error ends what it belongs to, a warning
// is logged and the work goes on.
inline bool stepFailed(const ZuAppStatus& status)
{
    if (status.isError())
        return true;
    if (status.isWarning())
        status.logStatus();
    return false;
}
