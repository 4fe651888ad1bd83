/*
 * Does for a single height value what the XY driver does for a point: requests go to the node that
 * the link found, and reports come back through the slot. The height in the driver's table decides
 * in both directions whether something is a move or its end. Activation or a connection check has
 * to find the node before a request or a stop can reach it.
 */
#include "DvPlineZDriver.h"

#include "ZuRemoteNode.h"

namespace {

const QList<int> kPlineZDriverCopiedIds = {ZuAccessoryDriver::AccParamZPos, ZuAccessoryDriver::AccParamZSpeed};

} // namespace

DvPlineZDriver::DvPlineZDriver(DvRemotePipelineHolder* holder) : m_link(holder, AccParamZPos)
{
    setIdentity(AccTypeZ, QStringLiteral("Remote Z"), AccCapRemote);
}

DvPlineZDriver::~DvPlineZDriver() = default;

bool DvPlineZDriver::isDeviceConnected()
{
    return m_link.isConnected();
}

int DvPlineZDriver::activateDevice(bool on)
{
    // The link works on a copy of the flag, and the copy is written back whatever the result,
    // because a failed activation can clear it.
    bool activated = isDeviceActivated();
    const int result = m_link.switchDevice(on, activated, kPlineZDriverCopiedIds, paramTable(), this);
    setActivatedFlag(activated);
    return result;
}

ZuAppStatus DvPlineZDriver::setParamValue(int id, const QVariant& value)
{
    const ZuAppStatus checked = checkParam(id, value);
    if (!checked.isOk())
        return checked;
    const std::shared_ptr<ZuRemoteNode> node = m_link.node();
    if (!node)
        return DvRemoteNodeLink::notConnected("DvPlineZDriver");
    if (id == AccParamZPos) {
        // The server does not report a move to where the drive is as a move: it ends here.
        const int stored = getParamValue(AccParamZPos).toInt();
        if (stored == value.toInt())
            postMoveFinished(stored, false);
    } else if (id != AccParamZSpeed) {
        // Refuses an id that passed checkParam but is neither height nor speed, before anything is
        // sent to the node.
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Parameter not supported"),
                           QStringLiteral("DvPlineZDriver::setParamValue"));
    }
    return node->setNodeParameter(id, value, 0);
}

bool DvPlineZDriver::stop()
{
    const std::shared_ptr<ZuRemoteNode> node = m_link.node();
    return node && node->setNodeParameter(AccParamZSpeed, 0, 0).isOk();
}

void DvPlineZDriver::slotQuilveParamChanged(int aParamId, QVariant aVal)
{
    if (aParamId != AccParamZPos)
        return;
    // Read before the table is overwritten below. With 500 stored, a first report of 520 emits a
    // position and a second 520 emits the end of the move.
    const int stored = getParamValue(AccParamZPos).toInt();
    if (aVal.toInt() != stored)
        emit signalZPosition(aVal.toInt());
    else
        emit signalZMoveFinished(stored, false);
    setParamValueDirect(AccParamZPos, aVal);
}
