#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A small file system of the test's own that fills up as a real disk does (ENOSPC from the
// kernel): a tmpfs mounted on a folder in a mount namespace of this process alone, which its child
// processes (ffprobe, say) share and nobody else sees. Root gets the namespace as it is; anybody
// else gets it inside a user namespace of their own. Call it before any thread starts (a process
// with threads cannot enter a user namespace): at the top of main.
namespace PrivateTmpfs {

// Empty when `folder` now holds a tmpfs of `bytes` (read-only when asked: a read-only mount) with
// room for `entries` files and folders, its own included (0: as many as tmpfs gives); otherwise
// why it does not.
inline QString mount(const QString& folder, qint64 bytes, bool readOnly = false, int entries = 0)
{
    const auto failed = [](const char* step) {
        return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
    };
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return failed("unshare");
    } else {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return failed("unshare");
        const auto writeFile = [](const char* path, const QByteArray& text) {
            QFile file(QString::fromLatin1(path));
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
        if (!writeFile("/proc/self/setgroups", "deny") || !writeFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
            || !writeFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return QStringLiteral("the user namespace's maps cannot be written");
    }
    // Nothing mounted here reaches the rest of the computer.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failed("mount --make-rprivate /");
    QByteArray options = "size=" + QByteArray::number(bytes);
    if (entries > 0)
        options += ",nr_inodes=" + QByteArray::number(entries);
    const unsigned long flags = MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags, options.constData()) != 0)
        return failed("mount tmpfs");
    return QString();
}

// The same on a folder of its own made in the temp folder, named after `stem`: `folder` is the
// folder made (empty when none could be), the result as mount()'s.
inline QString mountOnNewFolder(const QString& stem, QString& folder, qint64 bytes, bool readOnly = false,
                                int entries = 0)
{
    QByteArray path = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + stem + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(path.data())) {
        folder.clear();
        return QStringLiteral("no folder to mount it on");
    }
    folder = QFile::decodeName(path);
    return mount(folder, bytes, readOnly, entries);
}

// Unmounts what mountOnNewFolder() mounted, if it did, and removes its folder.
inline void removeFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    ::umount(QFile::encodeName(folder).constData());
    QDir().rmdir(folder);
}

// Takes `bytes` of the file system's room with a file of that size at `path`.
inline bool fill(const QString& path, qint64 bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool taken = ::posix_fallocate(fd, 0, off_t(bytes)) == 0;
    ::close(fd);
    return taken;
}

} // namespace PrivateTmpfs
