#include "ZuFramePacer.h"

#include <QtTest>

namespace {

// How many of `count` frames, the k-th arriving at k * periodUs plus the jitter pattern, pass.
int admitted(int framesPerSecond, qint64 periodUs, const QVector<qint64>& jitterUs, int count)
{
    ZuFramePacer pacer;
    int passed = 0;
    for (int k = 0; k < count; ++k) {
        const qint64 jitter = jitterUs.isEmpty() ? 0 : jitterUs[k % jitterUs.size()];
        passed += pacer.admit(k * periodUs + jitter, framesPerSecond) ? 1 : 0;
    }
    return passed;
}

} // namespace

class TestZuFramePacer : public QObject
{
    Q_OBJECT

private slots:
    void admitsAtMostTheRate_data()
    {
        QTest::addColumn<int>("fps");
        QTest::addColumn<qint64>("periodUs");
        QTest::addColumn<QVector<qint64>>("jitterUs");
        QTest::addColumn<int>("expected");
        // A camera at exactly the limit, its frames a few milliseconds early or late: none lost.
        QTest::newRow("at the limit, jittering") << 30 << qint64(33333) << QVector<qint64> {0, -3000, 2500, -4000, 1000}
                                                 << 300;
        QTest::newRow("at the limit, steady") << 30 << qint64(33333) << QVector<qint64> {} << 300;
        // Twice the limit: one frame in two.
        QTest::newRow("twice the rate") << 30 << qint64(16667) << QVector<qint64> {} << 150;
        // Slower than the limit: every frame, and no burst afterwards.
        QTest::newRow("slower source") << 30 << qint64(50000) << QVector<qint64> {} << 300;
        QTest::newRow("no limit") << 0 << qint64(1000) << QVector<qint64> {} << 300;
    }
    void admitsAtMostTheRate()
    {
        QFETCH(int, fps);
        QFETCH(qint64, periodUs);
        QFETCH(QVector<qint64>, jitterUs);
        QFETCH(int, expected);
        QVERIFY(qAbs(admitted(fps, periodUs, jitterUs, 300) - expected) <= 1);
    }

    void pauseBuildsNoCredit()
    {
        ZuFramePacer pacer;
        QVERIFY(pacer.admit(0, 10));
        // A long gap, then a burst of frames 1 ms apart: only the first passes at once.
        QVERIFY(pacer.admit(5000000, 10));
        QVERIFY(!pacer.admit(5001000, 10));
        QVERIFY(!pacer.admit(5040000, 10));
        QVERIFY(pacer.admit(5060000, 10));
    }
};

QTEST_GUILESS_MAIN(TestZuFramePacer)
#include "tst_ZuFramePacer.moc"
