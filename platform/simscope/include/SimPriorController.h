#pragma once

#include "SimStage.h"
#include "SimscopeExport.h"

#include <QString>
#include <memory>

// The Prior stage controller of the simulated microscope: what the automation objects of
// PriorAutomation.h answer, carried out on a virtual stage (the process-wide one by default).
//
// The controller sits on one port. It answers only while the stage choice names it
// (SimStageChoice): otherwise every port answers -2, as a computer without the controller would.
// A Prior stage counts from its home corner, so a connection moves the virtual stage's XY travel
// to start at 0 (keeping its length); its sizes are what GetParams gives. The focus drive's end
// stops are the Z travel limits; its heights count from a zero that SetPosition moves.
//
// Directions: the axis sense is set with 1 or -1; -1, which the drivers send for "not reversed",
// runs with the virtual stage, 1 against it.
//
// Switches (tests flip them; reset() restores the defaults):
//   controller port               1; Connect on any other port answers -1 unless told otherwise
//   port answers                  a fixed result for a port, and for port 0 the port it writes
//   unplugged                     Connect answers -2, every other call fails (RPC_E_DISCONNECTED)
//   stuck home run                the home run reports X and Y moving until motion is interrupted
//   failing call                  the named call fails (E_FAIL), e.g. "Stage.GetPosition"
//   call result                   the named call answers this result instead of 0
//   failing creation              the named object ("Scan", "Stage", "Encoders", "Z") cannot be made
//   encoders                      X and Y fitted, Z not
//   stage fitted                  true; false makes GetParams answer -4
//   focus drive                   "Simulated focus drive", answering; "none" means none is fitted
//   reference mark                present, at the virtual stage's Z 0
//
// Thread-safe: the home-run wait reads the motion status from a pool thread.
class SIMSCOPE_EXPORT SimPriorController
{
public:
    static constexpr int kDefaultPort = 1;
    static constexpr int kResolution = 1;

    // The controller of the process-wide stage.
    static SimPriorController& instance();

    // The stage defaults to the process-wide one and must outlive the controller.
    explicit SimPriorController(SimStage* stage = nullptr);
    ~SimPriorController();
    SimPriorController(const SimPriorController&) = delete;
    SimPriorController& operator=(const SimPriorController&) = delete;

    SimStage& stage() const;
    // Switches back to their defaults, disconnected, counters at 0. The stage is left as it is.
    void reset();

    // --- switches ---
    void setControllerPort(int port);
    // Connect on the port answers result (and, on port 0, writes writtenPort); an answer of 0
    // connects.
    void setPortAnswer(int port, int result, int writtenPort = 0);
    void setUnplugged(bool unplugged);
    void setHomeRunStuck(bool stuck);
    void setCallFailing(const QString& call, bool failing);
    void setCallResult(const QString& call, int result);
    void setCreationFailing(const QString& object, bool failing);
    void setEncodersFitted(bool x, bool y, bool z);
    void setStageFitted(bool fitted);
    void setFocusDrive(const QString& name, bool answers);
    void setReferenceMark(bool present, double stageZUm);

    // --- what the controller saw ---
    bool isConnected() const;
    int connectedPort() const;
    int connectCalls() const;
    int disconnectCalls() const;
    // Calls of one kind ("Scan.InterruptAllMotion", "Stage.MoveToAbsolute", ...).
    int callCount(const QString& call) const;
    // Objects of a kind ("Scan", ...) alive now, and made so far.
    int liveObjects(const QString& object) const;
    int createdObjects(const QString& object) const;
    // The last direction set (1 or -1; -1 at start) and whether an encoder is in use.
    int direction(SimAxis axis) const;
    bool encoderInUse(SimAxis axis) const;
    int homePreset() const;
    bool isZEnabled() const;
    double micrometresPerRevolution() const;
    // The last speeds of continuous XY motion, as the drivers sent them.
    double lastXSpeed() const;
    double lastYSpeed() const;

    // --- the answers of the automation objects ---
    // Each returns a failed HRESULT (with its description for GetErrorInfo) when the call fails,
    // else 0 with the outputs written.
    qint32 connect(int& port, int& result);
    qint32 disconnect(int& result);
    qint32 motionStatus(int& status, int& result);
    qint32 halt(int& result);
    qint32 interruptAllMotion(int& result);
    qint32 focusDrive(QString& name, int& result);
    qint32 zConnected(int& value);
    qint32 stageMaxSpeed(double& speed);
    qint32 setDirection(SimAxis axis, short direction);
    qint32 position(SimAxis axis, double& position);
    qint32 getParams(QString& name, int& xSizeMm, int& ySizeMm, int& resolution, int& result);
    qint32 getPosition(double& x, double& y, int& result);
    qint32 moveAtVelocity(double xSpeed, double ySpeed, int& result);
    qint32 moveRelative(double dx, double dy, int& result);
    qint32 moveToAbsolute(double x, double y, int& result);
    qint32 setReference(int& result);
    qint32 setHomePreset(int value);
    qint32 encoderPresent(SimAxis axis, int& value);
    qint32 setEncoderInUse(SimAxis axis, int value);
    qint32 setZEnabled(bool enabled);
    qint32 zMaxSpeed(double& speed);
    qint32 zPosition(double& position);
    qint32 setMicrometresPerRevolution(double value);
    qint32 setZPosition(double position);
    qint32 zMoveAtVelocity(double speed, int& result);
    qint32 zMoveToAbsolute(double z, int& result);
    qint32 referenceMark(int& found, double& position, int& result);

    // The factory's side: false when the object kind is switched to fail.
    bool admitObject(const QString& object);
    void objectGone(const QString& object);

private:
    class Private;
    std::unique_ptr<Private> d;
};
