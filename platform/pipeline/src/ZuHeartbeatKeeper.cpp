#include "ZuHeartbeatKeeper.h"

#include "ZuKeptSession.h"

#include <algorithm>

namespace {

// Idle or not, the thread looks at its sessions at least this often.
constexpr std::chrono::seconds kLongestSleep(1);
constexpr std::chrono::milliseconds kShortestSleep(1);

} // namespace

ZuHeartbeatKeeper& ZuHeartbeatKeeper::instance()
{
    static ZuHeartbeatKeeper keeper;
    return keeper;
}

ZuHeartbeatKeeper::~ZuHeartbeatKeeper()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ZuHeartbeatKeeper::keep(std::shared_ptr<ZuKeptSession> session)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_sessions.push_back(std::move(session));
        m_rescheduled = true;
        // Started by the first session, so that a process without control sessions has no such thread.
        if (!m_thread.joinable())
            m_thread = std::thread(&ZuHeartbeatKeeper::run, this);
    }
    m_wake.notify_all();
}

void ZuHeartbeatKeeper::reschedule()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_rescheduled = true;
    }
    m_wake.notify_all();
}

void ZuHeartbeatKeeper::run()
{
    using Clock = ZuKeptSession::Clock;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        m_rescheduled = false;
        const Clock::time_point now = Clock::now();
        Clock::time_point next = now + kLongestSleep;
        // Detached sessions are let go here, on the keeper's own time.
        m_sessions.erase(std::remove_if(m_sessions.begin(), m_sessions.end(),
                                        [now, &next](const std::shared_ptr<ZuKeptSession>& session) {
                                            const auto due = session->keepAlive(now);
                                            if (due)
                                                next = std::min(next, *due);
                                            return !due;
                                        }),
                         m_sessions.end());
        next = std::max(next, now + kShortestSleep);
        m_wake.wait_until(lock, next, [this] { return m_stopping || m_rescheduled; });
    }
}
