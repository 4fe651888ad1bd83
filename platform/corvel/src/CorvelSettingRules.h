#pragma once

#include "ZuSettingRule.h"

#include <QList>

// What the kernel library's own settings may hold: the magnifier, the measurement labels and the
// still quality. Declared when the settings are initialised.
QList<ZuSettingRule> corvelSettingRules();
