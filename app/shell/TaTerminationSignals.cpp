#include "TaTerminationSignals.h"

#include "ZuAppStatus.h"

#include <QSocketNotifier>

#include <csignal>
#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int s_pipe[2] = {-1, -1};

// A hang-up (the terminal the program was started from closes, a desktop session ends) would end
// the program at once by default, a recording or a still cut off: it closes the program instead,
// as SIGTERM and SIGINT do. A program started to outlive its terminal (nohup: SIGHUP ignored)
// keeps ignoring it.
constexpr int kClosingSignals[] = {SIGTERM, SIGINT, SIGHUP};
bool s_handled[NSIG] = {};

bool ignoredAtStart(int signalNumber)
{
    struct sigaction current = {};
    return signalNumber == SIGHUP && ::sigaction(signalNumber, nullptr, &current) == 0
        && current.sa_handler == SIG_IGN;
}

extern "C" void forwardSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe drops the byte: one pending request is enough.
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[0], &byte, 1);
    errno = savedErrno;
}

bool installHandler(int signalNumber, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(signalNumber, &action, nullptr) == 0;
}

} // namespace

bool TaTerminationSignals::installHandlers()
{
    if (s_pipe[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_pipe) != 0) {
        s_pipe[0] = s_pipe[1] = -1;
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Warning, 0, QStringLiteral("Cannot watch for termination signals"),
                               QStringLiteral("TaTerminationSignals::installHandlers"));
        return false;
    }
    for (int signalNumber : kClosingSignals) {
        if (!ignoredAtStart(signalNumber))
            s_handled[signalNumber] = installHandler(signalNumber, forwardSignal);
    }
    return true;
}

TaTerminationSignals::TaTerminationSignals(QObject* parent)
    : QObject(parent)
{
    if (!installHandlers())
        return;
    m_notifier = new QSocketNotifier(s_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TaTerminationSignals::readSignal);
}

void TaTerminationSignals::removeHandlers()
{
    if (s_pipe[0] < 0)
        return;
    for (int signalNumber : kClosingSignals) {
        if (std::exchange(s_handled[signalNumber], false))
            installHandler(signalNumber, SIG_DFL);
    }
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

TaTerminationSignals::~TaTerminationSignals()
{
    delete m_notifier;
}

void TaTerminationSignals::readSignal()
{
    unsigned char byte = 0;
    while (::read(s_pipe[1], &byte, 1) == 1)
        emit terminationRequested(byte);
}
