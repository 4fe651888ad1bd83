#pragma once

#include "ZuAppStatus.h"

#include <QString>

// Receives the statuses that the log callback routes to the operator once a main window exists.
// The main window implements it; both operations may be called on any thread and hand the work
// to the GUI thread themselves.
class TaStatusSink
{
public:
    virtual ~TaStatusSink() = default;
    virtual void displayHelp(const QString& text, int seconds) = 0;
    virtual void showStatusDialog(ZuAppStatus status) = 0;
};

// Process-wide state of the desktop program, alive for the whole process.
extern QString programFolder;
// Set by "-nogui": no window, every status goes to the log file only.
extern bool noGuiMode;
// Null until the main window constructor has returned.
extern TaStatusSink* mainWindowInstance;

// The first error that asked for a dialog while no application object existed; shown by main
// once the lasting application object exists. Thread-safe: statuses may arrive from any thread.
ZuAppStatus getStartupStatus();
void keepStartupError(const ZuAppStatus& status);
void resetStartupStatus();
