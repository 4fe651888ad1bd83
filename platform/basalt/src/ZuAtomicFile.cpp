#include "ZuAtomicFile.h"

#include "ZuFileError.h"
#include "ZuWriteMeter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

mode_t toMode(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    if (permissions & QFileDevice::ReadOwner) mode |= S_IRUSR;
    if (permissions & QFileDevice::WriteOwner) mode |= S_IWUSR;
    if (permissions & QFileDevice::ExeOwner) mode |= S_IXUSR;
    if (permissions & QFileDevice::ReadGroup) mode |= S_IRGRP;
    if (permissions & QFileDevice::WriteGroup) mode |= S_IWGRP;
    if (permissions & QFileDevice::ExeGroup) mode |= S_IXGRP;
    if (permissions & QFileDevice::ReadOther) mode |= S_IROTH;
    if (permissions & QFileDevice::WriteOther) mode |= S_IWOTH;
    if (permissions & QFileDevice::ExeOther) mode |= S_IXOTH;
    return mode;
}

// What a file created by open(2) with 0666 gets under the process's umask. Read from /proc rather
// than by setting the umask and back, which would race with other threads creating files.
mode_t defaultNewFileMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mode_t(0666 & ~mask);
        }
    }
    return 0644;
}

// Makes the rename itself durable; a failure here loses nothing already renamed, so it is not
// reported.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

ZuAtomicFile::ZuAtomicFile(const QString& targetPath, QObject* parent)
    : QIODevice(parent)
    , m_targetPath(targetPath)
{
}

ZuAtomicFile::~ZuAtomicFile()
{
    discardTemporary();
}

void ZuAtomicFile::setPermissions(QFileDevice::Permissions permissions)
{
    m_permissions = permissions;
    m_hasPermissions = true;
}

bool ZuAtomicFile::open(OpenMode)
{
    if (m_fd >= 0) {
        setErrorString(QStringLiteral("%1 is open already").arg(m_targetPath));
        return false;
    }
    m_failed = false;
    m_shortOfRoom = false;
    m_roomEnd = 0;
    const QFileInfo target(m_targetPath);
    if (m_targetPath.isEmpty() || target.fileName().isEmpty()) {
        setErrorString(QStringLiteral("No file name given"));
        return false;
    }
    if (target.isDir()) {
        setErrorString(ZuFileError::cannotWrite(m_targetPath, ZuFileError::reason(EISDIR)));
        return false;
    }
    QByteArray pattern = QFile::encodeName(target.absolutePath() + QLatin1String("/.") + target.fileName()
                                           + QLatin1String(".tmp-XXXXXX"));
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        // The temporary beside the target: what keeps it from being made keeps the target from
        // being written.
        setErrorString(ZuFileError::cannotWrite(m_targetPath, ZuFileError::reason(errno)));
        return false;
    }
    // Held until the temporary is closed: it tells the start-up clean-up (ZuStaleTemporaries) that
    // its writer is alive. Where the file system has no such locks the clean-up goes by age alone.
    ::flock(fd, LOCK_EX | LOCK_NB);
    m_fd = fd;
    m_temporaryPath = QFile::decodeName(pattern);
    return QIODevice::open(ReadWrite | Unbuffered);
}

qint64 ZuAtomicFile::size() const
{
    if (m_fd < 0)
        return 0;
    struct stat info;
    if (::fstat(m_fd, &info) != 0)
        return 0;
    return qint64(info.st_size);
}

bool ZuAtomicFile::seek(qint64 pos)
{
    if (pos < 0)
        return false;
    return QIODevice::seek(pos);
}

qint64 ZuAtomicFile::readData(char* data, qint64 maxSize)
{
    if (m_fd < 0)
        return -1;
    for (;;) {
        const ssize_t got = ::pread(m_fd, data, size_t(maxSize), off_t(pos()));
        if (got >= 0)
            return qint64(got);
        if (errno != EINTR)
            return -1;
    }
}

qint64 ZuAtomicFile::writeData(const char* data, qint64 size)
{
    if (m_fd < 0 || m_failed)
        return -1;
    if (ZuWriteMeter::brokenOffHere()) {
        fail(ECANCELED);
        return -1;
    }
    qint64 written = 0;
    while (written < size) {
        const ssize_t put = ::pwrite(m_fd, data + written, size_t(size - written), off_t(pos() + written));
        if (put > 0) {
            written += put;
            ZuWriteMeter::count(put);
            continue;
        }
        const int errorNumber = put < 0 ? errno : ENOSPC;
        if (put < 0 && errorNumber == EINTR)
            continue;
        // A short write is a failed write: the rest of the data never reaches the file.
        fail(errorNumber);
        return -1;
    }
    extendRoom();
    return written;
}

void ZuAtomicFile::keepRoom(qint64 bytes)
{
    m_roomBytes = qMax<qint64>(0, bytes);
    extendRoom();
}

void ZuAtomicFile::extendRoom()
{
    if (m_fd < 0 || m_roomBytes <= 0 || m_shortOfRoom)
        return;
    const qint64 end = size();
    if (end + m_roomBytes <= m_roomEnd)
        return;
    // Taken in steps of half the room ahead, so that not every write asks the disk for more.
    const qint64 wanted = end + m_roomBytes + m_roomBytes / 2;
    int result = 0;
    do {
        result = ::fallocate(m_fd, FALLOC_FL_KEEP_SIZE, off_t(end), off_t(wanted - end));
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_roomEnd = wanted;
        return;
    }
    if (errno == ENOSPC || errno == EDQUOT) {
        m_shortOfRoomError = errno;
        m_shortOfRoom = true;
        return;
    }
    // A file system that keeps no room for a file: what it has free at the moment is the measure.
    struct statvfs disk;
    if (::fstatvfs(m_fd, &disk) == 0 && qint64(disk.f_bavail) * qint64(disk.f_frsize) < m_roomBytes) {
        m_shortOfRoomError = ENOSPC;
        m_shortOfRoom = true;
    }
}

void ZuAtomicFile::releaseRoom()
{
    if (m_roomEnd <= 0)
        return;
    // Cutting the file at its own end frees what was kept beyond it (a hole punched there would
    // not be, on every file system).
    // A file whose size cannot be read keeps the room rather than be cut to nothing.
    struct stat info;
    if (::fstat(m_fd, &info) == 0) {
        int result = 0;
        do {
            result = ::ftruncate(m_fd, info.st_size);
        } while (result != 0 && errno == EINTR);
    }
    m_roomEnd = 0;
}

void ZuAtomicFile::fail(int errorNumber)
{
    m_failed = true;
    setErrorString(ZuFileError::cannotWrite(m_targetPath, ZuFileError::reason(errorNumber)));
}

bool ZuAtomicFile::commit()
{
    if (m_fd < 0) {
        if (errorString().isEmpty() || errorString() == QLatin1String("Unknown error"))
            setErrorString(QStringLiteral("%1 was not open for writing").arg(m_targetPath));
        return false;
    }
    if (ZuWriteMeter::brokenOffHere())
        fail(ECANCELED);
    if (m_failed) {
        const QString reason = errorString();
        discardTemporary();
        setErrorString(reason);
        return false;
    }
    releaseRoom();
    mode_t mode = defaultNewFileMode();
    if (m_hasPermissions) {
        mode = toMode(m_permissions);
    } else {
        struct stat existing;
        if (::stat(QFile::encodeName(m_targetPath).constData(), &existing) == 0)
            mode = existing.st_mode & 07777;
    }
    if (::fchmod(m_fd, mode) != 0) {
        fail(errno);
    } else if (::fsync(m_fd) != 0) {
        fail(errno);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && !m_failed)
        fail(errno);
    if (!m_failed
        && ::rename(QFile::encodeName(m_temporaryPath).constData(), QFile::encodeName(m_targetPath).constData()) != 0)
        fail(errno);
    if (m_failed) {
        const QString reason = errorString();
        discardTemporary();
        setErrorString(reason);
        return false;
    }
    m_temporaryPath.clear();
    QIODevice::close();
    syncFolder(QFileInfo(m_targetPath).absolutePath());
    return true;
}

void ZuAtomicFile::cancel()
{
    discardTemporary();
}

void ZuAtomicFile::discardTemporary()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_roomEnd = 0;
    if (!m_temporaryPath.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporaryPath).constData());
        m_temporaryPath.clear();
    }
    if (isOpen())
        QIODevice::close();
}

QString ZuAtomicFile::noRoomIn(const QString& folder)
{
    // A temporary of its own in the folder, so that the room asked for is the folder's disk's.
    ZuAtomicFile probe(QDir(folder).filePath(QStringLiteral(".room")));
    if (!probe.open())
        return QString();
    probe.keepRoom(1);
    const int shortOfRoom = probe.shortOfRoomError();
    probe.cancel();
    return shortOfRoom ? ZuFileError::cannotWrite(folder, ZuFileError::reason(shortOfRoom)) : QString();
}

ZuAppStatus ZuAtomicFile::writeAtomically(const QString& path, const QByteArray& data, const QString& source,
                                          QFileDevice::Permissions permissions)
{
    ZuAtomicFile file(path);
    if (permissions)
        file.setPermissions(permissions);
    if (!file.open() || file.write(data) != data.size() || !file.commit())
        return ZuAppStatus(ZuAppStatus::Error, -1, file.errorString(), source);
    return ZuAppStatus();
}
