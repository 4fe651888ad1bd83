#pragma once

#include "ZuDeviceDriverPluginInterface.h"
#include "ZuLightDriver.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

// What a scripted stage driver offers and how it answers.
struct ScriptedSetup
{
    bool remote = false;
    bool connected = true;
    // The answer of activateDevice(true): 0 done, 1 failed, 2 pending (finishActivation ends it).
    int activation = 0;
    // Optional parameters: velocity (208/209 or 212), reverse (210/211), break (217).
    bool velocity = true;
    // The highest velocity, from a lowest of 1.
    int velocityMax = 20000;
    bool reverse = true;
    bool breaks = true;
    // Named speed presets; empty for a plain speed range of -speedLimit .. speedLimit.
    QList<int> presets;
    int speedLimit = 1000;
    // The XY position before any report; a list of fewer than two elements is a broken report.
    QVariantList position{0, 0};
    // Limits of the XY position of one element each: a broken description.
    bool shortLimits = false;
    // Travel: x and y (or z) from travelMin to travelMax.
    int travelMin = -5000;
    int travelMax = 5000;
    unsigned int tolerance = 2;
    // The parameter ids whose set is refused with an error.
    QList<int> refused;
};

// The calls a scripted driver received, one text each: "activate 1", "stop", "reference",
// "reset", "set 204 [10,20]", "set 206 300".
class ScriptedCalls
{
public:
    void add(const QString& call) { m_calls.append(call); }
    QStringList calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    QStringList m_calls;
};

// What the scripted XY and Z drivers share: the scripted activation, the noted calls, the
// refused parameters and the tolerance. The driver registers its device parameters.
template <typename Base>
class ScriptedDriver : public Base
{
public:
    int activateDevice(bool on) override
    {
        calls.add(QStringLiteral("activate %1").arg(on ? 1 : 0));
        if (!on || setup.activation == ZuAccessoryDriver::AccessoryActivationDone)
            setActive(on);
        return on ? setup.activation : int(ZuAccessoryDriver::AccessoryActivationDone);
    }
    void resetDevice() override { calls.add(QStringLiteral("reset")); }
    bool isDeviceConnected() override { return setup.connected; }
    // Notes the call, refuses what the script refuses and otherwise stores the value the way the
    // base does (its check included).
    ZuAppStatus setParamValue(int id, const QVariant& value) override;
    void moveToReference() override { calls.add(QStringLiteral("reference")); }
    bool stop() override
    {
        calls.add(QStringLiteral("stop"));
        return true;
    }
    unsigned int getPosTolerance() override { return setup.tolerance; }

    // Ends a pending activation with the status (the device parameters appear on success).
    void finishActivation(const ZuAppStatus& status)
    {
        if (status.isOk())
            setActive(true);
        emit this->signalDeviceActivated(status);
    }
    // Stores a value as the device would report it, without any check.
    void setReported(int id, const QVariant& value) { this->setParamValueDirect(id, value); }

    ScriptedSetup setup;
    ScriptedCalls calls;
    // Called with every value the driver accepted, after it is stored: the test's stand-in for
    // what the device does with it.
    std::function<void(int id, const QVariant& value)> onSet;

protected:
    ScriptedDriver(int type, const QString& name, const ScriptedSetup& scriptedSetup) : setup(scriptedSetup)
    {
        this->setIdentity(type, name, setup.remote ? ZuAccessoryDriver::AccCapRemote : 0);
    }
    virtual void registerDeviceParams() = 0;

private:
    void setActive(bool on)
    {
        if (on)
            registerDeviceParams();
        else
            this->removeDeviceParams();
        this->setActivatedFlag(on);
    }
};

// An XY stage driver that moves nothing: the test scripts its activation, its reports and its
// answers, and reads the calls it received.
class ScriptedXYDriver : public ScriptedDriver<ZuXYDriver>
{
    Q_OBJECT

public:
    ScriptedXYDriver(const QString& name, const ScriptedSetup& setup);

    void report(int x, int y);
    void finish(int x, int y, bool broken);

protected:
    void registerDeviceParams() override;
};

class ScriptedZDriver : public ScriptedDriver<ZuZDriver>
{
    Q_OBJECT

public:
    ScriptedZDriver(const QString& name, const ScriptedSetup& setup);

    void report(int z);
    void finish(int z, bool broken);

protected:
    void registerDeviceParams() override;
};

// What a scripted illumination offers and how it answers.
struct ScriptedLightSetup
{
    bool remote = false;
    bool connected = true;
    int activation = 0;
    // The maximum of 221: the number of LEDs less one.
    int ledMaximum = 2;
    // Limits of 223; invalid ones give the parameter no limits.
    QVariant intensityMin = 0;
    QVariant intensityMax = 100;
    // 223 of LED i starts at 10 * (i + 1); without a value (and a default) the LED has no intensity.
    bool intensityValues = true;
    // 224 (colours 0 "White", 1 "Red", 2 "Green") and 225 (types 5 "LED", 6 "Halogen").
    bool colour = true;
    bool type = false;
    QList<int> refused;
};

// An illumination driver whose LEDs keep what was set on them: 221 selects the LED, whose 223,
// 224 and 225 then show its own values.
class ScriptedLightDriver : public ZuLightDriver
{
    Q_OBJECT

public:
    ScriptedLightDriver(const QString& name, const ScriptedLightSetup& setup);

    int activateDevice(bool on) override;
    bool isDeviceConnected() override { return setup.connected; }
    ZuAppStatus setParamValue(int id, const QVariant& value) override;
    void finishActivation(const ZuAppStatus& status);
    // The value of a parameter of one LED as the driver holds it.
    QVariant ledValue(int led, int id) const { return m_leds.value(led).value(id); }
    void setLedValue(int led, int id, const QVariant& value) { m_leds[led][id] = value; }

    ScriptedLightSetup setup;
    ScriptedCalls calls;

private:
    void setActive(bool on);
    void showLed(int led);

    QMap<int, QMap<int, QVariant>> m_leds;
};

// A device-driver plug-in offering the fake cameras of the device library's tests and the
// scripted stage and illumination drivers the test lists before the library creates its drivers. The drivers
// belong to the device library; the plug-in keeps guarded pointers to them.
class ScriptedStagePlugin : public QObject, public ZuDeviceDriverPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuDeviceDriverPluginInterface)

public:
    struct Entry
    {
        QString name;
        int type; // 1 XY, 2 Z, 6 illumination
        ScriptedSetup setup;
        ScriptedLightSetup light = ScriptedLightSetup();
    };

    QStringList getPhotoDeviceDriverNames() override;
    QStringList getAccessoryDriverNames() override;
    bool createPhotoDeviceDriver(const QString& name, ZuPhotoDeviceDriver*& driver) override;
    bool createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status) override;

    ScriptedXYDriver* xy(const QString& name) const;
    ScriptedZDriver* z(const QString& name) const;
    ScriptedLightDriver* light(const QString& name) const;

    QList<Entry> entries;

private:
    // The created driver of that type whose parameter 202 is the name; null when none is.
    template <typename Driver>
    Driver* byName(const QString& name) const
    {
        for (const QPointer<ZuAccessoryDriver>& driver : m_created) {
            if (driver && driver->getParamValue(ZuAccessoryDriver::AccParamName).toString() == name)
                return qobject_cast<Driver*>(driver.data());
        }
        return nullptr;
    }

    QList<QPointer<ZuAccessoryDriver>> m_created;
};
