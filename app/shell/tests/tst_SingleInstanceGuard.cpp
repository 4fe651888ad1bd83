#include "TaSingleInstanceGuard.h"

#include <QtTest>
#include <QProcess>

#include <cstdio>

namespace {

// Helper mode of this executable: holds the guard as a running program would, until killed.
int holdGuard(const QString& key)
{
    TaSingleInstanceGuard guard(key);
    if (guard.acquire() != TaSingleInstanceGuard::Result::Acquired)
        return 2;
    std::printf("held\n");
    std::fflush(stdout);
    // Ends only when the test kills it; the bound keeps a forgotten helper from living forever.
    QThread::sleep(60);
    return 0;
}

} // namespace

class TestSingleInstanceGuard : public QObject
{
    Q_OBJECT

private:
    QString m_key = QStringLiteral("OrvantaGuardTest%1").arg(QCoreApplication::applicationPid());

    // Starts a helper that holds the guard; the caller ends it.
    void startHolder(QProcess& holder)
    {
        holder.start(QCoreApplication::applicationFilePath(), {"--hold", m_key});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    }

private slots:
    void secondInstanceIsRefused()
    {
        QProcess holder;
        startHolder(holder);
        TaSingleInstanceGuard second(m_key);
        QCOMPARE(second.acquire(), TaSingleInstanceGuard::Result::AlreadyRunning);
        QVERIFY(!second.isHeld());
        holder.kill();
        holder.waitForFinished();
    }

    void killedInstanceDoesNotLockOut()
    {
        QProcess holder;
        startHolder(holder);
        holder.kill(); // SIGKILL: no destructor runs, the segment stays behind
        QVERIFY(holder.waitForFinished());

        TaSingleInstanceGuard next(m_key);
        QCOMPARE(next.acquire(), TaSingleInstanceGuard::Result::Acquired);
        QVERIFY(next.isHeld());
        // And that instance is protected in turn.
        TaSingleInstanceGuard third(m_key);
        QCOMPARE(third.acquire(), TaSingleInstanceGuard::Result::AlreadyRunning);
    }

    void guardIsReleasedWithItsOwner()
    {
        {
            TaSingleInstanceGuard first(m_key);
            QCOMPARE(first.acquire(), TaSingleInstanceGuard::Result::Acquired);
            QCOMPARE(first.acquire(), TaSingleInstanceGuard::Result::Acquired);
        }
        TaSingleInstanceGuard again(m_key);
        QCOMPARE(again.acquire(), TaSingleInstanceGuard::Result::Acquired);
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdGuard(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestSingleInstanceGuard test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_SingleInstanceGuard.moc"
