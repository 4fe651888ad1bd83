#pragma once

#include <QSet>
#include <QTimer>

// The timer on which the activated drivers of one stage controller poll their positions: each
// client's slotTimerElapsed() runs on every tick while it is a client. The first client starts the
// timer and the last one to leave stops it; adding a client twice, or removing one that is none,
// changes nothing. GUI thread.
class TaDriverPollTimer
{
public:
    explicit TaDriverPollTimer(int intervalMs);
    ~TaDriverPollTimer();
    TaDriverPollTimer(const TaDriverPollTimer&) = delete;
    TaDriverPollTimer& operator=(const TaDriverPollTimer&) = delete;

    void addClient(QObject* client);
    void removeClient(QObject* client);
    bool isRunning() const { return m_timer.isActive(); }
    int getClientCount() const { return m_clients.size(); }

private:
    QTimer m_timer;
    QSet<QObject*> m_clients;
};
