/*
 * Checks what the charts have in common: palette, legend layout, batching of rebuilds, fonts,
 * scene rectangle, mapping of values, theme and the scaling of the view. Two helper classes count
 * calls. Since a rebuild puts a fresh part in place of the old one, a new part with its counter
 * started over means a rebuild, while the same part with a higher counter means a mere redraw. The
 * themes object is shared by the tests and set back to dark after each of them.
 */
#include "TaAxisXValues.h"
#include "TaAxisYValues.h"
#include "TaChart.h"
#include "TaChartPalette.h"
#include "TaChartThemes.h"
#include "TaChartView.h"
#include "TaLegend.h"
#include "TaSceneItems.h"

#include <QGraphicsRectItem>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace taCharts;

namespace {

// A part that counts how often it is drawn.
class CountingPart : public TaBaseChartPart
{
public:
    // The rectangle gives the scene an item with an extent; the themes are not needed for it.
    void draw(QGraphicsScene* scene, TaChartThemes*) override
    {
        ++draws;
        scene->addRect(100, 200, 300, 400);
    }
    int draws = 0;
};

// A chart whose rebuild counts and adds one counting part.
class CountingChart : public TaChart
{
public:
    using TaChart::TaChart;
    // Clears before adding, so that repeated rebuilds do not pile up parts.
    void rebuild() override
    {
        ++rebuilds;
        clearParts();
        part = new CountingPart;
        addPart(part);
    }
    int rebuilds = 0;
    // Null until the first rebuild, then the part that the latest rebuild added.
    CountingPart* part = nullptr;
};

} // namespace

class TestChartCore : public QObject
{
    Q_OBJECT

private:
    TaChartThemes m_themes;

private slots:
    // Qt Test runs this after each test function, also after a failed one, so the light theme set
    // in backgroundFollowsTheTheme() does not reach the tests that follow.
    void cleanup() { m_themes.setTheme(TaChartThemes::Dark); }

    void paletteHasSixteenColoursAndGrows()
    {
        // A reference to the palette itself, so its size below reflects the growth.
        QVector<QColor>& palette = chartPalette();
        // At least 16 rather than exactly, because colours added earlier in the run stay in the
        // palette.
        QVERIFY(palette.size() >= 16);
        QCOMPARE(paletteColor(0), QColor("#ff5722"));
        QCOMPARE(paletteColor(3), QColor("#2196f3"));
        QCOMPARE(paletteColor(15), QColor("#9f8ecf"));
        const int size = palette.size();
        // The index just past the end makes the palette grow by one colour; with 16 colours that
        // is index 16.
        const QColor added = paletteColor(size);
        QCOMPARE(palette.size(), size + 1);
        QCOMPARE(added, palette.last());
        QCOMPARE(added.alpha(), 255);
        QCOMPARE(paletteColor(size), added); // kept for the rest of the run
    }

    void legendRowsWrapPast800()
    {
        TaLegend legend;
        const QStringList names = {"first measurement", "second measurement", "third measurement",
                                   "fourth measurement", "fifth measurement", "sixth measurement"};
        for (const QString& name : names)
            legend.addItem(name, Qt::red);
        legend.setTitle("Title");
        QGraphicsScene scene;
        legend.draw(&scene, &m_themes);

        const auto swatches = itemsOf<QGraphicsRectItem>(scene);
        QCOMPARE(swatches.size(), names.size());
        // The items share a parent, so the pos() values checked in the loop are relative to the
        // group and start at (0, 0).
        QGraphicsItem* group = swatches.first()->parentItem();
        QVERIFY(group);
        // Walk the rows as the legend should: each item 16 + 32 units after the previous name.
        double x = 0;
        double y = 0;
        int rows = 1;
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(swatches[i]->pos(), QPointF(x, y));
            QCOMPARE(swatches[i]->brush().color(), QColor(Qt::red));
            const QGraphicsTextItem* text = textsOf(scene, names[i]).value(0);
            // The name starts 16 units right of its swatch, with its middle 4 units below the
            // swatch's top.
            QCOMPARE(text->pos(), QPointF(x + 16, y + 4 - text->boundingRect().height() / 2));
            // 48 is the 16 from swatch to name plus the gap of 32 after it: a name 100 wide puts
            // the next swatch 148 further on.
            x += text->boundingRect().width() + 48;
            // The wrap depends on where the next item would start, so a name begun before 800 may
            // reach past it. After the last item no row is opened.
            if (x > 800 && i + 1 < names.size()) {
                x = 0;
                y += text->boundingRect().height() + 10;
                ++rows;
            }
        }
        QVERIFY2(rows >= 2, "the names are long enough to wrap");
        const QRectF bounds = group->boundingRect();
        // Centred on x = 500, the middle of the plot, with its bottom edge on y = 0.
        QCOMPARE(group->pos(), QPointF(500 - bounds.width() / 2, -bounds.height()));
        const QGraphicsTextItem* title = textsOf(scene, "Title").value(0);
        QCOMPARE(centreOf(title).x(), 500.0);
        // A gap of 6 units separates the title's bottom from the top of the rows.
        QCOMPARE(title->sceneBoundingRect().bottom(), -6 - bounds.height());
        QCOMPARE(title->font().bold(), true);
    }

    // A reader meets each swatch before its name and the first series first: left of the name and
    // from the left in a left-to-right language, right of it and from the right in Arabic. Either
    // way the rows stay centred over the plot.
    void swatchesStandWhereTheNamesAreReadFrom_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void swatchesStandWhereTheNamesAreReadFrom()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        const QStringList names = {"first measurement", "second", "third measurement", "fourth measurement",
                                   "fifth measurement", "sixth measurement", "seventh"};
        TaLegend legend;
        // The names are all different, so indexOf() gives each one's own position as its palette
        // index.
        for (const QString& name : names)
            legend.addItem(name, paletteColor(names.indexOf(name)));
        QGraphicsScene scene;
        legend.draw(&scene, &m_themes);
        // The direction applies to the whole application. It is put back before the first check,
        // because a failing check leaves the function at once and would carry Arabic layout into
        // later tests.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);

        const auto swatches = itemsOf<QGraphicsRectItem>(scene);
        QCOMPARE(swatches.size(), names.size());
        const bool rightToLeft = direction == Qt::RightToLeft;
        int rows = 1;
        for (int i = 0; i < names.size(); ++i) {
            // Scene rectangles include the group's own offset, so swatches and names can be
            // compared directly.
            const QRectF swatch = swatches[i]->sceneBoundingRect();
            const QRectF name = textsOf(scene, names[i]).value(0)->sceneBoundingRect();
            // 16 units from the swatch's start to the name's, the swatch 7 wide (and its pen).
            if (rightToLeft)
                QVERIFY2(swatch.left() >= name.right() && swatch.right() <= name.right() + 16 + 1, qPrintable(names[i]));
            else
                QVERIFY2(swatch.right() <= name.left() && swatch.left() >= name.left() - 16 - 1, qPrintable(names[i]));
            if (i == 0)
                continue;
            const QRectF before = swatches[i - 1]->sceneBoundingRect();
            // A swatch lying wholly below the previous one has opened a new row; the horizontal
            // order holds within a row, so the comparison is skipped.
            if (swatch.top() > before.bottom()) {
                ++rows;
                continue;
            }
            QVERIFY2(rightToLeft ? swatch.right() < before.left() : swatch.left() > before.right(), qPrintable(names[i]));
        }
        QVERIFY2(rows >= 2, "the names are long enough to wrap");
        const QRectF legendArea = swatches.first()->parentItem()->sceneBoundingRect();
        QCOMPARE(legendArea.center().x(), 500.0);
    }

    void titleWithoutItemsSitsOnTheOrigin()
    {
        TaLegend legend;
        legend.setTitle("Only a title");
        QGraphicsScene scene;
        legend.draw(&scene, &m_themes);
        // The title alone: without entries no group is added to the scene.
        QCOMPARE(scene.items().size(), 1);
        // With no rows below it, the title also loses the gap of 6 and ends at y = 0.
        QCOMPARE(itemsOf<QGraphicsTextItem>(scene).first()->sceneBoundingRect().bottom(), 0.0);
    }

    void nestedBatchesRebuildOnce()
    {
        CountingChart chart(&m_themes);
        chart.requestRebuild();
        QCOMPARE(chart.rebuilds, 1);
        // Kept separately, because the chart's own pointer moves on to another part with the next
        // rebuild.
        CountingPart* before = chart.part;
        QCOMPARE(before->draws, 1);
        chart.beginUpdate();
        chart.beginUpdate();
        chart.requestRebuild();
        chart.legend()->addItem("entry", Qt::blue); // would redraw at once outside a batch
        chart.endUpdate();
        // The inner end closes one of two levels, so the rebuild and the legend's redraw are both
        // still waiting.
        QCOMPARE(chart.rebuilds, 1);
        QCOMPARE(before->draws, 1);
        // The second request in the same batch; together they cause one rebuild, taking the count
        // from 1 to 2.
        chart.requestRebuild();
        chart.endUpdate();
        QCOMPARE(chart.rebuilds, 2);
        QCOMPARE(chart.part->draws, 1); // drawn once, after the rebuild
        // With the batch closed, a request takes effect at once again.
        chart.requestRebuild();
        QCOMPARE(chart.rebuilds, 3);

        // An unbalanced end is refused and does not leave the chart blocked.
        QTest::ignoreMessage(QtWarningMsg, "TaChart::endUpdate without beginUpdate");
        // The expected warning has to be registered before this call; Qt Test fails the test if it
        // never appears.
        chart.endUpdate();
        chart.requestRebuild();
        QCOMPARE(chart.rebuilds, 4);
    }

    void textsUseTheReportFamilyOrItsSubstitute()
    {
        TaChart chart(&m_themes);
        chart.setAxisX(new TaAxisXValues);
        chart.setTitle("Title");
        const auto texts = itemsOf<QGraphicsTextItem>(chart);
        // The 11 tick labels of a default value axis and the title.
        QCOMPARE(texts.size(), 12);
        for (const QGraphicsTextItem* text : texts) {
            QCOMPARE(text->font().family(), QStringLiteral("Segoe UI"));
            // font() reports the family asked for, QFontInfo the one the system really uses, so
            // the substitute can show up only in the second.
            const QString drawnWith = QFontInfo(text->font()).family();
            QVERIFY2(drawnWith == "Segoe UI" || drawnWith == "DejaVu Sans", qPrintable(drawnWith));
        }
        // Texts come in the order they were added: a tick label of 11 points first, the title of
        // 14 last.
        QCOMPARE(texts.first()->font().pointSizeF(), 11.0);
        QCOMPARE(texts.last()->font().pointSizeF(), 14.0);
    }

    void changesOutsideRebuildRedrawAtOnce()
    {
        CountingChart chart(&m_themes);
        chart.requestRebuild();
        CountingPart* part = chart.part;
        QCOMPARE(part->draws, 1);
        chart.legend()->addItem("entry", Qt::blue);
        // The counter of the same part went up, so the chart redrew what it had; a rebuild would
        // have left this part behind.
        QCOMPARE(part->draws, 2);
        emit part->changed();
        QCOMPARE(part->draws, 3);
    }

    void sceneRectangleReachesFiftyBeyondTheItems()
    {
        TaChart chart(&m_themes);
        auto* axis = new TaAxisXValues;
        chart.setAxisX(axis);
        chart.setTitle("A title");
        const QRectF items = chart.itemsBoundingRect();
        QVERIFY(items.top() < 0); // the title
        // A margin of 50 on all four sides of whatever the items cover.
        QCOMPARE(chart.sceneRect(), items.adjusted(-50, -50, 50, 50));
        axis->setRange(0, 1e9); // wider labels
        // The items' bounds are read again here, as the new range has changed the labels;
        // comparing with the earlier rectangle would miss that.
        QCOMPARE(chart.sceneRect(), chart.itemsBoundingRect().adjusted(-50, -50, 50, 50));
    }

    void valueToScene_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("position");
        // The position is the value's share of the range times 1000: 5 is half of 0 to 10, hence
        // 500.
        QTest::newRow("middle") << 5.0 << 0.0 << 10.0 << 500.0;
        QTest::newRow("start") << -20.0 << -20.0 << 20.0 << 0.0;
        QTest::newRow("end") << 20.0 << -20.0 << 20.0 << 1000.0;
        // A range without width yields no share to compute, so the middle is expected, whether or
        // not the value equals the bounds.
        QTest::newRow("zero span") << 3.0 << 3.0 << 3.0 << 500.0;
        QTest::newRow("zero span, other value") << 8.0 << 3.0 << 3.0 << 500.0;
    }

    void valueToScene()
    {
        QFETCH(double, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, position);
        QCOMPARE(TaChart::valueToScene(value, minimum, maximum), position);
    }

    void backgroundFollowsTheTheme()
    {
        TaChart chart(&m_themes);
        QCOMPARE(chart.backgroundBrush().color(), QColor("#262626"));
        QCOMPARE(chart.backgroundBrush().style(), Qt::SolidPattern);
        // The chart itself is not called: it has to pick up the change from the themes object.
        m_themes.setTheme(TaChartThemes::Light);
        QCOMPARE(chart.backgroundBrush().color(), QColor("#FFFFFF"));
    }

    void viewKeepsTheAspectRatio()
    {
        TaChartView view(&m_themes, nullptr);
        // A QPointer turns null when its object is deleted, which lets the check below see that
        // setChart() destroys the chart it replaces.
        QPointer<TaChart> first = view.chart();
        auto* chart = new TaChart(&m_themes);
        chart->setAxisX(new TaAxisXValues);
        chart->setAxisY(new TaAxisYValues);
        view.setChart(chart);
        QVERIFY(first.isNull());
        QCOMPARE(view.chart(), chart);

        view.setFixedWidthKeepRatio(600);
        const QRectF rect = view.sceneRect();
        QCOMPARE(view.width(), 600);
        // Cut to whole pixels: a scene rectangle of 1200 by 900 would give a height of 450 at this
        // width.
        QCOMPARE(view.height(), int(rect.height() * 600 / rect.width()));

        view.setFixedSize(800, 300);
        view.show();
        // The transform is read once the window is exposed, when the view has its final size to
        // fit the scene into.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QTransform transform = view.transform();
        // Equal factors across and down mean that the scene is not distorted.
        QCOMPARE(transform.m11(), transform.m22());
        const QRectF shown = view.mapFromScene(rect).boundingRect();
        // mapFromScene() yields whole pixels, so one pixel of rounding is allowed on each side.
        QVERIFY(QRectF(view.viewport()->rect()).adjusted(-1, -1, 1, 1).contains(shown));
        QVERIFY(shown.height() > 290); // the height limits the scale

        // A new scene rectangle is fitted again: a title far wider than the plot.
        chart->setTitle(QString(150, QLatin1Char('W')));
        const QRectF wide = view.mapFromScene(view.sceneRect()).boundingRect();
        QVERIFY(QRectF(view.viewport()->rect()).adjusted(-1, -1, 1, 1).contains(wide));
        QVERIFY(wide.width() > 790); // now the width limits the scale
    }
};

QTEST_MAIN(TestChartCore)
#include "tst_ChartCore.moc"
