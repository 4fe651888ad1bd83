#pragma once

#include "PaneloqExport.h"

class QWidget;

// Work started from a window (a still, a recording, a time-lapse series, a scan, a calibration)
// takes what the window's fields hold, and may start while the operator's entry in one of them
// is under way: F2, a click on a button that takes no focus, a menu. The entry is never dropped
// without a word: it is confirmed first, as Return would confirm it, and taken when the field
// takes it; otherwise the field refuses it with its message and the work must not start.
class PANELOQ_EXPORT TaEntriesUnderWay
{
public:
    // The entry under way in the window of `widget` (in the field that has, or last had, the
    // window's focus). True when the work may start. GUI thread only.
    static bool confirm(const QWidget* widget);
};
