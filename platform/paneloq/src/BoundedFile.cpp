#include "BoundedFile.h"

#include "QtAdvancedStylesheet.h"
#include "ZuAtomicFile.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"
#include "ZuPluralCount.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace acss {

ZuAppStatus BoundedFile::read(const QString& path, qint64 maxBytes, QByteArray& data, const QString& source)
{
    data.clear();
    QFile file(path);
    // The reasons in the program's language: the file's own texts are English.
    if (!file.open(QIODevice::ReadOnly))
        return ZuAppStatus(ZuAppStatus::Error, FileUnreadable,
                           ZuFileError::cannotRead(path, ZuFileError::whyUnreadable(path)), source);
    const qint64 size = file.size();
    // The no-break space ends its literal: the translation tool would read the hex digit after it as
    // part of the escape.
    if (size > maxBytes)
        return ZuAppStatus(ZuAppStatus::Error, FileUnreadable,
            QCoreApplication::translate("BoundedFile", "%1 holds %2\u00A0" "byte(s), more than the %3 allowed", nullptr,
                                        zuPluralCount(size))
                .arg(ZuDisplayText::path(path))
                .arg(size)
                .arg(maxBytes),
            source);
    // A file that grows while it is read is cut at the limit and then refused below.
    data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return ZuAppStatus(ZuAppStatus::Error, FileUnreadable,
                           ZuFileError::cannotRead(path, ZuFileError::whyUnreadable(path)), source);
    if (data.size() > maxBytes) {
        data.clear();
        return ZuAppStatus(ZuAppStatus::Error, FileUnreadable,
            QCoreApplication::translate("BoundedFile", "%1 is larger than the %2\u00A0" "byte(s) allowed", nullptr,
                                        zuPluralCount(maxBytes))
                .arg(ZuDisplayText::path(path))
                .arg(maxBytes),
            source);
    }
    return ZuAppStatus();
}

ZuAppStatus BoundedFile::writeAtomically(const QString& path, const QByteArray& data, const QString& source)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString notMade = ZuFileError::makeFolder(folder);
    if (!notMade.isEmpty())
        return ZuAppStatus(ZuAppStatus::Error, FileNotWritten, ZuFileError::cannotCreateFolder(folder, notMade), source);
    // The file's error text names the file and the reason already.
    ZuAtomicFile file(path);
    if (!file.open() || file.write(data) != data.size() || !file.commit())
        return ZuAppStatus(ZuAppStatus::Error, FileNotWritten, file.errorString(), source);
    return ZuAppStatus();
}

} // namespace acss
