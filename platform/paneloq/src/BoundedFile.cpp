#include "BoundedFile.h"

#include "QtAdvancedStylesheet.h"
#include "ZuAtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace acss {

ZuAppStatus BoundedFile::read(const QString& path, qint64 maxBytes, QByteArray& data, const QString& source)
{
    data.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ZuAppStatus(ZuAppStatus::Error, FileUnreadable,
            QCoreApplication::translate("BoundedFile", "Cannot open %1: %2").arg(path, file.errorString()), source);
    const qint64 size = file.size();
    // The no-break space ends its literal: the translation tool would read the hex digit after it as
    // part of the escape.
    if (size > maxBytes)
        return ZuAppStatus(ZuAppStatus::Error, FileUnreadable,
            QCoreApplication::translate("BoundedFile", "%1 holds %2\u00A0" "bytes, more than the %3 allowed")
                .arg(path)
                .arg(size)
                .arg(maxBytes),
            source);
    // A file that grows while it is read is cut at the limit and then refused below.
    data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return ZuAppStatus(ZuAppStatus::Error, FileUnreadable,
            QCoreApplication::translate("BoundedFile", "Cannot read %1: %2").arg(path, file.errorString()), source);
    if (data.size() > maxBytes) {
        data.clear();
        return ZuAppStatus(ZuAppStatus::Error, FileUnreadable,
            QCoreApplication::translate("BoundedFile", "%1 is larger than the %2\u00A0" "bytes allowed")
                .arg(path)
                .arg(maxBytes),
            source);
    }
    return ZuAppStatus();
}

ZuAppStatus BoundedFile::writeAtomically(const QString& path, const QByteArray& data, const QString& source)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return ZuAppStatus(ZuAppStatus::Error, FileNotWritten,
            QCoreApplication::translate("BoundedFile", "Cannot create the folder %1").arg(info.absolutePath()), source);
    ZuAtomicFile file(path);
    if (!file.open() || file.write(data) != data.size() || !file.commit())
        return ZuAppStatus(ZuAppStatus::Error, FileNotWritten,
            QCoreApplication::translate("BoundedFile", "Cannot write %1: %2").arg(path, file.errorString()), source);
    return ZuAppStatus();
}

} // namespace acss
