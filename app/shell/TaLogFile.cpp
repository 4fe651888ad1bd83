/*
 * Turns statuses and session times into lines of text, writes them to the log file or the console,
 * and moves a grown log aside. The line builders add no final newline; appendLine and writeConsole
 * do. Both writes and the rename in rotate share one mutex, so no thread of this process appends
 * during the rename.
 */
#include "TaLogFile.h"

#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuMachineTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QMutex& logMutex()
{
    // Built on first use, so it is ready however early a line is logged. It is not recursive: a
    // thread that holds it must not log.
    static QMutex mutex;
    return mutex;
}
} // namespace

QString TaLogFile::defaultPath()
{
    return ZuAppSettings::getAppDataPath() + QLatin1Char('/') + logFileName();
}

QString TaLogFile::fileLine(const ZuAppStatus& status, const QTime& time)
{
    // The marks that keep paths whole in a right-to-left box are invisible noise in a text file.
    const QString message = ZuDisplayText::plain(status.isOk() ? status.shortStatusMsg() : status.fullStatusMsg());
    return ZuMachineTime::logStamp(time) + QLatin1Char(' ') + message;
}

QString TaLogFile::sessionStartLine(const QDateTime& when)
{
    // The line before already ended with its own newline, so these two leave two blank lines
    // between sessions.
    return QStringLiteral("\n\n******************* Session started: ") + ZuMachineTime::sessionStamp(when)
        + QStringLiteral(" *******************");
}

QString TaLogFile::sessionEndLine(const QDateTime& when)
{
    return QStringLiteral("------------------- Session finished: ") + ZuMachineTime::sessionStamp(when)
        + QStringLiteral(" -------------------");
}

QString TaLogFile::consoleLine(const ZuAppStatus& status)
{
    // The + binds tighter than the ?:, so only the full message gets the blank.
    return ZuDisplayText::plain(status.isOk() ? status.shortStatusMsg() : QLatin1Char(' ') + status.fullStatusMsg());
}

bool TaLogFile::appendLine(const QString& path, const QString& line)
{
    QMutexLocker lock(&logMutex());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    // Counts bytes, not characters: "é" is one character but two bytes in UTF-8.
    return file.write(bytes) == bytes.size();
}

void TaLogFile::writeConsole(const QString& line)
{
    QMutexLocker lock(&logMutex());
    const QByteArray bytes = (line + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Without the flush, lines sent to a pipe would wait in the buffer.
    std::fflush(stdout);
}

void TaLogFile::rotate(const QString& folder)
{
    const QDir dir(folder);
    const QString logPath = dir.filePath(logFileName());
    const QString oldPath = dir.filePath(oldLogFileName());
    // A missing log has size 0 and ends here too.
    if (QFileInfo(logPath).size() <= kRotateAboveBytes)
        return;
    QMutexLocker lock(&logMutex());
    // The log reaches the disk before it changes its name, and one rename replaces the old log in
    // a single step: at every moment each name holds a whole log, whatever happens meanwhile.
    const QByteArray log = QFile::encodeName(logPath);
    const int fd = ::open(log.constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    if (::rename(log.constData(), QFile::encodeName(oldPath).constData()) == 0)
        return;
    // Read at once, before another call can overwrite errno.
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    // Released first, since logging the failure may come back to appendLine, which would wait
    // forever for this lock.
    lock.unlock();
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("Cannot rename log file to %1: %2").arg(oldPath, reason),
                           QStringLiteral("cleanLogFile"));
}

void cleanLogFile()
{
    TaLogFile::rotate(ZuAppSettings::getAppDataPath());
}
