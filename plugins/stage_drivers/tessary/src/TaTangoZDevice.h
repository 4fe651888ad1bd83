#pragma once

#include "TaMoveWatch.h"
#include "ZuZDriver.h"

class TaTangoDevice;

// Axis 3 of a Tango controller, the focus drive ("TANGO device Z driver"), through the library over
// the shared connection.
//
// Activation needs no calibration: it builds the device parameters from the controller's travel
// limits at once and joins the 300 ms poll, which reports a height that moved by more than
// 0.01 um and ends a move at the first still one with signalZMoveFinished. Absolute moves are sent
// as relative ones; a speed runs a long relative move at that speed. Users treat heights within
// 100 um as the same (getPosTolerance).
//
// Parameters: 201 to 203 from construction on; 214 "Z Pos um", 215 "Z Speed", 216 "Z Reverse" and
// 217 "Break" while activated. Settings in "TangoDevices": "ZReverse" (read at activation, never
// written), "LastZPos" (written at deactivation).
//
// The constructor throws the logged ZuAppStatus when the controller cannot be reached or has no Z
// axis. GUI thread.
class TaTangoZDevice : public ZuZDriver
{
    Q_OBJECT

public:
    static constexpr unsigned int kPosToleranceUm = 100;
    static constexpr double kStandardSpeed = 5.0;
    static constexpr int kMaxSpeed = 5;
    // Heights closer than this count as the same for moves and the poll.
    static constexpr double kSameHeightUm = 0.01;
    // How far a continuous motion is sent: further than any focus drive reaches.
    static constexpr double kContinuousDistanceUm = 100000.0;

    TaTangoZDevice();
    ~TaTangoZDevice() override;

    int activateDevice(bool on) override;
    void resetDevice() override;
    bool isDeviceConnected() override;
    ZuAppStatus setParamValue(int id, const QVariant& value) override;
    void moveToReference() override;
    bool stop() override;
    unsigned int getPosTolerance() override;

public slots:
    void slotTimerElapsed();
    // Builds the parameters and joins the poll; activateDevice calls it.
    void activationFinished();

private:
    void deactivate();
    ZuAppStatus moveTo(double target);
    ZuAppStatus moveAtSpeed(int speed);

    TaTangoDevice* m_device = nullptr;
    int m_id = -1;
    TaMoveWatch m_moveWatch{kSameHeightUm};
    bool m_initialized = false;
    // The poll logs the first of a row of failed reads only.
    bool m_pollFailing = false;
};
