/*
 * Runs the atomic file writer against a real folder made fresh for each test case, so no test
 * depends on another. A test writes through the one-call writeAtomically() or through an open,
 * write and commit sequence, then reads the target back and lists the folder. The listing matters
 * as much as the contents, since a leftover temporary shows up there as an extra name. Failures
 * are provoked for real, by a file size limit, a broken-off meter or a path that cannot be a file.
 */
#include "ZuAtomicFile.h"
#include "ZuWriteMeter.h"

#include "FileSizeLimit.h"
#include "TestFiles.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using TestFiles::entries;
using TestFiles::readAll;

namespace {

qint64 allocatedBytes(const QString& path)
{
    // st_blocks counts units of 512 bytes whatever the file system's own block size. It includes
    // room reserved beyond the end of the file, which the file's size would not show.
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_blocks) * 512 : -1;
}

// Whether the file system of the folder keeps room for a file beyond its end (fallocate with
// FALLOC_FL_KEEP_SIZE), asked of a scratch file there, apart from the code under test.
bool folderKeepsRoom(const QString& folder, qint64 bytes)
{
    const QByteArray scratch = QFile::encodeName(folder + QStringLiteral("/room-probe"));
    // O_EXCL makes a probe file that is already there count as "no room kept" instead of being
    // reused.
    const int fd = ::open(scratch.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The answer is held in a variable so that the descriptor is closed and the scratch file
    // removed whichever way it goes.
    const bool kept = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes)) == 0;
    ::close(fd);
    ::unlink(scratch.constData());
    return kept;
}

} // namespace

class TestZuAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void writesWholeFileAndLeavesNoTemporary()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("profile.ini");
        // Puts a target in place first, so that the second write has to replace a file rather than
        // create one.
        QVERIFY(ZuAtomicFile::writeAtomically(path, "old", "test").isOk());
        const ZuAppStatus status = ZuAtomicFile::writeAtomically(path, QByteArray(100000, 'x'), "test");
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QCOMPARE(readAll(path), QByteArray(100000, 'x'));
        QCOMPARE(entries(folder.path()), QStringList {"profile.ini"});
    }

    void randomAccessWritesLandWhereSought()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("image.tif");
        ZuAtomicFile file(path);
        QVERIFY(file.open());
        QCOMPARE(file.write("0123456789"), qint64(10));
        // Overwrites the bytes at 2 and 3 only: "0123456789" becomes "01ab456789" and the size
        // stays 10.
        QVERIFY(file.seek(2));
        QCOMPARE(file.write("ab"), qint64(2));
        QVERIFY(file.seek(0));
        QCOMPARE(file.read(4), QByteArray("01ab"));
        QCOMPARE(file.size(), qint64(10));
        QVERIFY(file.commit());
        QCOMPARE(readAll(path), QByteArray("01ab456789"));
    }

    // The disk filling up in the last bytes of a file: the failure is reported, the file being
    // replaced stays intact and nothing half-written remains under any name.
    void failingWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("limitBytes");
        QTest::addColumn<int>("dataBytes");
        QTest::newRow("full at once") << 0 << 1000;
        // 81920 bytes against a limit of 65536, so most of the data fits before the write fails.
        QTest::newRow("last 16 KiB") << 65536 << 65536 + 16384;
        QTest::newRow("one byte short") << 4095 << 4096;
    }
    void failingWriteKeepsTheOldFile()
    {
        QFETCH(int, limitBytes);
        QFETCH(int, dataBytes);
        QTemporaryDir folder;
        const QString path = folder.filePath("lastsession.ini");
        QVERIFY(ZuAtomicFile::writeAtomically(path, "operator settings", "test").isOk());
        ZuAppStatus status;
        {
            // Set only after the old file is written, because a limit of 0 would stop that write
            // too, and confined to this block so that the checks run outside it.
            const FileSizeLimit limit {rlim_t(limitBytes)};
            status = ZuAtomicFile::writeAtomically(path, QByteArray(dataBytes, 'y'), "Store::write");
        }
        QVERIFY(status.isError());
        QCOMPARE(status.getSource(), QString("Store::write"));
        QVERIFY2(status.getMessage().contains(path), qPrintable(status.getMessage()));
        QCOMPARE(readAll(path), QByteArray("operator settings"));
        QCOMPARE(entries(folder.path()), QStringList {"lastsession.ini"});
    }

    void failedWriteMakesCommitRefuseEvenAfterLaterWrites()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("still.jpg");
        ZuAtomicFile file(path);
        QVERIFY(file.open());
        {
            FileSizeLimit limit(10);
            // Ten of the twenty bytes would fit, yet the result must be -1 and not a partial
            // count.
            QCOMPARE(file.write(QByteArray(20, 'z')), qint64(-1));
        }
        QVERIFY(file.hasFailed());
        // The limit's block has ended and four bytes would fit, but the earlier failure sticks.
        // Otherwise a commit could publish a file with a piece missing.
        QCOMPARE(file.write("more"), qint64(-1));
        QVERIFY(!file.commit());
        QVERIFY(!file.errorString().isEmpty());
        QVERIFY(!QFile::exists(path));
        QVERIFY(entries(folder.path()).isEmpty());
    }

    void abandonedWriteLeavesTargetUntouched()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("report.pdf");
        QVERIFY(ZuAtomicFile::writeAtomically(path, "v1", "test").isOk());
        {
            // Here the writer is destroyed without a commit; the next block closes it first and
            // then finds that commit() refuses.
            ZuAtomicFile file(path);
            QVERIFY(file.open());
            file.write("half of v2");
        }
        {
            ZuAtomicFile file(path);
            QVERIFY(file.open());
            file.write("cancelled v2");
            file.close();
            QVERIFY(!file.commit());
        }
        QCOMPARE(readAll(path), QByteArray("v1"));
        QCOMPARE(entries(folder.path()), QStringList {"report.pdf"});
    }

    void permissionsKeptOrGiven()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("kept.ini");
        QVERIFY(ZuAtomicFile::writeAtomically(path, "a", "test", QFileDevice::ReadOwner | QFileDevice::WriteOwner).isOk());
        // The mask drops the owner bits (0x7000), which Qt reports beside the user bits, and
        // leaves user, group and others to compare.
        QCOMPARE(QFile::permissions(path) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
        // No permissions are given this time, so the replacement has to take over those of the
        // file it replaces.
        QVERIFY(ZuAtomicFile::writeAtomically(path, "b", "test").isOk());
        QCOMPARE(QFile::permissions(path) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    // The room kept for a writer's finish follows the end of what is written and goes back to the
    // disk at the commit: the file takes its size and no more.
    void roomKeptAheadIsGivenBackAtTheCommit()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("clip.mp4");
        constexpr qint64 kRoom = 8 * 1024 * 1024;
        const QByteArray data(300000, 'v');
        if (!folderKeepsRoom(folder.path(), kRoom))
            QSKIP("this file system keeps no room for a file (no fallocate)");
        ZuAtomicFile file(path);
        QVERIFY(file.open());
        file.keepRoom(kRoom);
        QCOMPARE(file.write(data), qint64(data.size()));
        // At least 300000 + 8388608 = 8688608 bytes, measured on the temporary file because the
        // target does not exist before the commit.
        QVERIFY2(allocatedBytes(file.temporaryPath()) >= data.size() + kRoom,
                 qPrintable(QString::number(allocatedBytes(file.temporaryPath()))));
        QVERIFY(!file.isShortOfRoom());
        QVERIFY(file.commit());
        QCOMPARE(readAll(path), data);
        // The 1 MiB of slack allows for block rounding and still lies far below the 8 MiB that
        // must have been given back.
        QVERIFY2(allocatedBytes(path) < data.size() + 1024 * 1024, qPrintable(QString::number(allocatedBytes(path))));
    }

    // Writes broken off on the writing thread's meter fail, and so does the commit: nothing is left.
    void aBrokenOffMeterLeavesNoFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("still.png");
        ZuWriteMeter meter;
        // Declared before the file, so the meter still applies while the file is destroyed.
        const ZuWriteMeter::Scope metered(meter);
        ZuAtomicFile file(path);
        QVERIFY(file.open());
        QCOMPARE(file.write("abc"), qint64(3));
        QCOMPARE(meter.bytesWritten(), qint64(3));
        meter.breakOff();
        QCOMPARE(file.write("def"), qint64(-1));
        QVERIFY(!file.commit());
        QCOMPARE(entries(folder.path()), QStringList());
    }

    void unusableTargetsAreClearErrors_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("missing folder") << "no/such/folder/file.txt";
        QTest::newRow("a folder") << "sub";
        QTest::newRow("empty name") << "";
    }
    void unusableTargetsAreClearErrors()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        // An empty name joined to the folder would give the folder's own path, so this row passes
        // a null string instead.
        const QString path = relativePath.isEmpty() ? QString() : folder.filePath(relativePath);
        const ZuAppStatus status = ZuAtomicFile::writeAtomically(path, "data", "test");
        QVERIFY(status.isError());
        QVERIFY(!status.getMessage().isEmpty());
        QCOMPARE(entries(folder.path()), QStringList());
        // The folder listing above is expected empty although "sub" exists, so a temporary left
        // inside "sub" has to be looked for separately.
        QCOMPARE(QDir(folder.filePath("sub")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestZuAtomicFile)
#include "tst_ZuAtomicFile.moc"
