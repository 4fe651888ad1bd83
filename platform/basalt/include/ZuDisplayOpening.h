#pragma once

#include "BasaltExport.h"

#include <QString>

#include <functional>

// The opening of the display by an application object. When Qt's platform cannot reach its display
// (no X server where DISPLAY points, none named) Qt ends the process through abort(): a core, exit
// code 134, and a last word of Qt's that speaks of reinstalling the program. While an opening
// lives (around the construction of the application object), that end is heard instead: the
// program says why in its own words (`unreachable`, given Qt's report) and the process ends with
// kExitCode, no core, running no destructor (the application object is half made). Every other
// message reaches the handler that was there before. One opening at a time, on the thread that
// constructs the application object.
class BASALT_EXPORT ZuDisplayOpening
{
public:
    static constexpr int kExitCode = 1;

    explicit ZuDisplayOpening(std::function<void(const QString& qtReport)> unreachable);
    ~ZuDisplayOpening();
    ZuDisplayOpening(const ZuDisplayOpening&) = delete;
    ZuDisplayOpening& operator=(const ZuDisplayOpening&) = delete;

    // The display a program would open: DISPLAY, else WAYLAND_DISPLAY; empty when none is named.
    static QString displayName();

private:
    std::function<void(const QString&)> m_unreachable;
};
