#include "ZuPendingWrite.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

struct ZuPendingWrite::Entry
{
    enum class State { Pending, Completing, Done };

    QString underWay;
    Completion completion;
    State state = State::Pending;
};

namespace {

// Never destroyed: a process that ends at once may need it to its last moment, and one that
// ends normally must not destroy it under a completion still at work.
struct Registry
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<ZuPendingWrite::Entry*> entries;
    bool completing = false;
    // The first completeAll until it returns, and what it found (for the calls that waited).
    bool firstRunning = false;
    ZuPendingWrite::Outcome firstOutcome;
};

Registry& registry()
{
    static Registry* const instance = new Registry;
    return *instance;
}

} // namespace

ZuPendingWrite::ZuPendingWrite(const QString& underWay, Completion completion)
    : m_entry(new Entry{underWay, std::move(completion)})
{
    Registry& r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    r.entries.push_back(m_entry);
}

ZuPendingWrite::~ZuPendingWrite()
{
    Registry& r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.changed.wait(lock, [this] { return m_entry->state != Entry::State::Completing; });
    r.entries.erase(std::remove(r.entries.begin(), r.entries.end(), m_entry), r.entries.end());
    delete m_entry;
}

bool ZuPendingWrite::isCompleting()
{
    Registry& r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    return r.completing;
}

qint64 ZuPendingWrite::steadyNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString ZuPendingWrite::lostFile(const QString& path, const ZuAppStatus& why)
{
    ZuAppStatus reason = why;
    while (reason.hasCause() && reason.getCause().isError())
        reason = reason.getCause();
    return reason.isError() ? QStringLiteral("%1 (%2)").arg(path, reason.getMessage()) : path;
}

QString ZuPendingWrite::keptShortOfFrames(const QString& path, quint64 framesLost, quint64 framesTaken)
{
    if (framesLost == 0)
        return path;
    return QCoreApplication::translate("ZuPendingWrite", "%1 (frames lost: %2 of %3)")
        .arg(path)
        .arg(framesLost)
        .arg(framesTaken);
}

ZuPendingWrite::Outcome ZuPendingWrite::completeAll(int timeoutMs)
{
    Registry& r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    if (r.completing) {
        r.changed.wait(lock, [&r] { return !r.firstRunning; });
        return r.firstOutcome;
    }
    r.completing = true;
    r.firstRunning = true;
    const qint64 startMs = steadyNowMs();
    const qint64 deadlineMs = startMs + std::max(0, timeoutMs);
    const std::vector<Entry*> entries = r.entries;

    // Filled by the completions under the registry's lock; it outlives a completion that ends
    // after this function has given up waiting for it.
    auto outcome = std::make_shared<Outcome>();
    for (Entry* entry : entries) {
        entry->state = Entry::State::Completing;
        auto complete = [&r, entry, outcome, deadlineMs] {
            Outcome done;
            try {
                done = entry->completion(deadlineMs);
            } catch (...) {
                done.lost << entry->underWay;
            }
            const std::lock_guard<std::mutex> entryLock(r.mutex);
            outcome->add(done);
            entry->state = Entry::State::Done;
            r.changed.notify_all();
        };
        try {
            std::thread(complete).detach();
        } catch (...) {
            // No thread to be had: the completion runs here, unbounded, rather than not at all.
            lock.unlock();
            complete();
            lock.lock();
        }
    }
    const auto allDone = [&entries] {
        return std::all_of(entries.begin(), entries.end(),
                           [](const Entry* entry) { return entry->state == Entry::State::Done; });
    };
    // A completion that keeps its deadline reports a moment after it: that moment is waited for.
    const qint64 lastMs = deadlineMs + kReportGraceMs;
    r.changed.wait_until(lock, std::chrono::steady_clock::time_point(std::chrono::milliseconds(lastMs)), allDone);
    Outcome result = *outcome;
    const qint64 seconds = (steadyNowMs() - startMs + 500) / 1000;
    for (const Entry* entry : entries) {
        if (entry->state == Entry::State::Done)
            continue;
        result.lost << QCoreApplication::translate("ZuPendingWrite", "%1 (not finished in %2\u00A0s)")
                           .arg(entry->underWay)
                           .arg(seconds);
        result.held = true;
    }
    r.firstRunning = false;
    r.firstOutcome = result;
    r.changed.notify_all();
    return result;
}
