/*
 * Announces a server at a fixed interval by UDP broadcast on one named IPv4 interface or on all of
 * them. start() checks its arguments, encodes the datagram once and opens the socket; a timer then
 * has announce() send the same bytes each time. stop() sends a goodbye before it tears down timer
 * and socket. A non-null m_socket marks the announcer as running, and sendToAll depends on it.
 */
#include "ZuDiscoveryAnnouncer.h"

#include "ZuDiscoveryDatagram.h"
#include "ZuPipelineError.h"

#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

namespace {

const QString kStartSource = QStringLiteral("ZuDiscoveryAnnouncer::start");

// The IPv4 broadcast addresses of one interface. The loopback interface has no broadcast flag,
// yet Linux delivers 127.255.255.255 to every socket bound on the port, which is what lets
// several programs on one computer hear the same server.
QList<QHostAddress> broadcastTargets(const QNetworkInterface& networkInterface)
{
    QList<QHostAddress> targets;
    const auto flags = networkInterface.flags();
    if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning))
        return targets;
    // Loopback is let past the broadcast flag check and always gets a computed address below.
    const bool loopback = flags & QNetworkInterface::IsLoopBack;
    if (!loopback && !(flags & QNetworkInterface::CanBroadcast))
        return targets;
    for (const QNetworkAddressEntry& entry : networkInterface.addressEntries()) {
        if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        if (!loopback && !entry.broadcast().isNull()) {
            targets.append(entry.broadcast());
            continue;
        }
        const quint32 ip = entry.ip().toIPv4Address();
        const quint32 mask = entry.netmask().toIPv4Address();
        targets.append(QHostAddress(ip | ~mask));
    }
    return targets;
}

} // namespace

ZuDiscoveryAnnouncer::ZuDiscoveryAnnouncer(QObject* parent) : QObject(parent) {}

ZuDiscoveryAnnouncer::~ZuDiscoveryAnnouncer()
{
    stop();
}

ZuAppStatus ZuDiscoveryAnnouncer::start(const ZuDiscoveryAnnouncement& announcement, const QString& interfaceName,
                                        quint16 port, int intervalMs)
{
    // A restart first says goodbye for the previous announcement, and does so even if the new
    // arguments are then refused.
    stop();
    ZuAppStatus status;
    if (port == 0 || intervalMs <= 0) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Malformed,
                               QStringLiteral("Announcing needs a port and a positive interval"), kStartSource);
        return status;
    }
    if (!interfaceName.isEmpty() && !QNetworkInterface::interfaceFromName(interfaceName).isValid()) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::NotConnected,
                               QStringLiteral("No network interface named '%1'").arg(interfaceName), kStartSource);
        return status;
    }
    // The kind is set here, so the caller's value does not matter. Since the bytes are encoded
    // once, later changes to the caller's announcement need another start().
    ZuDiscoveryAnnouncement announcing = announcement;
    announcing.kind = ZuDiscoveryAnnouncement::Kind::Announce;
    status = ZuDiscoveryDatagram::encode(announcing, m_datagram);
    if (status.isError()) {
        status.logStatus();
        return status;
    }
    auto socket = new QUdpSocket(this);
    // Port 0 lets the system pick the sending port; the port parameter is the destination only.
    if (!socket->bind(QHostAddress::AnyIPv4, 0)) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Socket,
                               QStringLiteral("Cannot open the announcing socket: %1").arg(socket->errorString()),
                               kStartSource);
        delete socket;
        return status;
    }
    // Members describing the running state are set only after the bind has succeeded, so a failed
    // start leaves m_socket null and stop() has nothing to do.
    m_socket = socket;
    m_announcement = announcing;
    m_interfaceName = interfaceName;
    m_port = port;
    m_timer = new QTimer(this);
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, &ZuDiscoveryAnnouncer::announce);
    m_timer->start();
    // Sent at once because the timer first fires only after a full interval.
    announce();
    return status;
}

void ZuDiscoveryAnnouncer::stop()
{
    if (!m_socket)
        return;
    // Built from the stored announcement, so it carries the same id, address and ports, by which
    // listeners find the entry to remove. It has to go out before the socket is deleted.
    ZuDiscoveryAnnouncement goodbye = m_announcement;
    goodbye.kind = ZuDiscoveryAnnouncement::Kind::Goodbye;
    QByteArray datagram;
    if (ZuDiscoveryDatagram::encode(goodbye, datagram).isOk())
        sendToAll(datagram);
    delete m_timer;
    m_timer = nullptr;
    delete m_socket;
    m_socket = nullptr;
}

void ZuDiscoveryAnnouncer::announce()
{
    sendToAll(m_datagram);
}

void ZuDiscoveryAnnouncer::sendToAll(const QByteArray& datagram)
{
    // Interfaces are listed afresh each time: a cable plugged in later is announced on too.
    QList<QNetworkInterface> interfaces;
    if (m_interfaceName.isEmpty())
        interfaces = QNetworkInterface::allInterfaces();
    else
        interfaces.append(QNetworkInterface::interfaceFromName(m_interfaceName));
    // A named interface that has disappeared comes back invalid and without flags, so it yields no
    // targets and this round sends nothing. An interface with two IPv4 addresses gets one datagram
    // for each.
    for (const QNetworkInterface& networkInterface : interfaces) {
        for (const QHostAddress& target : broadcastTargets(networkInterface)) {
            // A failed send (an interface going down) is retried at the next interval.
            m_socket->writeDatagram(datagram, target, m_port);
        }
    }
}
