/*
 * Keeps a small list of named, typed values that a simulated device consults for its behaviour.
 * Switches are declared first, then loadSettings overrides their defaults from the profile, and
 * set and get work on them by name afterwards. Type and limits are enforced by the descriptor of
 * the switch, whose status set returns as it is.
 */
#include "SimSwitchBoard.h"

#include "ZuAppSettings.h"

void SimSwitchBoard::declare(const DeviceParamDescr& descr)
{
    const int index = indexOf(descr.getName());
    // Declaring a name again replaces the switch in its place, so names stay unique and a value
    // set before gives way to the new descriptor's.
    if (index >= 0)
        m_switches[index] = descr;
    else
        m_switches.append(descr);
}

void SimSwitchBoard::loadSettings(const QString& deviceGroup)
{
    // Without a profile there is nothing to read, and the switches keep their declared defaults.
    if (!ZuAppSettings::getProfile())
        return;
    ZuAppSettings::beginGroupAbsolute(QStringLiteral("SimulatedMicroscope"));
    ZuAppSettings::beginGroup(deviceGroup);
    // Values are gathered first and applied once both groups are closed, so setting a switch and
    // logging a refusal don't run inside this settings group.
    QList<QPair<QString, QVariant>> stored;
    for (const DeviceParamDescr& descr : qAsConst(m_switches)) {
        const QVariant value = ZuAppSettings::value(descr.getName(), QVariant());
        if (value.isValid())
            stored.append({descr.getName(), value});
    }
    ZuAppSettings::endGroup();
    ZuAppSettings::endGroup();
    for (const auto& entry : stored) {
        const ZuAppStatus status = set(entry.first, entry.second);
        if (!status.isOk()) {
            // The refusal is attached as the cause, and the loop goes on: one bad entry doesn't
            // keep the others from being applied.
            ZuAppStatus refused;
            refused.setAndLogStatus(ZuAppStatus::Error, 0,
                                    QStringLiteral("Simulation setting %1/%2 ignored").arg(deviceGroup, entry.first),
                                    QStringLiteral("SimSwitchBoard::loadSettings"), status);
        }
    }
}

ZuAppStatus SimSwitchBoard::set(const QString& name, const QVariant& value)
{
    const int index = indexOf(name);
    if (index < 0)
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("No simulation switch named %1").arg(name),
                           QStringLiteral("SimSwitchBoard::set"));
    return m_switches[index].setValue(value);
}

QVariant SimSwitchBoard::get(const QString& name) const
{
    const int index = indexOf(name);
    // An invalid QVariant converts to false or 0, so a caller that converts at once can't tell an
    // unknown name from a switch that is off.
    return index < 0 ? QVariant() : m_switches.at(index).getValue();
}

QStringList SimSwitchBoard::names() const
{
    QStringList result;
    for (const DeviceParamDescr& descr : m_switches)
        result.append(descr.getName());
    return result;
}

int SimSwitchBoard::indexOf(const QString& name) const
{
    for (int i = 0; i < m_switches.size(); ++i) {
        if (m_switches.at(i).getName() == name)
            return i;
    }
    return -1;
}
