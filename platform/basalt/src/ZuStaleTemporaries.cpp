/*
 * Sweeps one folder for leftover temporary files and reports the path and size of what it removed.
 * removeIn() picks candidates by name, then removeWhenStale() examines each by path, opens and
 * locks it, and examines it again through the descriptor before unlinking.
 */
#include "ZuStaleTemporaries.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isOldEnough(const struct stat& info, qint64 minAgeSeconds)
{
    // A modification time in the future gives a negative age, so with a minimum of 3600 a file
    // dated ten seconds ahead (-10) stays.
    return qint64(std::time(nullptr)) - qint64(info.st_mtime) >= minAgeSeconds;
}

// Removes the file when it is still the one examined, belongs to this user, is old enough and
// nobody holds its lock; the lock is held across the removal, so a writer cannot take it meanwhile.
bool removeWhenStale(const QByteArray& path, qint64 minAgeSeconds, qint64& bytes)
{
    struct stat named;
    if (::lstat(path.constData(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != ::getuid()
        || !isOldEnough(named, minAgeSeconds))
        return false;
    // The name may have changed hands since lstat: O_NOFOLLOW refuses a symbolic link, and
    // O_NONBLOCK keeps a FIFO from blocking the open.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat opened;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino && isOldEnough(opened, minAgeSeconds)
        && ::unlink(path.constData()) == 0) {
        // Set only after the unlink succeeded.
        bytes = qint64(opened.st_size);
        removed = true;
    }
    ::close(fd);
    return removed;
}

} // namespace

bool ZuStaleTemporaries::isTemporaryName(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.tmp-[A-Za-z0-9]{6}$"));
    return pattern.match(fileName).hasMatch();
}

QList<ZuStaleTemporaries::Removed> ZuStaleTemporaries::removeIn(const QString& folder, qint64 minAgeSeconds)
{
    QList<Removed> removed;
    // QDir takes an empty path as the current directory, which would then be swept.
    if (folder.isEmpty())
        return removed;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral(".*.tmp-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // The wildcard is looser than the pattern: ".a.tmp-1234567" passes it but has seven
        // characters after the dash.
        if (!isTemporaryName(name))
            continue;
        const QString path = dir.absoluteFilePath(name);
        qint64 bytes = 0;
        if (removeWhenStale(QFile::encodeName(path), minAgeSeconds, bytes))
            removed.append({path, bytes});
    }
    return removed;
}
