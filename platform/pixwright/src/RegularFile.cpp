/*
 * Turns a path into an open QFile in steps that share one descriptor: open, inspect with fstat,
 * restore blocking reads, hand over. The first failure fills refused, which skips the later steps
 * and is returned.
 */
#include "RegularFile.h"

#include "ZuFileError.h"
#include "ZuFileName.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString RegularFile::open(const QString& path, QFile& file)
{
    const QByteArray name = ZuFileName::toBytes(path);
    if (name.isEmpty())
        return ZuFileError::reason(ENOENT);
    int fd = -1;
    do {
        // O_NONBLOCK keeps a pipe without a writer from blocking here, O_NOCTTY keeps a terminal
        // from becoming the controlling one, and a signal's EINTR only repeats the call.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return ZuFileError::reason(errno);
    struct stat info;
    QString refused;
    if (::fstat(fd, &info) != 0)
        refused = ZuFileError::reason(errno);
    else if (S_ISDIR(info.st_mode))
        refused = ZuFileError::reason(EISDIR);
    else if (!S_ISREG(info.st_mode))
        refused = QCoreApplication::translate("ZuFileError", "the file cannot be read");
    // A regular file's reads never wait for a writer; the flag goes so that none of them is taken
    // for the end of the data.
    const int flags = refused.isEmpty() ? ::fcntl(fd, F_GETFL) : -1;
    if (refused.isEmpty() && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0))
        refused = ZuFileError::reason(errno);
    if (refused.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        refused = QCoreApplication::translate("ZuFileError", "the file cannot be read");
    // Until file.open succeeds the descriptor belongs to this function, so each refusal after the
    // open closes it here.
    if (!refused.isEmpty())
        ::close(fd);
    return refused;
}
