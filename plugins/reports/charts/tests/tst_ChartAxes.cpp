/*
 * Draws value and category axes into a bare scene, without a chart, and checks the lines and texts
 * that end up there. Axis lines and grid lines are told apart by the colour of their pen, labels
 * by their text or by the order in which they were added. Where a test draws more than once, it
 * clears the scene in between, so that the items of the earlier drawing are not counted again.
 */
#include "TaAxisXCategories.h"
#include "TaAxisXValues.h"
#include "TaAxisYCategories.h"
#include "TaAxisYValues.h"
#include "TaChartThemes.h"
#include "TaSceneItems.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace taCharts;

namespace {

const QColor kAxisColor("#DCDCDC"); // dark theme
const QColor kGridColor("#373737");

} // namespace

class TestChartAxes : public QObject
{
    Q_OBJECT

private:
    // Its theme is not changed in these tests, so they draw with the dark colours named above.
    TaChartThemes m_themes;

private slots:
    void niceRange_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("ticks");
        // Equal bounds are expected to open by 1 on both sides, which 5 ticks divide into steps of
        // 0.5.
        QTest::newRow("0 0") << 0.0 << 0.0 << -1.0 << 1.0 << 5;
        QTest::newRow("10 10") << 10.0 << 10.0 << 9.0 << 11.0 << 5;
        QTest::newRow("-10 -10") << -10.0 << -10.0 << -11.0 << -9.0 << 5;
        QTest::newRow("0 10") << 0.0 << 10.0 << 0.0 << 10.0 << 11;
        QTest::newRow("3 97") << 3.0 << 97.0 << 0.0 << 100.0 << 11;
        // The bounds move outwards to multiples of 5: from -40 to 15 is 55 units, so 11 steps and
        // 12 ticks.
        QTest::newRow("-37 12") << -37.0 << 12.0 << -40.0 << 15.0 << 12;
        // The bounds stay as given, and 5 ticks divide them into steps of 0.5.
        QTest::newRow("no step fits") << 0.5 << 2.5 << 0.5 << 2.5 << 5;
        // Far from 0 the number of steps below the minimum exceeds an int.
        QTest::newRow("far from 0") << 1e12 << 1e12 + 48 << 1e12 << 1e12 + 50 << 11;
    }

    void niceRange()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, ticks);
        TaAxisYValues axis;
        axis.setNiceRange(minimum, maximum);
        QCOMPARE(axis.minimum(), lower);
        QCOMPARE(axis.maximum(), upper);
        QGraphicsScene scene;
        axis.draw(&scene, &m_themes);
        // The axis draws one label per tick, so counting the texts gives the tick count.
        QCOMPARE(itemsOf<QGraphicsTextItem>(scene).size(), ticks);
    }

    void settersAnnounceChangesOnly()
    {
        TaAxisXValues axis;
        QSignalSpy changed(&axis, &TaBaseChartPart::changed);
        axis.setRange(0.0, 10.0); // the defaults
        axis.setTickCount(11);
        axis.setGridVisible(false);
        QCOMPARE(changed.count(), 0);
        axis.setRange(0.0, 5.0);
        axis.setTickCount(6);
        axis.setGridVisible(true);
        // One signal for each of the three setters that brought a new value.
        QCOMPARE(changed.count(), 3);

        TaAxisXCategories categories;
        QSignalSpy categoriesChanged(&categories, &TaBaseChartPart::changed);
        categories.setNiceRange(3.0, 97.0); // no range on a category axis
        QCOMPARE(categories.minimum(), 0.0);
        QCOMPARE(categories.maximum(), 0.0);
        categories.setCategories({"A"});
        categories.setCategories({"A"}); // always announced
        // Two signals for two calls of setCategories() also show that setNiceRange() announced
        // nothing.
        QCOMPARE(categoriesChanged.count(), 2);
    }

    void valueAxisLabels()
    {
        TaAxisXValues axis;
        QGraphicsScene scene;
        axis.draw(&scene, &m_themes);
        QStringList expected;
        for (int i = 0; i <= 10; ++i)
            expected << QString::number(i);
        QCOMPARE(textsIn(scene), expected);
        const auto labels = itemsOf<QGraphicsTextItem>(scene);
        for (int i = 0; i <= 10; ++i) {
            // Ten steps over 1000 units put the ticks 100 apart, with each label's centre on its
            // tick.
            QCOMPARE(centreOf(labels[i]).x(), 100.0 * i);
            QCOMPARE(labels[i]->y(), 1005.0);
            QCOMPARE(labels[i]->defaultTextColor(), QColor("#FFFFFF"));
        }
        // The axis line and one tick per label.
        QCOMPARE(linesIn(scene, kAxisColor).size(), 12);
    }

    void oneTickAxis()
    {
        TaAxisYValues axis;
        axis.setRange(2.5, 7.0);
        axis.setTickCount(1);
        QGraphicsScene scene;
        axis.draw(&scene, &m_themes);
        // The single tick carries the minimum; the maximum of 7 is not labelled.
        QCOMPARE(textsIn(scene), QStringList({"2.5"}));
        const auto lines = linesIn(scene, kAxisColor);
        QCOMPARE(lines.size(), 2);
        // The axis line was added first, so index 1 is the tick, at the origin's y of 1000.
        QCOMPARE(lines[1]->line(), QLineF(-5, 1000, 0, 1000));

        axis.setTickCount(0);
        scene.clear();
        axis.draw(&scene, &m_themes);
        QCOMPARE(scene.items().size(), 1); // the axis line only
    }

    void gridLines()
    {
        TaAxisXValues horizontal;
        TaAxisYValues vertical;
        // Called through the common base class, to show that the setting reaches both axes' own
        // scales.
        for (TaBaseAxis* axis : {static_cast<TaBaseAxis*>(&horizontal), static_cast<TaBaseAxis*>(&vertical)})
            axis->setGridVisible(true);
        QGraphicsScene scene;
        horizontal.draw(&scene, &m_themes);
        const auto horizontalGrid = linesIn(scene, kGridColor);
        // One less than the 11 ticks, as the origin has no grid line here; the first stands at x =
        // 100.
        QCOMPARE(horizontalGrid.size(), 10);
        QCOMPARE(horizontalGrid.first()->line(), QLineF(100, 0, 100, 999));
        QCOMPARE(horizontalGrid.last()->line().x1(), 1000.0);

        scene.clear();
        vertical.draw(&scene, &m_themes);
        const auto verticalGrid = linesIn(scene, kGridColor);
        // The vertical axis draws a grid line at the origin too, so all 11 ticks have one.
        QCOMPARE(verticalGrid.size(), 11);
        QCOMPARE(verticalGrid.first()->line(), QLineF(1, 1000, 1000, 1000));
        QCOMPARE(verticalGrid.last()->line().y1(), 0.0);

        vertical.setGridVisible(false);
        scene.clear();
        vertical.draw(&scene, &m_themes);
        QVERIFY(linesIn(scene, kGridColor).isEmpty());
    }

    void verticalCategoriesStartAtTheTop()
    {
        TaAxisYCategories axis;
        for (const char* name : {"first", "second", "third"})
            axis.addCategory(name);
        axis.setGridVisible(true);
        QGraphicsScene scene;
        axis.draw(&scene, &m_themes);
        for (int i = 0; i < 3; ++i) {
            // value(0) gives a null pointer when no such text exists, so the next check fails
            // instead of the test crashing.
            const QGraphicsTextItem* label = textsOf(scene, axis.categories()[i]).value(0);
            QVERIFY(label);
            // Bands are 1000 / 3 high and counted from the top, with middles near 166.7, 500 and
            // 833.3; thirds are not exact in a double, hence the tolerance.
            QVERIFY(qAbs(centreOf(label).y() - (i + 0.5) * 1000.0 / 3) < 1e-9);
            QCOMPARE(label->sceneBoundingRect().right(), -5.0);
        }
        QCOMPARE(linesIn(scene, kGridColor).size(), 3);
        axis.clearCategories();
        QVERIFY(axis.categories().isEmpty());
    }

    void horizontalCategoriesAreCentredInTheirBands()
    {
        TaAxisXCategories axis;
        axis.setCategories({"A", "B", "C", "D"});
        QGraphicsScene scene;
        axis.draw(&scene, &m_themes);
        const auto labels = itemsOf<QGraphicsTextItem>(scene);
        QCOMPARE(labels.size(), 4);
        // Four bands of 250 units have their middles at 125, 375, 625 and 875.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(centreOf(labels[i]).x(), 250.0 * i + 125.0);
        // The axis line, the tick at the origin and one at the end of every band; no grid.
        QCOMPARE(linesIn(scene, kAxisColor).size(), 6);
        QVERIFY(linesIn(scene, kGridColor).isEmpty());
    }

    // More categories than labels fit side by side: every band keeps its tick, the first band its
    // label, and the labels left stand apart, evenly spaced.
    void crowdedCategoriesKeepTheirLabelsApart()
    {
        TaAxisXCategories axis;
        QStringList categories;
        for (int i = 1; i <= 100; ++i)
            categories << QString::number(i);
        axis.setCategories(categories);
        QGraphicsScene scene;
        axis.draw(&scene, &m_themes);
        // The axis line, the tick at the origin and one at the end of every band.
        QCOMPARE(linesIn(scene, kAxisColor).size(), 102);
        auto labels = itemsOf<QGraphicsTextItem>(scene);
        // The checks below compare neighbours, so the labels must run from left to right whatever
        // order they were added in.
        std::sort(labels.begin(), labels.end(),
                  [](const QGraphicsTextItem* a, const QGraphicsTextItem* b) { return a->x() < b->x(); });
        // Also a precondition for reading labels[1] below.
        QVERIFY(labels.size() > 1);
        QVERIFY(labels.size() < 100);
        QCOMPARE(labels.first()->toPlainText(), QStringLiteral("1"));
        // The labels are the category numbers, so the second one reveals the spacing: if it reads
        // 6, the step is 5 and the next must read 11 and 16.
        const int step = labels[1]->toPlainText().toInt() - 1;
        for (int i = 1; i < labels.size(); ++i) {
            // Neighbouring boxes may touch but not overlap.
            QVERIFY2(labels[i - 1]->sceneBoundingRect().right() <= labels[i]->sceneBoundingRect().left(),
                     qPrintable(labels[i]->toPlainText()));
            QCOMPARE(labels[i]->toPlainText().toInt(), i * step + 1);
        }
    }
};

QTEST_MAIN(TestChartAxes)
#include "tst_ChartAxes.moc"
