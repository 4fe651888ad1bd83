/*
 * Shares one QTimer among several drivers, with the client set deciding when it runs. The
 * connections are made by name, so a client must declare slotTimerElapsed() as a slot.
 */
#include "TaDriverPollTimer.h"

TaDriverPollTimer::TaDriverPollTimer(int intervalMs)
{
    m_timer.setInterval(intervalMs);
}

TaDriverPollTimer::~TaDriverPollTimer()
{
    m_timer.stop();
}

void TaDriverPollTimer::addClient(QObject* client)
{
    // A second connection would run the client's slot twice per tick.
    if (!client || m_clients.contains(client))
        return;
    m_clients.insert(client);
    if (m_clients.size() == 1)
        m_timer.start();
    QObject::connect(&m_timer, SIGNAL(timeout()), client, SLOT(slotTimerElapsed()));
}

void TaDriverPollTimer::removeClient(QObject* client)
{
    if (!m_clients.remove(client))
        return;
    QObject::disconnect(&m_timer, SIGNAL(timeout()), client, SLOT(slotTimerElapsed()));
    if (m_clients.isEmpty())
        m_timer.stop();
}
