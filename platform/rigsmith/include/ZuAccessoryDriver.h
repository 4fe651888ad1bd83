#pragma once

#include "DeviceParamTable.h"
#include "RigsmithExport.h"
#include "ZuAppStatus.h"

#include <QObject>
#include <QPair>
#include <QVariant>

// The base of every accessory driver: an XY stage, a Z drive, an illumination or a shutter,
// addressed by parameter id. Drivers are created by device-driver plug-ins and belong to the
// device library from then on. They run on the GUI thread.
//
// The base keeps the driver's parameter table; a derived driver registers the identity
// parameters 201 to 203 at construction and its device parameters when the device is known, and
// drops the device parameters (ids above 203) when it deactivates.
class RIGSMITH_EXPORT ZuAccessoryDriver : public QObject
{
    Q_OBJECT

public:
    // Values of parameter 201, and the keys of the device library's driver maps.
    enum AccessoryType { AccTypeXY = 1, AccTypeZ = 2, AccTypeShutter = 3, AccTypeLight = 6 };
    // Bits of parameter 203.
    enum AccessoryCapability { AccCapRemote = 1 };
    // Results of activateDevice.
    enum AccessoryActivation {
        AccessoryActivationDone = 0,
        AccessoryActivationFailed = 1,
        AccessoryActivationPending = 2
    };
    // The farthest a stage or focus position lies from its zero, in micrometres: a metre, beyond
    // the travel of any microscope stage, so that a position read from a profile is a place.
    static constexpr int kMaxStagePositionUm = 1000000;

    // Parameter ids; positions are micrometres.
    enum AccessoryParam {
        AccParamType = 201,
        AccParamName = 202,
        AccParamCapabilities = 203,
        AccParamXYPos = 204,
        AccParamXYRel = 205,
        AccParamXSpeed = 206,
        AccParamYSpeed = 207,
        AccParamXVelocity = 208,
        AccParamYVelocity = 209,
        AccParamXReverse = 210,
        AccParamYReverse = 211,
        AccParamZVelocity = 212,
        AccParamZPos = 214,
        AccParamZSpeed = 215,
        AccParamZReverse = 216,
        AccParamBreak = 217,
        AccParamLedIndex = 221,
        AccParamLightIntensity = 223,
        AccParamSourceColor = 224,
        AccParamSourceType = 225,
        AccParamXYNoInterrupt = 226,
        AccParamZNoInterrupt = 227
    };

    explicit ZuAccessoryDriver(QObject* parent = nullptr);
    ~ZuAccessoryDriver() override;

    // 0 done, 1 failed, 2 pending (the end comes through signalDeviceActivated).
    virtual int activateDevice(bool on) = 0;
    // Drivers without a reset have nothing to do.
    virtual void resetDevice();
    // The device can be reached now.
    virtual bool isDeviceConnected() = 0;
    virtual bool isDeviceActivated();
    virtual bool hasParam(int id) const;
    // Runs checkParam first and returns its status when it is not ok; the base then stores the
    // value. Drivers override it to act on their device.
    virtual ZuAppStatus setParamValue(int id, const QVariant& value);
    // The stored value; an invalid variant for an unknown id.
    virtual const QVariant& getParamValue(int id) const;
    // A QVariant::Type number; QVariant::Invalid for an unknown id.
    virtual int getParamValueType(int id) const;
    virtual const QString& getParamName(int id) const;
    // Two invalid variants when the parameter has no limits or is unknown.
    virtual const QPair<QVariant, QVariant>& getParamMinMax(int id) const;
    virtual const QVariant& getParamDefault(int id) const;
    // Empty when the parameter has no named values or is unknown.
    virtual const QList<QPair<QString, QVariant>>& getParamRange(int id) const;

    // The type of parameter 201, 0 when it is missing; whether bit 1 of parameter 203 is set.
    int getAccessoryType() const;
    bool isRemote() const;

signals:
    // The end of an activation that returned 2; an error status means it failed. Emitted through
    // reportActivation, from the event loop.
    void signalDeviceActivated(ZuAppStatus status);

protected:
    // Stores the value in the description without any device action or check.
    virtual void setParamValueDirect(int id, const QVariant& value);
    // Ok when the id is known and the description accepts the value; else an Error (code -1)
    // with the source "<driver class>::setParamValue".
    virtual ZuAppStatus checkParam(int id, const QVariant& value) const;

    DeviceParamTable& paramTable() { return m_params; }
    const DeviceParamTable& paramTable() const { return m_params; }
    // Registers the three identity parameters with their values.
    void setIdentity(int type, const QString& name, int capabilities);
    // Drops every device parameter (ids above 203), keeping the identity.
    void removeDeviceParams();
    // The activated flag that the base's isDeviceActivated reports.
    void setActivatedFlag(bool activated) { m_activated = activated; }
    // Emits signalDeviceActivated once the call under way has returned: its receivers tell a
    // failure in a box, which must not hold the driver's own work open under it.
    void reportActivation(const ZuAppStatus& status);

private:
    DeviceParamTable m_params;
    bool m_activated = false;
};
