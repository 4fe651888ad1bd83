#include "ZuAtomicFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The camera server with the Tango controller chosen in its profile: its microscope node takes the
// Tango drivers, whose XY activation calibrates the stage, which then stands at the lower ends of
// its travel, where a Tango stage counts from. The probe client moves the stage from there through
// the node and sees the end of the move and the image at the new place.
class TestTangoOnCameraServer : public QObject
{
    Q_OBJECT

private:
    static constexpr int kStartMs = 20000;
    static constexpr int kProbeMs = 90000;
    static constexpr int kStopMs = 20000;

    QTemporaryDir m_dataDir;
    QProcess m_server;

    QProcessEnvironment environmentWith(const QString& dataDir) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), dataDir);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    QString logText() const
    {
        QFile log(m_dataDir.filePath(QStringLiteral("errlog.txt")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private slots:
    void cleanup()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(kStopMs);
        }
    }

    void probeMovesTheTangoStage()
    {
        QVERIFY(m_dataDir.isValid());
        const QByteArray profile = "[ver.2.3]\n"
                                   "SimulatedMicroscope\\StageController=Tango\n";
        QVERIFY(ZuAtomicFile::writeAtomically(m_dataDir.filePath(QStringLiteral("settings.ini")), profile,
                                              QStringLiteral("TestTangoOnCameraServer"))
                    .isOk());

        m_server.setProgram(QStringLiteral(ORVANTA_SERVER));
        m_server.setArguments({QStringLiteral("127.0.0.1"), QStringLiteral("64200")});
        m_server.setProcessEnvironment(environmentWith(m_dataDir.path()));
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start();
        QVERIFY(m_server.waitForStarted(kStartMs));
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("Serving on 127.0.0.1, control port 64200")), kStartMs);

        QProcess probe;
        probe.setProgram(QStringLiteral(ORVANTA_PROBE));
        probe.setArguments({QStringLiteral("--interface"), QStringLiteral("lo"), QStringLiteral("--host"),
                            QStringLiteral("127.0.0.1"), QStringLiteral("--frames"), QStringLiteral("20"),
                            QStringLiteral("--no-still"), QStringLiteral("--move"), QStringLiteral("150,80")});
        probe.setProcessEnvironment(environmentWith(m_dataDir.path() + QStringLiteral("/probe")));
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start();
        QVERIFY(probe.waitForFinished(kProbeMs));
        const QString report = QString::fromUtf8(probe.readAll());
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(report));
        const int moved = report.indexOf(QStringLiteral("Moved the stage from (0, 0) um"));
        QVERIFY2(moved > 0, qPrintable(report));
        QVERIFY2(report.indexOf(QStringLiteral("Move finished at (150, 80) um"), moved) > moved,
                 qPrintable(report));
        QVERIFY2(report.indexOf(QStringLiteral("match the simulated specimen"), moved) > moved, qPrintable(report));

        m_server.terminate();
        QVERIFY(m_server.waitForFinished(kStopMs));
        QCOMPARE(m_server.exitCode(), 0);
        const QString log = logText();
        QVERIFY2(log.contains(QStringLiteral("XY device Tango XY found")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Z device Tango Z found")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Failed to connect to Tango device.")));
        QVERIFY(!log.contains(QStringLiteral("Simulated XY found")));
    }
};

QTEST_GUILESS_MAIN(TestTangoOnCameraServer)
#include "tst_TangoOnCameraServer.moc"
