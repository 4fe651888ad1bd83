/*
 * Collects the existing folders the program writes to and sweeps each for stale temporaries,
 * logging and counting what was removed. The folders come from the settings and the profile path,
 * so the working profile must be chosen before the sweep. Which files count as stale is decided by
 * ZuStaleTemporaries, not here.
 */
#include "TaStartupCleanup.h"

#include "TaProfileStore.h"
#include "ZuAppSettings.h"
#include "ZuAppStatus.h"
#include "ZuStaleTemporaries.h"

#include <QDir>
#include <QFileInfo>

namespace TaStartupCleanup {

QStringList writtenFolders()
{
    const QString data = ZuAppSettings::getAppDataPath();
    // A key that is not set names no folder of its own: its default is in this list already.
    const auto folderOf = [](const char* key) {
        // The empty default marks an unset key, and the loop below drops it.
        return ZuAppSettings::value(QLatin1String(key), QString()).toString();
    };
    const QStringList candidates{data,
                                 TaProfileStore::profilesFolder(),
                                 ZuAppSettings::getProfilePath(),
                                 data + QStringLiteral("/Images"),
                                 data + QStringLiteral("/Videos"),
                                 folderOf("MediaPath"),
                                 folderOf("LastSavePath"),
                                 folderOf("SIO_Location"),
                                 folderOf("ReportTemplatesPath"),
                                 folderOf("ReportPdfPath")};
    QStringList folders;
    for (const QString& candidate : candidates) {
        if (candidate.isEmpty())
            continue;
        const QFileInfo folder(QDir::fromNativeSeparators(candidate));
        if (!folder.isDir())
            continue;
        // Links and ".." are resolved, so a MediaPath that links to the Images folder adds no
        // second entry and the folder is swept once. The path would be empty for a missing folder,
        // hence the isDir() test first.
        const QString canonical = folder.canonicalFilePath();
        if (!folders.contains(canonical))
            folders.append(canonical);
    }
    return folders;
}

int removeStaleTemporaries()
{
    int count = 0;
    // The list is complete before the first removal and holds no subfolders of its own accord,
    // only those named as candidates.
    for (const QString& folder : writtenFolders()) {
        for (const ZuStaleTemporaries::Removed& file : ZuStaleTemporaries::removeIn(folder)) {
            ZuAppStatus::logMessage(QStringLiteral("Removed %1 (%2 bytes), left by a write that was interrupted")
                                        .arg(QDir::toNativeSeparators(file.path))
                                        .arg(file.bytes));
            ++count;
        }
    }
    return count;
}

} // namespace TaStartupCleanup
