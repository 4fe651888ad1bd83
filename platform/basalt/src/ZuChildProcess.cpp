#include "ZuChildProcess.h"

#include <algorithm>
#include <cstddef>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef CLOSE_RANGE_CLOEXEC
#define CLOSE_RANGE_CLOEXEC (1U << 2)
#endif

namespace {

constexpr int kFirstOwnDescriptor = 3;
// Where a kernel without close_range has every descriptor marked one by one: up to the limit on
// open files, at most this far.
constexpr rlim_t kMostDescriptorsMarked = 1 << 20;

// Every descriptor from `first` on is closed when the child's program starts (by exec, after
// QProcess's own notice pipe has told the parent whether the program could be started).
void closeOnExecFrom(int first)
{
    if (::syscall(SYS_close_range, unsigned(first), ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    rlimit limit{};
    const rlim_t last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? std::min(limit.rlim_cur, kMostDescriptorsMarked)
                                                               : kMostDescriptorsMarked;
    for (rlim_t fd = rlim_t(first); fd < last; ++fd)
        ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
}

} // namespace

ZuChildProcess::ZuChildProcess(QObject* parent) : QProcess(parent), m_parentPid(::getpid()) {}

bool ZuChildProcess::passDescriptor(int ours, int theirs)
{
    if (ours < 0 || theirs < kFirstOwnDescriptor || m_passed.size() >= kMostPassed)
        return false;
    m_passed.emplace_back(ours, theirs);
    return true;
}

void ZuChildProcess::end(ZuChildProcess* child)
{
    // Later: the caller may be in one of its signals.
    if (stop(child))
        child->deleteLater();
}

bool ZuChildProcess::stop(ZuChildProcess* child)
{
    if (!child)
        return false;
    child->disconnect();
    // A parent deleted meanwhile would delete it, and QProcess's destructor would wait for it.
    child->setParent(nullptr);
    if (child->state() != QProcess::NotRunning) {
        child->kill();
        if (!child->waitForFinished(kEndWaitMs)) {
            connect(child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), child,
                    &QObject::deleteLater);
            return false;
        }
    }
    return true;
}

void ZuChildProcess::setupChildProcess()
{
    // Set first, then checked: a parent that ended before it was set has given the child to
    // another process already.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != pid_t(m_parentPid))
        ::_exit(m_setUpFailedExitCode);
    if (!placePassedDescriptors())
        ::_exit(m_setUpFailedExitCode);
    keepOnlyPassedDescriptors();
}

bool ZuChildProcess::placePassedDescriptors() const
{
    // First each one above all the places (one may sit where another belongs), then to its place;
    // the copies above are close-on-exec.
    int above = kFirstOwnDescriptor;
    for (const std::pair<int, int>& passed : m_passed)
        above = std::max(above, passed.second + 1);
    int copies[kMostPassed];
    for (std::size_t index = 0; index < m_passed.size(); ++index) {
        copies[index] = ::fcntl(m_passed[index].first, F_DUPFD_CLOEXEC, above);
        if (copies[index] < 0)
            return false;
    }
    for (std::size_t index = 0; index < m_passed.size(); ++index) {
        if (::dup2(copies[index], m_passed[index].second) < 0)
            return false;
    }
    return true;
}

void ZuChildProcess::keepOnlyPassedDescriptors() const
{
    closeOnExecFrom(kFirstOwnDescriptor);
    for (const std::pair<int, int>& passed : m_passed)
        ::fcntl(passed.second, F_SETFD, 0);
}
