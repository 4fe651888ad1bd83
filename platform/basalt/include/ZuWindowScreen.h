#pragma once

#include "BasaltExport.h"

#include <QString>

// Where a process that runs without a screen of its own shows the windows it is asked for. The
// camera server runs on the off-screen platform, so that the end of a screen (a desktop session
// that ends) never ends it under the sessions it serves; a window it is to show (the display
// node's) then lives in a process of its own on the screen the server was started on, which may
// end with that screen while the server serves on. Set once at start-up, read from any thread.
class BASALT_EXPORT ZuWindowScreen
{
public:
    // Windows go to processes of their own on the X display `display` (DISPLAY's value; empty:
    // there is no screen to show them on).
    static void showInOwnProcess(const QString& display);
    // False (the default): windows are the process's own, on its own platform.
    static bool inOwnProcess();
    static QString display();
};
