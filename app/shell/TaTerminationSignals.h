#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the GUI thread, so that a terminated program
// closes the same way a closed window does, finishing what it writes. The handlers only write one
// byte into a pipe (the one thing a signal handler may safely do); a reader's notifier reads it in
// the event loop.
//
// The handlers are installed first thing and stay until removeHandlers, so that a signal that
// arrives while no reader exists (between the start-up's two application objects, say) is kept in
// the pipe and served by the next reader. Each application object has its reader: the start-up's
// boxes ("already running", the unclean-exit question, a start-up error) end on a signal as well as
// the main window does. One reader at a time.
class TaTerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; false (the default actions stay) when the pipe cannot be made.
    static bool installHandlers();
    // Gives the signals their default actions back and closes the pipe.
    static void removeHandlers();

    // Serves the pipe in the event loop of the current application object; installs the handlers
    // when that has not happened yet.
    explicit TaTerminationSignals(QObject* parent = nullptr);
    // Stops serving; the handlers stay.
    ~TaTerminationSignals() override;

    // False when the pipe or the handlers could not be set up (then the default actions stay).
    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};
