/*
 * Drives a focus axis through the automation server's Z, Encoders and Scan objects. Construction
 * gets the objects and the drive's name; activation asks the operator, sets up the position and
 * speed parameters, joins the shared poll and starts a first move. A drive with an encoder may be
 * run against both stops to find its range, while one without takes its present height as zero.
 * Moves asked for later return once the controller has taken the command: the poll then writes the
 * height into the parameter and feeds the move watch, which reports the end. Deactivation leaves
 * the poll, interrupts motion and stores the height for the next activation.
 */
#include "TaPriorZDevice.h"

#include "TaControllerAbsence.h"
#include "TaPriorAutomation.h"
#include "TaPriorQuestion.h"
#include "TaProgressIndicator.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"
#include "ZuNestedWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cmath>

namespace {

const QString kPriorZDeviceConstructorSource = QStringLiteral("TaPriorZDevice::TaPriorZDevice");
const QString kPriorZDeviceActivateSource = QStringLiteral("TaPriorZDevice::activateDevice");
const QString kInitializeSource = QStringLiteral("TaPriorZDevice::initializeParams");
const QString kPriorZDeviceSetSource = QStringLiteral("TaPriorZDevice::setParamValue");
// The range of a drive without an encoder around its neutral zero, and the narrowest stored range
// that is taken as found.
constexpr int kNeutralHalfRangeUm = 5000;
// Measured as the distance between the two stored stops: -200 and 700 are 900 um apart and do not
// count as a range, -200 and 800 do.
constexpr int kMinStoredRangeUm = 1000;

// Shared by all instances, and applied to each wait on its own. A range search has up to three
// waits (upper stop, lower stop, reference mark), so at 1000 ms it can wait about 3 s in all.
int s_waitTimeoutMs = TaPriorZDevice::kDefaultWaitTimeoutMs;

// A stored height; anything that is no int counts as none stored.
int storedHeight(const QString& key)
{
    // toInt() gives 0 for text it cannot convert, and 0 is a valid height, so only the flag tells
    // the two apart.
    bool ok = false;
    const int value = ZuAppSettings::value(key, TaPriorZDevice::kNoValue).toInt(&ok);
    return ok ? value : TaPriorZDevice::kNoValue;
}

// Ends the progress display that searchRange() starts. Each way out after that start has to come
// through here, or the display stays up.
void endProgress()
{
    TaProgressIndicator::getInstance()->breakProgress(true);
}

} // namespace

TaPriorZDevice::TaPriorZDevice()
{
    // An absence has to be looked at first, because throwFailure() ends the constructor with the
    // general error.
    if (!m_scanUse) {
        TaControllerAbsence::rethrowAbsence(TaPriorScanDevice::getLastFailure());
        TaPriorAutomation::throwFailure(QStringLiteral("No scan object"), kPriorZDeviceConstructorSource,
                                        TaPriorScanDevice::getLastFailure());
    }
    m_z = TaPriorAutomation::create<prior::Z>(prior::zIds());
    if (!m_z)
        TaPriorAutomation::throwFailure(QStringLiteral("Failed to create Z object."), kPriorZDeviceConstructorSource);
    // Needed for a drive without an encoder too, since this object is the one that answers whether
    // there is an encoder.
    m_encoders = TaPriorAutomation::create<prior::Encoders>(prior::encodersIds());
    if (!m_encoders)
        TaPriorAutomation::throwFailure(QStringLiteral("Failed to create Encoders object."),
                                        kPriorZDeviceConstructorSource);

    int present = 0;
    TaPriorAutomation::require(m_encoders->ZPresent(present), QStringLiteral("ZPresent()"), kPriorZDeviceConstructorSource);
    // Decides most of what follows: whether the operator can refuse the activation, whether a
    // range search is possible, and whether the reference is a mark on the drive or plain 0.
    m_encoderPresent = present != 0;
    ZuAppStatus::logMessage(
        QStringLiteral("Z encoders %1found for Prior device.").arg(m_encoderPresent ? QString() : QStringLiteral("not ")));

    QVariant value;
    QString name;
    int result = 0;
    // The call itself can succeed while its result or the drive's name still rules the drive out,
    // so both are checked after it. The name is compared in lower case, so "None" and "NONE" count
    // as no drive.
    TaPriorAutomation::require(m_scanUse->getScan()->FocusDrive(value, name, result), QStringLiteral("FocusDrive()"),
                               kPriorZDeviceConstructorSource);
    if (result == -4)
        TaPriorAutomation::throwFailure(QStringLiteral("Failed to get focus stage params."), kPriorZDeviceConstructorSource);
    if (name.toLower() == QLatin1String("none"))
        TaPriorAutomation::throwFailure(QStringLiteral("Focus stage not detected."), kPriorZDeviceConstructorSource);
    setIdentity(AccTypeZ, name, 0);
    // Set last, when every object and the identity are in place; activateDevice(),
    // isDeviceConnected() and moveToReference() test it before they use the controller.
    m_constructed = true;
}

// The deactivation runs here in the body because it still needs the scan, Z and settings access,
// which must happen before the members are destroyed. It also takes this object off the poll's
// client list, so that no tick reaches a destroyed driver.
TaPriorZDevice::~TaPriorZDevice()
{
    removeDeviceParams();
    deactivate();
    int ignored = 0;
    TaPriorAutomation::succeeded(m_scanUse->getScan()->Halt(ignored), QStringLiteral("Halt() failed"),
                                 QStringLiteral("TaPriorZDevice::~TaPriorZDevice"));
}

void TaPriorZDevice::setWaitTimeoutMs(int timeoutMs)
{
    s_waitTimeoutMs = timeoutMs;
}

// The device name is part of the group, so drives with different names keep separate heights and
// ranges. Without a name the path has no last part, which is why initializeParams() refuses to go
// on then.
QString TaPriorZDevice::settingsGroup() const
{
    return TaPriorScanDevice::kSettingsGroup + QLatin1Char('/') + getParamValue(AccParamName).toString();
}

// Runs in a fixed order: question, parameters and range, encoder, poll, first move, flag. The
// position parameter must exist before the poll joins, since each tick writes to it. A failure up
// to the encoder step leaves the device inactive, while a failed first move does not undo the
// activation.
int TaPriorZDevice::activateDevice(bool on)
{
    if (!m_constructed) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("Z not initialized"), kPriorZDeviceActivateSource);
        return AccessoryActivationFailed;
    }
    if (!m_scanUse || !m_z)
        return AccessoryActivationFailed;
    if (!on) {
        deactivate();
        return AccessoryActivationDone;
    }
    // A second activation neither asks again nor moves the drive.
    if (isDeviceActivated())
        return AccessoryActivationDone;

    TaPriorQuestion question{tr("PriorZActivation"), tr("Initializing Z"), QString(), tr("Don't display again")};
    if (m_encoderPresent) {
        question.message = tr("The Z focus is about to do the home run. Please make sure that it can move freely.\n"
                              "Is it ok to start?");
        // The answer counts only here, where the range search may run the drive to its stops; a
        // refusal returns before anything has moved.
        if (!question.ask())
            return AccessoryActivationFailed;
    } else {
        // Nothing moves on its own here: the question only tells what happens.
        question.message = tr("The current Z position will be used as neutral (zero). Make manual adjustment if "
                              "necessary.");
        question.ask();
    }
    if (initializeParams().isError())
        return AccessoryActivationFailed;
    if (m_encoderPresent
        && !TaPriorAutomation::succeeded(m_encoders->SetZInUse(1), QStringLiteral("SetZInUse() failed"),
                                         kPriorZDeviceActivateSource))
        return AccessoryActivationFailed;
    // Joins only now, so that during a range search of this activation no tick reports the heights
    // the drive passes through.
    m_scanUse->addTimerClient(this);

    ZuAppSettings::beginGroupAbsolute(settingsGroup());
    const int lastHeight = storedHeight(QStringLiteral("LastZPos"));
    ZuAppSettings::endGroup();
    if (lastHeight == kNoValue) {
        moveToReference();
    } else {
        // The stored height is the profile's: it is brought into the range the drive has now.
        const QPair<QVariant, QVariant>& range = getParamMinMax(AccParamZPos);
        // With a range of -5000 to 5000 a stored 6200 becomes 5000, and a stored 1200 is used as
        // it is.
        const int target = qBound(range.first.toInt(), lastHeight, range.second.toInt());
        int ignored = 0;
        TaPriorAutomation::succeeded(m_z->MoveToAbsolute(target, ignored), QStringLiteral("MoveToAbsolute() failed"),
                                     kPriorZDeviceActivateSource);
    }
    // Set at the end, so an activation that returned early can be tried again from the start.
    setActivatedFlag(true);
    return AccessoryActivationDone;
}

// Used for switching off and by the destructor, so it may run on a device that was never
// activated. It leaves the poll before it touches the drive, and interrupts motion before it reads
// the height that is to be stored.
void TaPriorZDevice::deactivate()
{
    m_scanUse->removeTimerClient(this);
    int ignored = 0;
    TaPriorAutomation::succeeded(m_scanUse->getScan()->InterruptAllMotion(ignored),
                                 QStringLiteral("InterruptAllMotion() failed"), kPriorZDeviceActivateSource);
    double height = 0.0;
    // When the height cannot be read, the LastZPos stored earlier stays as it was.
    if (readHeight(height, kPriorZDeviceActivateSource)) {
        ZuAppSettings::beginGroupAbsolute(settingsGroup());
        ZuAppSettings::setValue(QStringLiteral("LastZPos"), TaPriorAutomation::truncated(height));
        ZuAppSettings::endGroup();
    }
    setActivatedFlag(false);
}

// Has no status to fill: a caller that reports errors has to make its own when this returns false.
bool TaPriorZDevice::readHeight(double& height, const QString& source)
{
    return TaPriorAutomation::succeeded(m_z->Position(height), QStringLiteral("GetPosition() failed"), source);
}

// Builds the parameters that depend on the drive's range and speed. It runs at each activation,
// before the poll and the first move, and an error from it makes the activation fail.
ZuAppStatus TaPriorZDevice::initializeParams()
{
    ZuAppStatus status;
    DeviceParamTable& table = paramTable();
    // Entries of an earlier activation go first, as their limits may no longer fit the drive.
    table.remove(AccParamZPos);
    table.remove(AccParamZSpeed);
    table.remove(AccParamBreak);
    if (getParamValue(AccParamName).toString().isEmpty()) {
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("No Z device name set."), kInitializeSource);
        return status;
    }
    ZuAppSettings::beginGroupAbsolute(settingsGroup());
    const int storedMin = storedHeight(QStringLiteral("MinZPos"));
    const int storedMax = storedHeight(QStringLiteral("MaxZPos"));
    ZuAppSettings::endGroup();

    int lower = -kNeutralHalfRangeUm;
    int upper = kNeutralHalfRangeUm;
    // Both ends must be stored. The difference is taken in 64 bits because two int values far
    // apart would overflow an int, and its absolute value makes the order of the two ends
    // irrelevant.
    const bool rangeKnown = storedMin != kNoValue && storedMax != kNoValue
                            && std::abs(qint64(storedMax) - qint64(storedMin)) >= kMinStoredRangeUm;
    if (m_encoderPresent && !rangeKnown) {
        if (!searchRange(lower, upper, status))
            return status;
    } else if (!TaPriorAutomation::succeeded(m_z->SetPosition(0.0), QStringLiteral("SetPosition() failed"),
                                             kInitializeSource, &status)) {
        return status;
    }

    double height = 0.0;
    double maxSpeed = 0.0;
    // The chain stops at the first step that fails. All steps but readHeight() write their error
    // into status, so a status without an error at this point means the height could not be read,
    // and that error is made up below.
    if (!readHeight(height, kInitializeSource)
        || !TaPriorAutomation::succeeded(m_z->SetEnabled(true), QStringLiteral("SetEnabled() failed"),
                                         kInitializeSource, &status)
        || !TaPriorAutomation::succeeded(m_z->SetMicrometresPerRevolution(m_scanUse->getMicrometresPerRevolution()),
                                         QStringLiteral("SetMicrometresPerRevolution() failed"), kInitializeSource,
                                         &status)
        || !TaPriorAutomation::succeeded(m_z->MaxSpeed(maxSpeed), QStringLiteral("MaxSpeed() failed"),
                                         kInitializeSource, &status)) {
        endProgress();
        return status.isError() ? status
                                : ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("GetPosition() failed"),
                                              kInitializeSource);
    }
    // The value is set directly, so the parameter starts with the height just read and no move is
    // started.
    table.insert(DeviceParamDescr(AccParamZPos, QStringLiteral("Z Pos um"), QVariant::Int, 0,
                                  qMakePair(QVariant(lower), QVariant(upper)), 0))
        .setValueDirect(TaPriorAutomation::truncated(height));
    // The sign of a speed is its direction, so the limits are symmetric: a maximum of 3000 gives
    // -3000 to 3000.
    const int speed = TaPriorAutomation::truncated(maxSpeed);
    table.insert(DeviceParamDescr(AccParamZSpeed, QStringLiteral("Z Speed"), QVariant::Int, 0,
                                  qMakePair(QVariant(-speed), QVariant(speed)), -1));
    table.insert(DeviceParamDescr(AccParamBreak, QStringLiteral("Break"), QVariant::Bool, false, -1));
    endProgress();
    table.insert(DeviceParamDescr(AccParamZNoInterrupt, QStringLiteral("ZNoInterrupt"), QVariant::Bool, false, -1));
    endProgress();
    return status;
}

// Runs the drive up until it stands still, then down, and takes the heights read there as the
// range. If the drive has a reference mark it is then moved onto it. On success the progress
// display is left running, and initializeParams() ends it.
bool TaPriorZDevice::searchRange(int& lower, int& upper, ZuAppStatus& status)
{
    TaProgressIndicator::getInstance()->startProgress(0, true);
    ZuAppStatus::logMessage(QStringLiteral("finding Z range..."));
    double speed = 0.0;
    double upperHeight = 0.0;
    double lowerHeight = 0.0;
    if (!TaPriorAutomation::succeeded(m_z->MaxSpeed(speed), QStringLiteral("MaxSpeed() failed"), kInitializeSource,
                                      &status)) {
        endProgress();
        return false;
    }
    // A run that times out leaves a warning, not an error, and the height where the drive was
    // interrupted then serves as that end of the range.
    runToStop(speed, QStringLiteral("No upper Z stop detected."), status);
    // closeRequested() comes first because it also interrupts the motion; after an early return
    // for another reason the drive might go on running while the program closes.
    if (closeRequested(status) || status.isError() || !readHeight(upperHeight, kInitializeSource)) {
        endProgress();
        return false;
    }
    if (!TaPriorAutomation::succeeded(m_z->MaxSpeed(speed), QStringLiteral("MaxSpeed() failed"), kInitializeSource,
                                      &status)) {
        endProgress();
        return false;
    }
    runToStop(-speed, QStringLiteral("No lower Z stop detected."), status);
    if (closeRequested(status) || status.isError() || !readHeight(lowerHeight, kInitializeSource)) {
        endProgress();
        return false;
    }
    lower = TaPriorAutomation::truncated(lowerHeight);
    upper = TaPriorAutomation::truncated(upperHeight);

    int found = 0;
    double markHeight = 0.0;
    int result = 0;
    if (!TaPriorAutomation::succeeded(m_z->ReferenceMark(found, markHeight, result),
                                      QStringLiteral("ReferenceMark() failed."), kInitializeSource, &status)) {
        endProgress();
        return false;
    }
    // A call that went through can still bring back a refusal in result, so this is tested apart
    // from the call.
    if (result != 0) {
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("ReferenceMark() failed."), kInitializeSource);
        endProgress();
        return false;
    }
    if (found != 0) {
        if (!TaPriorAutomation::succeeded(m_z->MoveToAbsolute(markHeight, result),
                                          QStringLiteral("MoveToAbsolute() failed"), kInitializeSource, &status)) {
            endProgress();
            return false;
        }
        // The wait also returns false when the program closes; that case is left to
        // closeRequested() below, which turns it into an error instead of this warning.
        if (!waitForZIdle(s_waitTimeoutMs) && !ZuCloseRequest::isRequested()) {
            status.setAndLogStatus(ZuAppStatus::Warning, 0, QStringLiteral("No Z reference detected."),
                                   kInitializeSource);
            int ignored = 0;
            m_scanUse->getScan()->InterruptAllMotion(ignored);
        }
        if (closeRequested(status)) {
            endProgress();
            return false;
        }
        // The upper stop is written last on purpose: a drive with an encoder then searches again at
        // its next activation and keeps a fresh reference.
        ZuAppSettings::beginGroupAbsolute(settingsGroup());
        ZuAppSettings::setValue(QStringLiteral("MinZPos"), lower);
        ZuAppSettings::setValue(QStringLiteral("MinZPos"), upper);
        ZuAppSettings::endGroup();
    }
    ZuAppStatus::logMessage(QStringLiteral("... finished finding Z range. Min:%1, Max:%2").arg(lower).arg(upper));
    return true;
}

// Moves at constant velocity until the drive reports standstill, positive speeds upwards and
// negative ones downwards. If no standstill is seen, the motion is interrupted here, since a
// velocity move has no target at which it would end.
void TaPriorZDevice::runToStop(double speed, const QString& warning, ZuAppStatus& status)
{
    int ignored = 0;
    if (!TaPriorAutomation::succeeded(m_z->MoveAtVelocity(speed, ignored), QStringLiteral("MoveAtVelocity() failed"),
                                      kInitializeSource, &status))
        return;
    // On a close request it returns with the drive still moving, so the caller must call
    // closeRequested() straight after, which interrupts it.
    if (waitForZIdle(s_waitTimeoutMs) || ZuCloseRequest::isRequested())
        return;
    status.setAndLogStatus(ZuAppStatus::Warning, 0, warning, kInitializeSource);
    m_scanUse->getScan()->InterruptAllMotion(ignored);
}

// More than a query: when a close is requested it interrupts all motion and replaces status with
// an error, so a caller must give up its work on true.
bool TaPriorZDevice::closeRequested(ZuAppStatus& status)
{
    if (!ZuCloseRequest::isRequested())
        return false;
    int ignored = 0;
    m_scanUse->getScan()->InterruptAllMotion(ignored);
    status.setAndLogStatus(ZuAppStatus::Error, 0,
                           QStringLiteral("The program closes: the search of the Z range was interrupted"),
                           kInitializeSource);
    return true;
}

// Blocks the caller but keeps the event loop running. False means timeout, a failed status read or
// a close request; callers that need to tell them apart ask ZuCloseRequest themselves.
bool TaPriorZDevice::waitForZIdle(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Starts with the awaited bit set so that the status is read at least once. Only this bit
    // counts: a status of 5 keeps waiting, a status of 3 ends the wait.
    int bits = 4;
    ZuNestedWait nested;
    while (clock.elapsed() <= timeoutMs && (bits & 4) != 0) {
        int result = 0;
        if (!TaPriorAutomation::succeeded(m_scanUse->getScan()->MotionStatus(bits, result),
                                          QStringLiteral("MotionStatus() failed"),
                                          QStringLiteral("TaPriorZDevice::waitForZIdle")))
            return false;
        // User input is held back, so no click or key can start another move in the middle of the
        // wait; timers and other events are still handled, and one of them may bring the close
        // request tested next.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (ZuCloseRequest::isRequested())
            return false;
        if ((bits & 4) != 0)
            QThread::msleep(kReadPauseMs);
    }
    // The time is checked once more, so a standstill seen only after the timeout still counts as a
    // timeout.
    return clock.elapsed() <= timeoutMs;
}

void TaPriorZDevice::resetDevice()
{
}

bool TaPriorZDevice::isDeviceConnected()
{
    if (!m_constructed)
        return false;
    int connected = 0;
    return TaPriorAutomation::succeeded(m_scanUse->getScan()->ZConnected(connected),
                                        QStringLiteral("ZConnected() failed"),
                                        QStringLiteral("TaPriorZDevice::isDeviceConnected"))
           && connected != 0;
}

unsigned int TaPriorZDevice::getPosTolerance()
{
    return kPosToleranceUm;
}

ZuAppStatus TaPriorZDevice::setParamValue(int id, const QVariant& value)
{
    // Unknown ids answer as this driver always has, before the base's own check would.
    if (!hasParam(id))
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Unknown parameter"), kPriorZDeviceSetSource);
    // Anything other than Ok ends here, before a command goes to the controller.
    ZuAppStatus status = checkParam(id, value);
    if (!status.isOk())
        return status;
    int result = 0;
    switch (id) {
    case AccParamZPos: {
        double height = 0.0;
        // Read anew instead of taken from the parameter, which holds the height of the last poll
        // and may be behind a moving drive.
        if (!TaPriorAutomation::succeeded(m_z->Position(height), QStringLiteral("GetPosition() failed"), kPriorZDeviceSetSource,
                                          &status))
            return status;
        const double target = value.toDouble();
        if (std::abs(height - target) < kPosToleranceUm) {
            // Already there: the next poll reports the end of this move.
            m_moveWatch.expectEnd();
            return ZuAppStatus();
        }
        // With ZNoInterrupt set, the new target is sent without interrupting the motion under way.
        // The flag is looked at for positions only; a new speed interrupts in either case.
        if (!getParamValue(AccParamZNoInterrupt).toBool()
            && !TaPriorAutomation::succeeded(m_scanUse->getScan()->InterruptAllMotion(result),
                                             QStringLiteral("InterruptAllMotion() failed"), kPriorZDeviceSetSource, &status))
            return status;
        if (!TaPriorAutomation::succeeded(m_z->MoveToAbsolute(target, result), QStringLiteral("MoveToAbsolute() failed"),
                                          kPriorZDeviceSetSource, &status))
            return status;
        // The target is not stored in the parameter; the poll fills in the heights really reached.
        return TaPriorAutomation::resultStatus(result, QStringLiteral("MoveToAbsolute() failed"), kPriorZDeviceSetSource);
    }
    case AccParamZSpeed:
        // Zero is handled as a stop, which also resets the speed parameter and reads the height at
        // once.
        if (value.toInt() == 0) {
            stop();
            return ZuAppStatus();
        }
        if (!TaPriorAutomation::succeeded(m_scanUse->getScan()->InterruptAllMotion(result),
                                          QStringLiteral("InterruptAllMotion() failed"), kPriorZDeviceSetSource, &status)
            || !TaPriorAutomation::succeeded(m_z->MoveAtVelocity(value.toDouble(), result),
                                             QStringLiteral("MoveAtVelocity() failed"), kPriorZDeviceSetSource, &status))
            return status;
        return TaPriorAutomation::resultStatus(result, QStringLiteral("MoveAtVelocity() failed"), kPriorZDeviceSetSource);
    case AccParamBreak:
        // The base gets the value first, whether it is true or false; only true sends a Halt() as
        // well.
        ZuZDriver::setParamValue(id, value);
        if (value.toBool())
            TaPriorAutomation::succeeded(m_scanUse->getScan()->Halt(result), QStringLiteral("Halt() failed"),
                                         kPriorZDeviceSetSource, &status);
        return status;
    default:
        return ZuZDriver::setParamValue(id, value);
    }
}

// Called by the shared poll and directly by stop(). The parameter is written directly, because
// setParamValue() would take the height as a new target and start a move.
void TaPriorZDevice::slotTimerElapsed()
{
    double height = 0.0;
    const ZuAppStatus failure = TaPriorAutomation::failure(m_z->Position(height), QStringLiteral("GetPosition() failed"),
                                                           QStringLiteral("TaPriorZDevice::slotTimerElapsed"));
    // A height the controller did not give is no height: the poll waits for the next one.
    if (failure.isError()) {
        // Three failed reads in a row give one log entry; a good read clears the flag, so the next
        // failure is logged again.
        if (!m_pollFailing)
            failure.logStatus();
        m_pollFailing = true;
        return;
    }
    m_pollFailing = false;
    const int heightUm = TaPriorAutomation::truncated(height);
    setParamValueDirect(AccParamZPos, heightUm);
    // The watch gets the height as read, with its fraction, while the parameter holds the whole
    // number.
    m_moveWatch.report(*this, height);
}

// If the interrupt fails, the speed parameter stays unchanged. After a successful one the height
// is read at once, so the parameter need not wait for the next tick.
bool TaPriorZDevice::stop()
{
    if (!TaPriorAutomation::interruptAllMotion(*m_scanUse->getScan(), QStringLiteral("TaPriorZDevice::stop")))
        return false;
    setParamValueDirect(AccParamZSpeed, 0);
    slotTimerElapsed();
    return true;
}

// Only starts the move and does not wait for it. Without an encoder the target is 0, the height
// that was current at activation; with one it is the reference mark, and if none is found the
// drive stays where it is.
void TaPriorZDevice::moveToReference()
{
    if (!m_constructed)
        return;
    // The run ends with a report also when it has nowhere to go, or the controller refuses it.
    m_moveWatch.expectEnd();
    const QString source = QStringLiteral("TaPriorZDevice::moveToReference");
    int result = 0;
    if (!m_encoderPresent) {
        // The height is not made 0 here: it would move the zero while the drive is still on its way
        // to it, and the drive would end where the old zero was.
        TaPriorAutomation::succeeded(m_z->MoveToAbsolute(0.0, result), QStringLiteral("MoveToAbsolute() failed"), source);
        return;
    }
    int found = 0;
    double markHeight = 0.0;
    if (!TaPriorAutomation::succeeded(m_z->ReferenceMark(found, markHeight, result),
                                      QStringLiteral("ReferenceMark() failed."), source))
        return;
    if (result != 0) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("ReferenceMark() failed."), source);
        return;
    }
    if (found != 0)
        TaPriorAutomation::succeeded(m_z->MoveToAbsolute(markHeight, result), QStringLiteral("MoveToAbsolute() failed"),
                                     source);
}
