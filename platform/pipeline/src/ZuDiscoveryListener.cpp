/*
 * Keeps a list of servers heard through discovery broadcasts and signals when one appears or is
 * lost. readDatagrams takes in each datagram, filters it by interface and passes it to
 * handleAnnouncement, which adds, refreshes or removes an entry. A timer runs dropSilentServers to
 * remove servers not heard for the lost timeout. m_entries is guarded by m_mutex, and signals are
 * emitted after the lock is released, so a slot may call servers(). A non-null m_socket means the
 * listener is running.
 */
#include "ZuDiscoveryListener.h"

#include "ZuDiscoveryAnnouncement.h"
#include "ZuDiscoveryDatagram.h"
#include "ZuLogThrottle.h"
#include "ZuPipelineError.h"

#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>

namespace {

const QString kDiscoveryListenerStartSource = QStringLiteral("ZuDiscoveryListener::start");
const QString kReadSource = QStringLiteral("ZuDiscoveryListener::readDatagrams");

constexpr int kMinLostTimeoutMs = 100;

bool sameServer(const ZuDiscoveredServer& a, const ZuDiscoveredServer& b)
{
    // One server id reached at two addresses gives two entries. The stream port, name and
    // capabilities are not part of the identity, so a change in them updates the entry in place.
    return a.serverId == b.serverId && a.host == b.host && a.controlPort == b.controlPort;
}

} // namespace

ZuDiscoveryListener::ZuDiscoveryListener(QObject* parent)
    : QObject(parent), m_badDatagramLog(std::make_unique<ZuLogThrottle>())
{
    // Registration lets the signals carry this type through queued connections, as between
    // threads.
    qRegisterMetaType<ZuDiscoveredServer>();
}

ZuDiscoveryListener::~ZuDiscoveryListener()
{
    // No lost signals from a destructor: whoever listens may be going away too.
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

ZuAppStatus ZuDiscoveryListener::start(const QString& interfaceName, quint16 port)
{
    // Reports the servers known so far as lost before the new search begins, even if the interface
    // name then proves invalid.
    stop();
    ZuAppStatus status;
    m_anyInterface = interfaceName.isEmpty();
    m_interfaceIndex = 0;
    m_loopback = false;
    m_subnets.clear();
    if (!m_anyInterface) {
        const QNetworkInterface networkInterface = QNetworkInterface::interfaceFromName(interfaceName);
        if (!networkInterface.isValid()) {
            status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::NotConnected,
                                   QStringLiteral("No network interface named '%1'").arg(interfaceName), kDiscoveryListenerStartSource);
            return status;
        }
        // Index, loopback flag and subnets are taken once here; addresses the interface gains
        // later are not noticed until the next start().
        m_interfaceIndex = networkInterface.index();
        m_loopback = networkInterface.flags() & QNetworkInterface::IsLoopBack;
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries())
            m_subnets.append(qMakePair(entry.ip(), entry.prefixLength()));
    }

    // Bound on every address: Linux hands broadcasts only to sockets bound that way. Sharing
    // the port lets a desktop program and a test client on one computer listen side by side.
    auto socket = new QUdpSocket(this);
    if (!socket->bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Socket,
                               QStringLiteral("Cannot listen for servers on port %1: %2").arg(port).arg(socket->errorString()),
                               kDiscoveryListenerStartSource);
        delete socket;
        return status;
    }
    m_socket = socket;
    connect(m_socket, &QUdpSocket::readyRead, this, &ZuDiscoveryListener::readDatagrams);
    m_sweepTimer = new QTimer(this);
    // Sweeping four times per timeout bounds the delay: with 4000 ms the sweep runs every 1000 ms,
    // so a silent server is reported roughly 4 to 5 seconds after it was last heard.
    m_sweepTimer->setInterval(std::max(kMinLostTimeoutMs, m_lostTimeoutMs) / 4);
    connect(m_sweepTimer, &QTimer::timeout, this, &ZuDiscoveryListener::dropSilentServers);
    m_sweepTimer->start();
    return status;
}

void ZuDiscoveryListener::stop()
{
    if (!m_socket)
        return;
    // Timer and socket go first so that nothing can add or expire entries while the remaining ones
    // are reported.
    delete m_sweepTimer;
    m_sweepTimer = nullptr;
    delete m_socket;
    m_socket = nullptr;
    QList<Entry> dropped;
    {
        QMutexLocker lock(&m_mutex);
        // The swap empties the list under the lock, so slots called below already see no servers.
        dropped.swap(m_entries);
    }
    for (const Entry& entry : dropped)
        emit signalServerLost(entry.server);
}

quint16 ZuDiscoveryListener::localPort() const
{
    return m_socket ? m_socket->localPort() : 0;
}

void ZuDiscoveryListener::setLostTimeoutMs(int timeoutMs)
{
    // Values below the minimum are raised to it, so the shortest sweep interval is 100 / 4 = 25
    // ms. A running timer is adjusted straight away.
    m_lostTimeoutMs = std::max(kMinLostTimeoutMs, timeoutMs);
    if (m_sweepTimer)
        m_sweepTimer->setInterval(m_lostTimeoutMs / 4);
}

QList<ZuDiscoveredServer> ZuDiscoveryListener::servers() const
{
    // The caller gets a copy made under the lock; later changes to the list do not show in it.
    QMutexLocker lock(&m_mutex);
    QList<ZuDiscoveredServer> result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        result.append(entry.server);
    return result;
}

void ZuDiscoveryListener::readDatagrams()
{
    // All waiting datagrams are drained, as QUdpSocket does not signal readyRead again while one
    // is left unread. That is why the oversized ones must be read off too.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const qint64 size = m_socket->pendingDatagramSize();
        if (size > ZuDiscoveryDatagram::MaxDatagramBytes) {
            // Read into no buffer: the datagram is discarded without being copied.
            m_socket->readDatagram(nullptr, 0);
            m_badDatagramLog->log(ZuAppStatus(ZuAppStatus::Warning, ZuPipelineError::TooLarge,
                                              QStringLiteral("Dropped a discovery datagram of %1 bytes").arg(size),
                                              kReadSource));
            continue;
        }
        const QNetworkDatagram datagram = m_socket->receiveDatagram(ZuDiscoveryDatagram::MaxDatagramBytes);
        QHostAddress sender = datagram.senderAddress();
        bool isIpv4 = false;
        // An IPv4 sender given in IPv4-mapped IPv6 form is reduced to plain IPv4, so that the
        // subnet test and the comparison of hosts in sameServer work on one form.
        const quint32 ipv4 = sender.toIPv4Address(&isIpv4);
        if (isIpv4)
            sender = QHostAddress(ipv4);
        if (!fromChosenInterface(sender, datagram.interfaceIndex()))
            continue;
        handleAnnouncement(datagram.data(), sender);
    }
}

bool ZuDiscoveryListener::fromChosenInterface(const QHostAddress& sender, uint interfaceIndex) const
{
    if (m_anyInterface)
        return true;
    // Index 0 means the system did not say where the datagram arrived. The tests are alternatives:
    // if the index does not match, a loopback sender or one within the interface's subnets is
    // still accepted.
    if (interfaceIndex != 0 && int(interfaceIndex) == m_interfaceIndex)
        return true;
    if (m_loopback && sender.isLoopback())
        return true;
    return std::any_of(m_subnets.cbegin(), m_subnets.cend(),
                       [&sender](const QPair<QHostAddress, int>& subnet) { return sender.isInSubnet(subnet); });
}

void ZuDiscoveryListener::handleAnnouncement(const QByteArray& datagram, const QHostAddress& sender)
{
    ZuDiscoveryAnnouncement announcement;
    const ZuAppStatus status = ZuDiscoveryDatagram::decode(datagram.constData(), datagram.size(), announcement);
    if (status.isError()) {
        m_badDatagramLog->log(ZuAppStatus(ZuAppStatus::Warning, status.getCode(),
                                          QStringLiteral("Dropped a discovery datagram from %1").arg(sender.toString()),
                                          kReadSource, status));
        return;
    }
    ZuDiscoveredServer server;
    // The codec turns a wildcard into no address.
    server.host = announcement.controlAddress.isNull() ? sender : announcement.controlAddress;
    server.controlPort = announcement.controlPort;
    server.streamPort = announcement.streamPort;
    server.capabilities = announcement.capabilities;
    server.nodeSubtypes = announcement.nodeSubtypes;
    server.serverId = announcement.serverId;
    server.serverName = announcement.serverName;

    // The index is used after findEntry has released the lock, so it holds only as long as nothing
    // else changes the list in between; keep all changes to m_entries on one thread.
    const int index = findEntry(server);
    if (announcement.kind == ZuDiscoveryAnnouncement::Kind::Goodbye) {
        // A goodbye from a server that is not listed is ignored.
        if (index >= 0)
            removeEntry(index);
        return;
    }
    if (index >= 0) {
        QMutexLocker lock(&m_mutex);
        // A repeated announcement replaces the stored details and restarts the silence clock
        // without any signal, so watchers that need changed details must ask servers().
        m_entries[index].server = server;
        m_entries[index].lastHeard.start();
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        // A full list still refreshes the servers it knows; only new ones are ignored, until an
        // entry is removed.
        if (m_entries.size() >= MaxServers) {
            lock.unlock();
            m_badDatagramLog->log(ZuAppStatus(ZuAppStatus::Warning, ZuPipelineError::Busy,
                                              QStringLiteral("Already %1 servers known; %2 ignored")
                                                  .arg(MaxServers).arg(sender.toString()),
                                              kReadSource));
            return;
        }
        Entry entry;
        entry.server = server;
        entry.lastHeard.start();
        m_entries.append(entry);
    }
    emit signalServerDetected(server);
}

void ZuDiscoveryListener::dropSilentServers()
{
    QList<ZuDiscoveredServer> lost;
    {
        QMutexLocker lock(&m_mutex);
        // Going backwards keeps the indexes still to be visited valid after a removal, and
        // prepending restores list order: if the first and third of three are silent, they are
        // reported first, then third.
        for (int i = m_entries.size() - 1; i >= 0; --i) {
            if (m_entries.at(i).lastHeard.elapsed() > m_lostTimeoutMs) {
                lost.prepend(m_entries.at(i).server);
                m_entries.removeAt(i);
            }
        }
    }
    for (const ZuDiscoveredServer& server : lost)
        emit signalServerLost(server);
}

int ZuDiscoveryListener::findEntry(const ZuDiscoveredServer& server) const
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_entries.size(); ++i) {
        if (sameServer(m_entries.at(i).server, server))
            return i;
    }
    return -1;
}

// The index must come from findEntry and be valid, since takeAt does not accept one out of range.
// The entry is copied out so the signal can follow outside the lock.
void ZuDiscoveryListener::removeEntry(int index)
{
    ZuDiscoveredServer server;
    {
        QMutexLocker lock(&m_mutex);
        server = m_entries.takeAt(index).server;
    }
    emit signalServerLost(server);
}
