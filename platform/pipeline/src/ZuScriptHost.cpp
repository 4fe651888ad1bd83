#include "ZuScriptHost.h"

#include "ZuPipelineError.h"
#include "ZuPipelineFailure.h"

#include <QQmlEngine>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const QString kEvaluateSource = QStringLiteral("ZuScriptHost::evaluateScript");
const QString kExecuteSource = QStringLiteral("ZuScriptHost::executeScript");
const QString kDeleteSource = QStringLiteral("ZuScriptHost::deleteScript");

// Interrupts the engine when the time runs out before the watchdog is dismissed. The engine
// allows setInterrupted() from any thread; the wait is bounded by the limit, and dismissing
// ends it at once.
class Watchdog
{
public:
    Watchdog(QJSEngine& engine, int limitMs)
        : m_thread([this, &engine, limitMs] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return m_dismissed; })) {
                  m_fired = true;
                  engine.setInterrupted(true);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_dismissed = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    bool fired()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_dismissed = false;
    bool m_fired = false;
    std::thread m_thread;
};

} // namespace

ZuScriptHost::ZuScriptHost(QObject* api, int timeLimitMs) : m_timeLimitMs(timeLimitMs)
{
    // The engine must not take the object over: it stays the caller's.
    QQmlEngine::setObjectOwnership(api, QQmlEngine::CppOwnership);
    m_engine.globalObject().setProperty(QStringLiteral("pipeline"), m_engine.newQObject(api));
}

ZuScriptHost::~ZuScriptHost() = default;

ZuAppStatus ZuScriptHost::evaluateScript(const QString& name, const QString& text)
{
    if (name.isEmpty() || name.size() > MaxNameChars)
        return zuLoggedFailure(ZuPipelineError::Malformed, QStringLiteral("A script needs a name of 1 to %1 characters").arg(MaxNameChars),
                       kEvaluateSource);
    if (text.size() > MaxScriptChars)
        return zuLoggedFailure(ZuPipelineError::TooLarge,
                       QStringLiteral("Script '%1' has %2 characters, more than %3").arg(name).arg(text.size()).arg(MaxScriptChars),
                       kEvaluateSource);
    if (!m_scripts.contains(name) && m_scripts.size() >= MaxScripts)
        return zuLoggedFailure(ZuPipelineError::Busy, QStringLiteral("Already %1 scripts").arg(MaxScripts), kEvaluateSource);
    // The text becomes a function's body, so that nothing of it runs now. A text that closes
    // the function early would run its rest here: compiling runs under the watchdog as well.
    const QString wrapped = QStringLiteral("(function () {\n%1\n})").arg(text);
    QJSValue function;
    const ZuAppStatus status = guarded(name, kEvaluateSource,
                                       [this, &wrapped, &name] { return m_engine.evaluate(wrapped, name); }, function);
    if (status.isError())
        return status;
    if (!function.isCallable())
        return zuLoggedFailure(ZuPipelineError::Malformed, QStringLiteral("Script '%1' is no function body").arg(name),
                       kEvaluateSource);
    m_scripts.insert(name, function);
    return ZuAppStatus();
}

ZuAppStatus ZuScriptHost::executeScript(const QString& name, QVariant* result)
{
    auto it = m_scripts.find(name);
    if (it == m_scripts.end())
        return zuLoggedFailure(ZuPipelineError::Refused, QStringLiteral("No script named '%1'").arg(name.left(MaxNameChars)),
                       kExecuteSource);
    QJSValue function = it.value();
    QJSValue value;
    const ZuAppStatus status = guarded(name, kExecuteSource, [&function] { return function.call(); }, value);
    if (status.isOk() && result)
        *result = value.toVariant();
    return status;
}

ZuAppStatus ZuScriptHost::deleteScript(const QString& name)
{
    if (m_scripts.remove(name) == 0)
        return zuLoggedFailure(ZuPipelineError::Refused, QStringLiteral("No script named '%1'").arg(name.left(MaxNameChars)),
                       kDeleteSource);
    return ZuAppStatus();
}

ZuAppStatus ZuScriptHost::guarded(const QString& name, const QString& source, const std::function<QJSValue()>& work,
                                  QJSValue& value)
{
    bool interrupted = false;
    {
        Watchdog watchdog(m_engine, m_timeLimitMs);
        value = work();
        interrupted = watchdog.fired();
    }
    // The flag may have been set just after the script ended; the next run must not inherit it.
    m_engine.setInterrupted(false);
    if (interrupted)
        return zuLoggedFailure(ZuPipelineError::Timeout,
                       QStringLiteral("Script '%1' ran longer than %2 ms and was stopped").arg(name).arg(m_timeLimitMs), source);
    if (value.isError())
        return zuLoggedFailure(ZuPipelineError::Refused,
                       QStringLiteral("Script '%1' failed: %2").arg(name, value.toString().left(500)), source);
    return ZuAppStatus();
}
