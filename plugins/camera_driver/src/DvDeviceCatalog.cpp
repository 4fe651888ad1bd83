/*
 * Turns the list of discovered servers into camera devices and leads a chosen device id back to
 * its server. collect() filters the list, derives the ids and stores which host got which id;
 * find() relies on that map, so it answers according to the latest collect() and falls back to
 * computing ids where the map has no entry.
 */
#include "DvDeviceCatalog.h"

#include "ZuAppStatus.h"

namespace {

constexpr int kMicroscopeNodeSubtype = 1;

} // namespace

int DvDeviceCatalog::deviceIdOf(const QString& addressText)
{
    const QStringList parts = addressText.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 4)
        return 0;
    const auto byte = [&](int index) {
        bool ok = false;
        const uint value = parts.at(index).toUInt(&ok, 10);
        return ok ? value : 0u;
    };
    return int((byte(1) << 16) + (byte(2) << 8) + byte(3));
}

QString DvDeviceCatalog::deviceNameOf(const QHostAddress& host)
{
    return QStringLiteral("NetworkCam:%1").arg(host.toString());
}

QList<DvDeviceCatalog::Device> DvDeviceCatalog::collect(const QList<ZuLocalPipeline::RemotePipelineDescr>& servers)
{
    QList<Device> devices;
    QMap<int, QHostAddress> hostOfId;
    for (const ZuLocalPipeline::RemotePipelineDescr& server : servers) {
        if (!server.nodeSubtypes.contains(kMicroscopeNodeSubtype))
            continue;
        const QString address = server.host.toString();
        const int id = deviceIdOf(address);
        if (hostOfId.contains(id)) {
            const QString clash = QStringLiteral("%1 %2").arg(id).arg(address);
            // The set outlives the call, so repeated collecting does not log the same clash again.
            if (!m_reportedClashes.contains(clash)) {
                m_reportedClashes.insert(clash);
                ZuAppStatus status;
                status.setAndLogStatus(ZuAppStatus::Warning, 0,
                                       QStringLiteral("The camera server %1 gives the device id %2 of %3 and is left out")
                                           .arg(address)
                                           .arg(id)
                                           .arg(hostOfId.value(id).toString()),
                                       QStringLiteral("DvPlineCamera::enumerateDevices"));
            }
            continue;
        }
        hostOfId.insert(id, server.host);
        devices.append({id, deviceNameOf(server.host), server.host, server.controlPort});
    }
    // Replaces the whole map: ids of servers that have left the list are forgotten.
    m_hostOfId = hostOfId;
    return devices;
}

bool DvDeviceCatalog::find(const QList<ZuLocalPipeline::RemotePipelineDescr>& servers, int deviceId,
                           ZuLocalPipeline::RemotePipelineDescr& server) const
{
    // A listed id is matched by host alone. If that host has gone from the list the search fails,
    // even when another server gives the same id, and the output argument stays untouched.
    const auto listed = m_hostOfId.constFind(deviceId);
    for (const ZuLocalPipeline::RemotePipelineDescr& candidate : servers) {
        const bool matches = listed != m_hostOfId.constEnd() ? candidate.host == listed.value()
                                                              : deviceIdOf(candidate.host.toString()) == deviceId;
        if (matches) {
            server = candidate;
            return true;
        }
    }
    return false;
}
