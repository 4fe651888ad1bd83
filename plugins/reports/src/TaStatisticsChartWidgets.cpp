/*
 * Draws measured values as a pie of counts, a box chart and a trend chart, and supplies an options
 * pane for each. A chart widget creates its chart from the configuration's themes, hands it to the
 * base class and keeps a pointer for later updates. updateValues() rebuilds the whole chart: begin
 * the update, clear it, add the engine's data, then call finishUpdate(). The box and the trend go
 * group by group and bring a group's values into one display unit before plotting; the pie plots
 * bare counts.
 */
#include "TaStatisticsChartWidgets.h"

#include "TaHorizontalBoxChart.h"
#include "TaLineChart.h"
#include "TaLineSerie.h"
#include "TaPieChart.h"
#include "TaStatisticsEngine.h"
#include "TaStatisticsUnitConverter.h"
#include "TaBaseAxis.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Rows of a counting object with another valueIndex make no slice, so a counter is not drawn
// twice.
constexpr qint32 kCountValueIndex = 1;

// className serves the pane both as object name and as the first translation context for its
// texts. columnKeys is left unset, so these panes get no column check boxes.
TaStatisticsOptionsWidget::Layout chartPaneLayout(const char* className, const QString& title, bool groupBy)
{
    TaStatisticsOptionsWidget::Layout layout;
    layout.className = className;
    layout.title = title;
    layout.groupBy = groupBy;
    return layout;
}

// A group's display unit over its range, with the suffix for its name.
struct GroupUnit
{
    // The order of these members matters: display is computed from base and suffix from display,
    // and C++ initialises members in the order they are declared.
    int base;
    int display;
    QString suffix;

    // Needs at least one row, because first() must not be called on an empty list. The first row's
    // unit stands for the whole group, so minimum and maximum have to be in that unit too.
    GroupUnit(const TaMeasuredValues& rows, double minimum, double maximum)
        : base(int(rows.first().unit))
        , display(TaStatisticsUnitConverter::bestUnitForRange(minimum, maximum, base))
        , suffix(TaStatisticsUnitConverter::unitSuffix(display))
    {
    }
    double convert(double value) const { return TaStatisticsUnitConverter::convert(value, base, display); }
};

} // namespace

// Passes false for groupBy, as the pie's updateValues() never reads groupBy() and the choice would
// have no effect.
TaStatisticsCounterPieOptionsWidget::TaStatisticsCounterPieOptionsWidget(QWidget* parent, bool showPlacementOptions)
    : TaStatisticsOptionsWidget(parent, showPlacementOptions,
                                chartPaneLayout("TaStatisticsCounterPieOptionsWidget",
                                                TaStatisticsCounterPieWidget::staticDisplayName(), false))
{
}

TaStatisticsMinMedMaxBoxOptionsWidget::TaStatisticsMinMedMaxBoxOptionsWidget(QWidget* parent,
                                                                             bool showPlacementOptions)
    : TaStatisticsOptionsWidget(parent, showPlacementOptions,
                                chartPaneLayout("TaStatisticsMinMedMaxBoxOptionsWidget",
                                                TaStatisticsMinMedMaxBoxWidget::staticDisplayName(), true))
{
}

TaStatisticsTrendOptionsWidget::TaStatisticsTrendOptionsWidget(QWidget* parent, bool showPlacementOptions)
    : TaStatisticsOptionsWidget(parent, showPlacementOptions,
                                chartPaneLayout("TaStatisticsTrendOptionsWidget",
                                                TaStatisticsTrendWidget::staticDisplayName(), true))
{
}

// The counter pie.

TaStatisticsCounterPieWidget::TaStatisticsCounterPieWidget(QWidget* parent, TaStatisticsCounterPieNodeCfg* cfg)
    : TaStatisticsChartWidget(parent, cfg)
    , m_chart(new taCharts::TaPieChart(cfg->themes()))
{
    m_chart->setTitle(staticDisplayName());
    setChart(m_chart);
}

const QString& TaStatisticsCounterPieWidget::staticDisplayName()
{
    // Translated once, on the first call, and kept for the rest of the run, so the translator has
    // to be installed before then.
    static const QString name = QCoreApplication::translate("TaStatisticsCounterPieWidget", "Counters");
    return name;
}

const QString& TaStatisticsCounterPieWidget::displayName() const
{
    return staticDisplayName();
}

void TaStatisticsCounterPieWidget::updateValues()
{
    m_chart->beginUpdate();
    m_chart->clear();
    // The pie ignores the grouping by object or measurement and takes slices in the order of these
    // groups and their rows.
    const TaStatisticsEngine::Groups& groups = engine()->valuesByName();
    for (const TaMeasuredValues& rows : groups) {
        for (const TaMeasuredValue& row : rows) {
            // A count that is no usable number would make a slice of no size or of any size.
            if (row.objectType == kCountMarkObjectType && row.valueIndex == kCountValueIndex
                && TaStatisticsEngine::isUsable(row.value))
                m_chart->addSlice(row.objectName, row.value.toDouble(), QColor(), QColor());
        }
    }
    finishUpdate(m_chart);
}

TaStatisticsOptionsWidget* TaStatisticsCounterPieWidget::makeOptionsWidget(QWidget* parent, bool showPlacementOptions)
{
    return new TaStatisticsCounterPieOptionsWidget(parent, showPlacementOptions);
}

// The min/median/max box.

TaStatisticsMinMedMaxBoxWidget::TaStatisticsMinMedMaxBoxWidget(QWidget* parent, TaStatisticsMinMedMaxBoxNodeCfg* cfg)
    : TaStatisticsChartWidget(parent, cfg)
    , m_chart(new taCharts::TaHorizontalBoxChart(cfg->themes()))
{
    m_chart->axisX()->setGridVisible(true);
    m_chart->axisY()->setGridVisible(true);
    m_chart->setTitle(staticDisplayName());
    setChart(m_chart);
}

const QString& TaStatisticsMinMedMaxBoxWidget::staticDisplayName()
{
    static const QString name = QCoreApplication::translate("TaStatisticsMinMedMaxBoxWidget", "Min / Median / Max Box");
    return name;
}

const QString& TaStatisticsMinMedMaxBoxWidget::displayName() const
{
    return staticDisplayName();
}

void TaStatisticsMinMedMaxBoxWidget::updateValues()
{
    m_chart->beginUpdate();
    m_chart->clear();
    for (const Group& group : chartGroups(engine(), groupBy())) {
        double minimum, lowerQuartile, median, upperQuartile, maximum;
        // The five numbers are uninitialised until this call succeeds, so a group it refuses must
        // be skipped before any of them is read.
        if (!TaStatisticsEngine::boxStatistics(group.rows, minimum, lowerQuartile, median, upperQuartile, maximum))
            continue;
        // One unit is chosen from the whole range and used for all five numbers; choosing it per
        // number could put the median and the maximum of one box on different scales.
        const GroupUnit unit(group.rows, minimum, maximum);
        m_chart->addBox(group.name(unit.suffix), unit.convert(minimum), unit.convert(lowerQuartile),
                        unit.convert(median), unit.convert(upperQuartile), unit.convert(maximum));
    }
    finishUpdate(m_chart);
}

TaStatisticsOptionsWidget* TaStatisticsMinMedMaxBoxWidget::makeOptionsWidget(QWidget* parent,
                                                                             bool showPlacementOptions)
{
    return new TaStatisticsMinMedMaxBoxOptionsWidget(parent, showPlacementOptions);
}

// The trend.

TaStatisticsTrendWidget::TaStatisticsTrendWidget(QWidget* parent, TaStatisticsTrendNodeCfg* cfg)
    : TaStatisticsChartWidget(parent, cfg)
    , m_chart(new taCharts::TaLineChart(cfg->themes()))
{
    m_chart->setTitle(staticDisplayName());
    setChart(m_chart);
}

const QString& TaStatisticsTrendWidget::staticDisplayName()
{
    static const QString name = QCoreApplication::translate("TaStatisticsTrendWidget", "Trend");
    return name;
}

const QString& TaStatisticsTrendWidget::displayName() const
{
    return staticDisplayName();
}

void TaStatisticsTrendWidget::updateValues()
{
    m_chart->beginUpdate();
    m_chart->clear();
    const bool byMeasurement = groupBy() == TaStatisticsBlockCfg::GroupByMeasurement;
    for (const Group& group : chartGroups(engine(), groupBy())) {
        // The extremes are needed before the first point is added, because they decide the unit of
        // the series and with it the suffix in its name.
        const QPair<QVariant, QVariant> minMax = TaStatisticsEngine::minMax(group.rows);
        // No usable value: nothing to plot, and no series to name.
        if (minMax.first.isNull())
            continue;
        const GroupUnit unit(group.rows, minMax.first.toDouble(), minMax.second.toDouble());
        taCharts::TaLineSerie* serie = m_chart->serie(group.name(unit.suffix));
        for (const TaMeasuredValue& row : group.rows) {
            // Skipped before addCategory(), so an unusable value leaves no category behind on its
            // own account.
            if (!TaStatisticsEngine::isUsable(row.value))
                continue;
            // Within one measurement the points differ by object, so the object's name labels
            // them; otherwise the object's index does, so a row with objectIndex 3 lands in
            // category "3". The same text must go to addCategory() and addPoint().
            const QString category = byMeasurement ? row.objectName : QString::number(row.objectIndex);
            m_chart->addCategory(category);
            serie->addPoint(category, unit.convert(row.value.toDouble()));
        }
        serie->setTrendVisible(true);
    }
    finishUpdate(m_chart);
}

TaStatisticsOptionsWidget* TaStatisticsTrendWidget::makeOptionsWidget(QWidget* parent, bool showPlacementOptions)
{
    return new TaStatisticsTrendOptionsWidget(parent, showPlacementOptions);
}
