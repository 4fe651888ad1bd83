/*
 * Checks the slider mappings against numbers worked out by hand, in both directions where a pair
 * exists. The quadratic and truncation tests are driven by data tables; the others state their
 * cases directly. Much of the weight is on input without a usable result, such as NaN, infinities,
 * equal bounds and a logarithm of zero, where the tests pin down whether 0 or INT_MIN comes back.
 */
#include "TaSliderMapping.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>

using namespace TaSliderMapping;

class TestSliderMapping : public QObject
{
    Q_OBJECT

private slots:
    void quadraticRoundTrips_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("def");
        QTest::addColumn<double>("max");
        QTest::addColumn<QVector<double>>("coefficients");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("value");
        // Here a is 0, so the inverse takes its straight-line branch; the contrast row does the
        // same with b = 2.
        QTest::newRow("linear 0..100") << 0.0 << 50.0 << 100.0 << QVector<double> {0, 100, 0} << 37 << 37.0;
        QTest::newRow("quadratic 0, 1, 4") << 0.0 << 1.0 << 4.0 << QVector<double> {4, 0, 0} << 50 << 1.0;
        QTest::newRow("contrast 0, 1, 2") << 0.0 << 1.0 << 2.0 << QVector<double> {0, 2, 0} << 75 << 1.5;
        // Back from 100: the discriminant is 16900 + 223200 = 240100 with root 490, and (490 +
        // 130) * 100 / 1240 = 50.
        QTest::newRow("middle is the default") << 10.0 << 100.0 << 500.0 << QVector<double> {620, -130, 10} << 50 << 100.0;
    }
    void quadraticRoundTrips()
    {
        QFETCH(double, min);
        QFETCH(double, def);
        QFETCH(double, max);
        QFETCH(QVector<double>, coefficients);
        QFETCH(int, position);
        QFETCH(double, value);
        const QVector<double> abc = computeSliderCoefficients(min, def, max);
        // Vectors are compared exactly, which works because these whole-number inputs give
        // coefficients without rounding error.
        QCOMPARE(abc, coefficients);
        QCOMPARE(valueFromSliderPosition(position, abc[0], abc[1], abc[2]), value);
        // The inverse truncates instead of rounding, so the rows use values whose position comes
        // out whole.
        QCOMPARE(sliderPositionFromValue(value, abc[0], abc[1], abc[2]), position);
        QCOMPARE(valueFromSliderPosition(0, abc[0], abc[1], abc[2]), min);
        QCOMPARE(valueFromSliderPosition(100, abc[0], abc[1], abc[2]), max);
    }

    void quadraticEdges_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        QTest::newRow("beyond the maximum") << 250.0 << 100;
        QTest::newRow("below the minimum") << -5.0 << 0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
        // Infinity has no int, so it ends at 0 and not at the upper end, unlike a finite value
        // that is too large.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0;
    }
    void quadraticEdges()
    {
        QFETCH(double, value);
        QFETCH(int, position);
        const QVector<double> abc = computeSliderCoefficients(0, 50, 100);
        QCOMPARE(sliderPositionFromValue(value, abc[0], abc[1], abc[2]), position);
    }

    void equalBoundsMapEverythingToOnePoint()
    {
        // Both a and b come out as 0. The inverse then divides by zero: 3 gives NaN, 0 gives minus
        // infinity and 9 plus infinity, and all three end at position 0.
        const QVector<double> abc = computeSliderCoefficients(3, 3, 3);
        for (int position : {0, 37, 100})
            QCOMPARE(valueFromSliderPosition(position, abc[0], abc[1], abc[2]), 3.0);
        for (double value : {3.0, 0.0, 9.0})
            QCOMPARE(sliderPositionFromValue(value, abc[0], abc[1], abc[2]), 0);
    }

    // The peak is 1 at t = 0.5; for 1000 the discriminant is 16 - 16000, so there is no root.
    void negativeDiscriminantGivesPositionZero()
    {
        // A downward parabola (a < 0) never reaches values above its peak.
        QCOMPARE(sliderPositionFromValue(1000.0, -4.0, 4.0, 0.0), 0);
    }

    void exposure()
    {
        // 1 ms is 1000 microseconds: 10 * ln(1000) + 0.5 = 69.58, cut to 69. The way back gives
        // 992 microseconds, so a round trip is only as fine as the position steps.
        QCOMPARE(exposurePositionFromMs(1.0), 69);
        QCOMPARE(exposureMsFromPosition(69), 0.992);
        QCOMPARE(exposurePositionFromMs(100.0), 115);
        // Times below one microsecond are raised to it, and its logarithm is 0.
        QCOMPARE(exposurePositionFromMs(0.0), 0);
        QCOMPARE(exposurePositionFromMs(std::numeric_limits<double>::quiet_NaN()), 0);
        QCOMPARE(exposurePositionFromMs(0.1), 46);
        // Exposure positions are not bounded to 100.
        QCOMPARE(exposurePositionFromMs(1000.0), 138);
    }

    void gamma()
    {
        // 0.875 / 0.075 is about 11.67, whose logarithm to base 25 is 0.763, cut to 76.
        QCOMPARE(gammaPosition(1.0), 76);
        QCOMPARE(gammaFromPosition(50), 0.5);
        QVERIFY(qFuzzyCompare(gammaFromPosition(0), 0.2));
        QVERIFY(qFuzzyCompare(gammaFromPosition(100), 2.0));
        // 0.125 is the limit the curve approaches but never reaches, where the logarithm's
        // argument is zero.
        QCOMPARE(gammaPosition(0.125), INT_MIN);
        QCOMPARE(gammaPosition(std::numeric_limits<double>::quiet_NaN()), INT_MIN);
    }

    void blackLevel()
    {
        // The root of 7.3 / 255 is about 0.169, cut to 16.
        QCOMPARE(blackLevelPosition(7.3, 0, 255), 16);
        // Position 0 gives 0.0 even though the minimum is 10.
        QCOMPARE(blackLevelFromPosition(0, 10, 255), 0.0);
        QCOMPARE(blackLevelFromPosition(100, 10, 255), 255.0);
        QCOMPARE(blackLevelPosition(500, 0, 255), 100);
        // An empty range would divide by zero, so it gives 0.
        QCOMPARE(blackLevelPosition(5, 5, 5), 0);
    }

    void linear()
    {
        // 23.5 is cut to 23, so the way back gives 2.3 and not 2.35.
        QCOMPARE(skewPosition(2.35), 23);
        QCOMPARE(skewFromPosition(23), 2.3);
        QCOMPARE(sharpeningPosition(0.5, 100), 50);
        QCOMPARE(sharpeningFromPosition(50, 100), 0.5);
        // A slider without a range gives 0.0 instead of a division by zero.
        QCOMPARE(sharpeningFromPosition(50, 0), 0.0);
    }

    // A double without an int is told apart before any cast: casting it is undefined behaviour,
    // whose result on x86-64 (the int minimum) would look like the sentinel.
    void truncation_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("hasInt");
        QTest::addColumn<int>("result");
        QTest::newRow("toward zero") << -2.7 << true << -2;
        // The fraction is dropped before the range check, so half a unit past either end still
        // counts as an int.
        QTest::newRow("largest int") << double(INT_MAX) + 0.5 << true << INT_MAX;
        QTest::newRow("smallest int") << double(INT_MIN) - 0.5 << true << INT_MIN;
        QTest::newRow("beyond int") << 1e12 << false << INT_MIN;
        QTest::newRow("just beyond int") << double(INT_MAX) + 1.0 << false << INT_MIN;
        QTest::newRow("below int") << -1e12 << false << INT_MIN;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << INT_MIN;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << INT_MIN;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << false << INT_MIN;
    }
    void truncation()
    {
        QFETCH(double, value);
        QFETCH(bool, hasInt);
        QFETCH(int, result);
        const std::optional<int> checked = checkedTruncation(value);
        QCOMPARE(checked.has_value(), hasInt);
        // An empty optional must not be dereferenced, so the value is compared only when there is
        // one.
        if (checked)
            QCOMPARE(*checked, result);
        // truncatedInt gives INT_MIN both for the smallest int and for no int; only has_value()
        // above tells them apart.
        QCOMPARE(truncatedInt(value), result);
    }
};

// The mappings are plain arithmetic, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSliderMapping)
#include "tst_SliderMapping.moc"
