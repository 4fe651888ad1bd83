/*
 * Switches the light and sends its settings through m_link to a node on the server, while the base
 * class keeps the parameter table and the activated flag.
 */
#include "DvPlineLightDriver.h"

#include "ZuRemoteNode.h"

DvPlineLightDriver::DvPlineLightDriver(DvRemotePipelineHolder* holder) : m_link(holder, AccParamLightIntensity)
{
    setIdentity(AccTypeLight, QStringLiteral("Remote Illumination"), AccCapRemote);
}

DvPlineLightDriver::~DvPlineLightDriver() = default;

bool DvPlineLightDriver::isDeviceConnected()
{
    return m_link.isConnected();
}

int DvPlineLightDriver::activateDevice(bool on)
{
    // The link works on a local copy of the flag, which is stored back whatever the result.
    bool activated = isDeviceActivated();
    const int result = m_link.switchDevice(on, activated, {AccParamLightIntensity}, paramTable(), nullptr);
    setActivatedFlag(activated);
    return result;
}

ZuAppStatus DvPlineLightDriver::setParamValue(int id, const QVariant& value)
{
    const ZuAppStatus checked = checkParam(id, value);
    if (!checked.isOk())
        return checked;
    // Holding the shared pointer keeps the node alive during the call; without a node the value is
    // neither sent nor kept for later.
    const std::shared_ptr<ZuRemoteNode> node = m_link.node();
    if (!node)
        return DvRemoteNodeLink::notConnected("DvPlineLightDriver");
    return node->setNodeParameter(id, value, 0);
}
