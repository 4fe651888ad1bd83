#pragma once

#include "BasaltExport.h"

// Marks a wait of the GUI thread that handles events itself (processEvents in a loop, a local
// QEventLoop) while code below it on the stack holds devices, windows or pointers. The close of
// the program looks at it: a close asked for under such a wait is put off until the wait has
// returned and its caller has unwound, instead of destroying what the caller still uses.
// Hold one on the stack for the length of the wait. GUI thread only: a debug build asserts it, and
// a wait marked on another thread is not counted.
class BASALT_EXPORT ZuNestedWait
{
public:
    ZuNestedWait();
    ~ZuNestedWait();
    ZuNestedWait(const ZuNestedWait&) = delete;
    ZuNestedWait& operator=(const ZuNestedWait&) = delete;

    // True while at least one marked wait runs.
    static bool isActive();

private:
    const bool m_counted;
};
