#include "ZuAtomicFile.h"

#include "FileSizeLimit.h"
#include "TestFiles.h"

#include <QtTest>

using TestFiles::entries;
using TestFiles::readAll;

class TestZuAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void writesWholeFileAndLeavesNoTemporary()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("profile.ini");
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
            QCOMPARE(file.write(QByteArray(20, 'z')), qint64(-1));
        }
        QVERIFY(file.hasFailed());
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
        QCOMPARE(QFile::permissions(path) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
        QVERIFY(ZuAtomicFile::writeAtomically(path, "b", "test").isOk());
        QCOMPARE(QFile::permissions(path) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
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
        const QString path = relativePath.isEmpty() ? QString() : folder.filePath(relativePath);
        const ZuAppStatus status = ZuAtomicFile::writeAtomically(path, "data", "test");
        QVERIFY(status.isError());
        QVERIFY(!status.getMessage().isEmpty());
        QCOMPARE(entries(folder.path()), QStringList());
        QCOMPARE(QDir(folder.filePath("sub")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestZuAtomicFile)
#include "tst_ZuAtomicFile.moc"
