/*
 * Works out a copy's name from the file's own name and the highest copy number listed in its
 * folder; it creates nothing.
 */
#include "uniqueCopyFileName.h"

#include <QDir>
#include <QStringList>

QString uniqueCopyFileName(const QFileInfo& file)
{
    QString baseName = file.baseName();
    const QString suffix = file.completeSuffix();
    const QStringList parts = baseName.split(QLatin1Char('_'));
    qlonglong start = 0;
    if (parts.size() >= 2 && parts.at(parts.size() - 2).toLower() == QLatin1String("copy")) {
        bool parsed = false;
        const qlonglong number = parts.last().toLongLong(&parsed, 10);
        if (parsed) {
            start = number;
            // "photo_copy_2" leaves "photo_copy" with start 2, while "photo_copy_x" stays whole
            // and counts from 0.
            baseName.chop(parts.last().size() + 1);
        }
    } else {
        baseName += QStringLiteral("_copy");
    }
    const QDir folder = file.absoluteDir();
    const QStringList taken =
        folder.entryList({baseName + QStringLiteral("*.") + suffix}, QDir::Files, QDir::Unsorted);
    for (const QString& name : taken) {
        const QString base = QFileInfo(name).baseName();
        bool parsed = false;
        // The pattern also matches names such as "photo_copyright"; their last part is no number
        // and is passed over.
        const qlonglong number = base.mid(base.lastIndexOf(QLatin1Char('_')) + 1).toLongLong(&parsed, 10);
        if (parsed && number > start)
            start = number;
    }
    return folder.absolutePath() + QLatin1Char('/') + baseName + QLatin1Char('_') + QString::number(start + 1) +
           QLatin1Char('.') + suffix;
}
