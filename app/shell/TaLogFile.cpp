#include "TaLogFile.h"

#include "ZuAppSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <cstdio>

namespace {
QMutex& logMutex()
{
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
    const QString message = status.isOk() ? status.shortStatusMsg() : status.fullStatusMsg();
    return time.toString(QStringLiteral("hh:mm:ss:zzz")) + QLatin1Char(' ') + message;
}

QString TaLogFile::consoleLine(const ZuAppStatus& status)
{
    return status.isOk() ? status.shortStatusMsg() : QLatin1Char(' ') + status.fullStatusMsg();
}

bool TaLogFile::appendLine(const QString& path, const QString& line)
{
    QMutexLocker lock(&logMutex());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    return file.write(bytes) == bytes.size();
}

void TaLogFile::writeConsole(const QString& line)
{
    QMutexLocker lock(&logMutex());
    const QByteArray bytes = (line + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void TaLogFile::rotate(const QString& folder)
{
    const QDir dir(folder);
    const QString logPath = dir.filePath(logFileName());
    const QString oldPath = dir.filePath(oldLogFileName());
    if (QFileInfo(logPath).size() <= kRotateAboveBytes)
        return;
    ZuAppStatus status;
    if (QFile::exists(oldPath) && !QFile::remove(oldPath)) {
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("Cannot remove old log file"),
                               QStringLiteral("cleanLogFile"));
        return;
    }
    if (!QFile::rename(logPath, oldPath))
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("Cannot rename log file"),
                               QStringLiteral("cleanLogFile"));
}

void cleanLogFile()
{
    TaLogFile::rotate(ZuAppSettings::getAppDataPath());
}
