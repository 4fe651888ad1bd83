#include "StageServerRun.h"

#include <QtTest>

// The camera server with the Prior controller chosen in its profile and the XY question answered
// there: nobody sits at a server, so the XY stage runs its home run on the stored answer and the
// focus drive's question is not shown but logged. The probe client moves the stage through the
// microscope node and sees the end of the move and the image at the new place.
class TestPriorOnCameraServer : public QObject
{
    Q_OBJECT

private slots:
    void probeMovesThePriorStage()
    {
        StageServerRun run(QStringLiteral(ORVANTA_SERVER), QStringLiteral(ORVANTA_PROBE));
        QString failure;
        QVERIFY2(run.start("SimulatedMicroscope\\StageController=Prior\n"
                           "ChBoxDialogs\\PriorXYActivation=true\n",
                           failure),
                 qPrintable(failure));
        // The Prior stage counts from its home corner: the move goes into the travel.
        QString report;
        QVERIFY2(run.probeMove(QStringLiteral("150,80"), report), qPrintable(report));
        const int moved = report.indexOf(QStringLiteral("Move finished at (150, 80) um"));
        QVERIFY2(moved > 0, qPrintable(report));
        QVERIFY2(report.indexOf(QStringLiteral("match the simulated specimen"), moved) > moved, qPrintable(report));

        QVERIFY(run.stop());
        const QString log = run.log();
        QVERIFY2(log.contains(QStringLiteral("XY device Simulated XY stage found")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Z device Simulated focus drive found")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("No operator: \"Initializing Z\" was not shown")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Initializing stage")));
        QVERIFY(!log.contains(QStringLiteral("Simulated XY found")));
    }
};

QTEST_GUILESS_MAIN(TestPriorOnCameraServer)
#include "tst_PriorOnCameraServer.moc"
