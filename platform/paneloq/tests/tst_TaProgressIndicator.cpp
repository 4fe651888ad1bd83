/*
 * Drives the progress indicator through its range, timed and busy runs and checks the percentage,
 * the running state and the signals it reports. The tests share the indicator that getInstance()
 * returns, so a run left going would reach into the next test; cleanup() breaks it silently after
 * each one. Signals are caught by spies made before the run starts, and a stop is checked by its
 * count and arguments.
 */
#include "TaProgressIndicator.h"

#include <QtTest>

// As long as a busy computer may take to run the indicator's timer: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

class TestTaProgressIndicator : public QObject
{
    Q_OBJECT

private:
    TaProgressIndicator* indicator() const { return TaProgressIndicator::getInstance(); }

private slots:
    void cleanup() { indicator()->breakProgress(false); }

    void rangeRunReportsPercentages_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expectedPercent");
        QTest::newRow("closing steps 0..100 at 25") << 0.0 << 100.0 << 25.0 << 25;
        // 6 of 8 is 0.75, so 75 percent.
        QTest::newRow("scan of 8 commands at 6") << 0.0 << 8.0 << 6.0 << 75;
        QTest::newRow("values beyond the end are clipped") << 0.0 << 8.0 << 12.0 << 100;
        // Unclipped, 3 in 10..20 would give (3 - 10) / 10, or -70 percent.
        QTest::newRow("values below the start are clipped") << 10.0 << 20.0 << 3.0 << 0;
    }

    void rangeRunReportsPercentages()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, value);
        QFETCH(int, expectedPercent);
        indicator()->startProgress(start, end, true, 0, false);
        QVERIFY(indicator()->isRunning());
        QCOMPARE(indicator()->getEndValue(), end);
        indicator()->slotSetProgress(value, true, 0);
        QCOMPARE(indicator()->getPercent(), expectedPercent);
        QVERIFY(indicator()->isRunning()); // reaching the end does not stop a range run
    }

    void breakReportsOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("notify");
        QTest::newRow("reported") << true;
        QTest::newRow("silent") << false;
    }

    void breakReportsOnlyWhenAsked()
    {
        QFETCH(bool, notify);
        QSignalSpy stopped(indicator(), &TaProgressIndicator::signalProgressStopped);
        indicator()->startProgress(0.0, 4.0, false, 0, false);
        // One step of 0..4 is the 25 percent expected below; the 500 ms left are the caller's own
        // figure, handed back by getRemainingMs().
        indicator()->slotSetProgress(1.0, false, 500);
        QCOMPARE(indicator()->getRemainingMs(), 500);
        indicator()->breakProgress(notify);
        QVERIFY(!indicator()->isRunning());
        QCOMPARE(stopped.count(), notify ? 1 : 0);
        if (notify) {
            QCOMPARE(stopped.at(0).at(0).toInt(), 25);
            QCOMPARE(stopped.at(0).at(1).toDouble(), 1.0);
        }
    }

    void timedRunEndsAtFullPercentage()
    {
        QSignalSpy stopped(indicator(), &TaProgressIndicator::signalProgressStopped);
        // Nothing here calls slotSetProgress(): the run has to reach 100 percent and stop by
        // itself.
        indicator()->startProgress(30u, true);
        QVERIFY(!indicator()->isBusy());
        QVERIFY(stopped.wait(kWaitMs));
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(stopped.at(0).at(0).toInt(), 100);
        QVERIFY(!indicator()->isRunning());
    }

    void busyRunHasNoPercentageUntilBroken()
    {
        QSignalSpy stopped(indicator(), &TaProgressIndicator::signalProgressStopped);
        // A length of 0 makes the run a busy one; the 30 of the timed test does not.
        indicator()->startProgress(0u, false);
        QVERIFY(indicator()->isBusy());
        indicator()->slotSetProgress(50.0, true, 0); // nothing to advance
        QCOMPARE(indicator()->getPercent(), 0);
        indicator()->breakProgress(true);
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(stopped.at(0).at(0).toInt(), 0);
    }

    void cancelOnlyForCancelableRuns()
    {
        QSignalSpy cancel(indicator(), &TaProgressIndicator::signalCancelRequested);
        // The last argument makes a run cancelable. The first request must emit nothing and the
        // second one signal, so the count is 1 only if both behave.
        indicator()->startProgress(0.0, 1.0, true, 0, false);
        indicator()->requestCancel();
        indicator()->startProgress(0.0, 1.0, true, 0, true);
        indicator()->requestCancel();
        QCOMPARE(cancel.count(), 1);
    }
};

QTEST_MAIN(TestTaProgressIndicator)
#include "tst_TaProgressIndicator.moc"
