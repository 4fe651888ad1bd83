#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a Qt signal on the GUI thread, so that a terminated program closes
// the same way a closed window does. The handlers only write one byte into a pipe (the one thing a
// signal handler may safely do); the notifier reads it in the event loop. One per process.
class TaTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TaTerminationSignals(QObject* parent = nullptr);
    ~TaTerminationSignals() override;

    // False when the pipe or the handlers could not be set up (then the default actions stay).
    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};
