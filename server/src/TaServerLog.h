#pragma once

#include "ZuAppStatus.h"

#include <QDateTime>
#include <QMutex>
#include <QString>

// The camera server's log: every status and message that reaches the log callback becomes one
// line, "hh:mm:ss:zzz", a space and the message (the short message for Ok, the full one
// otherwise), on standard output and appended to "errlog.txt" in the data folder.
//
// Threads: the pipeline library and the nodes log from threads of their own; one mutex
// serialises every line, so lines never interleave. The file is opened and closed for each line,
// so other writers can append between them; a line that cannot be written is dropped without a
// report (reporting it would log again). Lines are UTF-8, like the desktop program's log, and
// hold no control characters but their line feeds: those in a message, which may echo what a
// client sent, are written as \xNN.
class TaServerLog
{
public:
    static QString logFileName() { return QStringLiteral("errlog.txt"); }
    static QString line(const ZuAppStatus& status, const QTime& time);
    static QString sessionStartText(const QDateTime& when);
    static QString sessionEndText(const QDateTime& when);

    TaServerLog() = default;
    // Takes itself out of the log callback.
    ~TaServerLog();
    TaServerLog(const TaServerLog&) = delete;
    TaServerLog& operator=(const TaServerLog&) = delete;

    // Becomes the process's log callback and lets information through.
    void install();
    // The data folder the file goes to; until it is known lines go to standard output only.
    void setFolder(const QString& folder);
    QString filePath() const;

    void write(const ZuAppStatus& status);

private:
    mutable QMutex m_mutex;
    QString m_filePath;
    bool m_installed = false;
};
