#pragma once

#include "BasaltExport.h"

#include <functional>

// The end of the display a program's windows are on. When the connection to its X server breaks,
// Qt's X11 platform ends the process through exit(): the exit handlers and the destructors of
// static objects then run while the program's threads still work (a frame stream, a camera's
// worker, the log), and a thread that meets what they destroyed corrupts the heap or aborts.
//
// The watch hears the platform's report of the broken connection, which comes just before that
// exit, and ends the process itself: the program's last words run (files under way completed, a
// log line, the settings that can still be written; nothing that needs the display), then the
// process ends at once with kExitCode, running no destructor and no exit handler. The report is
// heard whatever the logging rules say (QT_LOGGING_RULES="default.warning=false" silences the
// very warning it comes as); what the rules silence is still not shown. One watch per process,
// installed before the first application object; every message the rules let through still
// reaches the handler that was there before.
class BASALT_EXPORT ZuDisplayLoss
{
public:
    static constexpr int kExitCode = 1;

    static void watch(std::function<void()> lastWords);
    // True from the display's end on: nothing may show a window any more.
    static bool isLost();
};
