/*
 * Finds the server's microscope node through the shared pipeline and switches a driver's parameter
 * table and report connection on and off. isConnected is the step that looks the node up and
 * remembers it weakly; switchDevice runs it first, while node() merely hands out what was
 * remembered.
 */
#include "DvRemoteNodeLink.h"

#include "DeviceParamTable.h"
#include "DvRemotePipelineHolder.h"
#include "ZuRemoteNode.h"
#include "ZuAccessoryDriver.h"
#include "ZuRemotePipeline.h"

#include <QVariant>

DvRemoteNodeLink::DvRemoteNodeLink(DvRemotePipelineHolder* holder, int probeId) : m_holder(holder), m_probeId(probeId)
{
}

bool DvRemoteNodeLink::isConnected()
{
    const std::shared_ptr<ZuRemotePipeline> pipeline = m_holder ? m_holder->getRemotePipeline().lock() : nullptr;
    if (!pipeline || !pipeline->isConnected())
        return false;
    // A node that is still alive is kept; the search runs again only after it was destroyed or
    // released.
    if (m_node.expired()) {
        // The microscope node is known by its subtype, whatever its type.
        const QList<std::weak_ptr<ZuRemoteNode>> nodes =
            pipeline->getRemoteNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::Microscope);
        if (!nodes.isEmpty())
            m_node = nodes.first();
    }
    const std::shared_ptr<ZuRemoteNode> microscope = m_node.lock();
    if (!microscope)
        return false;
    // Only the error state of the answer counts; the value read is dropped.
    QVariant scratch;
    return !microscope->getNodeParameter(m_probeId, scratch).isError();
}

int DvRemoteNodeLink::switchDevice(bool on, bool& activated, const QList<int>& ids, DeviceParamTable& table,
                                   QObject* reportReceiver)
{
    if (!isConnected())
        return ZuAccessoryDriver::AccessoryActivationFailed;
    // Also keeps a repeated switch-on from connecting the slot twice, which would deliver each
    // report twice.
    if (activated == on)
        return ZuAccessoryDriver::AccessoryActivationDone;
    const std::shared_ptr<ZuRemoteNode> microscope = m_node.lock();
    if (on) {
        if (!microscope) {
            activated = false;
            return ZuAccessoryDriver::AccessoryActivationFailed;
        }
        for (int id : ids) {
            if (const std::shared_ptr<DeviceParamDescr> descr = microscope->getParamDescription(id).lock())
                table.insert(*descr);
        }
        // Connected by name because the receiver is known only as a QObject. A receiver whose slot
        // is renamed still compiles, but the connection then fails at run time.
        if (reportReceiver)
            QObject::connect(microscope.get(), SIGNAL(signalParamChanged(int, QVariant)), reportReceiver,
                             SLOT(slotQuilveParamChanged(int, QVariant)));
    } else {
        table.removeAbove(ZuAccessoryDriver::AccParamCapabilities);
        // The null arguments stand for any signal and any slot, so this drops every connection
        // from the node to this receiver and leaves other receivers connected.
        if (microscope && reportReceiver)
            QObject::disconnect(microscope.get(), nullptr, reportReceiver, nullptr);
    }
    activated = on;
    return ZuAccessoryDriver::AccessoryActivationDone;
}

ZuAppStatus DvRemoteNodeLink::notConnected(const char* driverClass)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Server not connected"),
                       QString::fromLatin1(driverClass) + QStringLiteral("::setParamValue"));
}
