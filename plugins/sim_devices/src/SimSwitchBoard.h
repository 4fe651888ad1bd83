#pragma once

#include "DeviceParamDescr.h"
#include "ZuAppStatus.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The named switches of a simulated device: faults (refuse, cancel, fail, slow, unknown format,
// off-target, unplug) and properties of the simulation (noise, focus, seeds). Each switch has a
// type, a default and limits; a value outside them is refused. Switches start from the settings
// group "SimulatedMicroscope/<device>" of the working profile when it holds them, so a program
// can run with a fault without code. GUI thread only; the device copies what its threads need.
class SimSwitchBoard
{
public:
    SimSwitchBoard() = default;

    void declare(const DeviceParamDescr& descr);
    // Reads every declared switch that the settings group holds; a refused value is logged and
    // the switch keeps its default.
    void loadSettings(const QString& deviceGroup);

    // Error (code -1) for an unknown name or a value the switch refuses.
    ZuAppStatus set(const QString& name, const QVariant& value);
    // Invalid for an unknown name.
    QVariant get(const QString& name) const;
    QStringList names() const;

private:
    int indexOf(const QString& name) const;

    QList<DeviceParamDescr> m_switches;
};
