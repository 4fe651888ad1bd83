#include "ZuScriptRunner.h"

#include "ZuPipelineError.h"
#include "ZuPipelineFailure.h"
#include "ZuScriptApi.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

// What the GUI thread and the script thread share, under the mutex.
struct ZuScriptRunner::Shared
{
    std::mutex mutex;
    // Wakes the script thread for a job, for the end, or when a node operation is done.
    std::condition_variable wake;
    std::deque<std::pair<Job, Done>> jobs;
    bool stopping = false;
    // Set while the script thread has its engine, for interrupting it.
    ZuScriptHost* host = nullptr;
};

namespace {

const QString kScriptRunnerSource = QStringLiteral("ZuScriptRunner::submit");

} // namespace

ZuScriptRunner::ZuScriptRunner(ZuPipelineCore* core, ZuNodeStore::Owner owner, int timeLimitMs, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<Shared>()), m_timeLimitMs(timeLimitMs)
{
    // Made here, on the GUI thread, where the pipeline is.
    const ZuScriptNodeAccess access(core, owner);
    m_thread = std::thread([this, access] { runThread(access); });
}

ZuScriptRunner::~ZuScriptRunner()
{
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->stopping = true;
        m_shared->jobs.clear();
        if (m_shared->host)
            m_shared->host->interrupt();
    }
    m_shared->wake.notify_all();
    m_thread.join();
}

void ZuScriptRunner::evaluate(const QString& name, const QString& text, Done done)
{
    submit([name, text](ZuScriptHost& host, QVariant&) { return host.evaluateScript(name, text); }, std::move(done));
}

void ZuScriptRunner::execute(const QString& name, Done done)
{
    submit(
        [name](ZuScriptHost& host, QVariant& result) {
            QVariant value;
            const ZuAppStatus status = host.executeScript(name, &value);
            // Only text leaves the script thread: nothing of the engine travels with it.
            if (status.isOk() && value.isValid())
                result = value.toString();
            return status;
        },
        std::move(done));
}

void ZuScriptRunner::remove(const QString& name, Done done)
{
    submit([name](ZuScriptHost& host, QVariant&) { return host.deleteScript(name); }, std::move(done));
}

void ZuScriptRunner::submit(Job job, Done done)
{
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        if (int(m_shared->jobs.size()) < MaxWaitingJobs) {
            m_shared->jobs.emplace_back(std::move(job), std::move(done));
            m_shared->wake.notify_all();
            return;
        }
    }
    const ZuAppStatus busy =
        zuLoggedFailure(ZuPipelineError::Busy, QStringLiteral("%1 script requests wait already").arg(MaxWaitingJobs), kScriptRunnerSource);
    QMetaObject::invokeMethod(this, [done, busy] { done(busy, QVariant()); }, Qt::QueuedConnection);
}

void ZuScriptRunner::runThread(const ZuScriptNodeAccess& access)
{
    const std::shared_ptr<Shared> shared = m_shared;
    const int waitMs = m_timeLimitMs;
    // Node operations run on the GUI thread, in this runner's context; the wait for one ends
    // when it is done, when the runner goes, or after the script time limit. The runner waits
    // for this thread before it goes, so it is there for every call made from here.
    ZuScriptRunner* context = this;
    ZuScriptApi::Gate gate = [shared, context, waitMs](std::function<ZuScriptCall()> work) {
        struct Outcome
        {
            bool done = false;
            ZuScriptCall call;
        };
        auto outcome = std::make_shared<Outcome>();
        QMetaObject::invokeMethod(
            context,
            [shared, outcome, work] {
                ZuScriptCall call = work();
                std::lock_guard<std::mutex> lock(shared->mutex);
                outcome->call = std::move(call);
                outcome->done = true;
                shared->wake.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock<std::mutex> lock(shared->mutex);
        shared->wake.wait_for(lock, std::chrono::milliseconds(waitMs),
                              [&] { return outcome->done || shared->stopping; });
        if (outcome->done)
            return outcome->call;
        return ZuScriptCall{zuFailure(ZuPipelineError::Timeout, QStringLiteral("The pipeline did not carry out the call"),
                                      QStringLiteral("ZuScriptApi::call")),
                            QVariant()};
    };
    ZuScriptApi api(access, gate);
    ZuScriptHost host(&api, waitMs);
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->host = &host;
    }
    for (;;) {
        std::pair<Job, Done> next;
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stopping || !shared->jobs.empty(); });
            if (shared->stopping)
                break;
            next = std::move(shared->jobs.front());
            shared->jobs.pop_front();
        }
        QVariant result;
        const ZuAppStatus status = next.first(host, result);
        const Done done = next.second;
        // Posted to the runner, which waits for this thread before it goes.
        QMetaObject::invokeMethod(context, [done, status, result] { done(status, result); }, Qt::QueuedConnection);
    }
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->host = nullptr;
}
