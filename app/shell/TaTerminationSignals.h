#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a Qt signal on the GUI thread, so that a terminated program closes
// the same way a closed window does. The handlers only write one byte into a pipe (the one thing a
// signal handler may safely do); the notifier reads it in the event loop. One per process.
//
// The handlers are installed first thing, so that a signal that arrives while the program still
// starts is kept in the pipe and served once the notifier exists.
class TaTerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; false (the default actions stay) when the pipe cannot be made.
    static bool installHandlers();

    // Serves the pipe; installs the handlers when that has not happened yet.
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
