/*
 * Feeds TaMoveWatch lists of readings and compares the classification of each with the expected
 * list, then checks the rounding to whole micrometres at its limits. No driver or stage is needed,
 * as only observe(), expectEnd() and wholeMicrometres() are called.
 */
#include "TaMoveWatch.h"

#include <QtTest>
#include <limits>

// Lets the enum be used inside the QList columns of the test table.
Q_DECLARE_METATYPE(TaMoveWatch::Reading)

// The poll's view of a move: readings in turn, and what each one is.
class TestTaMoveWatch : public QObject
{
    Q_OBJECT

private slots:
    void readingsInTurn_data()
    {
        using R = TaMoveWatch::Reading;
        QTest::addColumn<QList<QPointF>>("readings");
        // -1 in x: expectEnd() before the next reading.
        QTest::addColumn<QList<R>>("seen");
        const QPointF start(0.0, 0.0);
        const QPointF away(10.0, 0.0);
        QTest::newRow("standing") << QList<QPointF>{start, start} << QList<R>{R::Still, R::Still};
        // With a step of 2, 10 and 20 are progress; 20.5 is only 0.5 further and ends the move,
        // and the same reading again is just still.
        QTest::newRow("a move and its end")
            << QList<QPointF>{away, QPointF(20.0, 0.0), QPointF(20.5, 0.0), QPointF(20.5, 0.0)}
            << QList<R>{R::Moving, R::Moving, R::Ended, R::Still};
        // A difference of exactly 2.0 is still and leaves the last position at 0, so 2.01 is then
        // measured from 0 and counts as progress.
        QTest::newRow("the step is inclusive")
            << QList<QPointF>{QPointF(2.0, -2.0), QPointF(2.01, 0.0)} << QList<R>{R::Still, R::Moving};
        QTest::newRow("either axis moves") << QList<QPointF>{QPointF(0.0, 3.0), QPointF(0.0, 3.0)}
                                           << QList<R>{R::Moving, R::Ended};
        QTest::newRow("a move to where it stands")
            << QList<QPointF>{QPointF(-1.0, 0.0), start, start} << QList<R>{R::Ended, R::Still};
        // The first end uses up the pending one; expectEnd() sets it again, so the unchanged
        // position ends a second move.
        QTest::newRow("a move to where it stands after a move")
            << QList<QPointF>{away, away, QPointF(-1.0, 0.0), away} << QList<R>{R::Moving, R::Ended, R::Ended};
    }

    void readingsInTurn()
    {
        QFETCH(QList<QPointF>, readings);
        QFETCH(QList<TaMoveWatch::Reading>, seen);
        TaMoveWatch watch(2.0);
        QList<TaMoveWatch::Reading> observed;
        for (const QPointF& reading : readings) {
            // The marker yields no reading of its own, so such a row has one entry fewer in "seen"
            // than in "readings".
            if (reading.x() == -1.0) {
                watch.expectEnd();
                continue;
            }
            observed.append(watch.observe(reading));
        }
        QCOMPARE(observed, seen);
    }

    void wholeMicrometres_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("whole");
        QTest::newRow("towards zero, up") << 12.9 << 12;
        QTest::newRow("towards zero, down") << -12.9 << -12;
        // Values outside an int stop at its nearest limit instead of wrapping round.
        QTest::newRow("beyond an int") << 1.0e12 << std::numeric_limits<int>::max();
        QTest::newRow("below an int") << -1.0e12 << std::numeric_limits<int>::min();
        QTest::newRow("not a number") << qQNaN() << 0;
        QTest::newRow("infinite") << qInf() << std::numeric_limits<int>::max();
    }

    void wholeMicrometres()
    {
        QFETCH(double, value);
        QFETCH(int, whole);
        QCOMPARE(TaMoveWatch::wholeMicrometres(value), whole);
    }
};

QTEST_GUILESS_MAIN(TestTaMoveWatch)
#include "tst_TaMoveWatch.moc"
