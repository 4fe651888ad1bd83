#include "TaDataFolderCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

QString TaDataFolderCheck::unwritableReason(const QString& dataFolder)
{
    QTemporaryFile probe(QDir(dataFolder).filePath(QStringLiteral(".write-check-XXXXXX")));
    if (probe.open())
        return QString();
    return QCoreApplication::translate("TaDataFolderCheck", "The data folder %1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(dataFolder), probe.errorString());
}
