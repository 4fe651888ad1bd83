#pragma once

#include "ZuAppStatus.h"

#include <QList>
#include <memory>

class DeviceParamTable;
class DvRemotePipelineHolder;
class QObject;
class ZuRemoteNode;

// What a remote accessory driver knows of the camera server: the plug-in's pipeline holder and
// the server's microscope node in that session, found when first asked and again after it went
// away. The node answers for a device by one probe parameter (its position, its intensity). Not
// owning: the holder belongs to the plug-in, the node to the remote pipeline. GUI thread.
class DvRemoteNodeLink
{
public:
    DvRemoteNodeLink(DvRemotePipelineHolder* holder, int probeId);

    // A connected pipeline whose microscope node answers the probe without an error.
    bool isConnected();
    // Null when the node is gone.
    std::shared_ptr<ZuRemoteNode> node() const { return m_node.lock(); }
    // The activation of a remote driver (0 done, 1 failed; never pending), `activated` being its
    // flag. Switched on, the driver's table gets a copy of each description the node has among
    // `ids`, in that order, and `reportReceiver` (when given) gets the node's reports in its slot
    // slotQuilveParamChanged(int, QVariant). Switched off, the table keeps the identity only and
    // the reports stop.
    int switchDevice(bool on, bool& activated, const QList<int>& ids, DeviceParamTable& table,
                     QObject* reportReceiver);
    void release() { m_node.reset(); }

    // The status of a set that finds no node, from "<driver class>::setParamValue".
    static ZuAppStatus notConnected(const char* driverClass);

private:
    DvRemotePipelineHolder* m_holder;
    int m_probeId;
    std::weak_ptr<ZuRemoteNode> m_node;
};
