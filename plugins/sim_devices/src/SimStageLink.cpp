/*
 * Ties a simulated driver to the virtual stage, its switches and the follower of its motions. A
 * driver asks checkReady before acting, commands the stage and passes the answer through
 * motionStarted, which starts the follower and rewrites the status under the driver's name. The
 * stage is held by reference, the process-wide instance when none is given, so drivers may share
 * one. StandsLateMs is the one switch pushed on to the follower; Unplug and OffTargetUm are read
 * from the board on use.
 */
#include "SimStageLink.h"

#include "SimStage.h"

SimStageLink::SimStageLink(SimStage* stage, const QList<SimAxis>& axes, const QString& deviceGroup, QObject* owner)
    : m_stage(stage ? *stage : SimStage::instance()), m_axes(axes), m_follower(new SimMotionFollower(m_stage, axes, owner))
{
    m_switches.declare(DeviceParamDescr(0, QStringLiteral("Unplug"), QVariant::Bool, false, 0));
    m_switches.declare(
        DeviceParamDescr(0, QStringLiteral("OffTargetUm"), QVariant::Int, 0, qMakePair(QVariant(-1000), QVariant(1000)), 0));
    m_switches.declare(
        DeviceParamDescr(0, QStringLiteral("StandsLateMs"), QVariant::Int, 0, qMakePair(QVariant(0), QVariant(60000)), 0));
    m_switches.loadSettings(deviceGroup);
    // loadSettings fills the board without passing through setSwitch, so a delay that came from
    // the settings has to be handed to the follower here.
    m_follower->setReportedEarlyMs(m_switches.get(QStringLiteral("StandsLateMs")).toInt());
}

ZuAppStatus SimStageLink::setSwitch(const QString& name, const QVariant& value)
{
    const ZuAppStatus status = m_switches.set(name, value);
    // The delay is read back from the board, so the follower gets the value as the switch holds
    // it. A refused value leaves the follower as it was.
    if (status.isOk())
        m_follower->setReportedEarlyMs(m_switches.get(QStringLiteral("StandsLateMs")).toInt());
    return status;
}

double SimStageLink::standingPlaceUm(SimAxis axis) const
{
    return m_stage.axisState(axis).targetUm;
}

ZuAppStatus SimStageLink::checkReady(bool activated, const char* className) const
{
    const QString source = QString::fromLatin1(className) + QStringLiteral("::setParamValue");
    // Unplugged is tested first: a device that is both unplugged and not activated answers "Device
    // not connected".
    if (isUnplugged())
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Device not connected"), source);
    if (!activated)
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Device not activated"), source);
    return ZuAppStatus();
}

ZuAppStatus SimStageLink::commandStatus(const ZuAppStatus& stageStatus, const char* className)
{
    if (stageStatus.isOk())
        return stageStatus;
    const QString source = QString::fromLatin1(className) + QStringLiteral("::setParamValue");
    // Code and message pass through unchanged; whatever is neither ok nor an error becomes a
    // warning.
    return ZuAppStatus(stageStatus.isError() ? ZuAppStatus::Error : ZuAppStatus::Warning, stageStatus.getCode(),
                       stageStatus.getMessage(), source);
}

ZuAppStatus SimStageLink::motionStarted(const ZuAppStatus& stageStatus, const char* className)
{
    // A warning counts as a started motion too: a target clamped to the travel limits still moves
    // the axis, and its end must be reported.
    if (!stageStatus.isError())
        m_follower->follow();
    return commandStatus(stageStatus, className);
}

bool SimStageLink::stopAxes()
{
    if (isUnplugged())
        return false;
    for (SimAxis axis : qAsConst(m_axes))
        m_stage.stop(axis);
    return true;
}

bool SimStageLink::resetAxes()
{
    if (!stopAxes())
        return false;
    for (SimAxis axis : qAsConst(m_axes))
        m_stage.setSpeed(axis, axis == SimAxis::Z ? SimStage::kDefaultZSpeedUmPerS : SimStage::kDefaultXYSpeedUmPerS);
    return true;
}

QPair<QVariant, QVariant> SimStageLink::travelLimits(SimAxis axis) const
{
    const SimAxisRange range = m_stage.travelLimits(axis);
    return qMakePair(QVariant(toUm(range.minUm)), QVariant(toUm(range.maxUm)));
}

QPair<QVariant, QVariant> SimStageLink::relativeLimits(SimAxis axis) const
{
    const SimAxisRange range = m_stage.travelLimits(axis);
    // The farthest relative move goes from one end to the other: a travel of -500 to 1500 um gives
    // limits of -2000 and 2000.
    const int span = toUm(range.maxUm - range.minUm);
    return qMakePair(QVariant(-span), QVariant(span));
}
