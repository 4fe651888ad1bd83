/*
 * Lists the computer's network interfaces through Qt and passes the switching of discovery on to
 * the shared ZuLocalPipeline. The name filter is static and works on a given list, so it needs no
 * network access.
 */
#include "DvDiscoveryControl.h"

#include "ZuLocalPipeline.h"

DvDiscoveryControl::~DvDiscoveryControl() = default;

QList<DvDiscoveryControl::Interface> DvDiscoveryControl::interfaces() const
{
    QList<Interface> result;
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces())
        result.append({networkInterface.humanReadableName(), networkInterface.isValid(), networkInterface.flags()});
    return result;
}

ZuAppStatus DvDiscoveryControl::monitor(bool on, const QString& interfaceName)
{
    return ZuLocalPipeline::getInstance()->monitorRemotePipelines(on, interfaceName, kDiscoveryPort);
}

QStringList DvDiscoveryControl::usableNames(const QList<Interface>& interfaces)
{
    QStringList names;
    for (const Interface& entry : interfaces) {
        // An interface that exists but is switched off is left out; with none usable the result is
        // empty.
        if (entry.valid && entry.flags.testFlag(QNetworkInterface::IsUp))
            names.append(entry.name);
    }
    return names;
}
