#include "PrivateDisplay.h"
#include "ZuForeignServers.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// The server program as an operator runs it: served on loopback with the simulated microscope,
// found and used by the probe client, ended by a signal; and a start that fails.
class TestOrvantaServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void servesTheSimulatedMicroscopeToTheProbe();
    void slowLiveStreamIsNoStall();
    void stoppedServerIsAStall();
    void startFailureEndsWithNonZeroCode();
    void theEndOfItsDisplay_data();
    void theEndOfItsDisplay();

private:
    QString logText() const;
    void startServer(const QStringList& arguments, const QProcessEnvironment& environment);
    // The program on 127.0.0.1, control port 64200, once it serves; by default headless.
    void startServingOnLoopback(const QProcessEnvironment& environment = QProcessEnvironment());
    // The probe client against it, on the loopback interface, with these further arguments.
    void startProbe(QProcess& probe, const QStringList& arguments);

    std::unique_ptr<QTemporaryDir> m_dataDir;
    QProcess m_server;
};

namespace {

// Each wait is bounded; the server takes a while to make its first specimen tiles. On a loaded
// computer live frames come slowly, and the probe waits as long as they keep coming: a passing test
// never waits out a bound.
constexpr int kStartMs = 60000;
constexpr int kProbeMs = 180000;
constexpr int kStopMs = 60000;

QProcessEnvironment environmentWith(const QString& dataDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), dataDir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The live frames the probe reports received; -1 when it reports none.
int receivedFrames(const QString& report)
{
    const QRegularExpressionMatch received =
        QRegularExpression(QStringLiteral("Received (\\d+) live frames")).match(report);
    return received.hasMatch() ? received.captured(1).toInt() : -1;
}

} // namespace

void TestOrvantaServer::init()
{
    m_dataDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dataDir->isValid());
}

void TestOrvantaServer::cleanup()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(kStopMs);
    }
}

QString TestOrvantaServer::logText() const
{
    QFile log(m_dataDir->filePath(QStringLiteral("errlog.txt")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

void TestOrvantaServer::startServer(const QStringList& arguments, const QProcessEnvironment& environment)
{
    m_server.setProgram(QStringLiteral(ORVANTA_SERVER));
    m_server.setArguments(arguments);
    m_server.setProcessEnvironment(environment.isEmpty() ? environmentWith(m_dataDir->path()) : environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start();
}

void TestOrvantaServer::startServingOnLoopback(const QProcessEnvironment& environment)
{
    const QString foreign = ZuForeignServers::onServerPorts(QStringLiteral("127.0.0.1"), 64200);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign));
    startServer({QStringLiteral("127.0.0.1"), QStringLiteral("64200")}, environment);
    QVERIFY(m_server.waitForStarted(kStartMs));
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("Serving on 127.0.0.1, control port 64200")), kStartMs);
}

void TestOrvantaServer::startProbe(QProcess& probe, const QStringList& arguments)
{
    probe.setProgram(QStringLiteral(ORVANTA_PROBE));
    probe.setArguments(QStringList{QStringLiteral("--interface"), QStringLiteral("lo"), QStringLiteral("--host"),
                                   QStringLiteral("127.0.0.1")}
                       + arguments);
    probe.setProcessEnvironment(environmentWith(m_dataDir->path() + QStringLiteral("/probe")));
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start();
}

void TestOrvantaServer::servesTheSimulatedMicroscopeToTheProbe()
{
    startServingOnLoopback();
    if (QTest::currentTestFailed())
        return;
    QProcess probe;
    startProbe(probe, {QStringLiteral("--frames"), QStringLiteral("100"), QStringLiteral("--move"), QStringLiteral("150,-80")});
    QVERIFY(probe.waitForFinished(kProbeMs));
    const QString report = QString::fromUtf8(probe.readAll());
    const QString heard = ZuForeignServers::inProbeReport(report, QStringLiteral("127.0.0.1"), 64200);
    QVERIFY2(heard.isEmpty(), qPrintable(heard));
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(report));
    // Frames already on their way when the probe has its 100 and says stop arrive too.
    QVERIFY2(receivedFrames(report) >= 100, qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("match the simulated specimen")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("Still")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("Move finished")), qPrintable(report));

    // Ended from outside, the session still closes properly.
    m_server.terminate();
    QVERIFY(m_server.waitForFinished(kStopMs));
    QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_server.exitCode(), 0);
    const QString log = logText();
    QVERIFY(log.contains(QStringLiteral("******************* Session started: ")));
    QVERIFY(log.contains(QStringLiteral("Camera Simulated Camera found")));
    QVERIFY(log.contains(QStringLiteral("XY device")));
    QVERIFY2(log.contains(QStringLiteral("------------------- Session finished: ")), qPrintable(log));
    QVERIFY(log.indexOf(QStringLiteral("Session started")) < log.indexOf(QStringLiteral("Session finished")));
    // The same lines went to standard output.
    QVERIFY(QString::fromUtf8(m_server.readAll()).contains(QStringLiteral("Session finished")));
}

// A loaded computer slows the live stream down, here made slow for certain: the camera is held to
// 2 frames/s, so that 30 frames take longer than the probe's wait. They keep coming, so the probe
// takes them all: a slow stream is no stall.
void TestOrvantaServer::slowLiveStreamIsNoStall()
{
    startServingOnLoopback();
    if (QTest::currentTestFailed())
        return;
    QProcess probe;
    startProbe(probe, {QStringLiteral("--frames"), QStringLiteral("30"), QStringLiteral("--fps"), QStringLiteral("2"),
                       QStringLiteral("--wait-ms"), QStringLiteral("10000"), QStringLiteral("--no-still"),
                       QStringLiteral("--no-move")});
    QVERIFY(probe.waitForFinished(kProbeMs));
    const QString report = QString::fromUtf8(probe.readAll());
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(report));
    QVERIFY2(receivedFrames(report) >= 30, qPrintable(report));
}

// A server that stops sending is a stall all the same: stopped (SIGSTOP) while it plays, it gets
// the probe's verdict once no frame has come for the probe's wait.
void TestOrvantaServer::stoppedServerIsAStall()
{
    startServingOnLoopback();
    if (QTest::currentTestFailed())
        return;
    QProcess probe;
    startProbe(probe, {QStringLiteral("--frames"), QStringLiteral("100000"), QStringLiteral("--wait-ms"),
                       QStringLiteral("3000"), QStringLiteral("--no-still"), QStringLiteral("--no-move")});
    QString report;
    QTRY_VERIFY_WITH_TIMEOUT((report += QString::fromUtf8(probe.readAll())).contains(QStringLiteral("Playing live video")),
                             kProbeMs);
    const pid_t server = pid_t(m_server.processId());
    ::kill(server, SIGSTOP);
    const bool finished = probe.waitForFinished(kProbeMs);
    ::kill(server, SIGCONT);
    QVERIFY(finished);
    report += QString::fromUtf8(probe.readAll());
    QCOMPARE(probe.exitCode(), 1);
    QVERIFY2(report.contains(QStringLiteral("The live stream stalled: no frame for 3000 ms")), qPrintable(report));
}

void TestOrvantaServer::startFailureEndsWithNonZeroCode()
{
    // The control port is taken, so the server cannot serve on it.
    QTcpServer occupant;
    QVERIFY2(occupant.listen(QHostAddress::LocalHost, 64200),
             qPrintable(ZuForeignServers::onPort(QStringLiteral("127.0.0.1"), 64200)));
    startServer({QStringLiteral("127.0.0.1"), QStringLiteral("64200")}, QProcessEnvironment());
    QVERIFY(m_server.waitForFinished(kStartMs));
    QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
    QVERIFY(m_server.exitCode() != 0);
    const QString log = logText();
    QVERIFY(log.contains(QStringLiteral("Session started")));
    QVERIFY2(log.contains(QStringLiteral("Error")), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("Session finished")));
}

// The server was started from a desktop session (DISPLAY set) and plays live video to a client when
// that session's X server ends. Nobody asked it for a display: it never took one, and serves on.
// Asked for one (QT_QPA_PLATFORM=xcb, its display node on that screen): it ends at once, says why,
// and runs no destructor under the threads that serve.
void TestOrvantaServer::theEndOfItsDisplay_data()
{
    QTest::addColumn<bool>("displayAskedFor");
    QTest::newRow("DISPLAY set") << false;
    QTest::newRow("the display asked for") << true;
}

void TestOrvantaServer::theEndOfItsDisplay()
{
    QFETCH(bool, displayAskedFor);
    PrivateDisplay display;
    if (!display.start(kStartMs))
        QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + display.why()));
    QProcessEnvironment environment = display.environment(environmentWith(m_dataDir->path()));
    if (displayAskedFor)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    startServingOnLoopback(environment);
    if (QTest::currentTestFailed())
        return;
    QProcess probe;
    startProbe(probe, {QStringLiteral("--frames"), QStringLiteral("150"), QStringLiteral("--no-still"),
                       QStringLiteral("--no-move")});
    QString report;
    QTRY_VERIFY_WITH_TIMEOUT((report += QString::fromUtf8(probe.readAll())).contains(QStringLiteral("Playing live video")),
                             kProbeMs);
    display.end();

    if (displayAskedFor) {
        QVERIFY(m_server.waitForFinished(kStopMs));
        probe.kill();
        probe.waitForFinished(kStopMs);
        QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_server.exitCode(), 1);
        const QString log = logText();
        QVERIFY2(log.contains(QStringLiteral("The display of the camera server ended: the server ends at once")),
                 qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Session finished")));
        return;
    }
    QVERIFY(probe.waitForFinished(kProbeMs));
    report += QString::fromUtf8(probe.readAll());
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(report + logText()));
    QVERIFY2(receivedFrames(report) >= 150, qPrintable(report));
    QCOMPARE(m_server.state(), QProcess::Running);
    m_server.terminate();
    QVERIFY(m_server.waitForFinished(kStopMs));
    QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_server.exitCode(), 0);
    QVERIFY2(logText().contains(QStringLiteral("------------------- Session finished: ")), qPrintable(logText()));
}

QTEST_GUILESS_MAIN(TestOrvantaServer)
#include "tst_OrvantaServer.moc"
