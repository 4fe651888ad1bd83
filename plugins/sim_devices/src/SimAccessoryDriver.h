#pragma once

#include "SimStageLink.h"
#include "ZuAccessoryDriver.h"

// What every simulated accessory driver does the same way, over whichever driver base it has:
// activation (the device parameters appear, or go, with it; an unplugged device fails), the
// connection that the Unplug switch takes away, and the checks before a parameter reaches the
// device. The driver itself registers its device parameters and carries out each command.
template <typename DriverBase>
class SimAccessoryDriver : public DriverBase
{
public:
    int activateDevice(bool on) override
    {
        if (on && m_link.isUnplugged())
            return ZuAccessoryDriver::AccessoryActivationFailed;
        if (on == this->isDeviceActivated())
            return ZuAccessoryDriver::AccessoryActivationDone;
        if (on)
            registerDeviceParams();
        else
            this->removeDeviceParams();
        this->setActivatedFlag(on);
        return ZuAccessoryDriver::AccessoryActivationDone;
    }

    bool isDeviceConnected() override { return !m_link.isUnplugged(); }

    // Back to the state that activation gives, where the device stands: every axis stopped (a
    // running move ends as usual, with its report), the speeds of moves at the stage's defaults,
    // no continuous motion, no break. Nothing while the device is off or unplugged.
    void resetDevice() override
    {
        if (!this->isDeviceActivated() || !m_link.resetAxes())
            return;
        registerDeviceParams();
    }

    // Checks the value, then the device (connected and activated), then carries the command out
    // and stores the value unless the device refused it.
    ZuAppStatus setParamValue(int id, const QVariant& value) override
    {
        ZuAppStatus status = this->checkParam(id, value);
        if (status.isOk())
            status = m_link.checkReady(this->isDeviceActivated(), className());
        if (!status.isOk())
            return status;
        // With nothing moving there is no move to break.
        if (id == ZuAccessoryDriver::AccParamBreak && value.toBool() && !m_link.follower().isFollowing())
            return status;
        status = command(id, value);
        if (!status.isError())
            this->paramTable().find(id)->setValue(value);
        return status;
    }

    ZuAppStatus setSwitch(const QString& name, const QVariant& value) { return m_link.setSwitch(name, value); }
    QVariant getSwitch(const QString& name) const { return m_link.getSwitch(name); }

protected:
    SimAccessoryDriver(SimStage* stage, const QList<SimAxis>& axes, const QString& deviceGroup, QObject* parent)
        : DriverBase(parent), m_link(stage, axes, deviceGroup, this)
    {
    }

    // Registers the device parameters, from the stage as it is now.
    virtual void registerDeviceParams() = 0;
    // Acts on the device for a value that passed every check.
    virtual ZuAppStatus command(int id, const QVariant& value) = 0;
    const char* className() const { return this->metaObject()->className(); }

    SimStageLink m_link;
};
