#include "TaSingleInstanceGuard.h"

#include "ZuFileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// 0 when locked, else the error number.
int lockExclusively(int fd)
{
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}

// A network file system emulates the lock as a byte-range lock, which wants a file open for
// writing and so cannot be had on a folder.
bool folderCannotBeLocked(int error)
{
    return error == EBADF || error == ENOLCK || error == EOPNOTSUPP;
}

} // namespace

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
    int fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        m_error = QCoreApplication::translate("TaSingleInstanceGuard", "Cannot open the data folder %1: %2")
                      .arg(m_folder, ZuFileError::reason(errno));
        return Result::Failed;
    }
    int reason = lockExclusively(fd);
    if (folderCannotBeLocked(reason)) {
        ::close(fd);
        // Not followed: a link where the file belongs would take the lock elsewhere.
        fd = ::open(QFile::encodeName(QDir(m_folder).filePath(QStringLiteral("instance.lock"))).constData(),
                    O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        reason = fd < 0 ? errno : lockExclusively(fd);
    }
    if (reason == 0) {
        m_fd = fd;
        return Result::Acquired;
    }
    if (fd >= 0)
        ::close(fd);
    if (reason == EWOULDBLOCK)
        return Result::AlreadyRunning;
    m_error = QCoreApplication::translate("TaSingleInstanceGuard", "Cannot lock the data folder %1: %2")
                  .arg(m_folder, ZuFileError::reason(reason));
    return Result::Failed;
}
