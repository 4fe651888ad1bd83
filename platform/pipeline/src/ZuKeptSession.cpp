#include "ZuKeptSession.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

// A heartbeat the socket would not take whole is tried again this soon: the peer must get it
// whole within its silence time-out.
constexpr std::chrono::milliseconds kMinRetry(10);
constexpr std::chrono::milliseconds kMaxRetry(500);

} // namespace

ZuKeptSession::ZuKeptSession(qintptr descriptor, QByteArray heartbeatFrame, int heartbeatIntervalMs,
                             int heldOwnerLimitMs)
    : m_heartbeat(std::move(heartbeatFrame))
{
    // Without a duplicate (no descriptors left) the session is simply not kept: every byte goes
    // through the owner's socket as it always could.
    if (descriptor >= 0)
        m_descriptor = ::fcntl(int(descriptor), F_DUPFD_CLOEXEC, 0);
    m_lastWrite = m_ownerRan = Clock::now();
    setTimes(heartbeatIntervalMs, heldOwnerLimitMs);
}

ZuKeptSession::~ZuKeptSession()
{
    detach();
}

QByteArray ZuKeptSession::send(const QByteArray& frame, bool ownerBufferEmpty)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    QByteArray data = m_unsent + frame;
    m_unsent.clear();
    if (!ownerBufferEmpty || m_descriptor < 0) {
        m_ownerBufferEmpty = false;
        return data;
    }
    const qint64 written = writeNow(data.constData(), data.size());
    if (written > 0)
        m_lastWrite = Clock::now();
    data.remove(0, int(written));
    m_ownerBufferEmpty = data.isEmpty();
    return data;
}

void ZuKeptSession::noteOwnerBuffer(bool empty)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_ownerBufferEmpty = empty;
    m_lastWrite = Clock::now();
}

void ZuKeptSession::noteOwnerRan()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_ownerRan = Clock::now();
}

void ZuKeptSession::setTimes(int heartbeatIntervalMs, int heldOwnerLimitMs)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Half an interval of slack: while the owner runs, its own heartbeats come first.
    m_quietLimit = std::chrono::milliseconds(heartbeatIntervalMs) * 3 / 2;
    m_heldOwnerLimit = std::chrono::milliseconds(heldOwnerLimitMs);
}

void ZuKeptSession::detach()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

std::optional<ZuKeptSession::Clock::time_point> ZuKeptSession::keepAlive(Clock::time_point now)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_descriptor < 0)
        return std::nullopt;
    const Clock::duration retry = std::clamp<Clock::duration>(m_quietLimit / 3, kMinRetry, kMaxRetry);
    // A frame of the owner is on its way: it must not be cut into.
    if (!m_ownerBufferEmpty)
        return now + m_quietLimit;
    if (m_unsent.isEmpty()) {
        if (now - m_lastWrite < m_quietLimit)
            return m_lastWrite + m_quietLimit;
        if (now - m_ownerRan > m_heldOwnerLimit)
            return now + m_quietLimit;
        m_unsent = m_heartbeat;
    }
    const qint64 written = writeNow(m_unsent.constData(), m_unsent.size());
    m_unsent.remove(0, int(written));
    // Also when nothing went out: a socket that takes nothing is tried again later, not in a spin.
    m_lastWrite = now;
    return m_unsent.isEmpty() ? now + m_quietLimit : now + retry;
}

qint64 ZuKeptSession::writeNow(const char* data, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        const ssize_t count = ::send(m_descriptor, data + written, size_t(size - written), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0)
            written += count;
        else if (count < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    return written;
}
