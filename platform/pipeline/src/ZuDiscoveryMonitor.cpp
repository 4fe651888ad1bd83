/*
 * Keeps a discovery listener on a thread of its own and lets the owner's thread control it.
 * start() and stop() hand their work to that thread, while found and lost servers come back as
 * relayed signals. m_running belongs to the owner's side and follows the outcome of the last
 * start.
 */
#include "ZuDiscoveryMonitor.h"

#include "ZuDiscoveryListener.h"
#include "ZuIoThread.h"

ZuDiscoveryMonitor::ZuDiscoveryMonitor(QObject* parent)
    : QObject(parent), m_thread(std::make_unique<ZuIoThread>(QStringLiteral("ZuDiscovery"))),
      m_listener(new ZuDiscoveryListener)
{
    // Queued signals between threads can carry only registered types, so this precedes the first
    // detection.
    qRegisterMetaType<ZuDiscoveredServer>();
    connect(m_listener, &ZuDiscoveryListener::signalServerDetected, this, &ZuDiscoveryMonitor::signalServerDetected);
    connect(m_listener, &ZuDiscoveryListener::signalServerLost, this, &ZuDiscoveryMonitor::signalServerLost);
    m_thread->start(m_listener);
}

ZuDiscoveryMonitor::~ZuDiscoveryMonitor()
{
    // The listener is deleted with its thread; its socket closes there, without lost signals.
    m_listener->disconnect(this);
    ZuDiscoveryListener* listener = m_listener;
    m_thread->stop([listener] { listener->stop(); });
}

ZuAppStatus ZuDiscoveryMonitor::start(const QString& interfaceName, quint16 port)
{
    ZuAppStatus status;
    ZuDiscoveryListener* listener = m_listener;
    // The lambda writes to the local status by reference, so run() must not return before it has
    // finished.
    m_thread->run([&status, listener, interfaceName, port] { status = listener->start(interfaceName, port); });
    m_running = status.isOk();
    return status;
}

void ZuDiscoveryMonitor::stop()
{
    if (!m_running)
        return;
    ZuDiscoveryListener* listener = m_listener;
    m_thread->run([listener] { listener->stop(); });
    m_running = false;
}

QList<ZuDiscoveredServer> ZuDiscoveryMonitor::servers() const
{
    return m_listener->servers();
}
