#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the event loop when the process is asked to stop (SIGINT, SIGTERM), so that an operator's
// Ctrl+C or a service manager's stop still closes the session properly: nodes removed, end line
// logged, settings written. The signal handler only writes one byte into a socket pair; the
// quit itself happens on the GUI thread. One per process.
class TaServerSignalQuit : public QObject
{
    Q_OBJECT

public:
    explicit TaServerSignalQuit(QObject* parent = nullptr);
    ~TaServerSignalQuit() override;

    // False when the socket pair could not be made; the server then only ends by being killed.
    bool isInstalled() const { return m_notifier != nullptr; }

private:
    void slotSignalled();

    QSocketNotifier* m_notifier = nullptr;
};
