#pragma once

#include "ZuSettingRule.h"

#include <QList>

// What the desktop program's own settings may hold: display and window, language, service mode,
// the tool bar, the grid colour and the file-save options. Declared with the capture code's rules
// before the profile is chosen.
class TaShellSettingRules
{
public:
    static QList<ZuSettingRule> rules();
    // The languages the program speaks (its translation files), and "auto" for the system's.
    static const QStringList& languages();
};
