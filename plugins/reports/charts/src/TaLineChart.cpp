/*
 * Collects named series and categories and turns them into one line part per series. Series are
 * created on first request and owned here, while the parts only point to them, so parts must be
 * deleted before their series. rebuild() fits the value axis to all points before it creates the
 * parts with that axis's bounds.
 */
#include "TaLineChart.h"

#include "TaAxisXCategories.h"
#include "TaAxisYValues.h"
#include "TaChartPalette.h"
#include "TaLegend.h"
#include "TaLineParts.h"
#include "TaLineSerie.h"
#include "TaValueScale.h"

namespace taCharts {

TaLineChart::TaLineChart(TaChartThemes* themes)
    : TaChart(themes)
{
    setAxisX(new TaAxisXCategories);
    setAxisY(new TaAxisYValues);
}

TaLineChart::~TaLineChart()
{
    // The parts point to the series: they go first.
    clearParts();
    qDeleteAll(m_series);
}

TaLineSerie* TaLineChart::serie(const QString& name)
{
    // Looking up an unknown name inserts a null entry; the reference lets the new series fill that
    // same entry. The returned pointer is valid until clear() or the chart's destruction.
    TaLineSerie*& serie = m_seriesByName[name];
    if (!serie) {
        serie = new TaLineSerie(name, paletteColor(m_series.size()));
        legend()->addItem(name, serie->color());
        m_series.append(serie);
    }
    return serie;
}

void TaLineChart::addCategory(const QString& name)
{
    if (m_knownCategories.contains(name))
        return;
    m_knownCategories.insert(name);
    m_categories.append(name);
    requestRebuild();
}

void TaLineChart::clear()
{
    // Also needed before legend()->clear(), which can trigger a redraw that would draw parts of
    // deleted series.
    clearParts();
    qDeleteAll(m_series);
    m_series.clear();
    m_seriesByName.clear();
    m_categories.clear();
    m_knownCategories.clear();
    legend()->clear();
}

void TaLineChart::rebuild()
{
    clearParts();
    if (m_series.isEmpty())
        return;
    TaFiniteBounds bounds;
    for (const TaLineSerie* serie : qAsConst(m_series)) {
        for (const auto& point : serie->points())
            bounds.include(point.value);
    }
    static_cast<TaAxisXCategories*>(axisX())->setCategories(m_categories);
    axisY()->setNiceRange(bounds.low(), bounds.high());
    if (m_categories.isEmpty())
        return;
    const int count = m_categories.size();
    const double xStep = 1000.0 / count;
    // Half a step, which centres each point in its category: 4 categories give a step of 250 and
    // points at 125, 375, 625 and 875.
    const double firstX = 2000.0 / count * 0.25;
    for (TaLineSerie* serie : qAsConst(m_series))
        addPart(new TaLineParts(serie, m_categories, firstX, xStep, axisY()->minimum(), axisY()->maximum()));
}

} // namespace taCharts
