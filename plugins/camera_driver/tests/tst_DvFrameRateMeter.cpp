#include "DvFrameRateMeter.h"

#include <QtTest>

// The frame rate of the live frames, on a clock the test gives.
class TestDvFrameRateMeter : public QObject
{
    Q_OBJECT

private slots:
    void steadyRate_data()
    {
        QTest::addColumn<qint64>("intervalNs");
        QTest::addColumn<float>("expected");
        QTest::newRow("20 frames/s") << qint64(50000000) << 20.0f;
        QTest::newRow("30 frames/s") << qint64(33333333) << 30.0f;
        QTest::newRow("1 frame/s") << qint64(1000000000) << 1.0f;
    }
    // The first figure comes with the 12th frame and counts the 11 intervals before it; the
    // frame that ends a span begins the next.
    void steadyRate()
    {
        QFETCH(qint64, intervalNs);
        QFETCH(float, expected);
        DvFrameRateMeter meter;
        for (int frame = 1; frame <= 11; ++frame) {
            meter.frameAt(frame * intervalNs);
            QCOMPARE(meter.rate(), 0.0f);
        }
        meter.frameAt(12 * intervalNs);
        QVERIFY2(qAbs(meter.rate() - expected) < 0.01f, qPrintable(QString::number(meter.rate())));

        // Half the rate from here on: the figure changes after 11 more intervals, not before.
        for (int step = 1; step <= 11; ++step) {
            QVERIFY(qAbs(meter.rate() - expected) < 0.01f);
            meter.frameAt((12 + 2 * step) * intervalNs);
        }
        QVERIFY2(qAbs(meter.rate() - expected / 2) < 0.01f, qPrintable(QString::number(meter.rate())));
    }

    void noTimeGivesNoFigure()
    {
        DvFrameRateMeter meter;
        for (int frame = 0; frame < 20; ++frame)
            meter.frameAt(1000);
        QCOMPARE(meter.rate(), 0.0f);
        // The intervals that took no time count with the first one that did.
        meter.frameAt(1000 + 1000000000);
        QVERIFY(qAbs(meter.rate() - 20.0f) < 0.01f);
        meter.reset();
        QCOMPARE(meter.rate(), 0.0f);
    }
};

QTEST_MAIN(TestDvFrameRateMeter)
#include "tst_DvFrameRateMeter.moc"
