#pragma once

#include "DeviceParamDescr.h"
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

    // The stage stands at x, y (parameter 204).
    void standAt(int x, int y)
    {
        paramTable().insert(DeviceParamDescr(AccParamXYPos, QStringLiteral("XY Pos um"), QVariant::List,
                                             QVariantList{x, y}, 0));
    }
};
