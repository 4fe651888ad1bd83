#include "TaSingleInstanceGuard.h"

#include "ZuAppSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString TaSingleInstanceGuard::lockFileOfDataFolder()
{
    return QDir(ZuAppSettings::getAppDataPath()).filePath(QLatin1String(kLockFileName));
}

TaSingleInstanceGuard::TaSingleInstanceGuard(const QString& lockFile)
    : m_lockFile(lockFile)
{
}

TaSingleInstanceGuard::~TaSingleInstanceGuard()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

TaSingleInstanceGuard::Result TaSingleInstanceGuard::acquire()
{
    if (m_fd >= 0)
        return Result::Acquired;
    m_error.clear();
    QDir().mkpath(QFileInfo(m_lockFile).absolutePath());
    // Not inherited by the programs this one starts: a camera server that outlives the program
    // must not keep the next start out.
    const int fd = ::open(QFile::encodeName(m_lockFile).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_error = QStringLiteral("Cannot open %1: %2").arg(m_lockFile, QString::fromLocal8Bit(std::strerror(errno)));
        return Result::Failed;
    }
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        m_fd = fd;
        return Result::Acquired;
    }
    const int reason = errno;
    ::close(fd);
    if (reason == EWOULDBLOCK)
        return Result::AlreadyRunning;
    m_error = QStringLiteral("Cannot lock %1: %2").arg(m_lockFile, QString::fromLocal8Bit(std::strerror(reason)));
    return Result::Failed;
}
