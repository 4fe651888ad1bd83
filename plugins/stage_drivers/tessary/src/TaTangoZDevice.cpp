/*
 * Drives the controller's Z axis through LSX calls made with the connection id taken from
 * TaTangoDevice. The constructor fetches that id and sets the axis up; activation then fixes the
 * direction, builds the parameters and joins the shared timer. From there requests and reports run
 * apart: setParamValue starts or stops motion and returns, while slotTimerElapsed reads the height
 * at each tick, stores it and hands it to m_moveWatch, which reports to the outside. deactivate
 * undoes the activation and is also run by the destructor, so the connection must outlive the
 * driver.
 */
#include "TaTangoZDevice.h"

#include "TaControllerAbsence.h"
#include "TaTangoCalls.h"
#include "TaTangoDevice.h"
#include "TangoLibrary.h"

#include <cmath>

namespace {

const QString kTangoZDeviceConstructorSource = QStringLiteral("TaTangoZDevice::TaTangoZDevice");
const QString kTangoZDeviceSetSource = QStringLiteral("TaTangoZDevice::setParamValue");

// The final argument of the Z driver's moves.
constexpr int kZMoveOption = 3;

} // namespace

// Two failures are told apart when there is no connection. rethrowAbsence passes on a controller
// that is merely absent, without a log line; if it returns, the failure is thrown as an error with
// the connection's own status as its cause.
TaTangoZDevice::TaTangoZDevice()
{
    m_device = TaTangoDevice::getInstance();
    if (!m_device || m_device->getId() < 0) {
        TaControllerAbsence::rethrowAbsence(TaTangoDevice::getLastFailure());
        TaTangoCalls::throwFailure(QStringLiteral("No Tango device object"), kTangoZDeviceConstructorSource,
                                   TaTangoDevice::getLastFailure());
    }
    m_id = m_device->getId();
    int activeAxes = 0;
    // activeAxes starts at 0, so a call that leaves it unwritten ends in "Z not active" as well.
    LSX_GetActiveAxes(m_id, &activeAxes);
    if ((activeAxes & TaTangoCalls::BitZ) == 0)
        TaTangoCalls::throwFailure(QStringLiteral("Z not active"), kTangoZDeviceConstructorSource);
    TaTangoCalls::setUpAxes(m_id, TaTangoCalls::BitZ);
    setIdentity(AccTypeZ, QStringLiteral("Tango Z"), 0);
    m_initialized = true;
}

TaTangoZDevice::~TaTangoZDevice()
{
    deactivate();
    LSX_StopAxes(m_id);
}

// Switching on twice does nothing the second time. Switching off does not ask whether the driver
// was on, so it also stores the height of a driver that was never activated.
int TaTangoZDevice::activateDevice(bool on)
{
    if (!m_initialized) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("Z not initialized"),
                               QStringLiteral("TaTangoZDevice::activateDevice"));
        return AccessoryActivationFailed;
    }
    if (m_id < 0)
        return AccessoryActivationFailed;
    if (!on) {
        deactivate();
        return AccessoryActivationDone;
    }
    if (isDeviceActivated())
        return AccessoryActivationDone;
    // Only the focus drive's own direction: X and Y belong to the XY driver.
    const int reversed = TaTangoCalls::storedFlag(QStringLiteral("ZReverse")) ? TaTangoCalls::BitZ : 0;
    // The first BitZ is the mask of what may change, the second value its new state. A failure
    // here is logged, and the activation goes on.
    if (const int result = TaTangoCalls::replaceDirections(m_id, TaTangoCalls::BitZ, reversed))
        TaTangoCalls::loggedFailure(result, QStringLiteral("GetAxisDirection() failed"),
                                    QStringLiteral("TaTangoZDevice::activateDevice"));
    activationFinished();
    return AccessoryActivationDone;
}

void TaTangoZDevice::activationFinished()
{
    // deactivate stops a speed run without resetting its velocity, so a new activation sets the
    // standard one.
    LSX_SetVelSingleAxis(m_id, TaTangoCalls::AxisZ, kStandardSpeed);
    double lowest = 0.0;
    double highest = 0.0;
    // The limits become the range of "Z Pos um", whose lower end is also the target of
    // moveToReference.
    LSX_GetLimit(m_id, TaTangoCalls::AxisZ, &lowest, &highest);
    DeviceParamTable& table = paramTable();
    table.insert(DeviceParamDescr(AccParamZPos, QStringLiteral("Z Pos um"), QVariant::Int, 0,
                                  qMakePair(QVariant(TaMoveWatch::wholeMicrometres(lowest)),
                                            QVariant(TaMoveWatch::wholeMicrometres(highest))),
                                  0));
    table.insert(DeviceParamDescr(AccParamZReverse, QStringLiteral("Z Reverse"), QVariant::Bool))
        .setValueDirect(TaTangoCalls::storedFlag(QStringLiteral("ZReverse")));
    // The sign is the direction and the amount the velocity, hence a range from -5 to 5.
    table.insert(DeviceParamDescr(AccParamZSpeed, QStringLiteral("Z Speed"), QVariant::Int, 0,
                                  qMakePair(QVariant(-kMaxSpeed), QVariant(kMaxSpeed)), 0));
    table.insert(DeviceParamDescr(AccParamBreak, QStringLiteral("Break"), QVariant::Bool, false, -1));
    double height = 0.0;
    // If this read fails, the parameter keeps its initial value until a poll succeeds.
    if (TaTangoCalls::readPosition(m_id, TaTangoCalls::AxisZ, height) == 0)
        setParamValueDirect(AccParamZPos, TaMoveWatch::wholeMicrometres(height));
    // The poll writes "Z Pos um", so the driver joins it after the table is filled.
    m_device->addTimerClient(this);
    setActivatedFlag(true);
}

void TaTangoZDevice::deactivate()
{
    double height = 0.0;
    // Remembered so that an unanswered read does not overwrite the stored LastZPos with 0.
    const bool heightRead = TaTangoCalls::readPosition(m_id, TaTangoCalls::AxisZ, height) == 0;
    // The driver leaves the poll before its parameters go, since a tick writes to them.
    m_device->removeTimerClient(this);
    LSX_StopAxes(m_id);
    if (heightRead)
        TaTangoCalls::store(QStringLiteral("LastZPos"), TaMoveWatch::wholeMicrometres(height));
    removeDeviceParams();
    setActivatedFlag(false);
}

void TaTangoZDevice::resetDevice()
{
}

// Tells whether construction succeeded; it asks nothing of the controller.
bool TaTangoZDevice::isDeviceConnected()
{
    return m_initialized;
}

unsigned int TaTangoZDevice::getPosTolerance()
{
    return kPosToleranceUm;
}

// checkParam runs first, so a value it refuses never reaches the controller. A requested height is
// not stored here: the parameter follows what the poll reads.
ZuAppStatus TaTangoZDevice::setParamValue(int id, const QVariant& value)
{
    const ZuAppStatus checked = checkParam(id, value);
    if (!checked.isOk())
        return checked;
    switch (id) {
    case AccParamZPos:
        return moveTo(value.toDouble());
    case AccParamZSpeed:
        return moveAtSpeed(value.toInt());
    case AccParamBreak:
        setParamValueDirect(id, value.toBool());
        if (value.toBool())
            LSX_StopAxes(m_id);
        return ZuAppStatus();
    default:
        // The reversal among them: it is only read from the settings.
        return checked;
    }
}

// Turns the target into a distance from the present height: from 100 to 250 sends 150 as the Z
// value. Without a readable height there is no distance, and the move is refused before a running
// one is stopped.
ZuAppStatus TaTangoZDevice::moveTo(double target)
{
    double height = 0.0;
    if (const int result = TaTangoCalls::readPosition(m_id, TaTangoCalls::AxisZ, height))
        return TaTangoCalls::loggedFailure(result, QStringLiteral("GetPosSingleAxis() failed"), kTangoZDeviceSetSource);
    if (std::abs(target - height) < kSameHeightUm) {
        // Already there: the next poll reports the end of this move.
        m_moveWatch.expectEnd();
        return ZuAppStatus();
    }
    LSX_StopAxes(m_id);
    if (const int result = LSX_MoveEx(m_id, 0.0, 0.0, target - height, 0.0, 1, 0, kZMoveOption))
        return TaTangoCalls::loggedFailure(result, QStringLiteral("MoveEx() failed"), kTangoZDeviceSetSource);
    return ZuAppStatus();
}

// A speed of -3 sets the velocity to 3 and sends the axis -100000 um; 0 stops it and restores the
// standard velocity. The velocity is set before the move starts, so the run begins at it.
ZuAppStatus TaTangoZDevice::moveAtSpeed(int speed)
{
    if (speed == 0) {
        stop();
        LSX_SetVelSingleAxis(m_id, TaTangoCalls::AxisZ, kStandardSpeed);
        return ZuAppStatus();
    }
    LSX_StopAxes(m_id);
    LSX_SetVelSingleAxis(m_id, TaTangoCalls::AxisZ, std::abs(double(speed)));
    const double distance = speed > 0 ? kContinuousDistanceUm : -kContinuousDistanceUm;
    if (const int result = LSX_MoveEx(m_id, 0.0, 0.0, distance, 0.0, 1, 0, kZMoveOption)) {
        LSX_StopAxes(m_id);
        return TaTangoCalls::loggedFailure(result, QStringLiteral("MoveEx() failed"), kTangoZDeviceSetSource);
    }
    return ZuAppStatus();
}

void TaTangoZDevice::slotTimerElapsed()
{
    double height = 0.0;
    // A height the controller did not give is no height: the poll waits for the next one.
    if (const int result = TaTangoCalls::readPosition(m_id, TaTangoCalls::AxisZ, height)) {
        if (!m_pollFailing)
            TaTangoCalls::loggedFailure(result, QStringLiteral("GetPosSingleAxis() failed"),
                                        QStringLiteral("TaTangoZDevice::slotTimerElapsed"));
        m_pollFailing = true;
        return;
    }
    m_pollFailing = false;
    const int heightUm = TaMoveWatch::wholeMicrometres(height);
    setParamValueDirect(AccParamZPos, heightUm);
    // The watch gets the unrounded height, because its 0.01 um threshold would be lost in whole
    // micrometres. The parameter is set first, so whoever receives a report finds it up to date.
    m_moveWatch.report(*this, height);
}

// Polls once by itself after a successful stop, so the height is up to date without waiting for
// the next tick. A refused stop leaves the speed parameter as it was.
bool TaTangoZDevice::stop()
{
    if (const int result = LSX_StopAxes(m_id)) {
        TaTangoCalls::loggedFailure(result, QStringLiteral("StopAxes() failed"), QStringLiteral("TaTangoZDevice::stop"));
        return false;
    }
    setParamValueDirect(AccParamZSpeed, 0);
    slotTimerElapsed();
    return true;
}

// Does nothing before activation, when there is no range to take the lower end from.
void TaTangoZDevice::moveToReference()
{
    if (!m_initialized || !hasParam(AccParamZPos))
        return;
    // The run ends with a report also when it has nowhere to go, or the controller refuses it.
    m_moveWatch.expectEnd();
    const double lowest = getParamMinMax(AccParamZPos).first.toDouble();
    if (LSX_MoveAbsSingleAxis(m_id, TaTangoCalls::AxisZ, lowest, 0) != 0)
        TaTangoCalls::loggedFailure(0, QStringLiteral("MoveAbsSingleAxis() failed."),
                                    QStringLiteral("TaTangoZDevice::moveToReference"));
}
