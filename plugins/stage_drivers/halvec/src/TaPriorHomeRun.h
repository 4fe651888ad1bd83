#pragma once

#include "PriorAutomation.h"
#include "ZuAppStatus.h"

#include <atomic>
#include <memory>

// The wait for the end of the XY home run, on a pool thread. It holds what it reads, its own
// reference to the Scan object and the stop flag it shares with the driver, so that it can run
// to its end after the driver or the connection is gone; a set flag ends it at the next read.
struct TaPriorHomeRun
{
    // Pause between two reads of the motion status, so that the wait does not keep a core busy.
    static constexpr int kReadPauseMs = 5;

    // Ok once X and Y stand; (Error, 0, "Timeout") when they still move after timeoutMs;
    // (Error, 0, "Stopped") when the flag was set; a failed read is a logged error.
    static ZuAppStatus waitTillStop(std::shared_ptr<prior::Scan> scan, std::shared_ptr<std::atomic<bool>> stopRequested,
                                    int timeoutMs);
};
