/*
 * Carries a stop signal out of the signal handler and into the event loop: the handler writes to
 * one end of a socket pair, and a notifier on the other end calls the slot that quits. The pair is
 * global because a signal handler receives no object.
 */
#include "TaServerSignalQuit.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is written by the handler, [1] read on the GUI thread.
int g_pair[2] = {-1, -1};

extern "C" void quitSignalHandler(int)
{
    const char byte = 1;
    // write() is async-signal-safe; a full socket already holds a pending quit.
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &byte, 1);
}

} // namespace

TaServerSignalQuit::TaServerSignalQuit(QObject* parent) : QObject(parent)
{
    // A second object finds the pair taken and stays without a notifier, so its destructor leaves
    // the first one's handlers alone.
    if (g_pair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pair) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TaServerSignalQuit::slotSignalled);
    struct sigaction action = {};
    action.sa_handler = quitSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

TaServerSignalQuit::~TaServerSignalQuit()
{
    if (!m_notifier)
        return;
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    // The notifier goes before the descriptor it watches is closed.
    delete m_notifier;
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    g_pair[0] = g_pair[1] = -1;
}

void TaServerSignalQuit::slotSignalled()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(g_pair[1], &byte, 1);
    QCoreApplication::quit();
}
