/*
 * Drives the XY stage through the Stage and Encoders objects and the shared Scan object. The
 * constructor reads the stage's size, speed and position into the parameter table, and activation
 * then starts a home run whose end is awaited on a pool thread. slotActivationFinished() takes up
 * that result and joins the poll timer, whose ticks publish the position and feed m_moveWatch.
 * Commands enter through setParamValue() and return once the controller has accepted or refused
 * them, not when the motion ends. Targets and speeds are mapped to stage coordinates on the way
 * out, and polled positions are mapped back.
 */
#include "TaPriorXYDevice.h"

#include "TaControllerAbsence.h"
#include "TaPriorAutomation.h"
#include "TaPriorHomeRun.h"
#include "TaPriorQuestion.h"
#include "ZuAppSettings.h"

#include <QtConcurrent>
#include <cmath>

namespace {

const QString kConstructorSource = QStringLiteral("TaPriorXYDevice::TaPriorXYDevice");
const QString kActivateSource = QStringLiteral("TaPriorXYDevice::activateDevice");
const QString kSetSource = QStringLiteral("TaPriorXYDevice::setParamValue");

// Shared by all instances and read when a home run starts, so a change does not affect a wait
// already running.
int s_homeRunTimeoutMs = TaPriorXYDevice::kDefaultHomeRunTimeoutMs;

bool near(double a, double b)
{
    return std::abs(a - b) < TaPriorXYDevice::kPosToleranceUm;
}

} // namespace

TaPriorXYDevice::TaPriorXYDevice()
{
    if (!m_scanUse) {
        // rethrowAbsence() gets the stored failure first; the general "No scan object" error, with
        // that failure as its cause, follows just when it returns.
        TaControllerAbsence::rethrowAbsence(TaPriorScanDevice::getLastFailure());
        TaPriorAutomation::throwFailure(QStringLiteral("No scan object"), kConstructorSource,
                                        TaPriorScanDevice::getLastFailure());
    }
    m_stage = TaPriorAutomation::create<prior::Stage>(prior::stageIds());
    if (!m_stage)
        TaPriorAutomation::throwFailure(QStringLiteral("Failed to create Stage object."), kConstructorSource);
    m_encoders = TaPriorAutomation::create<prior::Encoders>(prior::encodersIds());
    if (!m_encoders)
        TaPriorAutomation::throwFailure(QStringLiteral("Failed to create Encoders object."),
                                        kConstructorSource);

    // Encoders are used when both axes have one. YPresent() is asked after X has answered
    // non-zero, and its answer alone sets m_encodersPresent.
    int present = 0;
    TaPriorAutomation::require(m_encoders->XPresent(present), QStringLiteral("XPresent()"), kConstructorSource);
    if (present != 0) {
        TaPriorAutomation::require(m_encoders->YPresent(present), QStringLiteral("YPresent()"), kConstructorSource);
        m_encodersPresent = present != 0;
    }

    QVariant first;
    QVariant last;
    QString name;
    int xSizeMm = 0;
    int ySizeMm = 0;
    int result = 0;
    TaPriorAutomation::require(m_stage->GetParams(first, name, xSizeMm, ySizeMm, m_resolution, last, result),
                               QStringLiteral("GetParams()"), kConstructorSource);
    // This is the answer that connectionCause() words as "Not connected". The sizes read here
    // become the limits of the position parameters, so a stage that is not there must not get that
    // far.
    if (result == -4)
        TaPriorAutomation::throwFailure(QStringLiteral("GetParams() failed. The stage is not connected."),
                                        kConstructorSource);
    ZuAppStatus::logMessage(QStringLiteral("XSize: %1 YSize: %2 Res: %3").arg(xSizeMm).arg(ySizeMm).arg(m_resolution));

    setIdentity(AccTypeXY, name, 0);
    createParams(xSizeMm, ySizeMm);
    // Set last, after every step that can throw. activateDevice(), moveToReference() and
    // isDeviceConnected() go by it.
    m_initialized = true;
}

void TaPriorXYDevice::createParams(int xSizeMm, int ySizeMm)
{
    double x = 0.0;
    double y = 0.0;
    TaPriorAutomation::require(m_stage->XPosition(x), QStringLiteral("XPosition()"), kConstructorSource);
    TaPriorAutomation::require(m_stage->YPosition(y), QStringLiteral("YPosition()"), kConstructorSource);
    double maxSpeed = 0.0;
    TaPriorAutomation::require(m_stage->MaxSpeed(maxSpeed), QStringLiteral("MaxSpeed()"), kConstructorSource);

    // The controller gives the size in millimetres and the parameters carry micrometres: 100 mm
    // becomes a limit of 100000.
    const int xMaxUm = xSizeMm * 1000;
    const int yMaxUm = ySizeMm * 1000;
    DeviceParamTable& table = paramTable();
    table.insert(DeviceParamDescr(AccParamXYPos, QStringLiteral("XY Pos um"), QVariant::List, QVariantList{0, 0},
                                  qMakePair(QVariant(QVariantList{0, 0}), QVariant(QVariantList{xMaxUm, yMaxUm})), 0))
        .setValueDirect(QVariantList{TaPriorAutomation::truncated(x), TaPriorAutomation::truncated(y)});
    // A relative step may cross the whole travel in either direction, so its lower limit is the
    // negative size and not 0.
    table.insert(DeviceParamDescr(AccParamXYRel, QStringLiteral("XY Rel"), QVariant::List, QVariantList{0, 0},
                                  qMakePair(QVariant(QVariantList{-xMaxUm, -yMaxUm}), QVariant(QVariantList{xMaxUm, yMaxUm})),
                                  0));
    // The sign of a speed is its direction, hence limits that mirror each other around 0.
    const auto speedLimits = qMakePair(QVariant(-maxSpeed), QVariant(maxSpeed));
    table.insert(DeviceParamDescr(AccParamXSpeed, QStringLiteral("X Speed"), QVariant::Int, 0, speedLimits, 0));
    table.insert(DeviceParamDescr(AccParamYSpeed, QStringLiteral("Y Speed"), QVariant::Int, 0, speedLimits, 0));
    // The stored reversals go into the table without a call to the controller; startHomeRun()
    // sends them before the stage moves.
    ZuAppSettings::beginGroupAbsolute(TaPriorScanDevice::kSettingsGroup);
    table.insert(DeviceParamDescr(AccParamXReverse, QStringLiteral("X Reverse"), QVariant::Bool))
        .setValueDirect(ZuAppSettings::value(QStringLiteral("XReverse"), false).toBool());
    table.insert(DeviceParamDescr(AccParamYReverse, QStringLiteral("Y Reverse"), QVariant::Bool))
        .setValueDirect(ZuAppSettings::value(QStringLiteral("YReverse"), false).toBool());
    ZuAppSettings::endGroup();
    table.insert(DeviceParamDescr(AccParamBreak, QStringLiteral("Break"), QVariant::Bool, false, -1));
    table.insert(DeviceParamDescr(AccParamXYNoInterrupt, QStringLiteral("XYNoInterrupt"), QVariant::Bool, false, -1));
}

TaPriorXYDevice::~TaPriorXYDevice()
{
    deactivate();
    if (m_watcher) {
        // The wait ends by itself at the flag deactivate() set; its result has nobody to go to.
        m_watcher->disconnect(this);
        m_watcher->deleteLater();
        m_watcher = nullptr;
    }
    // This has to follow deactivate(), which still reads the two reversal parameters in order to
    // store them.
    removeDeviceParams();
    int ignored = 0;
    TaPriorAutomation::succeeded(m_scanUse->getScan()->Halt(ignored), QStringLiteral("Halt() failed"),
                                 QStringLiteral("TaPriorXYDevice::~TaPriorXYDevice"));
}

void TaPriorXYDevice::setHomeRunTimeoutMs(int timeoutMs)
{
    s_homeRunTimeoutMs = timeoutMs;
}

int TaPriorXYDevice::activateDevice(bool on)
{
    if (!m_initialized) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("XY stage not initialized"), kActivateSource);
        return AccessoryActivationFailed;
    }
    if (!m_scanUse || !m_stage)
        return AccessoryActivationFailed;
    if (!on) {
        deactivate();
        return AccessoryActivationDone;
    }
    // One home run at a time: its end comes through signalDeviceActivated.
    if (m_activationPending)
        return AccessoryActivationPending;
    // The pending check comes before this one because the activated flag is not set until the home
    // run has ended well.
    if (isDeviceActivated())
        return AccessoryActivationDone;
    const TaPriorQuestion question{tr("PriorXYActivation"), tr("Initializing stage"),
                                   tr("The XY stage is about to do the home run. Please make sure that the stage can "
                                      "move freely.\nIs it ok to start?"),
                                   tr("Don't display again")};
    if (!question.ask())
        return AccessoryActivationFailed;
    return startHomeRun();
}

int TaPriorXYDevice::startHomeRun()
{
    // Everything that shapes the run is set before SetReference(), which starts the motion. Any
    // step that fails ends the activation before the wait is created.
    if (!TaPriorAutomation::succeeded(m_stage->SetHomePreset(0), QStringLiteral("SetHomePreset() failed"),
                                      kActivateSource))
        return AccessoryActivationFailed;
    // The encoders are out of use during the home run; slotActivationFinished() switches them on
    // again after a good end.
    if (m_encodersPresent && !setEncodersInUse(0, kActivateSource))
        return AccessoryActivationFailed;
    if (!setDirection(false, getParamValue(AccParamYReverse).toBool(), kActivateSource)
        || !setDirection(true, getParamValue(AccParamXReverse).toBool(), kActivateSource))
        return AccessoryActivationFailed;
    int result = 0;
    if (!TaPriorAutomation::succeeded(m_stage->SetReference(result), QStringLiteral("SetReference() failed."),
                                      kActivateSource))
        return AccessoryActivationFailed;
    if (result != 0) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("SetReference() failed."), kActivateSource);
        return AccessoryActivationFailed;
    }
    m_watcher = new QFutureWatcher<ZuAppStatus>();
    // Connected before setFuture(), so that the end of even a very short wait is not missed.
    connect(m_watcher, &QFutureWatcher<ZuAppStatus>::finished, this, &TaPriorXYDevice::slotActivationFinished);
    // Each run gets a flag of its own. A wait left over from an earlier driver or run keeps the
    // flag it was given and cannot be revived by clearing a shared one.
    m_stopRequested = std::make_shared<std::atomic<bool>>(false);
    m_homeRunAbandoned = false;
    m_activationPending = true;
    // The wait receives copies of both shared pointers and no pointer to this driver, so it does
    // not touch the driver from the pool thread.
    m_watcher->setFuture(QtConcurrent::run(&TaPriorHomeRun::waitTillStop, m_scanUse->getScan(), m_stopRequested,
                                           s_homeRunTimeoutMs));
    return AccessoryActivationPending;
}

void TaPriorXYDevice::slotActivationFinished()
{
    QFutureWatcher<ZuAppStatus>* watcher = m_watcher;
    if (!watcher)
        return;
    // The wait may have ended well just before deactivate() set the flag, with the finished signal
    // still queued. Its result is then Ok, and m_homeRunAbandoned is what tells that the
    // activation is no longer wanted.
    ZuAppStatus result = watcher->result();
    // A deactivation while the home run ran stays a deactivation, however the run ended.
    if (!result.isError() && m_homeRunAbandoned)
        result = ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Stopped"),
                             QStringLiteral("activateDevice::waitTillStop"));
    if (!result.isError()) {
        double x = 0.0;
        double y = 0.0;
        ZuAppStatus failure;
        // The helper has logged the server's failure already; the status made here is the one
        // reported to whoever asked for the activation.
        if (m_encodersPresent && !setEncodersInUse(1, kActivateSource))
            result = ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("The encoders could not be switched on"),
                                 kActivateSource);
        else if (!readStagePosition(x, y, kActivateSource))
            result = ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("The position could not be read"),
                                 kActivateSource);
        if (!result.isError()) {
            // The position is entered first, then polling begins, and the flag comes last, so that
            // an activated stage already has a current position.
            setParamValueDirect(AccParamXYPos,
                                QVariantList{TaPriorAutomation::truncated(x), TaPriorAutomation::truncated(y)});
            m_scanUse->addTimerClient(this);
            setActivatedFlag(true);
        }
    }
    // The pending state is cleared before the report, so that an activation started in answer to
    // it is not turned away as pending. The watcher is deleted later because this slot runs inside
    // its own signal.
    m_activationPending = false;
    m_watcher = nullptr;
    watcher->deleteLater();
    reportActivation(result);
}

// Used for an explicit deactivation and again by the destructor, so it must bear being run twice.
// Failures of the controller are logged and do not keep the settings from being stored.
void TaPriorXYDevice::deactivate()
{
    m_scanUse->removeTimerClient(this);
    if (m_activationPending) {
        // m_activationPending stays set until slotActivationFinished() has run. Until then
        // activateDevice() answers Pending, which keeps a second run from replacing m_watcher
        // while the first is in use.
        m_stopRequested->store(true);
        m_homeRunAbandoned = true;
    }
    int ignored = 0;
    TaPriorAutomation::succeeded(m_scanUse->getScan()->InterruptAllMotion(ignored),
                                 QStringLiteral("InterruptAllMotion() failed"), kActivateSource);
    double x = 0.0;
    double y = 0.0;
    // Read after the interruption, so that the stored position is not one from the middle of a
    // move. If the reading fails, the last stored position is kept.
    const bool positionRead = readStagePosition(x, y, kActivateSource);
    ZuAppSettings::beginGroupAbsolute(TaPriorScanDevice::kSettingsGroup);
    if (positionRead) {
        ZuAppSettings::setValue(QStringLiteral("LastXPos"), TaPriorAutomation::truncated(x));
        ZuAppSettings::setValue(QStringLiteral("LastYPos"), TaPriorAutomation::truncated(y));
    }
    ZuAppSettings::setValue(QStringLiteral("XReverse"), getParamValue(AccParamXReverse).toBool());
    ZuAppSettings::setValue(QStringLiteral("YReverse"), getParamValue(AccParamYReverse).toBool());
    ZuAppSettings::endGroup();
    setActivatedFlag(false);
}

void TaPriorXYDevice::resetDevice()
{
}

bool TaPriorXYDevice::isDeviceConnected()
{
    return m_initialized;
}

unsigned int TaPriorXYDevice::getPosTolerance()
{
    return kPosToleranceUm;
}

bool TaPriorXYDevice::readStagePosition(double& x, double& y, const QString& source)
{
    // Y is not read when X fails, so the two values belong together just when this returns true.
    return TaPriorAutomation::succeeded(m_stage->XPosition(x), QStringLiteral("XPosition() failed"), source)
           && TaPriorAutomation::succeeded(m_stage->YPosition(y), QStringLiteral("YPosition() failed"), source);
}

bool TaPriorXYDevice::setEncodersInUse(int value, const QString& source)
{
    return TaPriorAutomation::succeeded(m_encoders->SetYInUse(value), QStringLiteral("SetYInUse() failed"), source)
           && TaPriorAutomation::succeeded(m_encoders->SetXInUse(value), QStringLiteral("SetXInUse() failed"), source);
}

bool TaPriorXYDevice::setDirection(bool xAxis, bool reversed, const QString& source)
{
    // The controller takes 1 for a reversed axis and -1 for a normal one.
    const short direction = reversed ? 1 : -1;
    if (xAxis)
        return TaPriorAutomation::succeeded(m_stage->SetXDirection(direction), QStringLiteral("SetXDirection() failed"),
                                            source);
    return TaPriorAutomation::succeeded(m_stage->SetYDirection(direction), QStringLiteral("SetYDirection() failed"),
                                        source);
}

ZuAppStatus TaPriorXYDevice::setParamValue(int id, const QVariant& value)
{
    // Unknown ids answer as this driver always has, before the base's own check would.
    if (!hasParam(id))
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Unknown parameter"), kSetSource);
    // The check precedes every command, so a value it refuses does not reach the controller.
    const ZuAppStatus checked = checkParam(id, value);
    if (!checked.isOk())
        return checked;
    switch (id) {
    case AccParamXYPos:
        return moveTo(value);
    case AccParamXYRel:
        return moveBy(value);
    case AccParamXSpeed:
    case AccParamYSpeed: {
        const int speed = value.toInt();
        // A speed of 0 on either axis goes to stop(), which ends the motion of both axes and sets
        // both speed parameters to 0.
        if (speed == 0) {
            stop();
            return ZuAppStatus();
        }
        return moveAtSpeed(id == AccParamXSpeed ? QPointF(speed, 0) : QPointF(0, speed));
    }
    case AccParamXReverse:
    case AccParamYReverse:
        return reverse(id, value.toBool());
    case AccParamBreak: {
        // The base stores the value in either case; the controller is halted just for true, so
        // setting false resets the parameter without a command.
        ZuXYDriver::setParamValue(id, value);
        ZuAppStatus status;
        int ignored = 0;
        if (value.toBool())
            TaPriorAutomation::succeeded(m_scanUse->getScan()->Halt(ignored), QStringLiteral("Halt() failed"), kSetSource,
                                         &status);
        return status;
    }
    default:
        return ZuXYDriver::setParamValue(id, value);
    }
}

// Ends a motion still in progress before a new one is ordered. The callers give up their move when
// the server cannot carry this out.
ZuAppStatus TaPriorXYDevice::interruptBeforeMove(const QString& source)
{
    ZuAppStatus status;
    int ignored = 0;
    TaPriorAutomation::succeeded(m_scanUse->getScan()->InterruptAllMotion(ignored),
                                 QStringLiteral("InterruptAllMotion() failed"), source, &status);
    return status;
}

ZuAppStatus TaPriorXYDevice::moveTo(const QVariant& value)
{
    const QVariantList target = value.toList();
    // The mapping comes first because GetPosition() answers in stage coordinates, and the
    // comparison below needs both points in the same ones.
    const QPointF stageTarget = mapToStage(QPointF(target.at(0).toInt(), target.at(1).toInt()));
    double x = 0.0;
    double y = 0.0;
    int result = 0;
    ZuAppStatus status;
    // Two checks are needed: this one for a call the server could not carry out, the next for a
    // controller that answered with a non-zero result and so gave no usable position.
    if (!TaPriorAutomation::succeeded(m_stage->GetPosition(x, y, result), QStringLiteral("GetPosition() failed"),
                                      kSetSource, &status))
        return status;
    if (result != 0)
        return TaPriorAutomation::resultStatus(result, QStringLiteral("GetPosition() failed"), kSetSource);
    if (near(x, stageTarget.x()) && near(y, stageTarget.y())) {
        // Already there: the next poll reports the end of this move.
        m_moveWatch.expectEnd();
        return ZuAppStatus();
    }
    // With XYNoInterrupt set, the new target is sent while an earlier move may still be running.
    // moveBy() and moveAtSpeed() interrupt regardless of it.
    if (!getParamValue(AccParamXYNoInterrupt).toBool()) {
        status = interruptBeforeMove(kSetSource);
        if (status.isError())
            return status;
    }
    if (!TaPriorAutomation::succeeded(m_stage->MoveToAbsolute(stageTarget.x(), stageTarget.y(), result),
                                      QStringLiteral("MoveToAbsolute() failed"), kSetSource, &status))
        return status;
    // Ok means that the controller accepted the target. The arrival is noticed later, by the
    // polls.
    return TaPriorAutomation::resultStatus(result, QStringLiteral("MoveToAbsolute() failed"), kSetSource);
}

ZuAppStatus TaPriorXYDevice::moveBy(const QVariant& value)
{
    const QVariantList step = value.toList();
    const QPointF distance(step.at(0).toInt(), step.at(1).toInt());
    // Both parts must be below the tolerance for the step to count as no move; a step of 0 in X
    // and a large one in Y is carried out. The end is still expected, so that a caller waiting for
    // it gets its report.
    if (std::abs(distance.x()) < kPosToleranceUm && std::abs(distance.y()) < kPosToleranceUm) {
        m_moveWatch.expectEnd();
        return ZuAppStatus();
    }
    // A distance is mapped as a vector, not as a point, since an offset of the coordinate system
    // must not be added to it.
    const QPointF stageDistance = mapVectorToStage(distance);
    ZuAppStatus status = interruptBeforeMove(kSetSource);
    if (status.isError())
        return status;
    int result = 0;
    if (!TaPriorAutomation::succeeded(m_stage->MoveRelative(stageDistance.x(), stageDistance.y(), result),
                                      QStringLiteral("MoveRelative() failed"), kSetSource, &status))
        return status;
    return TaPriorAutomation::resultStatus(result, QStringLiteral("MoveRelative() failed"), kSetSource);
}

// Exactly one part of the speed is non-zero, because setParamValue() fills one axis and sends a
// speed of 0 to stop().
ZuAppStatus TaPriorXYDevice::moveAtSpeed(const QPointF& speed)
{
    const QPointF stageSpeed = mapVectorToStage(speed);
    // A speed moves one axis: the other one's share of a turned matrix is left out.
    const double xSpeed = speed.x() != 0.0 ? stageSpeed.x() : 0.0;
    const double ySpeed = speed.y() != 0.0 ? stageSpeed.y() : 0.0;
    ZuAppStatus status = interruptBeforeMove(kSetSource);
    if (status.isError())
        return status;
    int result = 0;
    if (!TaPriorAutomation::succeeded(m_stage->MoveAtVelocity(xSpeed, ySpeed, result),
                                      QStringLiteral("MoveAtVelocity() failed"), kSetSource, &status))
        return status;
    return TaPriorAutomation::resultStatus(result, QStringLiteral("MoveAtVelocity() failed"), kSetSource);
}

ZuAppStatus TaPriorXYDevice::reverse(int id, bool reversed)
{
    const bool xAxis = id == AccParamXReverse;
    if (!setDirection(xAxis, reversed, kSetSource))
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("The direction could not be set"), kSetSource);
    // Stored after the controller has taken the direction, so a failed call leaves the old value
    // in the table. The value is set directly because setParamValue() would lead back into this
    // method.
    setParamValueDirect(id, reversed);
    // A short move makes the controller take the new direction.
    ZuAppStatus status;
    int ignored = 0;
    // The step is 1 along the reversed axis and 0 along the other, given in stage coordinates
    // without mapping.
    TaPriorAutomation::succeeded(m_stage->MoveRelative(xAxis ? 1.0 : 0.0, xAxis ? 0.0 : 1.0, ignored),
                                 QStringLiteral("MoveRelative() failed"), kSetSource, &status);
    return status;
}

void TaPriorXYDevice::slotTimerElapsed()
{
    double x = 0.0;
    double y = 0.0;
    int result = 0;
    // failure() is used because succeeded() would write a log line at every tick.
    const ZuAppStatus failure = TaPriorAutomation::failure(m_stage->GetPosition(x, y, result),
                                                           QStringLiteral("GetPosition() failed"),
                                                           QStringLiteral("TaPriorXYDevice::slotTimerElapsed"));
    // A position the controller did not give is no position: the poll waits for the next one.
    if (failure.isError() || result != 0) {
        // A series of failed polls is logged once: ten bad ticks in a row give one line. The next
        // good reading clears m_pollFailing, so that a later series is logged again.
        if (!m_pollFailing)
            (failure.isError() ? failure
                               : ZuAppStatus(ZuAppStatus::Error, result, QStringLiteral("GetPosition() failed"),
                                             QStringLiteral("TaPriorXYDevice::slotTimerElapsed")))
                .logStatus();
        m_pollFailing = true;
        return;
    }
    m_pollFailing = false;
    const QPointF at = mapFromStage(QPointF(x, y));
    const int xUm = TaPriorAutomation::truncated(at.x());
    const int yUm = TaPriorAutomation::truncated(at.y());
    // The parameter holds whole micrometres, while m_moveWatch gets the mapped position with its
    // fraction.
    setParamValueDirect(AccParamXYPos, QVariantList{xUm, yUm});
    m_moveWatch.report(*this, at);
}

bool TaPriorXYDevice::stop()
{
    // A home run that is being awaited ends as stopped.
    if (m_activationPending)
        m_stopRequested->store(true);
    // If the interruption fails, the speed parameters keep their values, since the stage may still
    // be moving at them.
    if (!TaPriorAutomation::interruptAllMotion(*m_scanUse->getScan(), QStringLiteral("TaPriorXYDevice::stop")))
        return false;
    setParamValueDirect(AccParamXSpeed, 0);
    setParamValueDirect(AccParamYSpeed, 0);
    // Polls at once, so that the position is up to date when stop() returns and not up to 300 ms
    // later.
    slotTimerElapsed();
    return true;
}

// Starts the same reference run as the activation, but without the question, the encoder switching
// or a wait on a pool thread. The running polls report its end, so it needs an activated stage for
// that.
void TaPriorXYDevice::moveToReference()
{
    if (!m_initialized)
        return;
    // The run ends with a report also when it has nowhere to go, or the controller refuses it.
    m_moveWatch.expectEnd();
    int result = 0;
    const QString source = QStringLiteral("TaPriorXYDevice::moveToReference");
    if (!TaPriorAutomation::succeeded(m_stage->SetReference(result), QStringLiteral("SetReference() failed."), source))
        return;
    // There is no return value, so a refusal by the controller is made known through the log.
    if (result != 0) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("SetReference() failed."), source);
    }
}
