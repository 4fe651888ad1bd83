#include "SimZDriver.h"

#include "SimStage.h"

namespace {

const char* const kClass = "SimZDriver";

} // namespace

const QString SimZDriver::kDriverName = QStringLiteral("Simulated Z Driver");

SimZDriver::SimZDriver(SimStage* stage, QObject* parent)
    : ZuZDriver(parent), m_link(stage, {SimAxis::Z}, QStringLiteral("Z"), this)
{
    setIdentity(AccTypeZ, QStringLiteral("Simulated Z"), 0);
    connect(&m_link.follower(), &SimMotionFollower::signalMoving, this, &SimZDriver::slotMoving);
    connect(&m_link.follower(), &SimMotionFollower::signalStopped, this, &SimZDriver::slotStopped);
}

int SimZDriver::activateDevice(bool on)
{
    if (on && m_link.isUnplugged())
        return AccessoryActivationFailed;
    if (on == isDeviceActivated())
        return AccessoryActivationDone;
    if (on)
        registerDeviceParams();
    else
        removeDeviceParams();
    setActivatedFlag(on);
    return AccessoryActivationDone;
}

bool SimZDriver::isDeviceConnected()
{
    return !m_link.isUnplugged();
}

void SimZDriver::registerDeviceParams()
{
    DeviceParamTable& table = paramTable();
    table.insert(DeviceParamDescr(AccParamZPos, QStringLiteral("Z Pos um"), QVariant::Int, height(),
                                  m_link.travelLimits(SimAxis::Z), 0));
    table.insert(DeviceParamDescr(AccParamZSpeed, QStringLiteral("Z Speed"), QVariant::Int, 0,
                                  qMakePair(QVariant(-kMaxJogUmPerS), QVariant(kMaxJogUmPerS)), 0));
    table.insert(DeviceParamDescr(AccParamZVelocity, QStringLiteral("Z Velocity"), QVariant::Int,
                                  SimStageLink::toUm(m_link.stage().speed(SimAxis::Z)),
                                  qMakePair(QVariant(1), QVariant(kMaxVelocityUmPerS)), 0));
    table.insert(DeviceParamDescr(AccParamBreak, QStringLiteral("Break"), QVariant::Bool, false, -1));
}

ZuAppStatus SimZDriver::setParamValue(int id, const QVariant& value)
{
    ZuAppStatus status = checkParam(id, value);
    if (status.isOk())
        status = m_link.checkReady(isDeviceActivated(), kClass);
    if (!status.isOk())
        return status;
    if (id == AccParamBreak && value.toBool() && !m_link.follower().isFollowing())
        return ZuAppStatus();
    status = command(id, value);
    if (!status.isError())
        paramTable().find(id)->setValue(value);
    return status;
}

ZuAppStatus SimZDriver::command(int id, const QVariant& value)
{
    SimStage& stage = m_link.stage();
    ZuAppStatus status;
    switch (id) {
    case AccParamZPos:
        status = stage.moveTo(SimAxis::Z, value.toDouble() + m_link.offTargetUm());
        break;
    case AccParamZSpeed:
        if (value.toInt() == 0)
            stage.stop(SimAxis::Z);
        else
            status = stage.jog(SimAxis::Z, value.toDouble());
        break;
    case AccParamZVelocity:
        return SimStageLink::commandStatus(stage.setSpeed(SimAxis::Z, value.toDouble()), kClass);
    case AccParamBreak:
        if (value.toBool())
            stage.stop(SimAxis::Z);
        return ZuAppStatus();
    default:
        return ZuAppStatus();
    }
    if (!status.isError())
        m_link.follower().follow();
    return SimStageLink::commandStatus(status, kClass);
}

void SimZDriver::moveToReference()
{
    if (isDeviceActivated() && !m_link.isUnplugged())
        setParamValue(AccParamZPos, 0);
}

bool SimZDriver::stop()
{
    if (m_link.isUnplugged())
        return false;
    m_link.stage().stop(SimAxis::Z);
    return true;
}

int SimZDriver::height() const
{
    return SimStageLink::toUm(m_link.stage().position(SimAxis::Z));
}

void SimZDriver::slotMoving()
{
    const int z = height();
    setParamValueDirect(AccParamZPos, z);
    emit signalZPosition(z);
}

void SimZDriver::slotStopped()
{
    const int z = height();
    const bool broken = getParamValue(AccParamBreak).toBool();
    setParamValueDirect(AccParamZPos, z);
    setParamValueDirect(AccParamBreak, false);
    setParamValueDirect(AccParamZSpeed, 0);
    postMoveFinished(z, broken);
}
