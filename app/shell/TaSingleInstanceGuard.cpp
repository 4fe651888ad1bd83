#include "TaSingleInstanceGuard.h"

#include "ZuDisplayText.h"
#include "ZuFileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kLockFileName = QStringLiteral("instance.lock");

int lockExclusively(int fd)
{
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}

// Another holder, told apart from every error of a file system that cannot lock.
bool heldByAnother(int error)
{
    return error == EWOULDBLOCK;
}

// Opens the path (not inherited by the programs this one starts: a camera server that outlives the
// program must not keep the next start out) and locks it: 0 with the open file in fd, else the
// error number and fd closed.
int openAndLock(const QString& path, int flags, TaSingleInstanceGuard::Lock lock, int& fd)
{
    fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const int error = lock(fd);
    if (error != 0) {
        ::close(fd);
        fd = -1;
    }
    return error;
}

} // namespace

TaSingleInstanceGuard::TaSingleInstanceGuard(const QString& dataFolder, Lock folderLock)
    : m_folder(dataFolder)
    , m_folderLock(folderLock ? folderLock : lockExclusively)
{
}

TaSingleInstanceGuard::~TaSingleInstanceGuard()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int TaSingleInstanceGuard::lockFolder(int& fd) const
{
    // Read only: nothing is written to hold the lock.
    return openAndLock(m_folder, O_RDONLY | O_DIRECTORY, m_folderLock, fd);
}

int TaSingleInstanceGuard::lockFile(int& fd) const
{
    // Not followed: a link where the file belongs would take the lock elsewhere.
    return openAndLock(QDir(m_folder).filePath(kLockFileName), O_RDWR | O_CREAT | O_NOFOLLOW, lockExclusively, fd);
}

TaSingleInstanceGuard::Result TaSingleInstanceGuard::acquire()
{
    if (m_fd >= 0)
        return Result::Acquired;
    m_error.clear();
    const QString notMade = ZuFileError::makeFolder(m_folder);
    if (!notMade.isEmpty()) {
        m_error = QCoreApplication::translate("TaSingleInstanceGuard", "Cannot create the data folder %1: %2")
                      .arg(ZuDisplayText::path(m_folder), notMade);
        return Result::Failed;
    }
    int fd = -1;
    const int folderError = lockFolder(fd);
    if (folderError == 0) {
        m_fd = fd;
        return Result::Acquired;
    }
    if (heldByAnother(folderError))
        return Result::AlreadyRunning;
    // Whatever kept the folder from being locked, its lock file may still be had.
    const int fileError = lockFile(fd);
    if (fileError == 0) {
        m_fd = fd;
        return Result::Acquired;
    }
    if (heldByAnother(fileError))
        return Result::AlreadyRunning;
    m_error = QCoreApplication::translate("TaSingleInstanceGuard",
                                          "Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)")
                  .arg(ZuDisplayText::path(m_folder), ZuFileError::lockReason(folderError), kLockFileName,
                       ZuFileError::lockReason(fileError));
    return Result::Failed;
}
