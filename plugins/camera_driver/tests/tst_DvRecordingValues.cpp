// The values a recording and a remote stage take: the recording's frame rate, the whole frame
// rate of the file, and the positions of the XY stage.
#include "DvPlineXYDriver.h"
#include "DvRecordingRate.h"

#include <QtTest>
#include <limits>

// Two table-driven tests that need neither a server nor a stage. Qt Test runs each slot once per
// row of its _data twin, so column names and types must match the QFETCH lines. The rate test
// feeds the chosen rate on into the whole-rate check, while the point test checks the verdict
// first and the coordinates only for accepted input.
class TestDvRecordingValues : public QObject
{
    Q_OBJECT

private slots:
    void recordingRate_data()
    {
        QTest::addColumn<double>("exposureMs");
        QTest::addColumn<double>("requested");
        QTest::addColumn<double>("media");
        QTest::addColumn<float>("rate");
        QTest::addColumn<int>("whole");
        // An exposure of 50 ms leaves room for 1000 / 50 = 20 frames a second, below the 30
        // requested; a media value of 0 sets no limit.
        QTest::newRow("exposure limits the request") << 50.0 << 30.0 << 0.0 << 20.0f << 20;
        QTest::newRow("request limits the exposure") << 10.0 << 25.0 << 0.0 << 25.0f << 25;
        QTest::newRow("media limits both") << 10.0 << 25.0 << 15.0 << 15.0f << 15;
        QTest::newRow("media above the rest") << 50.0 << 30.0 << 40.0 << 20.0f << 20;
        // The whole rate is cut, not rounded: 14.9 gives 14.
        QTest::newRow("fraction") << 10.0 << 14.9 << 0.0 << 14.9f << 14;
        QTest::newRow("exposure 0, nothing asked") << 0.0 << 0.0 << 0.0 << 25.0f << 25;
        QTest::newRow("exposure 0, asked 30") << 0.0 << 30.0 << 0.0 << 30.0f << 30;
        QTest::newRow("negative exposure") << -5.0 << 0.0 << 0.0 << 25.0f << 25;
        // NaN fails every ordered comparison, yet it must end at 25 just as a zero exposure does;
        // the request of -1 counts as none.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << -1.0 << 0.0 << 25.0f << 25;
        // 1000 / 4000 is 0.25, which would cut to 0, so the whole rate is held at 1 or more.
        QTest::newRow("long exposure") << 4000.0 << 0.0 << 0.0 << 0.25f << 1;
    }
    void recordingRate()
    {
        QFETCH(double, exposureMs);
        QFETCH(double, requested);
        QFETCH(double, media);
        QFETCH(float, rate);
        QFETCH(int, whole);
        const float chosen = DvRecordingRate::choose(exposureMs, requested, media);
        QCOMPARE(chosen, rate);
        QCOMPARE(DvRecordingRate::wholeRate(chosen), whole);
    }

    void stagePoints_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("two ints") << QVariant(QVariantList{1000, -2000}) << true << QPoint(1000, -2000);
        QTest::newRow("whole doubles") << QVariant(QVariantList{3.0, 4.0}) << true << QPoint(3, 4);
        QTest::newRow("texts of numbers") << QVariant(QStringList{"5", "6"}) << true << QPoint(5, 6);
        QTest::newRow("one") << QVariant(QVariantList{1}) << false << QPoint();
        QTest::newRow("three") << QVariant(QVariantList{1, 2, 3}) << false << QPoint();
        QTest::newRow("fraction") << QVariant(QVariantList{1.5, 2}) << false << QPoint();
        // 1e12 has no fraction but exceeds the largest 32-bit int, so being whole is not enough.
        QTest::newRow("beyond int") << QVariant(QVariantList{1e12, 2}) << false << QPoint();
        QTest::newRow("not a number") << QVariant(QVariantList{QStringLiteral("x"), 2}) << false << QPoint();
        QTest::newRow("no list") << QVariant(7) << false << QPoint();
    }
    void stagePoints()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, taken);
        QFETCH(QPoint, point);
        QPoint read;
        QCOMPARE(DvPlineXYDriver::readPoint(value, read), taken);
        // A refused value promises nothing about the output point; the QPoint() in those rows is
        // only filler.
        if (taken)
            QCOMPARE(read, point);
    }
};

QTEST_MAIN(TestDvRecordingValues)
#include "tst_DvRecordingValues.moc"
