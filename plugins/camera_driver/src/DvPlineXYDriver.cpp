/*
 * Writes stage requests to the remote microscope node as parameters and turns the node's position
 * reports into signals. The position entry of the driver's own table is the state both directions
 * share: setParamValue compares a target with it, and slotQuilveParamChanged compares a report
 * with it before overwriting it. Activation through the link fills that table and connects the
 * report slot. Requests use the node that the link found earlier and do not search for one, so a
 * connection check or an activation has to come first.
 */
#include "DvPlineXYDriver.h"

#include "ZuRemoteNode.h"

#include <cmath>

namespace {

// Copied from the node at activation, in this order, as far as the node describes them.
const QList<int> kCopiedIds = {ZuAccessoryDriver::AccParamXYPos, ZuAccessoryDriver::AccParamXSpeed,
                               ZuAccessoryDriver::AccParamYSpeed, ZuAccessoryDriver::AccParamXYRel, 213};

bool readWhole(const QVariant& value, int& whole)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 2147483647.0)
        return false;
    whole = int(number);
    return true;
}

} // namespace

DvPlineXYDriver::DvPlineXYDriver(DvRemotePipelineHolder* holder) : m_link(holder, AccParamXYPos)
{
    setIdentity(AccTypeXY, QStringLiteral("Remote XY"), AccCapRemote);
}

DvPlineXYDriver::~DvPlineXYDriver() = default;

bool DvPlineXYDriver::readPoint(const QVariant& value, QPoint& point)
{
    const QVariantList list = value.toList();
    int x = 0;
    int y = 0;
    // A value that is no list converts to an empty one, so the size test refuses it as well.
    // `point` is written only after both numbers were read.
    if (list.size() != 2 || !readWhole(list.at(0), x) || !readWhole(list.at(1), y))
        return false;
    point = QPoint(x, y);
    return true;
}

bool DvPlineXYDriver::isDeviceConnected()
{
    return m_link.isConnected();
}

int DvPlineXYDriver::activateDevice(bool on)
{
    bool activated = isDeviceActivated();
    const int result = m_link.switchDevice(on, activated, kCopiedIds, paramTable(), this);
    setActivatedFlag(activated);
    return result;
}

ZuAppStatus DvPlineXYDriver::setParamValue(int id, const QVariant& value)
{
    const char* source = "DvPlineXYDriver::setParamValue";
    const ZuAppStatus checked = checkParam(id, value);
    if (!checked.isOk())
        return checked;
    QPoint target;
    if ((id == AccParamXYPos || id == AccParamXYRel) && !readPoint(value, target))
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Parameter %1 takes exactly two whole numbers").arg(id),
                           QString::fromLatin1(source));
    const std::shared_ptr<ZuRemoteNode> node = m_link.node();
    if (!node)
        return DvRemoteNodeLink::notConnected("DvPlineXYDriver");
    QPoint stored;
    // The server does not report a move to where the stage is as a move: it ends here.
    if (id == AccParamXYPos && readPoint(getParamValue(AccParamXYPos), stored) && stored == target)
        postMoveFinished(stored.x(), stored.y(), false);
    return node->setNodeParameter(id, value, 0);
}

bool DvPlineXYDriver::stop()
{
    const std::shared_ptr<ZuRemoteNode> node = m_link.node();
    if (!node)
        return false;
    // Both axes are asked to stop even when one refuses: a stage left running is the worse fault.
    const bool yStopped = node->setNodeParameter(AccParamYSpeed, 0, 0).isOk();
    const bool xStopped = node->setNodeParameter(AccParamXSpeed, 0, 0).isOk();
    return yStopped && xStopped;
}

void DvPlineXYDriver::setOptionalModifiers(double, double, double, double)
{
}

void DvPlineXYDriver::slotQuilveParamChanged(int aParamId, QVariant aVal)
{
    QPoint reported;
    if (aParamId != AccParamXYPos || !readPoint(aVal, reported))
        return;
    QPoint stored;
    // With (100, 200) stored, a report of (150, 200) is a position; a second (150, 200) is the end
    // of the move.
    if (readPoint(getParamValue(AccParamXYPos), stored) && stored == reported)
        emit signalXYMoveFinished(reported.x(), reported.y(), false);
    else
        emit signalXYPosition(reported.x(), reported.y());
    // Stored last: done before the comparison, every readable report would equal the stored
    // position and look like the end of a move.
    setParamValueDirect(AccParamXYPos, aVal);
}
