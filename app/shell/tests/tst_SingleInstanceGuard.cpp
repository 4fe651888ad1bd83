#include "TaSingleInstanceGuard.h"

#include "ZuDisplayText.h"

#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// As long as a busy computer may take to start a helper that holds the guard: a passing test never
// waits it out.
constexpr int kWaitMs = 60000;

// Helper mode of this executable: holds the guard as a running program would, until killed. With
// "--child" it first starts a program of its own that outlives it (as a camera server may outlive
// the desktop program) and prints that program's process id.
int holdGuard(const QString& dataFolder, bool withChild)
{
    TaSingleInstanceGuard guard(dataFolder);
    if (guard.acquire() != TaSingleInstanceGuard::Result::Acquired)
        return 2;
    if (withChild) {
        qint64 child = 0;
        if (!QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("60")}, QString(), &child))
            return 3;
        std::printf("child %lld\n", child);
    }
    std::printf("held\n");
    std::fflush(stdout);
    // Ends only when the test kills it; the bound keeps a forgotten helper from living forever.
    QThread::sleep(60);
    return 0;
}

// A file system whose folders cannot be locked, with the error it gives; set before each use.
int g_folderLockError = 0;
int failingFolderLock(int)
{
    return g_folderLockError;
}

} // namespace

class TestSingleInstanceGuard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dataDir;
    qint64 m_strayChild = 0;

    QString dataFolder() const { return m_dataDir->path(); }

    // Starts a helper that holds the guard; the caller ends it.
    void startHolder(QProcess& holder, bool withChild = false)
    {
        QStringList arguments{"--hold", dataFolder()};
        if (withChild)
            arguments << "--child";
        holder.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(holder.waitForStarted());
        for (;;) {
            QVERIFY(holder.canReadLine() || holder.waitForReadyRead(kWaitMs));
            const QByteArray line = holder.readLine().trimmed();
            if (line.startsWith("child ")) {
                m_strayChild = line.mid(6).toLongLong();
                continue;
            }
            QCOMPARE(line, QByteArray("held"));
            return;
        }
    }

private slots:
    void init()
    {
        m_dataDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dataDir->isValid());
    }

    void cleanup()
    {
        if (m_strayChild > 0)
            ::kill(pid_t(m_strayChild), SIGKILL);
        m_strayChild = 0;
    }

    void secondInstanceIsRefused()
    {
        QProcess holder;
        startHolder(holder);
        TaSingleInstanceGuard second(dataFolder());
        QCOMPARE(second.acquire(), TaSingleInstanceGuard::Result::AlreadyRunning);
        QVERIFY(!second.isHeld());
        holder.kill();
        holder.waitForFinished();
    }

    // SIGKILL: no destructor runs. Neither that nor a program the killed one started keeps the next
    // instance out.
    void killedInstanceDoesNotLockOut_data()
    {
        QTest::addColumn<bool>("withChild");
        QTest::newRow("alone") << false;
        QTest::newRow("its own program still running") << true;
    }
    void killedInstanceDoesNotLockOut()
    {
        QFETCH(bool, withChild);
        QProcess holder;
        startHolder(holder, withChild);
        holder.kill();
        QVERIFY(holder.waitForFinished());

        TaSingleInstanceGuard next(dataFolder());
        QCOMPARE(next.acquire(), TaSingleInstanceGuard::Result::Acquired);
        QVERIFY(next.isHeld());
        // And that instance is protected in turn.
        TaSingleInstanceGuard third(dataFolder());
        QCOMPARE(third.acquire(), TaSingleInstanceGuard::Result::AlreadyRunning);
    }

    void guardIsReleasedWithItsOwner()
    {
        {
            TaSingleInstanceGuard first(dataFolder());
            QCOMPARE(first.acquire(), TaSingleInstanceGuard::Result::Acquired);
            QCOMPARE(first.acquire(), TaSingleInstanceGuard::Result::Acquired);
        }
        TaSingleInstanceGuard again(dataFolder());
        QCOMPARE(again.acquire(), TaSingleInstanceGuard::Result::Acquired);
    }

    // A missing data folder is made and guarded; one that cannot be made fails, and says why.
    void dataFolderIsMadeOrTheGuardFails()
    {
        TaSingleInstanceGuard made(m_dataDir->filePath(QStringLiteral("new/data")));
        QCOMPARE(made.acquire(), TaSingleInstanceGuard::Result::Acquired);
        QFile blocker(m_dataDir->filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TaSingleInstanceGuard guard(m_dataDir->filePath(QStringLiteral("file/data")));
        QCOMPARE(guard.acquire(), TaSingleInstanceGuard::Result::Failed);
        QVERIFY(!guard.isHeld());
        QCOMPARE(guard.errorString(),
                 QStringLiteral("Cannot create the data folder %1: %2 is a file, not a folder")
                     .arg(ZuDisplayText::path(m_dataDir->filePath(QStringLiteral("file/data"))),
                          ZuDisplayText::path(blocker.fileName())));
    }

    // Whatever error the folder's lock meets, known or not, the lock file in it guards the folder
    // instead: the first program runs, the next is refused.
    void everyFolderLockErrorFallsBackToTheLockFile_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("EINVAL") << EINVAL;
        QTest::newRow("ENOSYS") << ENOSYS;
        QTest::newRow("EIO") << EIO;
        QTest::newRow("EBADF") << EBADF;
        QTest::newRow("ENOLCK") << ENOLCK;
        QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP;
    }
    void everyFolderLockErrorFallsBackToTheLockFile()
    {
        QFETCH(int, error);
        g_folderLockError = error;
        TaSingleInstanceGuard first(dataFolder(), failingFolderLock);
        QCOMPARE(first.acquire(), TaSingleInstanceGuard::Result::Acquired);
        QVERIFY(first.isHeld());
        QVERIFY(QFileInfo(m_dataDir->filePath(QStringLiteral("instance.lock"))).isFile());
        TaSingleInstanceGuard second(dataFolder(), failingFolderLock);
        QCOMPARE(second.acquire(), TaSingleInstanceGuard::Result::AlreadyRunning);
        QVERIFY(second.errorString().isEmpty());
    }

    // Neither the folder nor its lock file (a folder stands in its place) can be locked: the guard
    // fails and names both reasons, in words (a file system without locks says so, whatever error
    // number it gives; an error the program does not know is named in the system's words).
    void neitherLockGivesBothReasons_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("EIO") << EIO << "the disk reports an input/output error";
        QTest::newRow("EINVAL") << EINVAL << "the disk does not support locks";
        QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP << "the disk does not support locks";
        QTest::newRow("ENOLCK") << ENOLCK << "no locks are available on the disk";
        QTest::newRow("EBADF") << EBADF
                               << QStringLiteral("the system reports: %1 (error %2)")
                                      .arg(QString::fromLocal8Bit(std::strerror(EBADF)))
                                      .arg(EBADF);
    }
    void neitherLockGivesBothReasons()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        QVERIFY(QDir(dataFolder()).mkdir(QStringLiteral("instance.lock")));
        g_folderLockError = error;
        TaSingleInstanceGuard guard(dataFolder(), failingFolderLock);
        QCOMPARE(guard.acquire(), TaSingleInstanceGuard::Result::Failed);
        QVERIFY(!guard.isHeld());
        QCOMPARE(guard.errorString(),
                 QStringLiteral("Cannot lock the data folder %1 (%2), nor the file instance.lock in it (it is a folder)")
                     .arg(ZuDisplayText::path(dataFolder()), reason));
    }
};

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdGuard(QString::fromLocal8Bit(argv[2]), argc == 4 && qstrcmp(argv[3], "--child") == 0);
    QCoreApplication app(argc, argv);
    TestSingleInstanceGuard test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_SingleInstanceGuard.moc"
