#pragma once

#include "CorvelExport.h"

#include <QLoggingCategory>

// The program's own debug lines (the profile list, the time-lapse steps, the stage tool's driver
// checks), written with qCDebug(zuDebugLines) in the logging category "orvanta". They reach Qt's
// debug output (standard error) only in a run with the debug flag of ZuAppSettings::initialize
// (the program's "-debug"), or when Qt's logging rules ask for them
// (QT_LOGGING_RULES="orvanta.debug=true"): a bench, a tool or a test that builds the program's
// windows prints none of them unasked.
CORVEL_EXPORT const QLoggingCategory& zuDebugLines();
