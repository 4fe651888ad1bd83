#pragma once

#include <QString>

// Display scaling of the desktop program, decided while no application object exists.
class TaDisplayScaling
{
public:
    // The value of QT_SCALE_FACTOR for a factor in percent: the shortest general notation of up
    // to six significant digits (125 gives "1.25").
    static QString scaleFactorText(int percent);

    // "GuiScalingFactor": 0 (automatic) or 50 to 400 percent.
    static constexpr int kMinPercent = 50;
    static constexpr int kMaxPercent = 400;
    static int configuredPercent();

    // A factor other than 0 sets QT_SCALE_FACTOR; 0 removes it and leaves scaling to Qt's
    // automatic high-DPI mode with unrounded factors. Must run before the application object.
    static void apply(int percent);
};
