#pragma once

#include "PriorAutomation.h"
#include "TaMoveWatch.h"
#include "TaPriorScanDevice.h"
#include "ZuZDriver.h"

#include <memory>

// The focus drive of a Prior controller ("PRIOR device Z driver"), through the automation
// server's Z and Encoders objects over the shared connection.
//
// Activation is synchronous. After the operator's confirmation a drive with an encoder finds its
// range by running into both end stops and onto the reference mark, keeping the program's event
// loop running (without user input) while it travels; a drive without one takes its present
// height as neutral zero with a range of -5000 .. 5000 um. Then it returns to the last stored
// height. Moves, continuous motion, break and stop follow the XY driver with one axis; the poll
// runs on the connection's 300 ms timer.
//
// Parameters: 201 to 203 from construction on (202 is the drive's name); 214 "Z Pos um",
// 215 "Z Speed", 217 "Break" and 227 "ZNoInterrupt" made anew at every activation. Settings in
// "PriorDevices/<name>": "MinZPos", "MaxZPos" (12345678: none) and "LastZPos".
//
// The constructor throws the logged ZuAppStatus when the controller, its objects or its focus
// drive cannot be reached. GUI thread.
class TaPriorZDevice : public ZuZDriver
{
    Q_OBJECT

public:
    static constexpr int kDefaultWaitTimeoutMs = 20000;
    static constexpr unsigned int kPosToleranceUm = 2;
    // A stored height of this value means none is stored.
    static constexpr int kNoValue = 12345678;
    // Pause between two reads of the motion status while the GUI thread waits.
    static constexpr int kReadPauseMs = 5;

    TaPriorZDevice();
    ~TaPriorZDevice() override;

    // How long each leg of the range search may take; tests shorten it.
    static void setWaitTimeoutMs(int timeoutMs);

    int activateDevice(bool on) override;
    void resetDevice() override;
    bool isDeviceConnected() override;
    ZuAppStatus setParamValue(int id, const QVariant& value) override;
    void moveToReference() override;
    bool stop() override;
    unsigned int getPosTolerance() override;

    // Builds 214, 215, 217 and 227, searching the range when it must; an error fails the activation.
    ZuAppStatus initializeParams();
    // Waits until Z stands, processing events but no user input; false when it still moves after
    // timeoutMs, or when the program is asked to close meanwhile.
    bool waitForZIdle(int timeoutMs);

public slots:
    virtual void slotTimerElapsed();

private:
    QString settingsGroup() const;
    void deactivate();
    bool readHeight(double& height, const QString& source);
    // One leg of the range search: runs at the speed until the drive stands; a warning when it
    // still runs after the time-out.
    void runToStop(double speed, const QString& warning, ZuAppStatus& status);
    bool searchRange(int& lower, int& upper, ZuAppStatus& status);
    // A close of the program while the search waited: motion stops and the activation fails.
    bool closeRequested(ZuAppStatus& status);

    TaPriorScanUse m_scanUse;
    std::shared_ptr<prior::Z> m_z;
    TaMoveWatch m_moveWatch{kPosToleranceUm};
    bool m_encoderPresent = false;
    std::shared_ptr<prior::Encoders> m_encoders;
    bool m_constructed = false;
    bool m_pollFailing = false;
};
