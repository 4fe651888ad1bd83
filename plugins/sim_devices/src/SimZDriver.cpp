/*
 * Drives the stage's Z axis through parameters, on the same pattern as the XY driver but with a
 * single whole number as position. Absolute moves and jogs go from command to the stage and then
 * to the follower, whose signals come back to slotMoving and slotStopped. These update the
 * parameters without commanding the stage, emit the height and finally post the end of the move.
 */
#include "SimZDriver.h"

#include "SimStage.h"

const QString SimZDriver::kDriverName = QStringLiteral("Simulated Z Driver");

SimZDriver::SimZDriver(SimStage* stage, QObject* parent)
    : SimAccessoryDriver<ZuZDriver>(stage, {SimAxis::Z}, QStringLiteral("Z"), parent)
{
    setIdentity(AccTypeZ, QStringLiteral("Simulated Z"), 0);
    connect(&m_link.follower(), &SimMotionFollower::signalMoving, this, &SimZDriver::slotMoving);
    connect(&m_link.follower(), &SimMotionFollower::signalStopped, this, &SimZDriver::slotStopped);
}

void SimZDriver::registerDeviceParams()
{
    DeviceParamTable& table = paramTable();
    // The starting value is the stage's present height, so activation shows where the axis really
    // is instead of 0.
    table.insert(DeviceParamDescr(AccParamZPos, QStringLiteral("Z Pos um"), QVariant::Int, height(),
                                  m_link.travelLimits(SimAxis::Z), 0));
    table.insert(DeviceParamDescr(AccParamZSpeed, QStringLiteral("Z Speed"), QVariant::Int, 0,
                                  qMakePair(QVariant(-kMaxJogUmPerS), QVariant(kMaxJogUmPerS)), 0));
    table.insert(DeviceParamDescr(AccParamZVelocity, QStringLiteral("Z Velocity"), QVariant::Int,
                                  SimStageLink::toUm(m_link.stage().speed(SimAxis::Z)),
                                  qMakePair(QVariant(1), QVariant(kMaxVelocityUmPerS)), 0));
    table.insert(DeviceParamDescr(AccParamBreak, QStringLiteral("Break"), QVariant::Bool, false, -1));
}

ZuAppStatus SimZDriver::command(int id, const QVariant& value)
{
    SimStage& stage = m_link.stage();
    ZuAppStatus status;
    switch (id) {
    case AccParamZPos:
        // The offset shifts the commanded target only: 50 with OffTargetUm at -3 sends the axis to
        // 47.
        status = stage.moveTo(SimAxis::Z, value.toDouble() + m_link.offTargetUm());
        break;
    case AccParamZSpeed:
        // Zero ends the jog; other values run the axis up or down by their sign. Both ways reach
        // motionStarted below.
        if (value.toInt() == 0)
            stage.stop(SimAxis::Z);
        else
            status = stage.jog(SimAxis::Z, value.toDouble());
        break;
    case AccParamZVelocity:
        // A new velocity moves nothing, so the follower is left out and only the status is
        // translated.
        return SimStageLink::commandStatus(stage.setSpeed(SimAxis::Z, value.toDouble()), className());
    case AccParamBreak:
        if (value.toBool())
            m_link.stopAxes();
        return ZuAppStatus();
    default:
        return ZuAppStatus();
    }
    return m_link.motionStarted(status, className());
}

void SimZDriver::moveToReference()
{
    // An unplugged or inactive drive is skipped silently; otherwise the move to 0 takes the normal
    // path through the parameter.
    if (isDeviceActivated() && !m_link.isUnplugged())
        setParamValue(AccParamZPos, 0);
}

bool SimZDriver::stop()
{
    return m_link.stopAxes();
}

int SimZDriver::height() const
{
    return SimStageLink::toUm(m_link.stage().position(SimAxis::Z));
}

void SimZDriver::slotMoving()
{
    // Read once, so that the parameter, the remembered height and the signal carry the same number
    // even while the axis moves.
    const int z = height();
    setParamValueDirect(AccParamZPos, z);
    m_lastReported = z;
    emit signalZPosition(z);
}

void SimZDriver::slotStopped()
{
    const int z = SimStageLink::toUm(m_link.standingPlaceUm(SimAxis::Z));
    // Taken before Break is reset two lines on, as postMoveFinished needs the old value.
    const bool broken = getParamValue(AccParamBreak).toBool();
    setParamValueDirect(AccParamZPos, z);
    setParamValueDirect(AccParamBreak, false);
    setParamValueDirect(AccParamZSpeed, 0);
    // The last height reported is where the drive stopped (see SimXYDriver::slotStopped).
    if (m_lastReported != z) {
        // An empty optional is unequal to any height, so a move that ends before its first moving
        // report still emits where it stopped.
        m_lastReported = z;
        emit signalZPosition(z);
    }
    // Comes last, when the parameters already show the drive at rest and the final height has been
    // emitted.
    postMoveFinished(z, broken);
}
