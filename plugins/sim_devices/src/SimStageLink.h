#pragma once

#include "SimMotionFollower.h"
#include "SimSwitchBoard.h"
#include "ZuAppStatus.h"

#include <QObject>
#include <QPair>
#include <QVariant>

class SimStage;

// What the simulated stage, focus and illumination drivers share: the virtual stage they act on,
// their switches and the follower of the motions they command. Switches:
//
//   Unplug (bool)       the device is gone: not connected, activation fails, sets are refused
//   OffTargetUm (int)   every move ends this many micrometres beyond its target (on each axis)
//   StandsLateMs (int)  the stage lags its reports: the end of every motion is reported this long
//                       before the axes arrive, at the place they are headed for
//
// Switches start from the settings group "SimulatedMicroscope/<device group>".
class SimStageLink
{
public:
    SimStageLink(SimStage* stage, const QList<SimAxis>& axes, const QString& deviceGroup, QObject* owner);

    SimStage& stage() { return m_stage; }
    const SimStage& stage() const { return m_stage; }
    SimMotionFollower& follower() { return *m_follower; }

    QVariant getSwitch(const QString& name) const { return m_switches.get(name); }
    bool isUnplugged() const { return m_switches.get(QStringLiteral("Unplug")).toBool(); }
    double offTargetUm() const { return m_switches.get(QStringLiteral("OffTargetUm")).toDouble(); }
    ZuAppStatus setSwitch(const QString& name, const QVariant& value);
    // Where an axis stands once its motion ends: its target while it moves on after its end was
    // reported (StandsLateMs), else its position.
    double standingPlaceUm(SimAxis axis) const;

    // Ok when the driver may act on its device now; else an Error (code -1) with the source
    // "<className>::setParamValue".
    ZuAppStatus checkReady(bool activated, const char* className) const;
    // The stage's answer to a command as the driver's: an error keeps its message under the
    // driver's source, a target clamped to the travel limits becomes a warning, anything else ok.
    static ZuAppStatus commandStatus(const ZuAppStatus& stageStatus, const char* className);
    // The stage's answer to a command that starts a motion: unless it is an error the motion is
    // followed; the answer as commandStatus gives it.
    ZuAppStatus motionStarted(const ZuAppStatus& stageStatus, const char* className);
    // Stops every axis of the device; false when the device is unplugged.
    bool stopAxes();
    // Stops every axis of the device and sets its speed back to the stage's default; false when
    // the device is unplugged.
    bool resetAxes();

    // Micrometres as the whole numbers the accessory parameters carry.
    static int toUm(double positionUm) { return qRound(positionUm); }
    // The limits of an axis and of relative moves over its whole travel.
    QPair<QVariant, QVariant> travelLimits(SimAxis axis) const;
    QPair<QVariant, QVariant> relativeLimits(SimAxis axis) const;

private:
    SimStage& m_stage;
    QList<SimAxis> m_axes;
    SimSwitchBoard m_switches;
    SimMotionFollower* m_follower;
};
