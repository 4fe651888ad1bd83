/*
 * Builds small box, line and pie charts and reads the graphics items back from their scenes to
 * check positions, colours, texts and the number of items. The expected coordinates refer to a
 * plot square of 1000 by 1000 units whose y grows downwards. Many checks pick items by index, so
 * they also fix the order in which a chart adds its legend and its parts. The tests share one
 * themes object, which stays on the dark theme, and the application settings, whose language
 * decides how numbers are written. Changes between beginUpdate() and endUpdate() are laid out
 * together, while other tests add data without that bracket and read the items right away.
 */
#include "TaAxisYCategories.h"
#include "TaAxisYValues.h"
#include "TaChartPalette.h"
#include "TaChartThemes.h"
#include "TaFontSubstitution.h"
#include "TaHorizontalBox.h"
#include "TaHorizontalBoxChart.h"
#include "TaLegend.h"
#include "TaLineChart.h"
#include "TaLineParts.h"
#include "TaLineSerie.h"
#include "TaPieChart.h"
#include "TaSceneItems.h"
#include "ZuAppSettings.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace taCharts;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const QColor kOutline("#DCDCDC"); // dark theme, slot 6

// Measures a text as a label would be measured, with the report font at size 11 and the margin
// that a text item adds. Tests that depend on label widths thus hold whatever font the machine
// supplies, as long as the labels use this size too.
double textWidth(const QString& text)
{
    QGraphicsTextItem item(text);
    item.setFont(TaFontSubstitution::reportFont(11.0));
    return item.boundingRect().width();
}

// The lines of dash pattern, i.e. the trend lines.
QList<QGraphicsLineItem*> trendLines(const QGraphicsScene& scene)
{
    QList<QGraphicsLineItem*> result;
    for (QGraphicsLineItem* line : itemsOf<QGraphicsLineItem>(scene)) {
        // Setting a dash pattern on a QPen turns its style into CustomDashLine, which sets trend
        // lines apart from the solid ones. Any other line with a pattern of its own would be
        // counted here as well.
        if (line->pen().style() == Qt::CustomDashLine)
            result.append(line);
    }
    return result;
}

bool onLine(const QLineF& line, const QPointF& point)
{
    const QPointF d = line.p2() - line.p1();
    const QPointF p = point - line.p1();
    return std::fabs(d.x() * p.y() - d.y() * p.x()) <= 1e-6 * line.length() * line.length();
}

} // namespace

class TestChartKinds : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and left on the dark theme, which kOutline relies on. A test that
    // switched it would change the outline colour for those that run after it.
    TaChartThemes m_themes;
    QTemporaryDir m_dataDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid());
        // Set before initialize(), so that a look at the variable during that call already finds
        // the temporary folder.
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Vendor", "Program", 2, 3, 0, 0, "PROGRAM", false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath("current.ini"), QSettings::IniFormat));
        ZuAppSettings::setValue("GEN_Language", "English");
    }

    // Qt Test runs this after every test function and every data row, also after a failed one, so
    // a language set by one row does not reach the next.
    void cleanup() { ZuAppSettings::setValue("GEN_Language", "English"); }

    // Tick values, box values and pie slices are read as the language writes numbers.
    void labelNumbersFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("German") << "German" << QStringList{"1,25", "1,4", "Counter - 0,25"};
        QTest::newRow("Polish") << "Polish" << QStringList{"1,25", "1,4", "Counter - 0,25"};
        QTest::newRow("Japanese") << "Japanese" << QStringList{"1.25", "1.4", "Counter - 0.25"};
        // The Arabic row expects Western digits with a decimal point, not Arabic-Indic digits.
        QTest::newRow("Arabic") << "Arabic" << QStringList{"1.25", "1.4", "Counter - 0.25"};
    }

    void labelNumbersFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, numbers);
        ZuAppSettings::setValue("GEN_Language", language);
        TaAxisYValues axis;
        // Three ticks over 0 to 2.5 stand at 0, 1.25 and 2.5, so the text at index 1 is the one
        // with decimals.
        axis.setRange(0, 2.5);
        axis.setTickCount(3);
        QGraphicsScene scene;
        axis.draw(&scene, &m_themes);
        QCOMPARE(textsIn(scene).at(1), numbers[0]);
        TaHorizontalBoxChart boxes(&m_themes);
        boxes.addBox("Length", 0, 1, 1.4, 2, 3);
        QCOMPARE(textsOf(boxes, numbers[1]).size(), 1); // the median
        TaPieChart pie(&m_themes);
        pie.addSlice("Counter", 0.25, QColor(), QColor());
        QCOMPARE(textsOf(pie, numbers[2]).size(), 1);
    }

    // With a single entry the band is the whole height of 1000, and the box takes its middle half,
    // from 250 to 750. Its left and right edges are the two quartiles, here the values 2 and 4.
    void oneBoxFillsTheMiddleOfItsBand()
    {
        TaHorizontalBoxChart chart(&m_themes);
        chart.addBox("Length", 1, 2, 3, 4, 5);
        const auto boxes = itemsOf<QGraphicsRectItem>(chart);
        QCOMPARE(boxes.size(), 2); // the box and its legend swatch
        const QRectF box = boxes.last()->rect();
        QCOMPARE(box.top(), 250.0);
        QCOMPARE(box.bottom(), 750.0);
        // The limits are read from the axis, not written down, so the check holds whatever range
        // the axis picks for values from 1 to 5.
        const double lo = chart.axisX()->minimum();
        const double hi = chart.axisX()->maximum();
        QCOMPARE(box.left(), TaChart::valueToScene(2, lo, hi));
        QCOMPARE(box.right(), TaChart::valueToScene(4, lo, hi));
        QCOMPARE(boxes.last()->brush().color(), paletteColor(0));
        QCOMPARE(boxes.last()->pen().color(), kOutline);
        const auto names = textsOf(chart, "Length");
        QCOMPARE(names.size(), 2); // the category label and the legend item
        QCOMPARE(centreOf(names.first()).y(), 500.0);
        // The cast is not checked at run time; it relies on the box chart having a category axis
        // as its vertical one.
        QCOMPARE(static_cast<TaAxisYCategories*>(chart.axisY())->categories(), QStringList({"Length"}));
    }

    // The values run from 0 to 97 and the axis rounds up to 100, so one value unit is 10 scene
    // units. Box "A" with quartiles 10 and 30 thus spans x from 100 to 300. Two bands of 500 put
    // the boxes at 125 to 375 and at 625 to 875. The first two rectangles are the legend swatches.
    void boxesShareTheRangeOfAllEntries()
    {
        TaHorizontalBoxChart chart(&m_themes);
        chart.beginUpdate();
        chart.addBox("A", 0, 10, 20, 30, 40);
        chart.addBox("B", 60, 70, 80, 90, 97);
        chart.endUpdate();
        QCOMPARE(chart.axisX()->minimum(), 0.0);
        QCOMPARE(chart.axisX()->maximum(), 100.0);
        const auto boxes = itemsOf<QGraphicsRectItem>(chart);
        QCOMPARE(boxes.size(), 4);
        QCOMPARE(boxes[2]->rect(), QRectF(QPointF(100, 125), QPointF(300, 375)));
        QCOMPARE(boxes[3]->rect(), QRectF(QPointF(700, 625), QPointF(900, 875)));
        QCOMPARE(boxes[3]->brush().color(), paletteColor(1));

        chart.clear();
        QVERIFY(chart.entries().isEmpty());
        QVERIFY(chart.legend()->items().isEmpty());
        QVERIFY(chart.parts().isEmpty());
    }

    void separateLabelsNeedNoLeaders()
    {
        // Each position is followed by the text of its label, from minimum to maximum; the last
        // two numbers are the top and bottom edges of the box.
        TaHorizontalBox box(100, "1", 300, "2", 500, "3", 700, "4", 900, "5", 250, 750);
        QGraphicsScene scene;
        box.draw(&scene, &m_themes);
        const auto labels = itemsOf<QGraphicsTextItem>(scene);
        QCOMPARE(labels.size(), 5);
        for (int i = 0; i < 5; ++i) {
            // Labels 200 units apart do not touch, so each stays centred under its value, 11 units
            // below the bottom edge at 750.
            QCOMPARE(centreOf(labels[i]).x(), 100.0 + 200 * i);
            QCOMPARE(labels[i]->y(), 761.0);
        }
        // Minimum, median and maximum lines and two whiskers.
        QCOMPARE(linesIn(scene, kOutline).size(), 5);
    }

    void pushedMedianMovesAllLabelsBackWithLeaders()
    {
        const double lowerWidth = textWidth("2");
        const double medianWidth = textWidth("3");
        // The median label would start 2 units right of the lower quartile's label: 4 short of 6.
        const double median = 300 + lowerWidth / 2 + 2 + medianWidth / 2;
        TaHorizontalBox box(100, "1", 300, "2", median, "3", 700, "4", 900, "5", 250, 750);
        QGraphicsScene scene;
        box.draw(&scene, &m_themes);
        const auto labels = itemsOf<QGraphicsTextItem>(scene);
        // The median label moves right by 4 to restore the gap of 6. Then all five labels move
        // back by half of that, which the check below subtracts: the median label ends up 2 units
        // right of its value and the other four 2 units left, at 98, 298, 698 and 898.
        const QList<double> centres = {100, 300, median + 4, 700, 900};
        for (int i = 0; i < 5; ++i)
            QVERIFY2(qAbs(centreOf(labels[i]).x() - (centres[i] - 2)) < 1e-9, qPrintable(QString::number(i)));
        const auto lines = linesIn(scene, kOutline);
        QCOMPARE(lines.size(), 10);
        for (int i = 0; i < 5; ++i) {
            // The box's own five lines come first, then one leader for each label in the same
            // order. A leader starts 2 units above the label's middle and ends 3 units below the
            // box at the true value, so it slants by the 2 units that the label was moved.
            const QLineF leader = lines[5 + i]->line();
            QCOMPARE(leader.p1(), QPointF(centreOf(labels[i]).x(), labels[i]->y() - 2));
            QCOMPARE(leader.p2(), QPointF(i == 2 ? median : centres[i], 753));
        }
    }

    void boxWithoutFiniteValuesDrawsNothing()
    {
        TaHorizontalBoxChart chart(&m_themes);
        chart.beginUpdate();
        chart.addBox("Empty", kNaN, kNaN, kNaN, kNaN, kNaN);
        chart.addBox("Full", 10, 20, 30, 40, 50);
        chart.endUpdate();
        // The entry without values has no drawn part but keeps its category and its band. "Full"
        // therefore stays in the lower half, with its top at 625, and the axis takes its minimum
        // from "Full" alone.
        QCOMPARE(chart.parts().size(), 1);
        QCOMPARE(itemsOf<QGraphicsRectItem>(chart).last()->rect().top(), 500.0 + 125.0);
        QCOMPARE(static_cast<TaAxisYCategories*>(chart.axisY())->categories(), QStringList({"Empty", "Full"}));
        QCOMPARE(chart.axisX()->minimum(), 10.0);
    }

    void linePointsSitInTheMiddleOfTheirCategories()
    {
        TaLineChart chart(&m_themes);
        chart.beginUpdate();
        TaLineSerie* serie = chart.serie("Length");
        for (const auto& [category, value] : QList<QPair<QString, double>>{{"A", 1}, {"B", 5}, {"C", 3}}) {
            chart.addCategory(category);
            serie->addPoint(category, value);
        }
        chart.addCategory("A"); // known: nothing changes
        chart.endUpdate();
        // Asking for a known name returns the same series and does not start a second one.
        QCOMPARE(chart.serie("Length"), serie);
        QCOMPARE(chart.categories(), QStringList({"A", "B", "C"}));
        const auto dots = itemsOf<QGraphicsEllipseItem>(chart);
        QCOMPARE(dots.size(), 3);
        // Three categories are 333.3 units wide each, so their middles lie at 1000 / 6, 500 and
        // 5000 / 6.
        const QList<double> xs = {1000.0 / 6, 500.0, 5000.0 / 6};
        const double lo = chart.axisY()->minimum();
        const double hi = chart.axisY()->maximum();
        const QList<double> values = {1, 5, 3};
        for (int i = 0; i < 3; ++i) {
            // Scene y grows downwards, so a value's position is subtracted from 1000. The centre
            // of a dot's rectangle lies half a unit right of and below the exact point;
            // trendRunsOverItsPointsWithinThePlot() takes the same half unit off again.
            QCOMPARE(dots[i]->rect().center(), QPointF(xs[i] + 0.5, 1000 - TaChart::valueToScene(values[i], lo, hi) + 0.5));
            QCOMPARE(dots[i]->brush().color(), serie->color());
        }
        QCOMPARE(serie->color(), paletteColor(0));
        QVERIFY(trendLines(chart).isEmpty()); // not asked for
    }

    void trendNeedsTwoPositions()
    {
        TaLineChart chart(&m_themes);
        chart.beginUpdate();
        TaLineSerie* serie = chart.serie("Length");
        serie->setTrendVisible(true);
        chart.addCategory("A");
        serie->addPoint("A", 4);
        chart.endUpdate();
        QCOMPARE(itemsOf<QGraphicsEllipseItem>(chart).size(), 1);
        QVERIFY(trendLines(chart).isEmpty());

        // A second point in the same category: still one x position, no line can be fitted.
        serie->addPoint("A", 8);
        // The point went to the series and not through the chart, so the test asks for the new
        // layout itself.
        chart.requestRebuild();
        QCOMPARE(itemsOf<QGraphicsEllipseItem>(chart).size(), 2);
        QVERIFY(trendLines(chart).isEmpty());

        // The point is added before its category is known to the chart. addCategory() then lays
        // the chart out outside any update, with the point already in place, and the trend has its
        // second position.
        serie->addPoint("B", 6);
        chart.addCategory("B");
        const auto trends = trendLines(chart);
        QCOMPARE(trends.size(), 1);
        // QPen measures a dash pattern in pen widths, not in scene units.
        QCOMPARE(trends.first()->pen().dashPattern(), QVector<qreal>({6, 8}));
    }

    // The trend passes through the series' points from its first to its last category and is cut
    // where it leaves the plot square: it never runs on past the last value, nor to the vertical
    // axis and its labels.
    void trendRunsOverItsPointsWithinThePlot_data()
    {
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("at");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QLineF>("expected");
        // A second series spans the value axis from 0 to 100 over all the categories.
        // Two categories put the points at x = 250 and 750.
        QTest::newRow("steep") << QStringList{"A", "B"} << QStringList{"A", "B"} << QVector<double>{0, 100}
                               << QLineF(250, 1000, 750, 0);
        // y 600 and 400: the line y = 700 - 0.4 x, which once ran from the vertical axis to the
        // right edge.
        QTest::newRow("shallow") << QStringList{"A", "B"} << QStringList{"A", "B"} << QVector<double>{40, 60}
                                 << QLineF(250, 600, 750, 400);
        // Four categories put the points at x = 375, 625 and 875: y = 1583.33 - 2 x, which leaves
        // the square at its top before the last point.
        QTest::newRow("the last three of four, cut at the top")
            << QStringList{"A", "B", "C", "D"} << QStringList{"B", "C", "D"} << QVector<double>{0, 100, 100}
            << QLineF(375, 2500.0 / 3, 4750.0 / 6, 0);
    }

    // In the third row the points lie at y 1000, 0 and 0, with a mean of 333.33 at the mean x of
    // 625. The slope is (-250 * 666.67 - 250 * 333.33) / 125000 = -2. At x = 375 this gives y =
    // 833.33, and y reaches 0 at x = 791.67, which is 4750 / 6.
    void trendRunsOverItsPointsWithinThePlot()
    {
        QFETCH(QStringList, categories);
        QFETCH(QStringList, at);
        QFETCH(QVector<double>, values);
        QFETCH(QLineF, expected);
        TaLineChart chart(&m_themes);
        chart.beginUpdate();
        TaLineSerie* range = chart.serie("Range");
        TaLineSerie* serie = chart.serie("Area");
        serie->setTrendVisible(true);
        for (const QString& category : categories)
            chart.addCategory(category);
        // This series has no trend of its own. It pins the value axis to 0 to 100, so that one
        // value unit is 10 scene units in each row.
        range->addPoint(categories.first(), 0);
        range->addPoint(categories.last(), 100);
        for (int i = 0; i < at.size(); ++i)
            serie->addPoint(at[i], values[i]);
        chart.endUpdate();
        QCOMPARE(chart.axisY()->minimum(), 0.0);
        QCOMPARE(chart.axisY()->maximum(), 100.0);
        const auto trends = trendLines(chart);
        QCOMPARE(trends.size(), 1);
        const QLineF trend = trends.first()->line();
        // Two points: the least-squares line passes through both.
        for (const QGraphicsEllipseItem* dot : itemsOf<QGraphicsEllipseItem>(chart)) {
            // The colour tells the dots of "Area" from those of "Range". A line fitted to three
            // points need not pass through them, so rows with three are left to the comparison of
            // the end points.
            if (at.size() == 2 && dot->brush().color() == serie->color())
                QVERIFY(onLine(trend, dot->rect().center() - QPointF(0.5, 0.5)));
        }
        QVERIFY2(qAbs(trend.x1() - expected.x1()) < 1e-6 && qAbs(trend.y1() - expected.y1()) < 1e-6
                     && qAbs(trend.x2() - expected.x2()) < 1e-6 && qAbs(trend.y2() - expected.y2()) < 1e-6,
                 qPrintable(QStringLiteral("(%1, %2) to (%3, %4)").arg(trend.x1()).arg(trend.y1()).arg(trend.x2()).arg(trend.y2())));
    }

    // Draws the parts without a chart, so that the value range can be chosen freely: 250 is the x
    // of the first category, 500 the step to the next, and the last two numbers are the range. In
    // the range 0 to 10 the value 5000 lies at y = 1000 - 500000, and a level line there does not
    // meet the plot square. In the range 0 to 10000 it lies at y = 500.
    void levelTrendBeyondThePlotIsNotDrawn()
    {
        TaLineSerie serie("Level", Qt::green);
        serie.setTrendVisible(true);
        serie.addPoint("A", 5000);
        serie.addPoint("B", 5000);
        QGraphicsScene scene;
        // A range that the values lie far above.
        TaLineParts(&serie, {"A", "B"}, 250, 500, 0, 10).draw(&scene, &m_themes);
        QVERIFY(trendLines(scene).isEmpty());

        // Deletes the items of the first drawing, so the count below covers the second one alone.
        scene.clear();
        TaLineParts(&serie, {"A", "B"}, 250, 500, 0, 10000).draw(&scene, &m_themes);
        const auto trends = trendLines(scene);
        QCOMPARE(trends.size(), 1);
        QCOMPARE(trends.first()->line(), QLineF(250, 500, 750, 500));
    }

    void valuesThatAreNotFiniteAreNotDrawn()
    {
        TaLineChart chart(&m_themes);
        chart.beginUpdate();
        TaLineSerie* serie = chart.serie("Share");
        for (const auto& [category, value] : QList<QPair<QString, double>>{{"A", 1}, {"B", kNaN}, {"C", 3}}) {
            chart.addCategory(category);
            serie->addPoint(category, value);
        }
        chart.endUpdate();
        // NaN takes no part in the range, whose minimum is the value at "A".
        QCOMPARE(chart.axisY()->minimum(), 1.0);
        QCOMPARE(itemsOf<QGraphicsEllipseItem>(chart).size(), 2);
        // The series does not break at the missing value: a single line joins "A" to "C" across
        // the middle category, which keeps its place on the axis.
        QCOMPARE(linesIn(chart, serie->color()).size(), 1);
        const QLineF line = linesIn(chart, serie->color()).first()->line();
        QCOMPARE(line.x1(), 1000.0 / 6);
        QCOMPARE(line.x2(), 5000.0 / 6);
    }

    void seriesTakePaletteColoursAndLegendItems()
    {
        TaLineChart chart(&m_themes);
        TaLineSerie* first = chart.serie("first");
        TaLineSerie* second = chart.serie("second");
        QCOMPARE(second->color(), paletteColor(1));
        QCOMPARE(chart.legend()->items().size(), 2);
        QCOMPARE(chart.legend()->items()[0].name, QStringLiteral("first"));
        QCOMPARE(chart.series(), QVector<TaLineSerie*>({first, second}));
        chart.clear();
        QVERIFY(chart.series().isEmpty());
        QVERIFY(chart.categories().isEmpty());
        // After clear() the colours start again from the first palette entry.
        QCOMPARE(chart.serie("third")->color(), paletteColor(0));
    }

    // The counts 1 and 3 divide the circle into 90 and 270 degrees. An invalid outline colour
    // becomes white, and an invalid fill becomes the palette colour of the slice's position.
    void pieSlicesRunClockwiseFromThreeOClock()
    {
        TaPieChart chart(&m_themes);
        chart.beginUpdate();
        chart.addSlice("One", 1, QColor(), QColor("#123456"));
        chart.addSlice("Three", 3, QColor(Qt::black), QColor());
        chart.endUpdate();
        const auto slices = itemsOf<QGraphicsPathItem>(chart);
        QCOMPARE(slices.size(), 2);
        // Because scene y grows downwards, a growing angle runs clockwise on the screen. The
        // radius of 300 keeps the points well inside the pie, whose radius is 450.
        const auto at = [](double degreesClockwise) {
            const double a = qDegreesToRadians(degreesClockwise);
            return QPointF(500 + 300 * std::cos(a), 500 + 300 * std::sin(a));
        };
        // The first slice: from three o'clock down to six o'clock.
        QVERIFY(slices[0]->path().contains(at(45)));
        QVERIFY(!slices[0]->path().contains(at(-45)));
        QVERIFY(!slices[0]->path().contains(at(135)));
        QVERIFY(slices[1]->path().contains(at(135)));
        QVERIFY(slices[1]->path().contains(at(315)));
        // A quarter slice reaches from the centre at 500 to the rim at 950 in both directions.
        const QRectF first = slices[0]->path().boundingRect();
        QVERIFY(qAbs(first.left() - 500) < 1e-6 && qAbs(first.top() - 500) < 1e-6);
        QVERIFY(qAbs(first.right() - 950) < 1e-6 && qAbs(first.bottom() - 950) < 1e-6);

        QCOMPARE(slices[0]->brush().color(), QColor("#123456"));
        QCOMPARE(slices[0]->pen().color(), QColor(Qt::white));
        QCOMPARE(slices[0]->pen().widthF(), 2.0);
        QCOMPARE(slices[1]->brush().color(), paletteColor(1)); // invalid fill: its position's colour
        QCOMPARE(slices[1]->pen().color(), QColor(Qt::black));
        QCOMPARE(chart.legend()->items()[1].color, paletteColor(1));

        // Upright labels on the bisectors, above the slices.
        for (const auto& [text, bisector] : QList<QPair<QString, double>>{{"One - 1", 45.0}, {"Three - 3", 225.0}}) {
            // value(0) gives a null pointer when no label has this text, so the check below fails
            // with the text as its message before the pointer is used.
            const QGraphicsTextItem* label = textsOf(chart, text).value(0);
            QVERIFY2(label, qPrintable(text));
            const QTransform t = label->transform();
            QVERIFY(qAbs(t.m11() - 1) < 1e-9 && qAbs(t.m12()) < 1e-9 && qAbs(t.m21()) < 1e-9);
            const QRectF box = label->boundingRect();
            const double a = qDegreesToRadians(bisector);
            // For a slice that points to three o'clock, this is the top left corner of a label
            // centred between the pie's centre and its rim, relative to the centre. The corner is
            // then turned by the bisector, while the text itself stays upright.
            const QPointF d((450 - box.width()) / 2, -box.height() / 2);
            const QPointF corner(500 + d.x() * std::cos(a) - d.y() * std::sin(a),
                                 500 + d.x() * std::sin(a) + d.y() * std::cos(a));
            const QPointF mapped = label->sceneTransform().map(QPointF(0, 0));
            QVERIFY(qAbs(mapped.x() - corner.x()) < 1e-6 && qAbs(mapped.y() - corner.y()) < 1e-6);
            QCOMPARE(label->zValue(), 1.0);
        }
    }

    void pieWithoutAWholeDrawsOnlyItsLegend()
    {
        TaPieChart chart(&m_themes);
        chart.beginUpdate();
        chart.addSlice("Zero", 0, QColor(), QColor());
        chart.addSlice("Invalid", kNaN, QColor(), QColor());
        chart.endUpdate();
        // The counts add up to zero here, so there is no whole to take shares of. The two
        // rectangles are the legend swatches, which do not depend on the counts.
        QVERIFY(itemsOf<QGraphicsPathItem>(chart).isEmpty());
        QCOMPARE(itemsOf<QGraphicsRectItem>(chart).size(), 2);

        chart.addSlice("Two", 2, QColor(), QColor());
        const auto slices = itemsOf<QGraphicsPathItem>(chart);
        QCOMPARE(slices.size(), 2); // "Zero" has an empty slice, "Invalid" none
        // Nothing of it shows: no line from the centre over the whole pie of "Two".
        QVERIFY(slices[0]->path().isEmpty());
        // The invalid count is left out of the sum, so "Two" is the whole pie and its label is
        // drawn as usual.
        QCOMPARE(textsOf(chart, "Two - 2").size(), 1);
        QVERIFY(textsOf(chart, "Invalid - nan").isEmpty());
    }
};

QTEST_MAIN(TestChartKinds)
#include "tst_ChartKinds.moc"
