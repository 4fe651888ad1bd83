#pragma once

#include "ZuDeviceDriverPluginInterface.h"
#include "ZuXYDriver.h"

// An XY driver of the tests whose activation succeeds or fails as it is told; it moves nothing
// and reports positions only when the test makes it.
class QuilveFakeXY : public ZuXYDriver
{
    Q_OBJECT

public:
    QuilveFakeXY(const QString& name, bool activates) : m_activates(activates)
    {
        setIdentity(AccTypeXY, name, 0);
    }

    int activateDevice(bool on) override
    {
        if (on && !m_activates)
            return AccessoryActivationFailed;
        if (on)
            paramTable().insert(DeviceParamDescr(AccParamXYPos, QStringLiteral("XY Pos um"), QVariant::List,
                                                 QVariantList{0, 0}, 0));
        setActivatedFlag(on);
        return AccessoryActivationDone;
    }
    bool isDeviceConnected() override { return true; }
    bool stop() override { return true; }

    void report(int x, int y) { emit signalXYPosition(x, y); }

private:
    bool m_activates;
};

// Two XY drivers, created so that the failing one comes first in the device library's map
// (drivers of one type are listed newest first).
class QuilveTwoXYPlugin : public QObject, public ZuDeviceDriverPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuDeviceDriverPluginInterface)

public:
    QStringList getPhotoDeviceDriverNames() override { return {}; }
    QStringList getAccessoryDriverNames() override { return {QStringLiteral("Working XY"), QStringLiteral("Failing XY")}; }
    bool createPhotoDeviceDriver(const QString&, ZuPhotoDeviceDriver*&) override { return false; }
    bool createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus&) override
    {
        *driver = new QuilveFakeXY(name, name == QLatin1String("Working XY"));
        return true;
    }
    bool setMainWindow(TaGuiMainWindowBase*) override { return true; }
};
