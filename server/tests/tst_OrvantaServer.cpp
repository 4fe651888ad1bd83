#include "ZuForeignServers.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// The server program as an operator runs it: served on loopback with the simulated microscope,
// found and used by the probe client, ended by a signal; and a start that fails.
class TestOrvantaServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void servesTheSimulatedMicroscopeToTheProbe();
    void startFailureEndsWithNonZeroCode();

private:
    QString logText() const;
    void startServer(const QStringList& arguments);

    std::unique_ptr<QTemporaryDir> m_dataDir;
    QProcess m_server;
};

namespace {

// Each wait is bounded; the server takes a while to make its first specimen tiles.
constexpr int kStartMs = 20000;
constexpr int kProbeMs = 90000;
constexpr int kStopMs = 20000;

QProcessEnvironment environmentWith(const QString& dataDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), dataDir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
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

void TestOrvantaServer::startServer(const QStringList& arguments)
{
    m_server.setProgram(QStringLiteral(ORVANTA_SERVER));
    m_server.setArguments(arguments);
    m_server.setProcessEnvironment(environmentWith(m_dataDir->path()));
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start();
}

void TestOrvantaServer::servesTheSimulatedMicroscopeToTheProbe()
{
    const QString foreign = ZuForeignServers::onServerPorts(QStringLiteral("127.0.0.1"), 64200);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign));
    startServer({QStringLiteral("127.0.0.1"), QStringLiteral("64200")});
    QVERIFY(m_server.waitForStarted(kStartMs));
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("Serving on 127.0.0.1, control port 64200")), kStartMs);

    QProcess probe;
    probe.setProgram(QStringLiteral(ORVANTA_PROBE));
    probe.setArguments({QStringLiteral("--interface"), QStringLiteral("lo"), QStringLiteral("--host"),
                        QStringLiteral("127.0.0.1"), QStringLiteral("--frames"),
                        QStringLiteral("100"), QStringLiteral("--move"), QStringLiteral("150,-80")});
    probe.setProcessEnvironment(environmentWith(m_dataDir->path() + QStringLiteral("/probe")));
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start();
    QVERIFY(probe.waitForFinished(kProbeMs));
    const QString report = QString::fromUtf8(probe.readAll());
    const QString heard = ZuForeignServers::inProbeReport(report, QStringLiteral("127.0.0.1"), 64200);
    QVERIFY2(heard.isEmpty(), qPrintable(heard));
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(report));
    // Frames already on their way when the probe has its 100 and says stop arrive too.
    const QRegularExpressionMatch received =
        QRegularExpression(QStringLiteral("Received (\\d+) live frames")).match(report);
    QVERIFY2(received.hasMatch() && received.captured(1).toInt() >= 100, qPrintable(report));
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

void TestOrvantaServer::startFailureEndsWithNonZeroCode()
{
    // The control port is taken, so the server cannot serve on it.
    QTcpServer occupant;
    QVERIFY2(occupant.listen(QHostAddress::LocalHost, 64200),
             qPrintable(ZuForeignServers::onPort(QStringLiteral("127.0.0.1"), 64200)));
    startServer({QStringLiteral("127.0.0.1"), QStringLiteral("64200")});
    QVERIFY(m_server.waitForFinished(kStartMs));
    QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
    QVERIFY(m_server.exitCode() != 0);
    const QString log = logText();
    QVERIFY(log.contains(QStringLiteral("Session started")));
    QVERIFY2(log.contains(QStringLiteral("Error")), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("Session finished")));
}

QTEST_GUILESS_MAIN(TestOrvantaServer)
#include "tst_OrvantaServer.moc"
