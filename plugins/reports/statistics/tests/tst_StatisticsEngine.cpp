/*
 * Tests the grouping and the arithmetic of TaStatisticsEngine, first on small cases worked out by
 * hand, then on random data against a separate calculation. The helpers build rows whose object
 * indices serve as names, so that a test can tell which rows a group or a sorted list holds and in
 * what order. NaN, infinities, nulls and text recur in the data because such rows must stay in the
 * lists and yet count in no statistic. Tests that regroup make their own engine and the others
 * call static functions, so no state passes from one test to the next.
 */
#include "TaStatisticsEngine.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

Q_DECLARE_METATYPE(QVector<QPointF>)

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Rows of one value name, their object indices counting from 0.
TaMeasuredValues rowsOf(const QVariantList& values)
{
    TaMeasuredValues rows;
    for (const QVariant& value : values) {
        TaMeasuredValue row;
        // The size before the append is the row's position, so the index still tells where a row
        // came from after a reordering.
        row.objectIndex = rows.size();
        row.valueName = QStringLiteral("Length");
        row.value = value;
        rows.append(row);
    }
    return rows;
}

TaMeasuredValue row(const QString& typeName, int objectIndex, const QString& valueName, double value)
{
    TaMeasuredValue result;
    result.typeName = typeName;
    result.objectIndex = objectIndex;
    result.valueName = valueName;
    result.value = value;
    return result;
}

// Shows membership and order at once. Rows of different types can share an index, so the type has
// to be clear from the test.
QVector<int> objectIndices(const TaMeasuredValues& rows)
{
    QVector<int> indices;
    for (const TaMeasuredValue& r : rows)
        indices.append(r.objectIndex);
    return indices;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without that ending, which then runs once per table row.
class TestStatisticsEngine : public QObject
{
    Q_OBJECT

private slots:
    void regroupsByNameAndByType()
    {
        TaStatisticsEngine engine;
        const TaMeasuredValues rows = {
            row("Line", 0, "Length", 1.0),      row("Line", 1, "Length", 2.0),
            row("Rectangle", 0, "Length", 3.0), row("Rectangle", 0, "Area", 4.0),
            row("Rectangle", 1, "Length", 5.0), row("Line", 2, "Length", 6.0),
        };
        engine.regroup(rows);

        QCOMPARE(engine.valuesByName().keys(), QStringList({"Area", "Length"}));
        QCOMPARE(objectIndices(TaStatisticsEngine::group(engine.valuesByName(), "Length")),
                 QVector<int>({0, 1, 0, 1, 2}));
        QCOMPARE(engine.valuesByTypeAndName().keys(), QStringList({"Line", "Rectangle"}));
        // On a const map operator[] returns a copy, which the const reference keeps alive, and a
        // missing key gives an empty group without being inserted.
        const auto& line = engine.valuesByTypeAndName()["Line"];
        const auto& rectangle = engine.valuesByTypeAndName()["Rectangle"];
        QCOMPARE(line.keys(), QStringList({"Length"}));
        QCOMPARE(objectIndices(line["Length"]), QVector<int>({0, 1, 2}));
        QCOMPARE(rectangle.keys(), QStringList({"Area", "Length"}));
        QCOMPARE(rectangle["Length"].size(), 2);
        QCOMPARE(rectangle["Area"].first().value.toDouble(), 4.0);

        // A later list without the rectangles' areas: that group goes, a copy taken before stays.
        const TaStatisticsEngine::GroupsByType before = engine.valuesByTypeAndName();
        engine.regroup({row("Rectangle", 0, "Length", 7.0)});
        QCOMPARE(engine.valuesByName().keys(), QStringList({"Length"}));
        QCOMPARE(engine.valuesByTypeAndName().keys(), QStringList({"Rectangle"}));
        QCOMPARE(engine.valuesByTypeAndName()["Rectangle"].keys(), QStringList({"Length"}));
        QCOMPARE(objectIndices(TaStatisticsEngine::group(engine.valuesByName(), "Length")), QVector<int>({0}));
        // Qt containers share their data until one side changes, so the copy must still hold the
        // old rows after the regroup.
        QCOMPARE(before["Rectangle"]["Area"].size(), 1);
        QCOMPARE(objectIndices(before["Line"]["Length"]), QVector<int>({0, 1, 2}));
    }

    void regroupAnnouncesBeforeAndAfter()
    {
        TaStatisticsEngine engine;
        // Runs before the connections exist, so it is not recorded; it only provides the old group
        // that the first announcement must still show.
        engine.regroup({row("Line", 0, "Length", 1.0)});
        QStringList seen;
        // The lambdas run inside regroup, at the moment of each signal, so they record the keys a
        // listener would read just then.
        connect(&engine, &TaStatisticsEngine::signalMeasurementsListUpdating, this,
                [&] { seen << "updating:" + engine.valuesByName().keys().join(','); });
        connect(&engine, &TaStatisticsEngine::signalMeasurementsListUpdated, this,
                [&] { seen << "updated:" + engine.valuesByName().keys().join(','); });
        engine.regroup({row("Line", 0, "Width", 1.0), row("Line", 0, "Angle", 1.0)});
        // An empty list is announced like any other, with the old keys before and none after.
        engine.regroup({});
        QCOMPARE(seen, QStringList({"updating:Length", "updated:Angle,Width", "updating:Angle,Width", "updated:"}));
        QVERIFY(engine.valuesByTypeAndName().isEmpty());
    }

    void groupKeysFollowCaseSensitiveOrder()
    {
        TaStatisticsEngine engine;
        engine.regroup({row("t", 0, "alpha", 1.0), row("t", 0, "Zeta", 1.0), row("t", 0, "Beta", 1.0)});
        // QString compares code units, so capitals come first: Z is 0x5A and a is 0x61. An order
        // that ignores case would start with alpha.
        QCOMPARE(engine.valuesByName().keys(), QStringList({"Beta", "Zeta", "alpha"}));
    }

    void missingGroupIsTheSharedEmptyOne()
    {
        const TaStatisticsEngine::Groups groups;
        const TaMeasuredValues& first = TaStatisticsEngine::group(groups, "Length");
        QVERIFY(first.isEmpty());
        // Compares addresses: two different missing names must yield the same object, not merely
        // two empty lists.
        QCOMPARE(&TaStatisticsEngine::group(groups, "Area"), &first);
    }

    void meanAndSigma_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("sigma");
        // The deviations -1.5, -0.5, 0.5 and 1.5 have squares that add up to 5, and 5 / 4 is 1.25.
        // A divisor of n - 1 would give 5 / 3.
        QTest::newRow("1 2 3 4") << QVariantList{1.0, 2.0, 3.0, 4.0} << 2.5 << std::sqrt(1.25);
        QTest::newRow("one value") << QVariantList{7.0} << 7.0 << 0.0;
        QTest::newRow("no rows") << QVariantList{} << 0.0 << 0.0;
        QTest::newRow("int, uint, double") << QVariantList{2, 4u, 6.0} << 4.0 << std::sqrt(8.0 / 3.0);
        // The count leaves out the NaN as well: (1 + 3) / 2 is 2, where dividing by all three rows
        // would give 4 / 3.
        QTest::newRow("NaN left out") << QVariantList{1.0, kNaN, 3.0} << 2.0 << 1.0;
        QTest::newRow("infinity left out") << QVariantList{kInf, 5.0, -kInf} << 5.0 << 0.0;
        QTest::newRow("only NaN") << QVariantList{kNaN} << 0.0 << 0.0;
        QTest::newRow("null and text left out") << QVariantList{QVariant(), QString("x"), 8.0} << 8.0 << 0.0;
        // Each value is divided before the sum, so two of the largest doubles do not overflow.
        const double largest = std::numeric_limits<double>::max();
        QTest::newRow("largest doubles") << QVariantList{largest, largest} << largest << 0.0;
    }

    void meanAndSigma()
    {
        QFETCH(QVariantList, values);
        QFETCH(double, mean);
        QFETCH(double, sigma);
        const TaMeasuredValues rows = rowsOf(values);
        // QCOMPARE allows doubles a relative tolerance, which vanishes at 0, so an expected 0 must
        // be met exactly.
        QCOMPARE(TaStatisticsEngine::mean(rows), mean);
        QCOMPARE(TaStatisticsEngine::sigma(TaStatisticsEngine::mean(rows), rows), sigma);
    }

    void boxStatistics_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QVector<double>>("expected");
        // The lower quartile has rank 3 * 0.25 = 0.75, three quarters of the way from 1 to 2,
        // hence 1.75. The median has rank 1.5 and the upper quartile 2.25, which give 2.5 and
        // 3.25.
        QTest::newRow("1 2 3 4") << QVariantList{1.0, 2.0, 3.0, 4.0} << QVector<double>{1, 1.75, 2.5, 3.25, 4};
        QTest::newRow("unsorted") << QVariantList{4, 1.0, 3u, 2.0} << QVector<double>{1, 1.75, 2.5, 3.25, 4};
        QTest::newRow("1 3: median between") << QVariantList{1.0, 3.0} << QVector<double>{1, 1.5, 2, 2.5, 3};
        QTest::newRow("single") << QVariantList{7.0} << QVector<double>{7, 7, 7, 7, 7};
        QTest::newRow("odd count") << QVariantList{5.0, 1.0, 3.0, 2.0, 4.0} << QVector<double>{1, 2, 3, 4, 5};
        QTest::newRow("NaN left out") << QVariantList{1.0, kNaN, 3.0} << QVector<double>{1, 1.5, 2, 2.5, 3};
        QTest::newRow("infinity left out") << QVariantList{kInf, 2.0, -kInf} << QVector<double>{2, 2, 2, 2, 2};
        // An empty expected list means that boxStatistics must return false.
        QTest::newRow("no rows") << QVariantList{} << QVector<double>{};
        QTest::newRow("only NaN") << QVariantList{kNaN, kNaN} << QVector<double>{};
    }

    void boxStatistics()
    {
        QFETCH(QVariantList, values);
        QFETCH(QVector<double>, expected);
        // No table row expects -99, so an output written in spite of a false return is noticed.
        QVector<double> out(5, -99.0);
        const bool filled = TaStatisticsEngine::boxStatistics(rowsOf(values), out[0], out[1], out[2], out[3], out[4]);
        QCOMPARE(filled, !expected.isEmpty());
        QCOMPARE(out, filled ? expected : QVector<double>(5, -99.0));
    }

    void minMaxKeepsValueTypes()
    {
        // The int 7 comes before the double 7.0, so the type of the result tells which of the two
        // equal rows was taken.
        const auto [smallest, largest] = TaStatisticsEngine::minMax(rowsOf({kNaN, 3, 2.5, 7, 7.0, kInf}));
        QCOMPARE(smallest.userType(), int(QMetaType::Double));
        QCOMPARE(smallest.toDouble(), 2.5);
        QCOMPARE(largest.userType(), int(QMetaType::Int)); // the first of the two sevens
        QCOMPARE(largest.toInt(), 7);

        const auto [none, nothing] = TaStatisticsEngine::minMax(rowsOf({kNaN, QVariant()}));
        QVERIFY(!none.isValid());
        QVERIFY(!nothing.isValid());
    }

    void orderByValuePutsUnusableLastAndKeepsTies()
    {
        // Object indices 0..6 name the rows.
        const TaMeasuredValues rows = rowsOf({3.0, kNaN, 1, 3u, QVariant(), 2.0, -kInf});
        TaMeasuredValues ascending = rows;
        TaStatisticsEngine::orderByValue(ascending, true);
        // Values 1, 2, 3, 3, then the unusable rows 1, 4 and 6 in list order. Minus infinity is
        // among them and does not sort first.
        QCOMPARE(objectIndices(ascending), QVector<int>({2, 5, 0, 3, 1, 4, 6}));
        TaMeasuredValues descending = rows;
        TaStatisticsEngine::orderByValue(descending, false);
        // Not the reverse of the ascending order: the equal rows 0 and 3 keep their sequence, and
        // the unusable rows stay at the end.
        QCOMPARE(objectIndices(descending), QVector<int>({0, 3, 5, 2, 1, 4, 6}));
    }

    // NaN compares false with every number, so a plain less-than would treat it as equal to all of
    // them and break the strict weak ordering that the standard sorts require. A long list mixed
    // with NaN puts this to the test.
    void orderByValueSortsLongListsWithManyNaN()
    {
        QVariantList values;
        // The products repeat modulo 1000 once i has advanced by 1000, so the list also contains
        // ties.
        for (int i = 0; i < 2000; ++i)
            values << (i % 3 == 0 ? QVariant(kNaN) : QVariant(double((i * 7919) % 1000)));
        TaMeasuredValues rows = rowsOf(values);
        TaStatisticsEngine::orderByValue(rows, true);
        // The multiples of 3 from 0 to 1998 are 667 rows, all NaN.
        const int usable = 2000 - 667;
        for (int i = 1; i < usable; ++i)
            QVERIFY(rows[i - 1].value.toDouble() <= rows[i].value.toDouble());
        for (int i = usable; i < rows.size(); ++i)
            QVERIFY(std::isnan(rows[i].value.toDouble()));
    }

    void linearFit_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("intercept");
        QTest::newRow("none") << QVector<QPointF>{} << 0.0 << 0.0;
        QTest::newRow("one") << QVector<QPointF>{{3, 4}} << 0.0 << 0.0;
        QTest::newRow("two") << QVector<QPointF>{{0, 1}, {2, 5}} << 2.0 << 1.0;
        QTest::newRow("falling") << QVector<QPointF>{{1, 3}, {2, 2}, {3, 1}} << -1.0 << 4.0;
        // The means are 1 and 2/3. The products of the deviations add up to 1 and the squares in x
        // to 2, so the slope is 0.5 and the intercept 2/3 - 0.5 = 1/6.
        QTest::newRow("scatter") << QVector<QPointF>{{0, 0}, {1, 1}, {2, 1}} << 0.5 << 1.0 / 6.0;
        QTest::newRow("one x only") << QVector<QPointF>{{2, 1}, {2, 5}} << 0.0 << 0.0;
        // Without the NaN point the points of the row "two" remain, and so does its line.
        QTest::newRow("NaN left out") << QVector<QPointF>{{0, 1}, {1, kNaN}, {2, 5}} << 2.0 << 1.0;
    }

    void linearFit()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(double, slope);
        QFETCH(double, intercept);
        const auto fit = TaStatisticsEngine::linearFit(points);
        // qFuzzyCompare is relative and accepts nothing but 0 next to an expected 0; adding 1 to
        // both sides gives the rows with slope or intercept 0 a tolerance.
        QVERIFY2(qFuzzyCompare(1.0 + fit.first, 1.0 + slope), qPrintable(QString::number(fit.first)));
        QVERIFY2(qFuzzyCompare(1.0 + fit.second, 1.0 + intercept), qPrintable(QString::number(fit.second)));
    }

    void niceStep_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("step");
        // As the axes ask: a twelfth and a quarter of the range.
        const QList<QPair<double, int>> ranges = {{1, 0},     {2, 0},     {3, 0},    {4, 1},     {12, 1},
                                                  {24, 2},    {30, 5},    {100, 10}, {150, 25},  {240, 25},
                                                  {1000, 100}, {2400, 250}, {6000, 500}, {12e6, 1000000}};
        for (const auto& [range, step] : ranges)
            QTest::addRow("range %g", range) << range / 12 << range / 4 << step;
        QTest::newRow("lower NaN") << kNaN << 5.0 << 0;
        QTest::newRow("upper NaN") << 1.0 << kNaN << 0;
        QTest::newRow("upper infinite") << 1.0 << kInf << 0;
        QTest::newRow("lower 0") << 0.0 << 5.0 << 0;
        QTest::newRow("lower negative") << -3.0 << 5.0 << 0;
        QTest::newRow("upper 0") << 1.0 << 0.0 << 0;
        QTest::newRow("lower above upper") << 5.0 << 2.0 << 0;
        // The step 1000000000 lies between these bounds, but the upper one is past the limit, so
        // the answer is 0. The next row has its upper bound exactly on the limit and gets that
        // step.
        QTest::newRow("upper above 2^31") << 1e9 << 3e9 << 0;
        QTest::newRow("largest steps") << 6e8 << 2147483648.0 << 1000000000;
        QTest::newRow("tiny lower") << 1e-300 << 3.0 << 1;
    }

    void niceStep()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, step);
        QCOMPARE(TaStatisticsEngine::niceStep(lower, upper), step);
    }

    // Every count from 1 to 60, with repeated values, against quartiles read off a sorted copy.
    void boxStatisticsOfSmallCountsAgreeWithSorting()
    {
        // A fixed seed, so a failure can be repeated with the same numbers.
        QRandomGenerator random(11);
        for (int count = 1; count <= 60; ++count) {
            QVariantList values;
            std::vector<double> sorted;
            for (int i = 0; i < count; ++i) {
                // Draws from 0 to count / 2, fewer different values than entries from a count of 3
                // on, so repeats are certain there.
                const double x = double(random.bounded(count / 2 + 1));
                values << x;
                sorted.push_back(x);
            }
            std::sort(sorted.begin(), sorted.end());
            const auto quantile = [&](double fraction) {
                const double rank = (count - 1) * fraction;
                const int below = int(rank);
                // The limit matters for a single value, where below is 0 and there is no neighbour
                // above it.
                const int above = std::min(below + 1, count - 1);
                return sorted[below] + (rank - below) * (sorted[above] - sorted[below]);
            };
            double minimum, lower, median, upper, maximum;
            QVERIFY(TaStatisticsEngine::boxStatistics(rowsOf(values), minimum, lower, median, upper, maximum));
            const QVector<double> expected = {sorted.front(), quantile(0.25), quantile(0.5), quantile(0.75),
                                              sorted.back()};
            QCOMPARE(QVector<double>({minimum, lower, median, upper, maximum}), expected);
        }
    }

    // Means, deviations and quartiles of 100,000 values agree with the same computed in long
    // double from the textbook formulas.
    void randomVectorsAgreeWithLongDouble_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("uniform 0..1000") << 0;
        QTest::newRow("spanning 12 decades") << 1;
        QTest::newRow("narrow around a million") << 2;
    }

    void randomVectorsAgreeWithLongDouble()
    {
        QFETCH(int, kind);
        constexpr int kCount = 100000;
        // Each kind has its own fixed seed, so every run checks the same numbers.
        QRandomGenerator random(20240601u + kind);
        std::vector<double> values(kCount);
        QVariantList variants;
        variants.reserve(kCount);
        for (double& x : values) {
            const double u = random.generateDouble();
            // The last kind has a deviation of about 0.29 around a million. Subtracting the
            // squared mean from the mean of the squares would lose most of its digits in double
            // precision, so this kind exposes such a shortcut.
            x = kind == 0 ? 1000.0 * u : kind == 1 ? std::pow(10.0, 12.0 * u - 6.0) : 1e6 + u;
            variants << x;
        }
        // Built before the values are sorted below, so the engine receives them in random order.
        const TaMeasuredValues rows = rowsOf(variants);

        long double sum = 0;
        for (double x : values)
            sum += x;
        const long double mean = sum / kCount;
        long double squares = 0;
        for (double x : values)
            squares += (x - mean) * (x - mean);
        const long double sigma = std::sqrt(squares / kCount);
        std::sort(values.begin(), values.end());
        const auto quantile = [&](long double fraction) {
            const long double rank = (kCount - 1) * fraction;
            const std::size_t below = std::size_t(rank);
            // The largest fraction asked for is 0.75, with rank 74999.25, so below + 1 stays
            // inside the list. The cast makes the subtraction run in long double.
            return values[below] + (rank - below) * ((long double)values[below + 1] - values[below]);
        };

        const auto close = [](long double actual, long double expected) {
            // The tolerance is relative because the kinds differ widely in size; an expected 0
            // would demand an exact match.
            return std::fabs(actual - expected) <= 1e-9L * std::fabs(expected);
        };
        const double engineMean = TaStatisticsEngine::mean(rows);
        QVERIFY(close(engineMean, mean));
        // sigma relies on the mean it is given, so it gets the engine's own, as in real use of the
        // pair.
        QVERIFY(close(TaStatisticsEngine::sigma(engineMean, rows), sigma));
        double minimum, lower, median, upper, maximum;
        QVERIFY(TaStatisticsEngine::boxStatistics(rows, minimum, lower, median, upper, maximum));
        // Minimum and maximum are members of the list, not interpolated, so they are compared
        // directly.
        QCOMPARE(minimum, values.front());
        QCOMPARE(maximum, values.back());
        QVERIFY(close(lower, quantile(0.25L)));
        QVERIFY(close(median, quantile(0.5L)));
        QVERIFY(close(upper, quantile(0.75L)));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestStatisticsEngine)
#include "tst_StatisticsEngine.moc"
