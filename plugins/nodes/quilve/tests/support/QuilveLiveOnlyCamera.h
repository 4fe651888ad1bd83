/*
 * Gives tests a camera without stills, by way of a plug-in that creates its driver by name. The
 * driver lists a single device, and its parameters, activation and sizes all hang on that device's
 * number. The two resolutions stand both in the parameter's named values and in
 * getResolutionSizes, so a change to one must be made in the other.
 */
#pragma once

#include "ZuDeviceDriverPluginInterface.h"
#include "ZuPhotoDeviceDriver.h"

// A camera driver plug-in for the tests: one camera with live and video sizes of 1280 x 720
// (index 3) and 640 x 480 (index 5) and no still sizes at all.
class QuilveLiveOnlyCamera : public ZuPhotoDeviceDriver
{
    Q_OBJECT

public:
    static constexpr int kDevice = 1;

    QuilveLiveOnlyCamera()
    {
        setDriverName(QStringLiteral("Live-only camera driver"));
        addParam(kDevice, CamParamTypeName, QStringLiteral("type_name"), QVariant::String,
                 QStringLiteral("Live-only camera"), -1);
        // The default index 3 selects 1280 x 720. The indexes must match those that
        // getResolutionSizes returns.
        addParam(kDevice, CamParamLiveResolution, QStringLiteral("live_resolution"), QVariant::Int, 3,
                 QList<QPair<QString, QVariant>>{{QStringLiteral("1280 x 720"), 3}, {QStringLiteral("640 x 480"), 5}},
                 0);
    }

    QMap<QString, int> enumerateDevices() override { return {{QStringLiteral("Live-only camera"), kDevice}}; }
    // The on/off flag is ignored: switching the known device off also reports success, and another
    // number fails.
    bool activateDevice(int device, bool) override { return device == kDevice; }
    ResolutionSizes getResolutionSizes(int device, ZuPhotoDevice::DeviceResolutionMode modes) override
    {
        // The modes are bit flags, so a request for several kinds gets the list as soon as live or
        // video is among them. A request for stills alone gets an empty one.
        if (device != kDevice || !(modes & (ZuPhotoDevice::ResModeLive | ZuPhotoDevice::ResModeVideo)))
            return {};
        return {{QSize(1280, 720), 3}, {QSize(640, 480), 5}};
    }
};

class QuilveLiveOnlyPlugin : public QObject, public ZuDeviceDriverPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuDeviceDriverPluginInterface)

public:
    QStringList getPhotoDeviceDriverNames() override { return {QStringLiteral("Live-only camera driver")}; }
    QStringList getAccessoryDriverNames() override { return {}; }
    bool createPhotoDeviceDriver(const QString& name, ZuPhotoDeviceDriver*& driver) override
    {
        // Accepts just the name listed above; for another one the caller's pointer stays
        // untouched.
        if (name != getPhotoDeviceDriverNames().first())
            return false;
        // The plug-in keeps no pointer to the driver, so deleting it is left to the receiver.
        driver = new QuilveLiveOnlyCamera;
        return true;
    }
    bool createAccessoryDriver(const QString&, ZuAccessoryDriver**, ZuAppStatus&) override { return false; }
    bool setMainWindow(TaGuiMainWindowBase*) override { return true; }
};
