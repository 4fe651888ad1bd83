#pragma once

#include "ZuAppStatus.h"

#include <QDateTime>
#include <QString>

// The program's log: "errlog.txt" in the data folder, shared by every thread and by the server
// process, appended one line at a time and never held open, so other writers can append too.
class TaLogFile
{
public:
    static constexpr qint64 kRotateAboveBytes = 5242880;

    static QString logFileName() { return QStringLiteral("errlog.txt"); }
    static QString oldLogFileName() { return QStringLiteral("errlog.old"); }
    // The log file in the current data folder.
    static QString defaultPath();

    // "hh:mm:ss:zzz" and the message: the short one for Ok, the full one otherwise.
    static QString fileLine(const ZuAppStatus& status, const QTime& time);
    // No time; one leading blank marks anything but Ok.
    static QString consoleLine(const ZuAppStatus& status);

    // The lines that open and close a session, with the date and time "ddd, d-MM-yyyy hh:mm:ss".
    // Like the other lines of the log they are English, the day's name included, whatever language
    // the program or the computer speaks: the opening line is written before any language is
    // known, and one log holds the sessions of every language.
    static QString sessionStartLine(const QDateTime& when);
    static QString sessionEndLine(const QDateTime& when);

    // Both writes hold the one log mutex, so lines of different threads never interleave.
    // The file is written as UTF-8 by its real path; a failure is reported, never thrown.
    static bool appendLine(const QString& path, const QString& line);
    static void writeConsole(const QString& line);

    // Moves the log to "errlog.old" once it has grown above the limit, replacing the old log in
    // one rename; a file of exactly the limit stays. Failures are logged as statuses without
    // destination and leave both files.
    static void rotate(const QString& folder);
};

// Rotation of the log in the current data folder, called once at exit.
void cleanLogFile();
