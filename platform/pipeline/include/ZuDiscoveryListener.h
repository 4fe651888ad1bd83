#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuDiscoveredServer.h"
#include "ZuPipelinePorts.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <memory>

class QTimer;
class QUdpSocket;
class ZuLogThrottle;

// Listens for server announcements on one network interface or on all, keeps the list of the
// servers heard and reports each as detected when first heard and as lost after a goodbye or
// when it has been silent longer than the lost time-out. Its socket and signals live on the
// thread of the listener object; servers() may be read from any thread, so a caller may poll
// it while the listener runs on another thread.
class PIPELINE_EXPORT ZuDiscoveryListener : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultLostTimeoutMs = 5000;
    // Servers remembered at once; announcements of further ones are dropped and logged.
    static constexpr int MaxServers = 256;

    explicit ZuDiscoveryListener(QObject* parent = nullptr);
    ~ZuDiscoveryListener() override;

    // interfaceName empty: datagrams from every interface. Port 0 takes an ephemeral port
    // (see localPort()). A running listener is stopped first.
    ZuAppStatus start(const QString& interfaceName = QString(), quint16 port = ZuPipelinePorts::Discovery);
    // Closes the socket and reports every known server as lost.
    void stop();
    bool isRunning() const { return m_socket != nullptr; }
    quint16 localPort() const;

    // Takes effect at the next check; at least 100 ms.
    void setLostTimeoutMs(int timeoutMs);
    QList<ZuDiscoveredServer> servers() const;

signals:
    void signalServerDetected(const ZuDiscoveredServer& server);
    void signalServerLost(const ZuDiscoveredServer& server);

private:
    struct Entry
    {
        ZuDiscoveredServer server;
        QElapsedTimer lastHeard;
    };

    void readDatagrams();
    bool fromChosenInterface(const QHostAddress& sender, uint interfaceIndex) const;
    void handleAnnouncement(const QByteArray& datagram, const QHostAddress& sender);
    void dropSilentServers();
    int findEntry(const ZuDiscoveredServer& server) const;
    void removeEntry(int index);

    QUdpSocket* m_socket = nullptr;
    QTimer* m_sweepTimer = nullptr;
    int m_lostTimeoutMs = DefaultLostTimeoutMs;
    // The chosen interface: its index, its subnets and whether it is the loopback.
    bool m_anyInterface = true;
    int m_interfaceIndex = 0;
    bool m_loopback = false;
    QList<QPair<QHostAddress, int>> m_subnets;
    std::unique_ptr<ZuLogThrottle> m_badDatagramLog;

    mutable QMutex m_mutex;
    // Guarded by m_mutex: written on the listener's thread, read by servers() from any thread.
    QList<Entry> m_entries;
};
