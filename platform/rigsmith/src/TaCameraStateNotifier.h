#pragma once

#include <QObject>
#include <QTimer>

// Tells which camera states last. Every state change restarts a quiet period of the notification
// delay; a state still current when the period ends is announced once, unless it is the state
// announced last. So a still with its review (live, transfer, off, live again) does not make tools
// flicker. The delay is set for the next quiet period and then falls back to 0 (announce at once).
class TaCameraStateNotifier : public QObject
{
    Q_OBJECT

public:
    explicit TaCameraStateNotifier(QObject* parent = nullptr);

    // Milliseconds; 0 or less announces at once. May be set before any notifier exists.
    static void setDelay(int delayMs);
    static int getDelay();

    void stateChanged(int state);
    // Forgets the state announced last and announces state at once (a new camera).
    void restart(int state);

signals:
    void signalPermanentStateChanged(int state);

private:
    void announce();

    QTimer m_quietTimer;
    int m_pendingState = 0;
    int m_announcedState = -1;
};
