#include "ZuAtomicFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The camera server with the Prior controller chosen in its profile and the XY question answered
// there: nobody sits at a server, so the XY stage runs its home run on the stored answer and the
// focus drive's question is not shown but logged. The probe client moves the stage through the
// microscope node and sees the end of the move and the image at the new place.
class TestPriorOnCameraServer : public QObject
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

    void probeMovesThePriorStage()
    {
        QVERIFY(m_dataDir.isValid());
        const QByteArray profile = "[ver.2.3]\n"
                                   "SimulatedMicroscope\\StageController=Prior\n"
                                   "ChBoxDialogs\\PriorXYActivation=true\n";
        QVERIFY(ZuAtomicFile::writeAtomically(m_dataDir.filePath(QStringLiteral("settings.ini")), profile,
                                              QStringLiteral("TestPriorOnCameraServer"))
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
        // The Prior stage counts from its home corner: the move goes into the travel.
        probe.setArguments({QStringLiteral("--interface"), QStringLiteral("lo"), QStringLiteral("--host"),
                            QStringLiteral("127.0.0.1"), QStringLiteral("--frames"), QStringLiteral("20"),
                            QStringLiteral("--no-still"), QStringLiteral("--move"), QStringLiteral("150,80")});
        probe.setProcessEnvironment(environmentWith(m_dataDir.path() + QStringLiteral("/probe")));
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start();
        QVERIFY(probe.waitForFinished(kProbeMs));
        const QString report = QString::fromUtf8(probe.readAll());
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(report));
        const int moved = report.indexOf(QStringLiteral("Move finished at (150, 80) um"));
        QVERIFY2(moved > 0, qPrintable(report));
        QVERIFY2(report.indexOf(QStringLiteral("match the simulated specimen"), moved) > moved, qPrintable(report));

        m_server.terminate();
        QVERIFY(m_server.waitForFinished(kStopMs));
        QCOMPARE(m_server.exitCode(), 0);
        const QString log = logText();
        QVERIFY2(log.contains(QStringLiteral("XY device Simulated XY stage found")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Z device Simulated focus drive found")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("No operator: \"Initializing Z\" was not shown")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Initializing stage")));
        QVERIFY(!log.contains(QStringLiteral("Simulated XY found")));
    }
};

QTEST_GUILESS_MAIN(TestPriorOnCameraServer)
#include "tst_PriorOnCameraServer.moc"
