#pragma once

#include "PriorAutomation.h"
#include "TaMoveWatch.h"
#include "TaPriorScanDevice.h"
#include "ZuXYDriver.h"

#include <QFutureWatcher>
#include <atomic>
#include <memory>

// The XY stage of a Prior controller ("PRIOR device XY driver"), through the automation server's
// Stage and Encoders objects over the shared connection.
//
// Activation asks the operator before the stage runs its home run, starts it and returns 2; a
// wait on the thread pool reports its end through signalDeviceActivated, after which the driver
// polls its position every 300 ms: a position that moved by more than 2 um is reported, and the
// first still one after a move ends it with signalXYMoveFinished. Positions and speeds pass the
// base's coordinate matrix on their way to the stage, read positions its inverse.
//
// Parameters from construction on: 201 to 203, 204 "XY Pos um", 205 "XY Rel", 206 "X Speed",
// 207 "Y Speed", 210 "X Reverse", 211 "Y Reverse", 217 "Break", 226 "XYNoInterrupt". Settings in
// "PriorDevices": "XReverse" and "YReverse" (read at construction, written at deactivation),
// "LastXPos" and "LastYPos" (written at deactivation).
//
// The constructor throws the logged ZuAppStatus when the controller or its objects cannot be
// reached. GUI thread, but for the home-run wait.
class TaPriorXYDevice : public ZuXYDriver
{
    Q_OBJECT

public:
    static constexpr int kDefaultHomeRunTimeoutMs = 20000;
    static constexpr unsigned int kPosToleranceUm = 2;

    TaPriorXYDevice();
    ~TaPriorXYDevice() override;

    // How long the home run may take; tests shorten it.
    static void setHomeRunTimeoutMs(int timeoutMs);

    int activateDevice(bool on) override;
    void resetDevice() override;
    bool isDeviceConnected() override;
    ZuAppStatus setParamValue(int id, const QVariant& value) override;
    void moveToReference() override;
    bool stop() override;
    unsigned int getPosTolerance() override;

    bool isActivationPending() const { return m_activationPending; }

private slots:
    void slotTimerElapsed();
    void slotActivationFinished();

private:
    void createParams(int xSizeMm, int ySizeMm);
    void deactivate();
    // Starts the home run after the question; 1 or 2.
    int startHomeRun();
    // The stage's position as the controller gives it, or false when it cannot be read.
    bool readStagePosition(double& x, double& y, const QString& source);
    bool setEncodersInUse(int value, const QString& source);
    bool setDirection(bool xAxis, bool reversed, const QString& source);
    ZuAppStatus moveTo(const QVariant& value);
    ZuAppStatus moveBy(const QVariant& value);
    ZuAppStatus moveAtSpeed(const QPointF& speed);
    ZuAppStatus reverse(int id, bool reversed);
    // InterruptAllMotion whose answer is not looked at; a call that failed is the operation's error.
    ZuAppStatus interruptBeforeMove(const QString& source);

    TaPriorScanUse m_scanUse;
    int m_resolution = 0;
    TaMoveWatch m_moveWatch{kPosToleranceUm};
    bool m_encodersPresent = false;
    std::shared_ptr<prior::Stage> m_stage;
    std::shared_ptr<prior::Encoders> m_encoders;
    bool m_initialized = false;
    bool m_activationPending = false;
    // Shared with the running home-run wait; a new one for every home run.
    std::shared_ptr<std::atomic<bool>> m_stopRequested;
    // A deactivation while the home run ran: its result no longer activates.
    bool m_homeRunAbandoned = false;
    QFutureWatcher<ZuAppStatus>* m_watcher = nullptr;
    // The poll logs the first of a row of failed reads only.
    bool m_pollFailing = false;
};
