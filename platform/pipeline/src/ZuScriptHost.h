#pragma once

#include "ZuAppStatus.h"

#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QString>

// Runs the scripts of one control session in a JavaScript engine of its own. The engine sees
// the one object it is given (as the global "pipeline") and the language's own built-ins,
// nothing else: no Qt extensions, no files, no other objects of the process. Every run is
// bounded in time: a watchdog interrupts a script that runs longer than the limit, and the run
// fails with Timeout. Lives and runs on its owner's thread (ZuScriptRunner's script thread);
// only interrupt() may be called from another.
class ZuScriptHost
{
public:
    static constexpr int MaxScripts = 32;
    static constexpr int MaxScriptChars = 256 * 1024;
    static constexpr int MaxNameChars = 128;
    static constexpr int DefaultTimeLimitMs = 5000;

    // `api` stays the caller's; it must outlive the host.
    explicit ZuScriptHost(QObject* api, int timeLimitMs = DefaultTimeLimitMs);
    ~ZuScriptHost();
    ZuScriptHost(const ZuScriptHost&) = delete;
    ZuScriptHost& operator=(const ZuScriptHost&) = delete;

    // Compiles the text into a script of that name (replacing one of the same name). The
    // text is the body of a function: it runs only when executed, and `return` gives its result.
    ZuAppStatus evaluateScript(const QString& name, const QString& text);
    // Runs the script; its return value, when `result` is given.
    ZuAppStatus executeScript(const QString& name, QVariant* result = nullptr);
    ZuAppStatus deleteScript(const QString& name);
    QStringList scriptNames() const { return m_scripts.keys(); }
    // Stops the script that runs now, from any thread.
    void interrupt() { m_engine.setInterrupted(true); }

private:
    // Runs `work` under the watchdog; a thrown script error or an interruption is a failure.
    ZuAppStatus guarded(const QString& name, const QString& source, const std::function<QJSValue()>& work,
                        QJSValue& value);

    QJSEngine m_engine;
    int m_timeLimitMs;
    QHash<QString, QJSValue> m_scripts;
};
