// Runs the built program as a person would run it headless: -nogui until SIGTERM, a second
// instance beside it, a run killed with SIGKILL and the start after it.
#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

class TestProgramRun : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;

    QString profiles() const { return m_dataDir.path() + "/profiles"; }

    QString logText() const
    {
        QFile log(m_dataDir.path() + "/errlog.txt");
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    void start(QProcess& program)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVANTA_DATA_DIR", m_dataDir.path());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(ORVANTA_PROGRAM, {"-nogui"});
        QVERIFY(program.waitForStarted());
    }

    // The working profile exists once the program has chosen its profile.
    void waitUntilRunning()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(profiles() + "/current.ini"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Session started"), 20000);
    }

private slots:
    void noGuiRunEndsCleanlyOnSigterm()
    {
        QProcess program;
        start(program);
        waitUntilRunning();

        // A second instance is refused and ends with 0 while the first keeps running.
        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(program.state(), QProcess::Running);

        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFileInfo::exists(profiles() + "/lastsession.ini"));
        QVERIFY(!QFileInfo::exists(profiles() + "/current.ini"));
        const QString log = logText();
        QCOMPARE(log.count("Session started"), 2);
        QCOMPARE(log.count("Session finished"), 1);
        QVERIFY(log.indexOf("Session finished") > log.lastIndexOf("Session started"));
    }

    void killedRunIsNoticedAtTheNextStart()
    {
        QProcess killed;
        start(killed);
        waitUntilRunning();
        killed.kill();
        QVERIFY(killed.waitForFinished(20000));
        QVERIFY(QFileInfo::exists(profiles() + "/current.ini"));

        // Neither the left-over working profile nor the left-over single-instance segment keeps
        // the next run from starting.
        QProcess next;
        start(next);
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("The last session was not properly closed"), 20000);
        QCOMPARE(next.state(), QProcess::Running);
        next.terminate();
        QVERIFY(next.waitForFinished(20000));
        QCOMPARE(next.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(profiles() + "/current.ini"));
    }

    void failedStoreKeepsTheWorkingProfile()
    {
        QProcess program;
        start(program);
        waitUntilRunning();
        // A folder where the last session's file belongs: the store at exit cannot write it.
        QVERIFY(QFile::remove(profiles() + "/lastsession.ini"));
        QVERIFY(QDir().mkpath(profiles() + "/lastsession.ini"));
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QVERIFY(QFileInfo::exists(profiles() + "/current.ini"));
        QVERIFY(logText().contains("The last session was not stored; the working profile is kept"));
        QVERIFY(QDir(profiles() + "/lastsession.ini").removeRecursively());
    }
};

QTEST_GUILESS_MAIN(TestProgramRun)
#include "tst_ProgramRun.moc"
