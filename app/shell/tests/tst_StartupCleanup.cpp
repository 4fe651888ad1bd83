// At start-up the program removes the stale temporaries of interrupted writes from the folders it
// writes to, and logs each with its size; other folders, and temporaries still being written, stay.
#include "TaProfileStore.h"
#include "TaStartupCleanup.h"
#include "ZuAppSettings.h"
#include "ZuAppStatus.h"
#include "ZuAtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A temporary as a killed write leaves it: bytes long, untouched for an hour.
QString leaveTemporary(const QString& folder, const QString& name, int bytes)
{
    // "clip.png" becomes ".clip.png.tmp-Ab12Cd": a hidden file beside the target, with a suffix
    // after the full name.
    const QString path = folder + QStringLiteral("/.") + name + QStringLiteral(".tmp-Ab12Cd");
    QFile file(path);
    // The flush comes before the time is set: bytes still in the buffer would be written at
    // closing and make the file look new again. Any failed step gives an empty string, which the
    // callers check for.
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(bytes, 'v')) != bytes || !file.flush()
        || !file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime))
        return QString();
    return path;
}

} // namespace

// The temporaries are real files in temporary folders. The first test checks which folders are
// searched, the second what is removed from them and what is logged.
class TestStartupCleanup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    // No setting ever names this folder, so it stands for the places the cleanup must leave alone.
    QTemporaryDir m_elsewhere;
    // Every message logged, whatever its category, since the callback doesn't filter.
    QStringList m_log;

private slots:
    void initTestCase()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        // The folder must exist before the tests: a temporary is left in it, and
        // canonicalFilePath() gives an empty string for a missing folder.
        QVERIFY(QDir().mkpath(TaProfileStore::profilesFolder()));
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath("settings.ini"), QSettings::IniFormat));
        ZuAppStatus::setLogCB([this](ZuAppStatus status) { m_log << status.getMessage(); });
    }

    // The callback holds a pointer to this object, so it is taken out before the object goes.
    void cleanupTestCase() { ZuAppStatus::setLogCB(nullptr); }

    void foldersTheProgramWritesTo()
    {
        const QString media = m_dataDir.filePath("media");
        QVERIFY(QDir().mkpath(media));
        ZuAppSettings::setValue("MediaPath", QDir::toNativeSeparators(media));
        // The same folder twice, and one that does not exist.
        ZuAppSettings::setValue("LastSavePath", media + "/");
        ZuAppSettings::setValue("ReportPdfPath", m_dataDir.filePath("no-such-folder"));
        const QStringList folders = TaStartupCleanup::writtenFolders();
        // The path with the trailing slash and the one in native separators name one folder, so it
        // must be listed once, in canonical form.
        QCOMPARE(folders.count(QFileInfo(media).canonicalFilePath()), 1);
        QVERIFY(folders.contains(QFileInfo(m_dataDir.path()).canonicalFilePath()));
        QVERIFY(folders.contains(QFileInfo(TaProfileStore::profilesFolder()).canonicalFilePath()));
        // Compared by its plain path, because a missing folder has no canonical one.
        QVERIFY(!folders.contains(m_dataDir.filePath("no-such-folder")));
        QVERIFY(!folders.contains(QFileInfo(m_elsewhere.path()).canonicalFilePath()));
    }

    void removesAndLogsStaleTemporaries()
    {
        const QString media = m_dataDir.filePath("media");
        const QString saved = m_dataDir.filePath("saved");
        QVERIFY(QDir().mkpath(media));
        QVERIFY(QDir().mkpath(saved));
        ZuAppSettings::setValue("MediaPath", media);
        ZuAppSettings::setValue("LastSavePath", saved);
        // Three different folders and three different sizes, so the size in a log line shows which
        // file it belongs to.
        const QStringList stale{leaveTemporary(media, "Video_20240101_101010.mp4", 5000),
                                leaveTemporary(saved, "clip.png", 700),
                                leaveTemporary(TaProfileStore::profilesFolder(), "current.ini", 30)};
        QVERIFY(!stale.contains(QString()));
        const QString foreign = leaveTemporary(m_elsewhere.path(), "other.mp4", 10);
        QVERIFY(!foreign.isEmpty());
        // A recording in progress in the media folder, however old its file looks.
        ZuAtomicFile recording(media + "/Video_now.mp4");
        QVERIFY(recording.open());
        // A second handle is used only to set the file back by an hour. The recording then looks
        // as old as the stale files, so its age can't be what spares it.
        QFile live(recording.temporaryPath());
        QVERIFY(live.open(QIODevice::ReadWrite));
        QVERIFY(live.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        live.close();

        // Drops what the setup logged; the count below covers the cleanup alone.
        m_log.clear();
        QCOMPARE(TaStartupCleanup::removeStaleTemporaries(), 3);
        for (const QString& path : stale)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        QVERIFY(QFile::exists(foreign));
        QVERIFY(QFile::exists(recording.temporaryPath()));
        QCOMPARE(m_log.size(), 3);
        // Built from the folder's canonical path, because the file itself is gone by now and
        // canonicalFilePath() on it would be empty.
        const QString video = QDir(media).canonicalPath() + "/" + QFileInfo(stale.at(0)).fileName();
        QVERIFY2(m_log.contains(QStringLiteral("Removed %1 (5000 bytes), left by a write that was interrupted")
                                    .arg(QDir::toNativeSeparators(video))),
                 qPrintable(m_log.join('\n')));
        // Ended only after the checks, so the write is still in progress while the cleanup runs
        // and its temporary is looked for.
        recording.cancel();
    }
};

// No widgets are used, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestStartupCleanup)
#include "tst_StartupCleanup.moc"
