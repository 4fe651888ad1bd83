/*
 * Asks the system, for the effective user, whether entries can be made in the folder, which takes
 * both write and search permission, and words a refusal as a sentence.
 */
#include "TaDataFolderCheck.h"

#include "ZuDisplayText.h"
#include "ZuFileError.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString TaDataFolderCheck::unwritableReason(const QString& dataFolder)
{
    if (::faccessat(AT_FDCWD, QFile::encodeName(dataFolder).constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return QString();
    return QCoreApplication::translate("TaDataFolderCheck", "The data folder %1 cannot be written: %2")
        .arg(ZuDisplayText::path(dataFolder), ZuFileError::reason(errno));
}
