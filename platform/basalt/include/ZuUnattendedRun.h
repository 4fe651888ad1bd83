#pragma once

#include "BasaltExport.h"

// Whether a person is there to answer questions. The camera server and a desktop program run
// with -nogui have nobody at the screen: a question they would ask is not shown; it takes its
// safe answer instead, and the log says which setting answers it for good. Set once at start-up,
// read from any thread.
class BASALT_EXPORT ZuUnattendedRun
{
public:
    static bool isUnattended();
    static void setUnattended(bool unattended);
};
