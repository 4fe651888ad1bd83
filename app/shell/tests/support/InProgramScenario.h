#pragma once

#include "TaAppGlobals.h"
#include "TaGuiMainWindow.h"

#include <QApplication>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <functional>

// What a scenario that runs inside the program (a test executable started again as the program)
// uses to act and to tell the test what it did.
namespace InProgramScenario {

// What the scenario says to the test, one line each, on standard output.
inline void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

inline TaGuiMainWindow* mainWindow()
{
    return dynamic_cast<TaGuiMainWindow*>(mainWindowInstance);
}

// Runs `step` once `ready` holds, looking again every 50 ms from the event loop.
inline void when(std::function<bool()> ready, std::function<void()> step)
{
    if (ready()) {
        step();
        return;
    }
    QTimer::singleShot(50, qApp, [ready, step] { when(ready, step); });
}

} // namespace InProgramScenario
