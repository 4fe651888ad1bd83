#pragma once

#include "DvPlineCamera.h"
#include "DvRemotePipelineHolder.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QVariant>

// A network camera driver without server whose parameters the test registers, on the device the
// pages address (the driver's active device), as a camera server's camera would describe them. It
// records what the pages send and the resets they ask for; a setting is stored and announced as
// the driver does when no server is connected.
class DvPageTestCamera : public DvPlineCamera
{
    Q_OBJECT

public:
    using Sent = QPair<int, QVariant>;

    explicit DvPageTestCamera(DvRemotePipelineHolder* holder) : DvPlineCamera(holder) {}

    // A camera of every page parameter: contrast and saturation 0..2 default 1, gamma 0.2..2
    // default 1, a balance of three in -100..100, exposure limits 0.1 and 1000 ms (as a value, as
    // the simulated camera gives them), gain 1..16, intensity
    // 0..100 default 50, black level 0..255, the skew, the effects and the balance areas.
    void registerFullCamera()
    {
        add(CamParamCapabilities, QVariant::Int, 0x40, {});
        add(CamParamExposureTime, QVariant::Double, 10.0, {0.1, 1000.0});
        add(CamParamExposureLimits, QVariant::List, QVariantList{0.1, 1000.0}, {});
        add(CamParamAutoExposure, QVariant::Bool, false, {});
        add(CamParamIntensity, QVariant::Double, 50.0, {0.0, 100.0});
        add(CamParamGamma, QVariant::Double, 1.0, {0.2, 2.0});
        add(CamParamMonochrome, QVariant::Bool, false, {});
        add(CamParamGain, QVariant::Double, 1.0, {1.0, 16.0});
        addBalance(3);
        add(CamParamNoiseReduction, QVariant::Int, 0, {0, 3});
        add(CamParamAutoWhiteBalance, QVariant::Bool, false, {});
        for (int id : {CamParamGrayBalanceArea, CamParamWhiteBalanceArea, CamParamBlackBalanceArea})
            add(id, QVariant::Rect, QRect(), {});
        add(CamParamColorSkew, QVariant::Double, 0.0, {0.0, 10.0});
        add(CamParamSaturation, QVariant::Double, 1.0, {0.0, 2.0});
        add(CamParamContrast, QVariant::Double, 1.0, {0.0, 2.0});
        add(CamParamBlackLevel, QVariant::Double, 0.0, {0.0, 255.0});
        add(CamParamSharpen, QVariant::Double, 0.0, {0.0, 1.0});
        add(CamParamDynamic, QVariant::Int, 0, {0, 3});
    }

    // A colour balance of that many components in -100..100, default 0 each.
    void addBalance(int components)
    {
        QVariantList zeros;
        QVariantList lows;
        QVariantList highs;
        for (int i = 0; i < components; ++i) {
            zeros.append(0.0);
            lows.append(-100.0);
            highs.append(100.0);
        }
        add(CamParamColorBalance, QVariant::List, zeros, {lows, highs});
    }
    // Registers (or replaces) a parameter; an empty limit pair registers none.
    void add(int id, int valueType, const QVariant& defaultValue, const QPair<QVariant, QVariant>& minMax)
    {
        if (lacking.contains(id))
            return;
        if (minMax.first.isValid())
            addParam(getActiveDevice(), id, QString::number(id), valueType, defaultValue, minMax, 0);
        else
            addParam(getActiveDevice(), id, QString::number(id), valueType, defaultValue, 0);
        setParamValueDirect(getActiveDevice(), id, defaultValue);
    }
    // A value as the camera reports it: stored, pages told.
    void report(int id, const QVariant& value)
    {
        setParamValueDirect(getActiveDevice(), id, value);
        emit signalSettingsChanged();
    }
    // Stored without telling the pages.
    void store(int id, const QVariant& value) { setParamValueDirect(getActiveDevice(), id, value); }

    ZuAppStatus setCameraParam(int device, int id, const QVariant& value) override
    {
        sent.append({id, value});
        return DvPlineCamera::setCameraParam(device, id, value);
    }
    void resetDeviceSettings(int, int groups) override
    {
        resets.append(groups);
        emit signalSettingsChanged();
    }
    // The values sent for one parameter, in order.
    QVariantList sentFor(int id) const
    {
        QVariantList values;
        for (const Sent& entry : sent) {
            if (entry.first == id)
                values.append(entry.second);
        }
        return values;
    }

    // Parameters that registerFullCamera leaves out.
    QList<int> lacking;
    QList<Sent> sent;
    QList<int> resets;
};
