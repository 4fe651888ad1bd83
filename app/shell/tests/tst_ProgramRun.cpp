// Runs the built program as a person would run it headless: -nogui until SIGTERM, a second
// instance beside it, a run killed with SIGKILL and the start after it, and runs on a disk that
// fills up (a file size limit on the program's process, with SIGXFSZ ignored so that a write past
// it fails instead of ending the process).
#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestProgramRun : public QObject
{
    Q_OBJECT

private:
    // Every test has a data folder of its own, so that each runs alone as well as after others.
    std::unique_ptr<QTemporaryDir> m_dataDir;

    QString profiles() const { return m_dataDir->path() + "/profiles"; }

    QString logText() const { return QString::fromUtf8(readAll(m_dataDir->path() + "/errlog.txt")); }

    // fileSizeLimitKiB > 0 starts the program with that file size limit.
    void start(QProcess& program, int fileSizeLimitKiB = 0)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVANTA_DATA_DIR", m_dataDir->path());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Through a shell that ignores SIGXFSZ, which the program inherits: a write past a file
        // size limit (set now or later) then fails as on a full disk.
        const QString limit = fileSizeLimitKiB > 0 ? QString("ulimit -f %1; ").arg(fileSizeLimitKiB) : QString();
        program.start("bash", {"-c", "trap '' XFSZ; " + limit + "exec \"$0\" -nogui", ORVANTA_PROGRAM});
        QVERIFY(program.waitForStarted());
    }

    // The working profile exists once the program has chosen its profile.
    void waitUntilRunning()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(profiles() + "/current.ini"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Session started"), 20000);
    }

    void stop(QProcess& program)
    {
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // The operator's last session: larger than the limits below, far larger than the log.
    QByteArray writeLastSession()
    {
        QDir().mkpath(profiles());
        {
            QSettings stored(profiles() + "/lastsession.ini", QSettings::IniFormat);
            stored.setValue("ver.2.3/StyleTheme", "dark");
            for (int index = 0; index < 1500; ++index)
                stored.setValue(QString("ver.2.3/Operator/Key%1").arg(index), QString(100, 'o'));
        }
        return readAll(profiles() + "/lastsession.ini");
    }

    QStringList profileFiles() const
    {
        return QDir(profiles()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void init() { m_dataDir = std::make_unique<QTemporaryDir>(); }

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

        stop(program);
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
        stop(next);
        QVERIFY(!QFileInfo::exists(profiles() + "/current.ini"));
    }

    void failedStoreKeepsTheWorkingProfile()
    {
        QProcess program;
        start(program);
        waitUntilRunning();
        // A folder where the last session's file belongs: the store at exit cannot write it.
        QFile::remove(profiles() + "/lastsession.ini");
        QVERIFY(QDir().mkpath(profiles() + "/lastsession.ini/x"));
        stop(program);
        QVERIFY(QFileInfo::exists(profiles() + "/current.ini"));
        QVERIFY(logText().contains("The last session was not stored; the working profile is kept"));
    }

    // The disk fills while the program runs: at exit the operator's stored profile stays exactly
    // as it was, the working profile is kept complete for the next start, and the log says why.
    void fullDiskAtExitKeepsTheStoredProfile()
    {
        const QByteArray stored = writeLastSession();
        QProcess program;
        start(program);
        waitUntilRunning();
        const rlimit full {64 * 1024, RLIM_INFINITY};
        QVERIFY(prlimit(pid_t(program.processId()), RLIMIT_FSIZE, &full, nullptr) == 0);
        stop(program);

        QCOMPARE(readAll(profiles() + "/lastsession.ini"), stored);
        QSettings working(profiles() + "/current.ini", QSettings::IniFormat);
        QCOMPARE(working.value("ver.2.3/StyleTheme").toString(), QString("dark"));
        QCOMPARE(working.value("ver.2.3/Operator/Key1499").toString(), QString(100, 'o'));
        QCOMPARE(profileFiles(), QStringList({"current.ini", "lastsession.ini"}));
        const QString log = logText();
        QVERIFY(log.contains("The last session was not stored; the working profile is kept"));
        QVERIFY(log.contains("Session finished"));
    }

    // The disk is full from the start: the run has the operator's settings all the same, says that
    // its working profile could not be written, and nothing half-written appears anywhere.
    void fullDiskFromTheStart()
    {
        const QByteArray stored = writeLastSession();
        QProcess program;
        start(program, 64);
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Cannot create profile file"), 20000);
        stop(program);

        QCOMPARE(readAll(profiles() + "/lastsession.ini"), stored);
        QCOMPARE(profileFiles(), QStringList({"lastsession.ini"}));
        QVERIFY(logText().contains("Session finished"));
    }

    // Numbers far out of range in the stored profile: the program runs with bounded values, says
    // which keys it bounded, and does not store those values again.
    void outOfRangeSettingsAreNotKept()
    {
        QDir().mkpath(profiles());
        {
            QSettings stored(profiles() + "/lastsession.ini", QSettings::IniFormat);
            stored.setValue("ver.2.3/GuiScalingFactor", 1000000);
            stored.setValue("ver.2.3/ST_RevDuration", 2147483647);
        }
        QProcess program;
        start(program);
        waitUntilRunning();
        stop(program);
        const QString log = logText();
        QVERIFY(log.contains("Setting \"GuiScalingFactor\" holds 1000000"));
        QSettings stored(profiles() + "/lastsession.ini", QSettings::IniFormat);
        QVERIFY(!stored.contains("ver.2.3/GuiScalingFactor"));
    }
};

QTEST_GUILESS_MAIN(TestProgramRun)
#include "tst_ProgramRun.moc"
