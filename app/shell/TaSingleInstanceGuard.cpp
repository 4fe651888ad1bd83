#include "TaSingleInstanceGuard.h"

#include "ZuAppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

QString TaSingleInstanceGuard::dataFolderOfThisRun()
{
    return ZuAppSettings::getAppDataPath();
}

TaSingleInstanceGuard::TaSingleInstanceGuard(const QString& dataFolder)
    : m_folder(dataFolder)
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
    if (!QDir().mkpath(m_folder)) {
        m_error = QCoreApplication::translate("TaSingleInstanceGuard", "Cannot create the data folder %1").arg(m_folder);
        return Result::Failed;
    }
    // Read only: nothing is written to hold the lock. Not inherited by the programs this one
    // starts: a camera server that outlives the program must not keep the next start out.
    const int fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        m_error = QCoreApplication::translate("TaSingleInstanceGuard", "Cannot open the data folder %1: %2")
                      .arg(m_folder, systemError(errno));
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
    m_error = QCoreApplication::translate("TaSingleInstanceGuard", "Cannot lock the data folder %1: %2")
                  .arg(m_folder, systemError(reason));
    return Result::Failed;
}
