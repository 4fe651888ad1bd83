/*
 * Carries the outcome of an operation as category, code, message and source, with an optional
 * chain of causes, and hands it to one process-wide log callback. The setters fill the fields, and
 * their logging forms then call logStatus, which weighs the limit and the destinations before
 * deliver runs the callback. The callback sits behind a mutex and the limit is atomic, so both can
 * change while other threads log; the fields of a status have no lock.
 */
#include "ZuAppStatus.h"

#include <QStringList>
#include <atomic>
#include <mutex>

namespace {

// The callback may be replaced while other threads log; each delivery works on its own copy.
std::mutex& callbackMutex()
{
    static std::mutex mutex;
    return mutex;
}

ZuAppStatus::LogCallback& callbackSlot()
{
    static ZuAppStatus::LogCallback callback;
    return callback;
}

std::atomic<int> logLimit{ZuAppStatus::Error};

// Causes are shown to this depth; a longer chain is cut, never followed without end.
constexpr int kMaxCauseDepth = 8;

} // namespace

ZuAppStatus::ZuAppStatus(Category category, int code, const QString& message, const QString& source)
{
    setStatus(category, code, message, source);
}

ZuAppStatus::ZuAppStatus(Category category, int code, const QString& message, const QString& source,
                         const ZuAppStatus& cause)
{
    setStatus(category, code, message, source, cause);
}

ZuAppStatus ZuAppStatus::getCause() const
{
    // Without a cause the caller gets a default status, so there is no null to check for.
    return m_cause ? *m_cause : ZuAppStatus();
}

void ZuAppStatus::setStatus(Category category, int code, const QString& message, const QString& source)
{
    m_category = category;
    m_code = code;
    m_message = message;
    m_source = source;
    // A status used again must not keep the cause of its earlier failure.
    m_cause.reset();
}

void ZuAppStatus::setStatus(Category category, int code, const QString& message, const QString& source,
                            const ZuAppStatus& cause)
{
    // The cause is copied first: it may be this very status.
    auto causeCopy = std::make_shared<const ZuAppStatus>(cause);
    // This call resets m_cause, so the new cause can be attached only after it.
    setStatus(category, code, message, source);
    m_cause = std::move(causeCopy);
}

void ZuAppStatus::setAndLogStatus(Category category, int code, const QString& message, const QString& source)
{
    setStatus(category, code, message, source);
    logStatus();
}

void ZuAppStatus::setAndLogStatus(Category category, int code, const QString& message, const QString& source,
                                  const ZuAppStatus& cause)
{
    setStatus(category, code, message, source, cause);
    logStatus();
}

void ZuAppStatus::clear()
{
    *this = ZuAppStatus();
}

QString ZuAppStatus::shortStatusMsg() const
{
    return m_message;
}

QString ZuAppStatus::categoryName(Category category)
{
    switch (category) {
    case Ok: return QStringLiteral("Ok");
    case Info: return QStringLiteral("Info");
    case Warning: return QStringLiteral("Warning");
    case Error: return QStringLiteral("Error");
    case Critical: return QStringLiteral("Critical");
    }
    return QStringLiteral("Unknown");
}

QString ZuAppStatus::fullStatusMsg() const
{
    QStringList parts;
    const ZuAppStatus* status = this;
    for (int depth = 0; status && depth < kMaxCauseDepth; ++depth) {
        QString part = QStringLiteral("%1 %2").arg(categoryName(status->m_category)).arg(status->m_code);
        if (!status->m_source.isEmpty())
            part += QStringLiteral(" in ") + status->m_source;
        part += QStringLiteral(": ") + status->m_message;
        parts << part;
        status = status->m_cause.get();
    }
    // Non-null here only if the chain goes on past the depth: nine linked statuses give eight
    // parts and then the dots, exactly eight give no dots.
    if (status)
        parts << QStringLiteral("...");
    QString text = parts.join(QStringLiteral(" <- caused by: "));
    // A log line stays one line whatever the message holds.
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

void ZuAppStatus::logStatus() const
{
    // One operator-facing destination is enough to pass the limit, so a status below it is still
    // delivered when it is meant for a dialog.
    const bool shownToOperator = (m_destinations & (DestStatusBar | DestDialog | DestConsole)) != 0;
    if (m_category >= logLimit.load() || shownToOperator)
        deliver(*this);
}

void ZuAppStatus::logMessage(const QString& message, int destinations)
{
    // Handed straight to deliver, so the log limit does not hold back a plain message, though its
    // category is Ok.
    ZuAppStatus status(Ok, 0, message, QString());
    status.setPreferredDestination(destinations);
    deliver(status);
}

void ZuAppStatus::setLogCB(LogCallback callback)
{
    std::lock_guard<std::mutex> lock(callbackMutex());
    callbackSlot() = std::move(callback);
}

void ZuAppStatus::setLogLimit(int category)
{
    logLimit.store(category);
}

int ZuAppStatus::getLogLimit()
{
    return logLimit.load();
}

void ZuAppStatus::deliver(const ZuAppStatus& status)
{
    LogCallback callback;
    {
        // Held for the copy only: a callback that logs or calls setLogCB would otherwise deadlock
        // on this mutex. A callback just replaced may therefore still run once more.
        std::lock_guard<std::mutex> lock(callbackMutex());
        callback = callbackSlot();
    }
    if (callback)
        callback(status);
}
