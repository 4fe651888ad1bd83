#include "StageServerRun.h"

#include <QtTest>

// The camera server with the Tango controller chosen in its profile: its microscope node takes the
// Tango drivers, whose XY activation calibrates the stage, which then stands at the lower ends of
// its travel, where a Tango stage counts from. The probe client moves the stage from there through
// the node and sees the end of the move and the image at the new place.
class TestTangoOnCameraServer : public QObject
{
    Q_OBJECT

private slots:
    void probeMovesTheTangoStage()
    {
        StageServerRun run(QStringLiteral(ORVANTA_SERVER), QStringLiteral(ORVANTA_PROBE));
        QString failure;
        QVERIFY2(run.start("SimulatedMicroscope\\StageController=Tango\n", failure), qPrintable(failure));
        QString report;
        QVERIFY2(run.probeMove(QStringLiteral("150,80"), report), qPrintable(report));
        const int moved = report.indexOf(QStringLiteral("Moved the stage from (0, 0) um"));
        QVERIFY2(moved > 0, qPrintable(report));
        QVERIFY2(report.indexOf(QStringLiteral("Move finished at (150, 80) um"), moved) > moved, qPrintable(report));
        QVERIFY2(report.indexOf(QStringLiteral("match the simulated specimen"), moved) > moved, qPrintable(report));

        QVERIFY(run.stop());
        const QString log = run.log();
        QVERIFY2(log.contains(QStringLiteral("XY device Tango XY found")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Z device Tango Z found")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Failed to connect to Tango device.")));
        QVERIFY(!log.contains(QStringLiteral("Simulated XY found")));
    }
};

QTEST_GUILESS_MAIN(TestTangoOnCameraServer)
#include "tst_TangoOnCameraServer.moc"
