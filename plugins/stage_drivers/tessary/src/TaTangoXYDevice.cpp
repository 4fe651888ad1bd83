/*
 * Moves and watches the X and Y axes of the Tango stage. Activation has to come first: it
 * calibrates on a pool thread, then builds the parameter table and joins the poll timer. After
 * that, requests enter through setParamValue, are checked, mapped to stage coordinates and sent as
 * library moves that are not waited for. slotTimerElapsed follows the motion by reading the
 * position, mapping it back and passing it to m_moveWatch. Two flags guard the calibration:
 * m_calibrating covers the wait, m_taskRunning the task itself, which can outlast the wait.
 */
#include "TaTangoXYDevice.h"

#include "TaControllerAbsence.h"
#include "TaTangoCalls.h"
#include "TaTangoDevice.h"
#include "TangoLibrary.h"
#include "ZuCloseRequest.h"
#include "ZuNestedWait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QtConcurrent>
#include <cmath>

namespace {

const QString kConstructorSource = QStringLiteral("TaTangoXYDevice::TaTangoXYDevice");
const QString kActivateSource = QStringLiteral("TaTangoXYDevice::activateDevice");
const QString kSetSource = QStringLiteral("TaTangoXYDevice::setParamValue");
const QString kPollSource = QStringLiteral("TaTangoXYDevice::slotTimerElapsed");

// X and Y as the calibration and the relative stop address them; the final argument of the XY
// driver's moves.
constexpr int kXYAxes = TaTangoCalls::BitX | TaTangoCalls::BitY;
constexpr int kXYMoveOption = 2;
// Pause between two event rounds of the calibration wait, so that the wait does not keep a core
// busy.
constexpr int kWaitPauseMs = 5;

// One value for all drivers of the process; the wait reads it on every turn, so a change also
// affects a wait already under way.
int s_calibrationTimeoutMs = TaTangoXYDevice::kDefaultCalibrationTimeoutMs;

// The wait cursor exists only where there is a screen to show it on.
bool hasCursor()
{
    // The cast gives null for a plain QCoreApplication as well as for no application at all, and
    // the cursor calls are then skipped.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

TaTangoXYDevice::TaTangoXYDevice()
{
    m_device = TaTangoDevice::getInstance();
    if (!m_device || m_device->getId() < 0) {
        // This comes before throwFailure so that an absence leaves the constructor as itself;
        // wrapped as the cause of an error, the plug-in would no longer recognise it.
        TaControllerAbsence::rethrowAbsence(TaTangoDevice::getLastFailure());
        TaTangoCalls::throwFailure(QStringLiteral("No Tango device object"), kConstructorSource,
                                   TaTangoDevice::getLastFailure());
    }
    m_id = m_device->getId();
    int activeAxes = 0;
    LSX_GetActiveAxes(m_id, &activeAxes);
    // One of the two axes is enough: a mask of 1 (X alone) passes, 4 (Z alone) gives 0 and throws.
    // A failed read that leaves the initial 0 ends here too.
    if ((activeAxes & kXYAxes) == 0)
        TaTangoCalls::throwFailure(QStringLiteral("X or Y not active"), kConstructorSource);
    TaTangoCalls::setUpAxes(m_id, kXYAxes);
    setIdentity(AccTypeXY, QStringLiteral("Tango XY"), 0);
    m_initialized = true;
}

TaTangoXYDevice::~TaTangoXYDevice()
{
    deactivate();
    LSX_StopAxes(m_id);
    // The watcher has no parent, so one that is still waiting must be deleted here, and its
    // handler, which captures this, must not run afterwards.
    dropWatcher();
}

void TaTangoXYDevice::setCalibrationTimeoutMs(int timeoutMs)
{
    s_calibrationTimeoutMs = timeoutMs;
}

bool TaTangoXYDevice::isCalibrationRunning() const
{
    // The pointer is null until the first calibration; afterwards it refers to the flag of the
    // latest one.
    return m_taskRunning && m_taskRunning->load();
}

int TaTangoXYDevice::activateDevice(bool on)
{
    if (!m_initialized) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("XY stage not initialized"), kActivateSource);
        return AccessoryActivationFailed;
    }
    if (m_id < 0)
        return AccessoryActivationFailed;
    if (!on) {
        deactivate();
        return AccessoryActivationDone;
    }
    // An activated stage is not calibrated again, so asking twice causes no second travel.
    if (isDeviceActivated())
        return AccessoryActivationDone;
    // One calibration at a time, also when its wait has given up on it: a second one would drive
    // the same axes from two threads.
    if (m_calibrating || isCalibrationRunning()) {
        TaTangoCalls::loggedFailure(0, QStringLiteral("The calibration of the XY stage is still running"),
                                    kActivateSource);
        return AccessoryActivationFailed;
    }
    return calibrate();
}

// Blocks its caller until the wait ends, but events handled meanwhile may call activateDevice
// again. Both flags are therefore set before the task is started, so that such a call is refused.
int TaTangoXYDevice::calibrate()
{
    // With only YReverse stored as true this gives 0 | 2 = 2, and replaceDirections then sets X to
    // 0 and Y to 1.
    const int reversed = (TaTangoCalls::storedFlag(QStringLiteral("XReverse")) ? TaTangoCalls::BitX : 0)
                         | (TaTangoCalls::storedFlag(QStringLiteral("YReverse")) ? TaTangoCalls::BitY : 0);
    if (const int result = TaTangoCalls::replaceDirections(m_id, kXYAxes, reversed))
        TaTangoCalls::loggedFailure(result, QStringLiteral("GetAxisDirection() failed"), kActivateSource);
    LSX_SetVelSingleAxis(m_id, TaTangoCalls::AxisX, kCalibrationSpeed);
    LSX_SetVelSingleAxis(m_id, TaTangoCalls::AxisY, kCalibrationSpeed);

    auto* watcher = new QFutureWatcher<ZuAppStatus>();
    m_watcher = watcher;
    // Connected before setFuture, so that a task that ends at once cannot finish unnoticed. The
    // handler runs on the GUI thread, while awaitCalibration processes events.
    connect(watcher, &QFutureWatcher<ZuAppStatus>::finished, this, [this, watcher] {
        const ZuAppStatus result = watcher->result();
        if (result.isError())
            m_calibrationResult = ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Calibrate result failed"),
                                              QStringLiteral("Future watcher finished in activateDevice()"), result);
        m_calibrating = false;
        if (m_watcher == watcher)
            m_watcher = nullptr;
        // The watcher is still emitting the signal that called this handler, so it may only be
        // deleted once control is back in the event loop.
        watcher->deleteLater();
    });
    if (hasCursor())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // A failure left from an earlier calibration would otherwise make this one count as failed.
    m_calibrationResult.clear();
    // Set here and not by the task, so that a task still queued in the pool already counts as
    // running. A new flag keeps an older task from clearing this one's.
    m_taskRunning = std::make_shared<std::atomic<bool>>(true);
    m_calibrating = true;
    // The task gets copies of the id and of the shared pointer and no pointer to this driver.
    watcher->setFuture(QtConcurrent::run(&TaTangoXYDevice::calibrateInThreadPool, m_id, m_taskRunning));
    const ZuAppStatus status = awaitCalibration();
    if (hasCursor())
        QGuiApplication::restoreOverrideCursor();
    // A failed calibration leaves the driver without its activation parameters and without
    // polling, since activationFinished is what sets up both.
    if (status.isError()) {
        status.logStatus();
        return AccessoryActivationFailed;
    }
    activationFinished();
    return AccessoryActivationDone;
}

ZuAppStatus TaTangoXYDevice::awaitCalibration()
{
    QElapsedTimer clock;
    clock.start();
    ZuNestedWait nested;
    // m_calibrating turns false inside processEvents, when the watcher's handler runs. With the
    // default limit of 90000 the loop gives up on the first turn that starts later than 90000 ms.
    while (m_calibrating && clock.elapsed() <= s_calibrationTimeoutMs) {
        // User input is held back, not discarded; Qt delivers it once events are processed without
        // this flag.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (ZuCloseRequest::isRequested()) {
            // The close runs once this wait has returned; the stage must not run on unattended.
            LSX_StopAxes(m_id);
            dropWatcher();
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("calibrate() stopped: the program is closing"),
                               kActivateSource);
        }
        // Checked again because the handler may just have run, in which case no pause is needed.
        if (m_calibrating)
            QThread::msleep(kWaitPauseMs);
    }
    // Still set here means that the time ran out; the handler would have cleared it.
    if (m_calibrating) {
        dropWatcher();
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Timeout waiting for calibrate() to finish"),
                           kActivateSource);
    }
    if (m_calibrationResult.isError())
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("calibrate() finished with error"), kActivateSource,
                           m_calibrationResult);
    return ZuAppStatus();
}

// The watcher goes without its report; the task itself runs on to its end and then clears its own
// flag, which keeps further activations out until then. Its future is not cancelled: a task that
// had not started yet would then never run, and its flag would stay set.
void TaTangoXYDevice::dropWatcher()
{
    // From here on isCalibrationRunning alone keeps a second calibration out.
    m_calibrating = false;
    if (!m_watcher)
        return;
    m_watcher->disconnect(this);
    // Deleting a QFutureWatcher neither cancels its task nor waits for it.
    delete m_watcher;
    m_watcher = nullptr;
}

ZuAppStatus TaTangoXYDevice::calibrateInThreadPool(int id, std::shared_ptr<std::atomic<bool>> running)
{
    // The destructor clears the flag on every way out, an exception included; a flag left set
    // would refuse every later activation of this driver.
    struct ClearAtEnd
    {
        std::shared_ptr<std::atomic<bool>> flag;
        ~ClearAtEnd() { flag->store(false); }
    } clearAtEnd{std::move(running)};
    // The calibration runs only after a range measurement that returned 0. The code of whichever
    // call failed travels in the status, which calibrate later logs as a cause.
    int result = LSX_RMeasureEx(id, kXYAxes);
    if (result == 0)
        result = LSX_CalibrateEx(id, kXYAxes);
    if (result != 0)
        return ZuAppStatus(ZuAppStatus::Error, result, QStringLiteral("Calibrate() failed."),
                           QStringLiteral("TaTangoXYDevice::calibrateInThreadPool"));
    return ZuAppStatus();
}

void TaTangoXYDevice::activationFinished()
{
    // Calibration ran at 30; ordinary moves go back to 10.
    LSX_SetVelSingleAxis(m_id, TaTangoCalls::AxisX, kStandardSpeed);
    LSX_SetVelSingleAxis(m_id, TaTangoCalls::AxisY, kStandardSpeed);
    double limits[4] = {0.0, 0.0, 0.0, 0.0};
    LSX_GetLimit(m_id, TaTangoCalls::AxisX, &limits[0], &limits[1]);
    LSX_GetLimit(m_id, TaTangoCalls::AxisY, &limits[2], &limits[3]);
    const int minX = TaMoveWatch::wholeMicrometres(limits[0]);
    const int maxX = TaMoveWatch::wholeMicrometres(limits[1]);
    const int minY = TaMoveWatch::wholeMicrometres(limits[2]);
    const int maxY = TaMoveWatch::wholeMicrometres(limits[3]);
    // Subtracting as double avoids int overflow for extreme limits. Limits of 0 and 100000 give a
    // span of 100000, so relative moves may range from -100000 to 100000.
    const int spanX = TaMoveWatch::wholeMicrometres(double(maxX) - minX);
    const int spanY = TaMoveWatch::wholeMicrometres(double(maxY) - minY);

    DeviceParamTable& table = paramTable();
    // This range is also where moveAtSpeed and moveToReference take their goals from.
    table.insert(DeviceParamDescr(AccParamXYPos, QStringLiteral("XY Pos um"), QVariant::List, QVariantList{minX, minY},
                                  qMakePair(QVariant(QVariantList{minX, minY}), QVariant(QVariantList{maxX, maxY})),
                                  0));
    // The reversal is entered directly because setParamValue would call reverse, which moves the
    // stage.
    table.insert(DeviceParamDescr(AccParamXReverse, QStringLiteral("X Reverse"), QVariant::Bool))
        .setValueDirect(TaTangoCalls::storedFlag(QStringLiteral("XReverse")));
    table.insert(DeviceParamDescr(AccParamYReverse, QStringLiteral("Y Reverse"), QVariant::Bool))
        .setValueDirect(TaTangoCalls::storedFlag(QStringLiteral("YReverse")));
    table.insert(DeviceParamDescr(AccParamXYRel, QStringLiteral("XY Rel"), QVariant::List, QVariantList{0, 0},
                                  qMakePair(QVariant(QVariantList{-spanX, -spanY}), QVariant(QVariantList{spanX, spanY})),
                                  0));
    const auto speedLimits = qMakePair(QVariant(-kMaxSpeed), QVariant(kMaxSpeed));
    table.insert(DeviceParamDescr(AccParamXSpeed, QStringLiteral("X Speed"), QVariant::Int, 0, speedLimits, 0));
    table.insert(DeviceParamDescr(AccParamYSpeed, QStringLiteral("Y Speed"), QVariant::Int, 0, speedLimits, 0));
    table.insert(DeviceParamDescr(AccParamBreak, QStringLiteral("Break"), QVariant::Bool, false, -1));

    double x = 0.0;
    double y = 0.0;
    if (readPositions(x, y) == 0)
        setParamValueDirect(AccParamXYPos, QVariantList{TaMoveWatch::wholeMicrometres(x), TaMoveWatch::wholeMicrometres(y)});
    // Polling and the activated flag come last, so that the first tick finds the parameters it
    // writes to.
    m_device->addTimerClient(this);
    setActivatedFlag(true);
}

// Also runs from the destructor and for a driver that was never activated, so each step must cope
// with missing parameters.
void TaTangoXYDevice::deactivate()
{
    double x = 0.0;
    double y = 0.0;
    const bool positionRead = readPositions(x, y) == 0;
    m_device->removeTimerClient(this);
    LSX_StopAxes(m_id);
    if (positionRead) {
        TaTangoCalls::store(QStringLiteral("LastXPos"), TaMoveWatch::wholeMicrometres(x));
        TaTangoCalls::store(QStringLiteral("LastYPos"), TaMoveWatch::wholeMicrometres(y));
    }
    // Only a driver that holds the reversal has one to store; the stored one stays otherwise.
    if (hasParam(AccParamXReverse))
        TaTangoCalls::store(QStringLiteral("XReverse"), getParamValue(AccParamXReverse).toBool());
    if (hasParam(AccParamYReverse))
        TaTangoCalls::store(QStringLiteral("YReverse"), getParamValue(AccParamYReverse).toBool());
    // Must follow the storing above, which reads the reversal from these parameters. reverse
    // itself writes no setting, so a change made while activated is kept only through this
    // function.
    removeDeviceParams();
    setActivatedFlag(false);
}

void TaTangoXYDevice::resetDevice()
{
}

bool TaTangoXYDevice::isDeviceConnected()
{
    return m_initialized;
}

unsigned int TaTangoXYDevice::getPosTolerance()
{
    return kPosToleranceUm;
}

// Stops at the first failure. When Y fails, x has already been overwritten, so callers may use the
// pair only when the result is 0.
int TaTangoXYDevice::readPositions(double& x, double& y) const
{
    if (const int result = TaTangoCalls::readPosition(m_id, TaTangoCalls::AxisX, x))
        return result;
    return TaTangoCalls::readPosition(m_id, TaTangoCalls::AxisY, y);
}

ZuAppStatus TaTangoXYDevice::setParamValue(int id, const QVariant& value)
{
    // Whatever is not Ok goes back to the caller before anything moves. moveTo and moveBy index
    // their list with at(), so a list of fewer than two entries must not get past this check.
    const ZuAppStatus checked = checkParam(id, value);
    if (!checked.isOk())
        return checked;
    switch (id) {
    case AccParamXYPos:
        return moveTo(value);
    case AccParamXYRel:
        return moveBy(value);
    case AccParamXSpeed:
    case AccParamYSpeed:
        return moveAtSpeed(id, value.toInt());
    case AccParamXReverse:
    case AccParamYReverse:
        return reverse(id, value.toBool());
    case AccParamBreak:
        setParamValueDirect(id, value.toBool());
        if (value.toBool())
            LSX_StopAxes(m_id);
        return ZuAppStatus();
    default:
        return checked;
    }
}

ZuAppStatus TaTangoXYDevice::moveTo(const QVariant& value)
{
    const QVariantList target = value.toList();
    const QPointF stageTarget = mapToStage(QPointF(target.at(0).toInt(), target.at(1).toInt()));
    double x = 0.0;
    double y = 0.0;
    // Both axes must be read: a distance from a position that is not known would be no distance.
    if (const int result = readPositions(x, y))
        return TaTangoCalls::loggedFailure(result, QStringLiteral("GetPosSingleAxis() failed"), kSetSource);
    // Target and reading are both in stage coordinates here, and the move is given as their
    // difference. For a target of (1500, 200) and a reading of (1000, 200) it is (500, 0); a
    // reading of (1499.995, 200) leaves 0.005, below 0.01, and nothing moves.
    const double dx = stageTarget.x() - x;
    const double dy = stageTarget.y() - y;
    if (std::abs(dx) < kSamePlaceUm && std::abs(dy) < kSamePlaceUm) {
        // Already there: the next poll reports the end of this move.
        m_moveWatch.expectEnd();
        return ZuAppStatus();
    }
    LSX_StopAxes(m_id);
    if (const int result = LSX_MoveEx(m_id, dx, dy, 0.0, 0.0, 1, 0, kXYMoveOption))
        return TaTangoCalls::loggedFailure(result, QStringLiteral("MoveEx() failed"), kSetSource);
    return ZuAppStatus();
}

ZuAppStatus TaTangoXYDevice::moveBy(const QVariant& value)
{
    const QVariantList step = value.toList();
    const QPointF distance(step.at(0).toInt(), step.at(1).toInt());
    // The steps are whole numbers, so only (0, 0) falls below the limit. No motion would follow
    // it, hence the end is announced to the move watch instead.
    if (std::abs(distance.x()) < kSamePlaceUm && std::abs(distance.y()) < kSamePlaceUm) {
        m_moveWatch.expectEnd();
        return ZuAppStatus();
    }
    // A distance is mapped as a vector, unlike the target in moveTo, which is a place.
    const QPointF stageDistance = mapVectorToStage(distance);
    LSX_StopAxesEx(m_id, kXYAxes);
    if (const int result = LSX_MoveEx(m_id, stageDistance.x(), stageDistance.y(), 0.0, 0.0, 1, 0, kXYMoveOption))
        return TaTangoCalls::loggedFailure(result, QStringLiteral("relative MoveEx() failed"), kSetSource);
    return ZuAppStatus();
}

ZuAppStatus TaTangoXYDevice::moveAtSpeed(int id, int speed)
{
    const bool xAxis = id == AccParamXSpeed;
    const int axis = xAxis ? TaTangoCalls::AxisX : TaTangoCalls::AxisY;
    if (speed == 0) {
        // stop also sets both speed parameters to 0; the next line gives the axis its standard
        // speed back, so that later position moves do not run at the last speed asked for.
        stop();
        LSX_SetVelSingleAxis(m_id, axis, kStandardSpeed);
        return ZuAppStatus();
    }
    const auto range = getParamMinMax(AccParamXYPos);
    const int index = xAxis ? 0 : 1;
    // The sign of the speed only picks the end of the range. On X with a range of 0 to 100000, a
    // speed of -5 heads for 0 and 5 heads for 100000.
    const double goal = (speed > 0 ? range.second : range.first).toList().value(index).toDouble();
    const QPointF stageSpeed = mapVectorToStage(xAxis ? QPointF(speed, 0.0) : QPointF(0.0, speed));
    const QPointF stageGoal = mapToStage(xAxis ? QPointF(goal, 0.0) : QPointF(0.0, goal));
    LSX_StopAxes(m_id);
    // The velocity is passed without its sign, as the goal already holds the direction. If setting
    // it fails, no move is started, since that would run at the previous velocity.
    int result = LSX_SetVelSingleAxis(m_id, axis, std::abs(xAxis ? stageSpeed.x() : stageSpeed.y()));
    if (result == 0)
        result = LSX_MoveAbsSingleAxis(m_id, axis, xAxis ? stageGoal.x() : stageGoal.y(), 0);
    if (result != 0)
        return TaTangoCalls::loggedFailure(result, QStringLiteral("GoSingleAxis() failed"), kSetSource);
    return ZuAppStatus();
}

ZuAppStatus TaTangoXYDevice::reverse(int id, bool reversed)
{
    const bool xAxis = id == AccParamXReverse;
    const int bit = xAxis ? TaTangoCalls::BitX : TaTangoCalls::BitY;
    // Only this axis is in the mask: for Y reversed both arguments are 2, for Y not reversed they
    // are 2 and 0, and X keeps its direction either way.
    if (const int result = TaTangoCalls::replaceDirections(m_id, bit, reversed ? bit : 0))
        return TaTangoCalls::loggedFailure(result, QStringLiteral("GetAxisDirection() failed"), kSetSource);
    // Reached only when the directions could be read; after a failure the parameter, and with it
    // the value deactivate stores, stays as it was.
    setParamValueDirect(id, reversed);
    // A short move makes the controller take the new direction.
    LSX_MoveEx(m_id, xAxis ? 1.0 : 0.0, xAxis ? 0.0 : 1.0, 0.0, 0.0, 1, 0, kXYMoveOption);
    return ZuAppStatus();
}

void TaTangoXYDevice::slotTimerElapsed()
{
    double x = 0.0;
    double y = 0.0;
    // A position the controller did not give is no position: the poll waits for the next one.
    if (const int result = readPositions(x, y)) {
        // Three failed polls in a row give one log entry; a good read in between re-arms the
        // logging.
        if (!m_pollFailing)
            TaTangoCalls::loggedFailure(result, QStringLiteral("GetPosSingleAxis() failed"), kPollSource);
        m_pollFailing = true;
        return;
    }
    m_pollFailing = false;
    // Mapped back so that the parameter holds the same coordinates that moveTo accepts.
    const QPointF at = mapFromStage(QPointF(x, y));
    const int xUm = TaMoveWatch::wholeMicrometres(at.x());
    const int yUm = TaMoveWatch::wholeMicrometres(at.y());
    // Written directly, because setParamValue would take the position as a request to move.
    setParamValueDirect(AccParamXYPos, QVariantList{xUm, yUm});
    // The watch gets the position before its conversion to whole micrometres, as its 0.01 um
    // threshold is finer than that.
    m_moveWatch.report(*this, at);
}

bool TaTangoXYDevice::stop()
{
    if (const int result = LSX_StopAxes(m_id)) {
        TaTangoCalls::loggedFailure(result, QStringLiteral("StopAxes() failed"), QStringLiteral("TaTangoXYDevice::stop"));
        return false;
    }
    // The speeds are cleared only after a successful stop; after a refused one the axes may still
    // be running.
    setParamValueDirect(AccParamXSpeed, 0);
    setParamValueDirect(AccParamYSpeed, 0);
    // An extra poll updates the position now instead of at the next tick, up to 300 ms later.
    slotTimerElapsed();
    return true;
}

void TaTangoXYDevice::moveToReference()
{
    // The goal comes from the range of the position parameter, which exists only while the driver
    // is activated.
    if (!m_initialized || !hasParam(AccParamXYPos))
        return;
    // The run ends with a report also when it has nowhere to go, or the controller refuses it.
    m_moveWatch.expectEnd();
    const QVariantList lowest = getParamMinMax(AccParamXYPos).first.toList();
    // Y is sent off only when the controller has accepted the X move. value() yields 0 for a
    // missing entry, where at() would require it to exist.
    int result = LSX_MoveAbsSingleAxis(m_id, TaTangoCalls::AxisX, lowest.value(0).toDouble(), 0);
    if (result == 0)
        result = LSX_MoveAbsSingleAxis(m_id, TaTangoCalls::AxisY, lowest.value(1).toDouble(), 0);
    if (result != 0)
        TaTangoCalls::loggedFailure(0, QStringLiteral("GoEx() failed."), QStringLiteral("TaTangoXYDevice::moveToReference"));
}
