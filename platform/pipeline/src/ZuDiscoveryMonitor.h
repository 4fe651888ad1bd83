#pragma once

#include "ZuAppStatus.h"
#include "ZuDiscoveredServer.h"

#include <QObject>
#include <memory>

class ZuDiscoveryListener;
class ZuIoThread;

// Runs a discovery listener on a thread of the library, so that the list of servers keeps
// filling while the owner's thread is busy (a desktop program polls it for a while without
// processing events). Its signals arrive on the owner's thread.
class ZuDiscoveryMonitor : public QObject
{
    Q_OBJECT
public:
    explicit ZuDiscoveryMonitor(QObject* parent = nullptr);
    ~ZuDiscoveryMonitor() override;

    // Restarts on the interface (empty: all) and port; waits until the socket is bound.
    ZuAppStatus start(const QString& interfaceName, quint16 port);
    // Reports every known server as lost; does nothing when not running.
    void stop();
    bool isRunning() const { return m_running; }
    // Any thread.
    QList<ZuDiscoveredServer> servers() const;

signals:
    void signalServerDetected(const ZuDiscoveredServer& server);
    void signalServerLost(const ZuDiscoveredServer& server);

private:
    std::unique_ptr<ZuIoThread> m_thread;
    ZuDiscoveryListener* m_listener = nullptr;
    bool m_running = false;
};
