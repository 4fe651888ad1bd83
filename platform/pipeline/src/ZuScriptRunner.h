#pragma once

#include "ZuAppStatus.h"
#include "ZuNodeStore.h"
#include "ZuScriptHost.h"

#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>
#include <thread>

class ZuPipelineCore;
class ZuScriptNodeAccess;

// Runs one control session's scripts on a thread of their own. The GUI thread hands frames on
// and serves every session: a script that runs for seconds must hold up none of that, so only
// the script's node operations visit the GUI thread, each for as long as it takes there.
//
// Jobs run one after another in the order given; each one's outcome comes back on the runner's
// own (GUI) thread. The engine, its sandbox and its time limit are ZuScriptHost's; it is made,
// used and destroyed on the script thread. Destroying the runner interrupts a running script,
// drops the jobs still waiting and ends the thread.
class ZuScriptRunner : public QObject
{
    Q_OBJECT
public:
    // The outcome of one job; `result` is the text of a script's return value, or invalid.
    using Done = std::function<void(const ZuAppStatus& status, const QVariant& result)>;
    // Jobs waiting for the script thread; more are refused at once.
    static constexpr int MaxWaitingJobs = 64;

    ZuScriptRunner(ZuPipelineCore* core, ZuNodeStore::Owner owner, int timeLimitMs = ZuScriptHost::DefaultTimeLimitMs,
                   QObject* parent = nullptr);
    ~ZuScriptRunner() override;
    ZuScriptRunner(const ZuScriptRunner&) = delete;
    ZuScriptRunner& operator=(const ZuScriptRunner&) = delete;

    // Each returns at once; `done` follows from the event loop (unless the runner goes first).
    void evaluate(const QString& name, const QString& text, Done done);
    void execute(const QString& name, Done done);
    void remove(const QString& name, Done done);

private:
    using Job = std::function<ZuAppStatus(ZuScriptHost& host, QVariant& result)>;
    struct Shared;

    void submit(Job job, Done done);
    void runThread(const ZuScriptNodeAccess& access);

    std::shared_ptr<Shared> m_shared;
    int m_timeLimitMs;
    std::thread m_thread;
};
