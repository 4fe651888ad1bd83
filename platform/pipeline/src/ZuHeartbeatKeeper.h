#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ZuKeptSession;

// One thread for the whole process that sends the heartbeats of control sessions whose owner
// thread is held (a long computation on the GUI thread), so that the peer does not end them for
// silence. It writes only to a session that has sent nothing for a while and has no frame half
// written (see ZuKeptSession); it closes nothing and reports nothing: the owner's socket notices
// a failed connection as before.
class ZuHeartbeatKeeper
{
public:
    static ZuHeartbeatKeeper& instance();
    ~ZuHeartbeatKeeper();
    ZuHeartbeatKeeper(const ZuHeartbeatKeeper&) = delete;
    ZuHeartbeatKeeper& operator=(const ZuHeartbeatKeeper&) = delete;

    // Keeps the session until it is detached; the keeper holds a share of it until then.
    void keep(std::shared_ptr<ZuKeptSession> session);
    // A session's times changed: every session is looked at again now.
    void reschedule();

private:
    ZuHeartbeatKeeper() = default;
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::shared_ptr<ZuKeptSession>> m_sessions;
    bool m_rescheduled = false;
    bool m_stopping = false;
    std::thread m_thread;
};
