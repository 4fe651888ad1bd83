/*
 * Turns parameter sets for the XY stage into stage commands, and the follower's signals into
 * position reports. A motion started in command is handed to the link's follower, which calls back
 * slotMoving on the way and slotStopped at the end. The slots write the parameter values directly
 * and emit the position; slotStopped also clears Break and both jog speeds and posts the end of
 * the move. m_lastReported links the two slots, so that a final position is not missed.
 */
#include "SimXYDriver.h"

#include "SimStage.h"

const QString SimXYDriver::kDriverName = QStringLiteral("Simulated XY Driver");

SimXYDriver::SimXYDriver(SimStage* stage, QObject* parent)
    : SimAccessoryDriver<ZuXYDriver>(stage, {SimAxis::X, SimAxis::Y}, QStringLiteral("XY"), parent)
{
    setIdentity(AccTypeXY, QStringLiteral("Simulated XY"), 0);
    connect(&m_link.follower(), &SimMotionFollower::signalMoving, this, &SimXYDriver::slotMoving);
    connect(&m_link.follower(), &SimMotionFollower::signalStopped, this, &SimXYDriver::slotStopped);
}

void SimXYDriver::registerDeviceParams()
{
    const SimStage& stage = m_link.stage();
    const auto xRange = m_link.travelLimits(SimAxis::X);
    const auto yRange = m_link.travelLimits(SimAxis::Y);
    const auto xSpan = m_link.relativeLimits(SimAxis::X);
    const auto ySpan = m_link.relativeLimits(SimAxis::Y);
    DeviceParamTable& table = paramTable();
    // Value and limits are lists in the order X, Y, the order in which command and the slots index
    // them.
    table.insert(DeviceParamDescr(AccParamXYPos, QStringLiteral("XY Pos um"), QVariant::List, position(),
                                  qMakePair(QVariant(QVariantList{xRange.first, yRange.first}),
                                            QVariant(QVariantList{xRange.second, yRange.second})),
                                  0));
    table.insert(DeviceParamDescr(AccParamXYRel, QStringLiteral("XY Rel"), QVariant::List, QVariantList{0, 0},
                                  qMakePair(QVariant(QVariantList{xSpan.first, ySpan.first}),
                                            QVariant(QVariantList{xSpan.second, ySpan.second})),
                                  0));
    // The sign of a jog speed is its direction, and 0 lies within the limits because it is the
    // command to stop.
    const auto jogLimits = qMakePair(QVariant(-kMaxJogUmPerS), QVariant(kMaxJogUmPerS));
    table.insert(DeviceParamDescr(AccParamXSpeed, QStringLiteral("X Speed"), QVariant::Int, 0, jogLimits, 0));
    table.insert(DeviceParamDescr(AccParamYSpeed, QStringLiteral("Y Speed"), QVariant::Int, 0, jogLimits, 0));
    // Velocities start at 1: unlike a jog speed, the speed of a move has no meaning for 0 or a
    // sign.
    const auto velocityLimits = qMakePair(QVariant(1), QVariant(kMaxVelocityUmPerS));
    table.insert(DeviceParamDescr(AccParamXVelocity, QStringLiteral("X Velocity"), QVariant::Int,
                                  SimStageLink::toUm(stage.speed(SimAxis::X)), velocityLimits, 0));
    table.insert(DeviceParamDescr(AccParamYVelocity, QStringLiteral("Y Velocity"), QVariant::Int,
                                  SimStageLink::toUm(stage.speed(SimAxis::Y)), velocityLimits, 0));
    table.insert(DeviceParamDescr(AccParamBreak, QStringLiteral("Break"), QVariant::Bool, false, -1));
}

ZuAppStatus SimXYDriver::command(int id, const QVariant& value)
{
    SimStage& stage = m_link.stage();
    const double offTarget = m_link.offTargetUm();
    ZuAppStatus status;
    switch (id) {
    case AccParamXYPos: {
        const QVariantList target = value.toList();
        // The offset is added to both axes: a target of 100, 200 with OffTargetUm at 5 goes to the
        // stage as 105, 205. The list must hold two elements, as at() does no bounds handling of
        // its own.
        status = stage.moveXYTo(target.at(0).toDouble() + offTarget, target.at(1).toDouble() + offTarget);
        break;
    }
    case AccParamXYRel: {
        const QVariantList step = value.toList();
        // An axis with a step of 0 is offset as well: a step of 10, 0 with OffTargetUm at 5 moves
        // the stage by 15, 5.
        status = stage.moveXYBy(step.at(0).toDouble() + offTarget, step.at(1).toDouble() + offTarget);
        break;
    }
    case AccParamXSpeed:
    case AccParamYSpeed: {
        const SimAxis axis = id == AccParamXSpeed ? SimAxis::X : SimAxis::Y;
        // Stopping leaves status ok, so the code below still calls the follower. A jog of one axis
        // leaves the other axis alone.
        if (value.toInt() == 0)
            stage.stop(axis);
        else
            status = stage.jog(axis, value.toDouble());
        break;
    }
    case AccParamXVelocity:
        // Returns here rather than breaking out, since a change of speed starts no motion that
        // would need following.
        return SimStageLink::commandStatus(stage.setSpeed(SimAxis::X, value.toDouble()), className());
    case AccParamYVelocity:
        return SimStageLink::commandStatus(stage.setSpeed(SimAxis::Y, value.toDouble()), className());
    // Break starts nothing to follow either. Its parameter value is what slotStopped reads to tell
    // a broken move from a completed one.
    case AccParamBreak:
        if (value.toBool())
            m_link.stopAxes();
        return ZuAppStatus();
    default:
        return ZuAppStatus();
    }
    return m_link.motionStarted(status, className());
}

void SimXYDriver::moveToReference()
{
    // Checked beforehand, so that a device that isn't ready is left alone without a refused set.
    if (isDeviceActivated() && !m_link.isUnplugged())
        setParamValue(AccParamXYPos, QVariantList{0, 0});
}

bool SimXYDriver::stop()
{
    return m_link.stopAxes();
}

QVariantList SimXYDriver::position() const
{
    return {SimStageLink::toUm(m_link.stage().position(SimAxis::X)),
            SimStageLink::toUm(m_link.stage().position(SimAxis::Y))};
}

void SimXYDriver::slotMoving()
{
    const QVariantList at = position();
    // Written directly, because setParamValue is the way a move is commanded, and a report must
    // not become a new target.
    setParamValueDirect(AccParamXYPos, at);
    m_lastReported = at;
    emit signalXYPosition(at.at(0).toInt(), at.at(1).toInt());
}

void SimXYDriver::slotStopped()
{
    // Uses the standing place, not position(): with StandsLateMs set the axes may still be on
    // their way when the end is reported.
    const QVariantList at{SimStageLink::toUm(m_link.standingPlaceUm(SimAxis::X)),
                          SimStageLink::toUm(m_link.standingPlaceUm(SimAxis::Y))};
    // Has to be read before Break is cleared below, or every end would be reported as unbroken.
    const bool broken = getParamValue(AccParamBreak).toBool();
    setParamValueDirect(AccParamXYPos, at);
    setParamValueDirect(AccParamBreak, false);
    // Both jog speeds go back to 0, whichever axis was jogged, so the parameters agree with a
    // stage at rest.
    setParamValueDirect(AccParamXSpeed, 0);
    setParamValueDirect(AccParamYSpeed, 0);
    // The last position reported is where the stage stopped, so that whoever follows the
    // reports alone sees the end as the same position twice.
    if (m_lastReported != at) {
        // If 99, 200 was reported last and the stage stands at 100, 200, the new position goes out
        // before the end of the move. An empty list differs from any position, so a motion that
        // ended without a moving report is covered too.
        m_lastReported = at;
        emit signalXYPosition(at.at(0).toInt(), at.at(1).toInt());
    }
    postMoveFinished(at.at(0).toInt(), at.at(1).toInt(), broken);
}
