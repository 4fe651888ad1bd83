#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <thread>
#include <vector>

// Threads that do nothing but spin while the object lives, so that a test brings the load of a
// busy computer with it: as many as ORVANTA_TEST_BUSY_THREADS asks for (none when it is unset),
// each one core's worth of load beside the program's own threads. The count is bounded, so a
// mistyped number cannot start thousands of threads.
class DvBusyThreads
{
public:
    static constexpr const char* kVariable = "ORVANTA_TEST_BUSY_THREADS";
    static constexpr int kMaxThreads = 64;

    DvBusyThreads() : DvBusyThreads(askedCount()) {}
    explicit DvBusyThreads(int count)
    {
        for (int i = 0; i < qBound(0, count, kMaxThreads); ++i)
            m_threads.emplace_back([this] { spin(); });
    }
    ~DvBusyThreads()
    {
        m_stop.store(true, std::memory_order_relaxed);
        for (std::thread& thread : m_threads)
            thread.join();
    }
    DvBusyThreads(const DvBusyThreads&) = delete;
    DvBusyThreads& operator=(const DvBusyThreads&) = delete;

    int count() const { return int(m_threads.size()); }

    // What the variable asks for; 0 when it is unset or no whole number.
    static int askedCount()
    {
        bool ok = false;
        const int count = qEnvironmentVariableIntValue(kVariable, &ok);
        return ok && count > 0 ? qMin(count, kMaxThreads) : 0;
    }

private:
    void spin()
    {
        // A counter of the thread's own, kept in memory so that the loop is not dropped as work
        // without effect; shared by none, so that the threads do not slow each other's caches.
        volatile quint64 spins = 0;
        while (!m_stop.load(std::memory_order_relaxed))
            spins = spins + 1;
    }

    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};
