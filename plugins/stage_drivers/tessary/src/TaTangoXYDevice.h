#pragma once

#include "TaMoveWatch.h"
#include "ZuXYDriver.h"

#include <QFutureWatcher>
#include <atomic>
#include <memory>

class TaTangoDevice;

// The X and Y axes of a Tango controller ("TANGO device XY driver"), through the library over the
// shared connection.
//
// Activation calibrates the stage: the range measurement and calibration run on the thread pool
// while the GUI thread keeps processing events other than user input under a wait cursor, and the
// activation returns 0 once they have ended well, 1 when they failed, took too long or the program
// is closing. Only then are the device parameters built from the controller's travel limits, and
// the driver polls its position every 300 ms: a position that moved by more than 0.01 um is
// reported, and the first still one after a move ends it with signalXYMoveFinished. Positions and
// speeds pass the base's coordinate matrix on their way to the stage, read positions its inverse.
//
// Parameters: 201 to 203 from construction on; 204 "XY Pos um", 205 "XY Rel", 206 "X Speed",
// 207 "Y Speed", 210 "X Reverse", 211 "Y Reverse" and 217 "Break" while activated. Settings in
// "TangoDevices": "XReverse" and "YReverse" (read at activation, written at deactivation),
// "LastXPos" and "LastYPos" (written at deactivation).
//
// The constructor throws the logged ZuAppStatus when the controller cannot be reached or has no X
// or Y axis. GUI thread, but for the calibration task.
class TaTangoXYDevice : public ZuXYDriver
{
    Q_OBJECT

public:
    static constexpr int kDefaultCalibrationTimeoutMs = 90000;
    static constexpr unsigned int kPosToleranceUm = 2;
    static constexpr double kStandardSpeed = 10.0;
    static constexpr double kCalibrationSpeed = 30.0;
    static constexpr int kMaxSpeed = 20;
    // Positions closer than this count as the same place for moves and the poll.
    static constexpr double kSamePlaceUm = 0.01;

    TaTangoXYDevice();
    ~TaTangoXYDevice() override;

    // How long the calibration may take; tests shorten it.
    static void setCalibrationTimeoutMs(int timeoutMs);

    int activateDevice(bool on) override;
    void resetDevice() override;
    bool isDeviceConnected() override;
    ZuAppStatus setParamValue(int id, const QVariant& value) override;
    void moveToReference() override;
    bool stop() override;
    unsigned int getPosTolerance() override;

    // Whether a calibration task of this driver has not ended yet (it may outlive a time-out).
    bool isCalibrationRunning() const;

    // The range measurement and calibration of X and Y, on a pool thread. It holds the connection
    // id and the flag it clears at its end, nothing of the driver, so that it may run on after the
    // driver is gone.
    static ZuAppStatus calibrateInThreadPool(int id, std::shared_ptr<std::atomic<bool>> running);

private slots:
    void slotTimerElapsed();

private:
    int calibrate();
    // Waits for the calibration's report, processing events; the status of the wait.
    ZuAppStatus awaitCalibration();
    void dropWatcher();
    void activationFinished();
    void deactivate();
    ZuAppStatus moveTo(const QVariant& value);
    ZuAppStatus moveBy(const QVariant& value);
    // A continuous motion of one axis towards the end of 204's range in the speed's direction.
    ZuAppStatus moveAtSpeed(int id, int speed);
    ZuAppStatus reverse(int id, bool reversed);
    // Both positions as the controller gives them; the failed read's result, else 0.
    int readPositions(double& x, double& y) const;

    TaTangoDevice* m_device = nullptr;
    int m_id = -1;
    TaMoveWatch m_moveWatch{kSamePlaceUm};
    bool m_initialized = false;
    // Set while this activation awaits the task's report.
    std::atomic<bool> m_calibrating{false};
    ZuAppStatus m_calibrationResult;
    // Shared with the running task, which clears it at its end; a new one for every calibration.
    std::shared_ptr<std::atomic<bool>> m_taskRunning;
    QFutureWatcher<ZuAppStatus>* m_watcher = nullptr;
    // The poll logs the first of a row of failed reads only.
    bool m_pollFailing = false;
};
