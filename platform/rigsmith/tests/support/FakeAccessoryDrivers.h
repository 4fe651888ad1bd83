#pragma once

#include "ZuXYDriver.h"

// An XY driver whose identity the test chooses; it reaches no device and moves nothing.
class FakeXYDriver : public ZuXYDriver
{
    Q_OBJECT

public:
    FakeXYDriver(const QString& name, int capabilities)
    {
        setIdentity(AccTypeXY, name, capabilities);
    }

    int activateDevice(bool on) override
    {
        setActivatedFlag(on);
        return AccessoryActivationDone;
    }
    bool isDeviceConnected() override { return true; }
    bool stop() override { return true; }
};
