#pragma once

#include "ZuSettingRule.h"

#include <QList>

// What the GUI library's own settings may hold: the grid, the status bar's description on the
// image and the "do not show again" marks of the check-box dialogs. Declared when a main window
// comes up.
QList<ZuSettingRule> paneloqSettingRules();
