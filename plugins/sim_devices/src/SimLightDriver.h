#pragma once

#include "SimAccessoryDriver.h"
#include "ZuLightDriver.h"

#include <QColor>

// The illumination of the simulated microscope: the virtual stage's LEDs. Parameters once
// activated: 221 "LED Index" (which LED 223 and 224 address; its maximum plus one is the number
// of LEDs), 223 "LED Int" (percent; 0 switches the LED off) and 224 "Source Color" (named
// colours).
class SimLightDriver : public SimAccessoryDriver<ZuLightDriver>
{
    Q_OBJECT

public:
    static const QString kDriverName;

    explicit SimLightDriver(SimStage* stage = nullptr, QObject* parent = nullptr);

protected:
    void registerDeviceParams() override;
    ZuAppStatus command(int id, const QVariant& value) override;

private:
    // Reads the addressed LED's intensity and colour into 223 and 224.
    void showLed(int led);
};
