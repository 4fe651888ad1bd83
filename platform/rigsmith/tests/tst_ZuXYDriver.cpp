#include "FakeAccessoryDrivers.h"

#include <QSignalSpy>
#include <QtTest>

// The XY base's coordinate matrix: positions go to the stage through it and come back through its
// inverse; speeds and distances take only its linear part. The direction corrections it keeps.
class TestZuXYDriver : public QObject
{
    Q_OBJECT

private slots:
    void identityPassesEverythingUnchanged()
    {
        FakeXYDriver driver(QStringLiteral("XY"), 0);
        QVERIFY(driver.getCoordinateMatrix().isIdentity());
        QCOMPARE(driver.mapToStage(QPointF(12.5, -3)), QPointF(12.5, -3));
        QCOMPARE(driver.mapFromStage(QPointF(12.5, -3)), QPointF(12.5, -3));
        QCOMPARE(driver.mapVectorToStage(QPointF(5, 0)), QPointF(5, 0));
    }

    void positionsRoundTripAndVectorsIgnoreTheTranslation()
    {
        FakeXYDriver driver(QStringLiteral("XY"), 0);
        // Mirrored in x, scaled by 2 in y, shifted by (100, 50).
        QVERIFY(driver.setCoordinateMatrix(QMatrix(-1, 0, 0, 2, 100, 50)));
        QCOMPARE(driver.mapToStage(QPointF(10, 10)), QPointF(90, 70));
        QCOMPARE(driver.mapFromStage(QPointF(90, 70)), QPointF(10, 10));
        QCOMPARE(driver.mapVectorToStage(QPointF(5, 0)), QPointF(-5, 0));
        QCOMPARE(driver.mapVectorToStage(QPointF(0, -5)), QPointF(0, -10));
    }

    void matrixWithoutInverseIsRefused()
    {
        FakeXYDriver driver(QStringLiteral("XY"), 0);
        const QMatrix shift(1, 0, 0, 1, 7, 0);
        QVERIFY(driver.setCoordinateMatrix(shift));
        QVERIFY(!driver.setCoordinateMatrix(QMatrix(1, 2, 2, 4, 0, 0)));
        QCOMPARE(driver.getCoordinateMatrix(), shift);
        QCOMPARE(driver.mapFromStage(QPointF(7, 0)), QPointF(0, 0));
    }

    // A driver without a reference run ends Home at once where the stage stands, from the event
    // loop as every move ends: whoever waits for the end of the run is not left waiting. Without a
    // known position there is nothing to report.
    void homeWithoutAReferenceRunEndsWhereTheStageStands()
    {
        FakeXYDriver driver(QStringLiteral("XY"), 0);
        QSignalSpy finished(&driver, &ZuXYDriver::signalXYMoveFinished);
        driver.moveToReference();
        QCoreApplication::processEvents();
        QVERIFY(finished.isEmpty());
        driver.standAt(1200, -300);
        driver.moveToReference();
        QVERIFY(finished.isEmpty());
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{1200, -300, false}));
    }

    // The direction corrections of a calibration are kept as given, readable by anyone.
    void optionalModifiersAreKept()
    {
        FakeXYDriver driver(QStringLiteral("XY"), 0);
        QCOMPARE(driver.getOptionalModifiers(), QVector<double>({1.0, 1.0, 1.0, 1.0}));
        driver.setOptionalModifiers(1.0, 0.98, 1.02, 0.5);
        QCOMPARE(driver.getOptionalModifiers(), QVector<double>({1.0, 0.98, 1.02, 0.5}));
    }
};

QTEST_GUILESS_MAIN(TestZuXYDriver)
#include "tst_ZuXYDriver.moc"
