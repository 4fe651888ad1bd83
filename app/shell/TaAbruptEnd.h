#pragma once

#include "ZuPendingWrite.h"

#include <QString>

// The last words of a desktop program that has to end at once because its display ended
// (ZuDisplayLoss): no window can be shown or closed any more and the threads still work, so no
// destructor may run. What needs no screen is finished first, as at every end (TaEndOfRun): the
// recordings and the stills under way are completed. Then the settings are written where that is
// safe, and one last line, on standard error and in the log, names the files kept whole, those
// that were not, the series cut short, and where the settings are.
class TaAbruptEnd
{
public:
    // Runs on the thread that heard the end (the GUI thread, as a rule).
    static void speak();

    // The last line: why the program ended, the files, and the settings' place (empty: they
    // could not be stored).
    static QString lastLine(const ZuPendingWrite::Outcome& files, const QString& settingsFile);
};
