/*
 * Builds the statistics table, counter pie, box and trend nodes through their factories and checks
 * their saved settings, their options panes and what they display. A Node puts rows into a
 * fixture, has the factory make a configuration and then a display widget on it, and owns all
 * three. The tests act on the widget's pane or slots and read the result back from the
 * configuration, the page's model or the chart. Slots ending in _data fill the table of cases that
 * Qt Test feeds to the slot of the same name.
 */
#include "StatisticsTestSupport.h"
#include "TaChartView.h"
#include "TaHorizontalBoxChart.h"
#include "TaLineChart.h"
#include "TaLineSerie.h"
#include "TaPieChart.h"
#include "TaStatisticSubTable.h"
#include "TaStatisticsChartNodeFactories.h"
#include "TaStatisticsMeasurementsTableNodeFactory.h"
#include "TaStatisticsStatsTableNodeFactory.h"

#include <QCheckBox>
#include <QGraphicsLineItem>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <functional>
#include <memory>

using taCharts::TaChartThemes;

// Test columns are stored as QVariant, so addColumn and QFETCH need both types known to the
// meta-type system. The macro specialises a global template and must therefore stand outside the
// anonymous namespace below.
Q_DECLARE_METATYPE(std::shared_ptr<TaBaseEditorNodeFactory>)
Q_DECLARE_METATYPE(TaMeasuredValues)

namespace {

using FactoryPtr = std::shared_ptr<TaBaseEditorNodeFactory>;

// Returns the pointer as the base type, because Qt Test compares the type of a streamed value with
// that of its column: a shared_ptr to the concrete factory would not match a FactoryPtr column.
template <class Factory>
FactoryPtr make()
{
    return std::make_shared<Factory>();
}

// Reads the display role, so the texts are those a user sees, with number format and unit. Row 0
// holds the column titles.
QStringList rowTexts(TaStatisticSubTable* page, int row)
{
    QStringList texts;
    for (int column = 0; column < page->model().columnCount(); ++column)
        texts << page->model().index(row, column).data().toString();
    return texts;
}

// Starts at row 1 to leave out the titles; a page without body rows gives an empty list.
QStringList columnTexts(TaStatisticSubTable* page, int column)
{
    QStringList texts;
    for (int row = 1; row < page->model().rowCount(); ++row)
        texts << page->model().index(row, column).data().toString();
    return texts;
}

// Rows of two object types: type A with values "L" and "W", type B with "L".
TaMeasuredValues twoTypes()
{
    // A's first object carries both names. Grouped by object the rows make three groups (A/L, A/W,
    // B/L), grouped by measurement two (L with 1, 3 and 4; W with 2).
    return {measuredRow("A", 0, "L", 1.0), measuredRow("A", 0, "W", 2.0), measuredRow("A", 1, "L", 3.0),
            measuredRow("B", 0, "L", 4.0)};
}

// A node made through its factory on a fixture, with its display widget.
struct Node
{
    // Member order matters: members die in reverse, so the widget goes first, then the
    // configuration it was made on, then the fixture whose context the configuration was given.
    StatisticsFixture fixture;
    std::unique_ptr<TaBaseEditorNodeCfg> cfg;
    TaBaseDisplayWidget* display = nullptr;
    std::unique_ptr<QObject> owner;

    // The rows go into the source before the widget exists, so the first fill already shows them
    // and no test has to trigger an update.
    Node(TaBaseEditorNodeFactory& factory, const TaMeasuredValues& rows, bool withContext = true)
    {
        fixture.source.setRows(rows);
        cfg.reset(factory.createConfig(withContext ? &fixture.context : nullptr));
        display = factory.createDisplayWidget(nullptr, cfg.get());
        // The display interface is deleted through its QObject side, which is reached by a dynamic
        // cast across the widget's base classes; display itself stays a plain, non-owning pointer.
        owner.reset(dynamic_cast<QObject*>(display));
    }
    // Gives null when the node displays something other than T.
    template <class T>
    T* as() const
    {
        return dynamic_cast<T*>(display);
    }
    // With placement false the pane is made without width box and alignment buttons. The tests
    // declare the host after the node, so it is destroyed first.
    TaStatisticsOptionsWidget* pane(QWidget* host, bool placement = true)
    {
        return static_cast<TaStatisticsOptionsWidget*>(display->createOptionsWidget(host, placement));
    }
    // The caller owns the page and must drop it before the node. The cast is unchecked and fits
    // the statistics table, whose pages are sub tables.
    std::unique_ptr<TaStatisticSubTable> page()
    {
        return std::unique_ptr<TaStatisticSubTable>(static_cast<TaStatisticSubTable*>(display->widget(0)));
    }
};

} // namespace

class TestStatisticNodes : public QObject
{
    Q_OBJECT

private slots:
    // The objects in missingKey each lack one key their node saves: "columns" for the table,
    // "widthPercent" for pie and box, "alignment" for the trend. Their theme differs from the
    // default, so a partial load becomes visible.
    void configurations_data()
    {
        QTest::addColumn<FactoryPtr>("factory");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("newJson");
        QTest::addColumn<QString>("missingKey");
        // The column keys are saved as one string and compared as such, so their sorted order is
        // part of the expectation.
        const QString table = R"({"theme":"Dark","alignment":4,"groupBy":1,"widthPercent":75,)"
                              R"("columns":"3 Sigma;6 Sigma;Average;Max;Min;Sigma"})";
        QTest::newRow("statistics table") << make<TaStatisticsStatsTableNodeFactory>() << "Statistics Table"
                                          << "Statistics Table" << table
                                          << R"({"theme":"Light","alignment":1,"groupBy":0,"widthPercent":50})";
        QTest::newRow("counter pie") << make<TaStatisticsCounterPieNodeFactory>() << "Counters" << "Counters"
                                     << R"({"theme":"Dark","alignment":132,"widthPercent":75})"
                                     << R"({"theme":"Light","alignment":1})";
        const QString chart = R"({"theme":"Dark","alignment":132,"groupBy":1,"widthPercent":75})";
        QTest::newRow("box") << make<TaStatisticsMinMedMaxBoxNodeFactory>() << "MinMedMaxBox"
                             << "Min / Median / Max Box" << chart << R"({"theme":"Light","alignment":1,"groupBy":0})";
        QTest::newRow("trend") << make<TaStatisticsTrendNodeFactory>() << "Trend" << "Trend" << chart
                               << R"({"theme":"Light","widthPercent":40,"groupBy":0})";
    }
    // Takes one configuration through saving its defaults, a refused load and two accepted loads.
    // The steps build on each other: what the refused load leaves behind is the base of the object
    // loaded next.
    void configurations()
    {
        QFETCH(FactoryPtr, factory);
        QFETCH(QString, newJson);
        QFETCH(QString, missingKey);
        QTEST(factory->name(), "name");
        QTEST(factory->displayName(), "displayName");

        // A null context is enough here: defaults, saving and loading work without a template.
        std::unique_ptr<TaBaseEditorNodeCfg> cfg(factory->createConfig(nullptr));
        QJsonObject json;
        QVERIFY(cfg->saveToJson(json));
        QCOMPARE(json, jsonObject(newJson.toUtf8()));

        // A missing key: nothing but the theme is taken.
        QVERIFY(!cfg->loadFromJson(jsonObject(missingKey.toUtf8())));
        QJsonObject after;
        cfg->saveToJson(after);
        // The refused object also carried alignment 1 or width 40, for instance, and these must
        // not show up: apart from the theme the defaults stand.
        QJsonObject expected = jsonObject(newJson.toUtf8());
        expected.insert("theme", "Light");
        QCOMPARE(after, expected);

        // A complete object is read; out-of-range numbers from a file are bounded.
        QJsonObject full = expected;
        // Width 0 is raised to 1, while alignment 2 is an ordinary value and passes unchanged.
        full.insert("widthPercent", 0);
        full.insert("alignment", 2);
        // The pie saves no "groupBy" and gets none here. Its configuration still answers 1 below,
        // the same as the others do after reading 7.
        if (full.contains("groupBy"))
            full.insert("groupBy", 7);
        QVERIFY(cfg->loadFromJson(full));
        auto* blockCfg = dynamic_cast<TaStatisticsBlockCfg*>(cfg.get());
        QCOMPARE(blockCfg->widthPercent(), 1);
        QCOMPARE(blockCfg->alignment(), 2);
        QCOMPARE(int(blockCfg->groupBy()), 1);
        // The upper bound, on the same object: 1000 becomes 100, so a loaded width ends up between
        // 1 and 100.
        full.insert("widthPercent", 1000);
        QVERIFY(cfg->loadFromJson(full));
        QCOMPARE(blockCfg->widthPercent(), 100);
    }

    // The second column tells whether the node can be grouped; the pie cannot, so its pane lacks
    // the two grouping buttons.
    void panesWriteBackEveryWidth_data()
    {
        QTest::addColumn<FactoryPtr>("factory");
        QTest::addColumn<bool>("groups");
        QTest::newRow("statistics table") << make<TaStatisticsStatsTableNodeFactory>() << true;
        QTest::newRow("counter pie") << make<TaStatisticsCounterPieNodeFactory>() << false;
        QTest::newRow("box") << make<TaStatisticsMinMedMaxBoxNodeFactory>() << true;
        QTest::newRow("trend") << make<TaStatisticsTrendNodeFactory>() << true;
    }
    void panesWriteBackEveryWidth()
    {
        QFETCH(FactoryPtr, factory);
        QFETCH(bool, groups);
        Node node(*factory, twoTypes());
        QWidget host;
        TaStatisticsOptionsWidget* full = node.pane(&host);
        TaStatisticsOptionsWidget* bare = node.pane(&host, false);
        // Without placement an alignment button is looked up as null instead of being present but
        // hidden.
        QVERIFY(full->widthSpinBox() && !bare->widthSpinBox() && !bare->alignmentButton(0));
        QCOMPARE(full->objectButton() != nullptr, groups);
        // Two radio buttons choose the theme and, where the node can be grouped, two more the
        // grouping. The bare pane is counted because alignment buttons could otherwise add to the
        // number.
        QCOMPARE(bare->findChildren<QRadioButton*>().size(), groups ? 4 : 2);
        QCOMPARE(full->objectName(), QString(full->metaObject()->className()));

        auto* cfg = dynamic_cast<TaStatisticsBlockCfg*>(node.cfg.get());
        QSignalSpy modified(&node.fixture.context, &TaTemplateContext::signalTemplateModified);
        // The width starts at 75, so going from 1 to 100 makes each step a real change. A spin box
        // is silent when set to the value it has; a start at 75 would give one signal fewer than
        // the 100 counted below.
        for (int percent = 1; percent <= 100; ++percent) {
            full->widthSpinBox()->setValue(percent);
            QCOMPARE(cfg->widthPercent(), percent);
        }
        QCOMPARE(modified.count(), 100);
        // The argument is the button's position, the stored 2 an alignment value; that they are
        // equal is particular to this button.
        full->alignmentButton(2)->click();
        QCOMPARE(cfg->alignment(), 2);
        full->lightButton()->click();
        QCOMPARE(cfg->theme(), TaChartThemes::Light);
        // The pie has no such button to click. For the others the grouping goes from 1, by object,
        // to 0, by measurement.
        if (groups) {
            full->measurementButton()->click();
            QCOMPARE(int(cfg->groupBy()), 0);
        }
    }

    void statisticsTableCells_data()
    {
        QTest::addColumn<TaMeasuredValues>("rows");
        QTest::addColumn<QStringList>("texts");
        // Sigma divides by the number of values: 0.5 and 1.5 lie 0.5 from their mean 1.0, so it is
        // 0.5 μm and not 0.707. Results below 1 μm appear in nm with two decimals, the others in
        // μm with three.
        QTest::newRow("lengths") << TaMeasuredValues{measuredRow("A", 0, "L", 0.5), measuredRow("A", 1, "L", 1.5)}
                                 << QStringList{"A", "L", "500.00 nm", "1.500 μm", "1.000 μm", "500.00 nm", "1.500 μm",
                                                "3.000 μm"};
        const auto count = [](int index, int value) {
            return measuredRow("C", index, "N", value, ZuGsManipulator::UnitCount);
        };
        // Counts have whole minima and maxima, while the computed columns keep three decimals. Two
        // equal values give a sigma of zero, which is still printed with its unit.
        QTest::newRow("counts") << TaMeasuredValues{count(0, 7), count(1, 7)}
                                << QStringList{"C", "N", "7 pcs", "7 pcs", "7.000 pcs", "0.000 pcs", "0.000 pcs",
                                               "0.000 pcs"};
    }
    void statisticsTableCells()
    {
        QFETCH(TaMeasuredValues, rows);
        TaStatisticsStatsTableNodeFactory factory;
        Node node(factory, rows);
        auto page = node.page();
        // The titles follow a fixed order, unlike the sorted keys in the saved configuration.
        // "Object Type" is there because grouping by object is the default.
        QCOMPARE(rowTexts(page.get(), 0), QStringList({"Object Type", "Measurement Type", "Min", "Max", "Average",
                                                       "Sigma", "3 Sigma", "6 Sigma"}));
        QTEST(rowTexts(page.get(), 1), "texts");
    }

    void statisticsTableGroups()
    {
        TaStatisticsStatsTableNodeFactory factory;
        Node node(factory, twoTypes());
        auto page = node.page();
        // The type is repeated in each of its rows, so A stands twice.
        QCOMPARE(columnTexts(page.get(), 0), QStringList({"A", "A", "B"}));
        QCOMPARE(columnTexts(page.get(), 1), QStringList({"L", "W", "L"}));

        QWidget host;
        TaStatisticsOptionsWidget* pane = node.pane(&host);
        // All statistics start ticked, so this click removes one. The page made earlier is kept:
        // both changes must reach it by refilling its model.
        pane->columnCheckBox("Max")->click();
        pane->measurementButton()->click();
        QCOMPARE(rowTexts(page.get(), 0), QStringList({"Measurement Type", "Min", "Average", "Sigma", "3 Sigma",
                                                       "6 Sigma"}));
        // Without the object type column everything moves one to the left, so column 1 below is
        // "Min".
        QCOMPARE(columnTexts(page.get(), 0), QStringList({"L", "W"}));
        // L over both types: 1, 3 and 4.
        QCOMPARE(page->model().index(1, 1).data().toString(), QStringLiteral("1.000 μm"));

        // Emptying the source updates the living page too, and its title row remains.
        node.fixture.source.setRows({});
        QCOMPARE(page->model().rowCount(), 1);
    }

    void counterPieSlices()
    {
        // Each counter has two rows, its count and its share: 5 of 7 is 71.4 percent. The slices
        // must take the counts 5 and 2, and the length row must not become a slice.
        TaMeasuredValues rows{counterRow("Cells", 0, 1, 5), counterRow("Cells", 0, 2, 71.4),
                              counterRow("Spores", 1, 1, 2), counterRow("Spores", 1, 2, 28.6),
                              measuredRow("Line", 0, "L", 3.0)};
        TaStatisticsCounterPieNodeFactory factory;
        Node node(factory, rows);
        auto* pie = node.as<TaStatisticsCounterPieWidget>();
        const auto& slices = pie->chart()->entries();
        QCOMPARE(slices.size(), 2);
        QCOMPARE(slices[0].name, QStringLiteral("Cells"));
        QCOMPARE(slices[0].value, 5.0);
        QCOMPARE(slices[1].name, QStringLiteral("Spores"));
        QCOMPARE(slices[1].value, 2.0);
        // The widget spans the whole 724 pixels, the chart inside it the default 75 percent: 724 *
        // 0.75 = 543.
        QCOMPARE(pie->width(), 724);
        QCOMPARE(pie->view()->width(), 543);
    }

    void boxNames_data()
    {
        QTest::addColumn<int>("groupBy");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("by object") << 1 << QStringList{"A/L(μm)", "A/W(μm)", "B/L(μm)"};
        QTest::newRow("by measurement") << 0 << QStringList{"L(μm)", "W(μm)"};
    }
    // Box and trend chart must name their groups alike, so both are held against the same list.
    void boxNames()
    {
        QFETCH(int, groupBy);
        QFETCH(QStringList, names);
        TaMeasuredValues rows = twoTypes();
        // Neither row may add a name: a counter is no measurement, and a type whose sole value is
        // not a number has nothing to draw.
        rows << counterRow("Cells", 0, 1, 5) << measuredRow("D", 0, "L", std::nan(""));
        TaStatisticsMinMedMaxBoxNodeFactory boxFactory;
        Node box(boxFactory, rows);
        box.as<TaStatisticsMinMedMaxBoxWidget>()->slotGroupByChanged(TaStatisticsBlockCfg::GroupBy(groupBy));
        QStringList boxNames;
        for (const auto& entry : box.as<TaStatisticsMinMedMaxBoxWidget>()->chart()->entries())
            boxNames << entry.name;
        QCOMPARE(boxNames, names);

        TaStatisticsTrendNodeFactory trendFactory;
        Node trend(trendFactory, rows);
        trend.as<TaStatisticsTrendWidget>()->slotGroupByChanged(TaStatisticsBlockCfg::GroupBy(groupBy));
        QStringList serieNames;
        for (const taCharts::TaLineSerie* serie : trend.as<TaStatisticsTrendWidget>()->chart()->series())
            serieNames << serie->name();
        QCOMPARE(serieNames, names);
        const QStringList categories = trend.as<TaStatisticsTrendWidget>()->chart()->categories();
        // By object, the types share an axis of positions counted from 0, and A's two objects need
        // two. By measurement, each object has its own category, named by type and a number
        // counted from 1. Type D adds none.
        const QStringList expectedCategories =
            groupBy == 1 ? QStringList{"0", "1"} : QStringList{"A 1", "A 2", "B 1"};
        QCOMPARE(categories, expectedCategories);
    }

    void oneRowTrendHasNoTrendLine()
    {
        // The trend line is recognised by its custom dash pattern. Items that are no lines give a
        // null cast and count as 0.
        auto dashedLines = [](taCharts::TaChart* chart) {
            int count = 0;
            for (QGraphicsItem* item : chart->items()) {
                auto* line = dynamic_cast<QGraphicsLineItem*>(item);
                count += line && line->pen().style() == Qt::CustomDashLine;
            }
            return count;
        };
        TaStatisticsTrendNodeFactory factory;
        Node one(factory, {measuredRow("A", 0, "L", 1.0)});
        // A single value still makes a series; what it lacks is the second point a line needs.
        QCOMPARE(one.as<TaStatisticsTrendWidget>()->chart()->series().size(), 1);
        QCOMPARE(dashedLines(one.as<TaStatisticsTrendWidget>()->chart()), 0);
        Node two(factory, {measuredRow("A", 0, "L", 1.0), measuredRow("A", 1, "L", 2.0)});
        QCOMPARE(dashedLines(two.as<TaStatisticsTrendWidget>()->chart()), 1);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included because the
// Q_OBJECT class lives in this source file.
QTEST_MAIN(TestStatisticNodes)
#include "tst_StatisticNodes.moc"
