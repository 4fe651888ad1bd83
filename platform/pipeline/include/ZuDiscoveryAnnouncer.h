#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuDiscoveryAnnouncement.h"
#include "ZuPipelinePorts.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QTimer;
class QUdpSocket;

// Announces a server by UDP broadcast, once at start and then every interval, and says goodbye
// when it stops so that listeners drop the server at once rather than after their time-out.
// Lives and sends on the thread of its owner.
class PIPELINE_EXPORT ZuDiscoveryAnnouncer : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultIntervalMs = 1000;

    explicit ZuDiscoveryAnnouncer(QObject* parent = nullptr);
    ~ZuDiscoveryAnnouncer() override;

    // interfaceName empty: the broadcast address of every running IPv4 interface, loopback
    // included; otherwise that interface only ("lo" keeps announcements on this computer).
    // A running announcer is stopped first.
    ZuAppStatus start(const ZuDiscoveryAnnouncement& announcement, const QString& interfaceName = QString(),
                      quint16 port = ZuPipelinePorts::Discovery, int intervalMs = DefaultIntervalMs);
    // Sends the goodbye and stops. Does nothing when not running.
    void stop();
    bool isRunning() const { return m_socket != nullptr; }

private:
    void announce();
    void sendToAll(const QByteArray& datagram);

    QUdpSocket* m_socket = nullptr;
    QTimer* m_timer = nullptr;
    ZuDiscoveryAnnouncement m_announcement;
    QByteArray m_datagram;
    QString m_interfaceName;
    quint16 m_port = 0;
};
