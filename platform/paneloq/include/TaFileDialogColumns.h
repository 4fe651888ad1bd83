#pragma once

#include "PaneloqExport.h"

class QFileDialog;

// The detail columns of the program's own (non-native) file dialogs: the size, type and date
// columns fit what they show, in every language, and the name takes the rest; once a folder is
// read, the dialog grows (within its screen) when that rest is too narrow for the names. At the widths Qt
// starts them with, or stored from an earlier dialog, a longer word for a type or a size is cut
// off ("Ver…r", "479…tes") and the date hides behind a scroll bar.
class PANELOQ_EXPORT TaFileDialogColumns
{
public:
    // Before the dialog is shown; a native dialog has no columns of its own and stays as it is.
    static void fitToContents(QFileDialog& dialog);
};
