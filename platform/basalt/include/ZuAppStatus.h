#pragma once

#include "BasaltExport.h"

#include <QMetaType>
#include <QString>
#include <functional>
#include <memory>

// The status value of the whole system. Operations return it, constructors throw it, and the
// code that detects a failure logs it at once. A status may carry the status that caused it.
class BASALT_EXPORT ZuAppStatus
{
public:
    enum Category { Ok = 0, Info = 1, Warning = 2, Error = 3, Critical = 4 };
    enum Destination { DestNone = 0, DestLogFile = 1, DestStatusBar = 2, DestDialog = 4, DestConsole = 8 };

    // Receives every status that passes the log limit; may be called on any thread.
    using LogCallback = std::function<void(ZuAppStatus)>;

    ZuAppStatus() = default;
    ZuAppStatus(Category category, int code, const QString& message, const QString& source);
    ZuAppStatus(Category category, int code, const QString& message, const QString& source,
                const ZuAppStatus& cause);

    Category getCategory() const { return m_category; }
    int getCode() const { return m_code; }
    QString getMessage() const { return m_message; }
    QString getSource() const { return m_source; }
    bool hasCause() const { return m_cause != nullptr; }
    // An Ok status when there is none.
    ZuAppStatus getCause() const;

    bool isOk() const { return m_category == Ok; }
    bool isInfo() const { return m_category == Info; }
    // True for warnings and anything worse.
    bool isWarning() const { return m_category >= Warning; }
    // True for errors and critical failures.
    bool isError() const { return m_category >= Error; }

    void setStatus(Category category, int code, const QString& message, const QString& source);
    void setStatus(Category category, int code, const QString& message, const QString& source,
                   const ZuAppStatus& cause);
    void setAndLogStatus(Category category, int code, const QString& message, const QString& source);
    void setAndLogStatus(Category category, int code, const QString& message, const QString& source,
                         const ZuAppStatus& cause);
    void clear();

    // Bits of Destination; 0 leaves the choice to the log callback.
    void setPreferredDestination(int destinations) { m_destinations = destinations; }
    int getPreferredDestination() const { return m_destinations; }

    // The message alone.
    QString shortStatusMsg() const;
    // One line: category, code, source and message, followed by the chain of causes.
    QString fullStatusMsg() const;

    // Hands the status to the log callback when it passes the log limit, or when it asks for a
    // destination other than the log file (a dialog or the status bar is always shown).
    void logStatus() const;
    // Logs an Ok status with the message; messages always pass the log limit.
    static void logMessage(const QString& message, int destinations = DestNone);

    static void setLogCB(LogCallback callback);
    // The lowest category that reaches the log file: 3 logs errors, 1 logs information too.
    static void setLogLimit(int category);
    static int getLogLimit();

    static QString categoryName(Category category);

private:
    static void deliver(const ZuAppStatus& status);

    Category m_category = Ok;
    int m_code = 0;
    QString m_message;
    QString m_source;
    int m_destinations = DestNone;
    std::shared_ptr<const ZuAppStatus> m_cause;
};

Q_DECLARE_METATYPE(ZuAppStatus)
