#pragma once

#include "SimAccessoryDriver.h"
#include "ZuXYDriver.h"

// The XY stage of the simulated microscope. Parameters once activated: 204 "XY Pos um" (absolute
// move; its value is the last reported position), 205 "XY Rel" (relative move), 206 and 207
// "X Speed" and "Y Speed" (continuous motion, 0 stops), 208 and 209 "X Velocity" and "Y Velocity"
// (the speed of moves, um/s) and 217 "Break". Positions are reported every 20 ms while the stage
// moves; the end of every motion is reported once, from the event loop.
class SimXYDriver : public SimAccessoryDriver<ZuXYDriver>
{
    Q_OBJECT

public:
    static const QString kDriverName;
    static constexpr int kMaxJogUmPerS = 20000;
    static constexpr int kMaxVelocityUmPerS = 100000;

    // The stage defaults to the process-wide one and must outlive the driver.
    explicit SimXYDriver(SimStage* stage = nullptr, QObject* parent = nullptr);

    void moveToReference() override;
    bool stop() override;

protected:
    void registerDeviceParams() override;
    ZuAppStatus command(int id, const QVariant& value) override;

private:
    QVariantList position() const;
    void slotMoving();
    void slotStopped();
    // The last position reported; empty before the first.
    QVariantList m_lastReported;
};
