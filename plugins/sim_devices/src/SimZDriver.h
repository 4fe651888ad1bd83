#pragma once

#include <optional>

#include "SimAccessoryDriver.h"
#include "ZuZDriver.h"

// The focus drive of the simulated microscope (the stage's Z axis). Parameters once activated:
// 214 "Z Pos um" (absolute move; its value is the last reported height), 215 "Z Speed"
// (continuous motion, 0 stops), 212 "Z Velocity" (the speed of moves, um/s) and 217 "Break".
// Reports as the XY driver does.
class SimZDriver : public SimAccessoryDriver<ZuZDriver>
{
    Q_OBJECT

public:
    static const QString kDriverName;
    static constexpr int kMaxJogUmPerS = 2000;
    static constexpr int kMaxVelocityUmPerS = 10000;

    explicit SimZDriver(SimStage* stage = nullptr, QObject* parent = nullptr);

    void moveToReference() override;
    bool stop() override;

protected:
    void registerDeviceParams() override;
    ZuAppStatus command(int id, const QVariant& value) override;

private:
    int height() const;
    void slotMoving();
    void slotStopped();
    // None before the first report.
    std::optional<int> m_lastReported;
};
