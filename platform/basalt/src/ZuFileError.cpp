#include "ZuFileError.h"

#include "ZuDisplayText.h"
#include "ZuFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Reason
{
    int errorNumber;
    const char* text;
};

// The errors a file operation meets in practice; the rest are named by their number.
const Reason kReasons[] = {
    {EACCES, QT_TRANSLATE_NOOP("ZuFileError", "access is denied")},
    {EPERM, QT_TRANSLATE_NOOP("ZuFileError", "access is denied")},
    {ENOENT, QT_TRANSLATE_NOOP("ZuFileError", "the file or folder does not exist")},
    {ENOTDIR, QT_TRANSLATE_NOOP("ZuFileError", "a part of the path is not a folder")},
    {EISDIR, QT_TRANSLATE_NOOP("ZuFileError", "it is a folder")},
    {ENOSPC, QT_TRANSLATE_NOOP("ZuFileError", "the disk is full")},
    {EDQUOT, QT_TRANSLATE_NOOP("ZuFileError", "the disk quota is used up")},
    {EFBIG, QT_TRANSLATE_NOOP("ZuFileError", "the file is too large")},
    {EROFS, QT_TRANSLATE_NOOP("ZuFileError", "the disk is read-only")},
    {EIO, QT_TRANSLATE_NOOP("ZuFileError", "the disk reports an input/output error")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("ZuFileError", "the name is too long")},
    {ELOOP, QT_TRANSLATE_NOOP("ZuFileError", "the path holds too many symbolic links")},
    {EMFILE, QT_TRANSLATE_NOOP("ZuFileError", "too many files are open")},
    {ENFILE, QT_TRANSLATE_NOOP("ZuFileError", "too many files are open")},
    {EBUSY, QT_TRANSLATE_NOOP("ZuFileError", "the file is in use")},
    {ETXTBSY, QT_TRANSLATE_NOOP("ZuFileError", "the file is in use")},
    {ENOMEM, QT_TRANSLATE_NOOP("ZuFileError", "there is not enough memory")},
    // A write broken off because the program ends (ZuWriteMeter).
    {ECANCELED, QT_TRANSLATE_NOOP("ZuFileError", "the writing was broken off")},
};

} // namespace

QString ZuFileError::reason(int errorNumber)
{
    for (const Reason& known : kReasons) {
        if (known.errorNumber == errorNumber)
            return QCoreApplication::translate("ZuFileError", known.text);
    }
    return QCoreApplication::translate("ZuFileError", "the system reports error %1").arg(errorNumber);
}

QString ZuFileError::whyUnreadable(const QString& path)
{
    // Not blocking: a named pipe would wait for a writer.
    const int fd = ::open(ZuFileName::toBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return reason(errno);
    struct stat info;
    const bool folder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    ::close(fd);
    return folder ? reason(EISDIR) : QCoreApplication::translate("ZuFileError", "the file cannot be read");
}

QString ZuFileError::cannotRead(const QString& path, const QString& why)
{
    return QCoreApplication::translate("ZuFileError", "Cannot read %1: %2").arg(ZuDisplayText::path(path), why);
}

QString ZuFileError::cannotWrite(const QString& path, const QString& why)
{
    return QCoreApplication::translate("ZuFileError", "Cannot write %1: %2").arg(ZuDisplayText::path(path), why);
}

namespace {

// Why an entry that is not a folder stands where a folder is wanted.
QString inTheWay(const QString& entry)
{
    return QCoreApplication::translate("ZuFileError", "%1 is a file, not a folder").arg(ZuDisplayText::path(entry));
}

} // namespace

QString ZuFileError::makeFolder(const QString& path)
{
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // From the folder itself upwards to the first entry that is there; then down again, making
    // each missing one.
    QStringList missing;
    QString at = target;
    struct stat info;
    while (::stat(QFile::encodeName(at).constData(), &info) != 0) {
        // A file above it makes the path no folder's: it is found on the way up.
        if (errno != ENOENT && errno != ENOTDIR)
            return reason(errno);
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            return reason(ENOENT);
        at = parent;
    }
    if (!S_ISDIR(info.st_mode))
        return inTheWay(at);
    for (const QString& folder : qAsConst(missing)) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
            continue;
        const int failed = errno;
        // Made meanwhile by somebody else, which is as good; a file made meanwhile is in the way.
        if (failed == EEXIST && ::stat(QFile::encodeName(folder).constData(), &info) == 0) {
            if (S_ISDIR(info.st_mode))
                continue;
            return inTheWay(folder);
        }
        // A link to nothing where the folder belongs: mkdir says it exists, stat that it does not.
        return reason(failed == EEXIST ? ENOENT : failed);
    }
    return QString();
}

QString ZuFileError::cannotCreateFolder(const QString& path, const QString& why)
{
    return QCoreApplication::translate("ZuFileError", "Cannot create the folder %1: %2").arg(ZuDisplayText::path(path), why);
}
