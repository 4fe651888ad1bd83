#pragma once

#include "ZuAppStatus.h"

// The one log callback of the desktop program: sends each status to the destinations it asks for
// (log file, standard output, the tool bar's help line, a message box). Runs on any thread; message
// boxes are only ever built on the GUI thread.
void appLogCallback(ZuAppStatus status);

// The message box of a status, by category: none for Ok, "Info", "Warning!" or "Error!".
// GUI thread only.
void showStatusMessageBox(const ZuAppStatus& status, class QWidget* parent);
