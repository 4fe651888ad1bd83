/*
 * Adds up the light of the LEDs that are on, each intensity scaled by its colour's components over
 * 255; the sum is not clipped, so several LEDs can exceed 1.
 */
#include "SimIllumination.h"

std::array<double, 3> SimIllumination::lightRgb() const
{
    std::array<double, 3> rgb{0.0, 0.0, 0.0};
    for (const SimLed& led : leds) {
        if (!led.on)
            continue;
        rgb[0] += led.intensity * led.color.red() / 255.0;
        rgb[1] += led.intensity * led.color.green() / 255.0;
        rgb[2] += led.intensity * led.color.blue() / 255.0;
    }
    return rgb;
}
