#pragma once

#include "SimscopeExport.h"

#include <QColor>
#include <QVector>
#include <array>

// One light source of the simulated illumination.
struct SimLed
{
    // Fraction of the LED's full output, 0.0 to 1.0.
    double intensity = 1.0;
    // Colour of the emitted light; full white lights the specimen at its nominal brightness.
    QColor color = QColor(255, 255, 255);
    bool on = true;
};

// The state of every LED, copied out of the stage as one consistent value.
struct SIMSCOPE_EXPORT SimIllumination
{
    QVector<SimLed> leds;

    // The light reaching the specimen per channel (red, green, blue): the sum over the LEDs that are
    // on of intensity x colour / 255. One white LED at full intensity gives 1.0 in every channel.
    std::array<double, 3> lightRgb() const;
};
