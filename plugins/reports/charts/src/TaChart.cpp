/*
 * Redraws a chart from its axes, legend and parts. A part's changed signal runs partChanged(),
 * which drops the scene's items and has everything draw itself again. Data changes go through
 * requestRebuild() to runRebuildCycle(), where rebuild() replaces the parts before a single
 * redraw.
 */
#include "TaChart.h"

#include "TaBaseAxis.h"
#include "TaChartThemes.h"
#include "TaLegend.h"

#include <QtGlobal>

namespace taCharts {

TaChart::TaChart(TaChartThemes* themes)
    : m_legend(new TaLegend)
    , m_themes(themes)
{
    // Every redraw replaces all items, so a spatial index would be rebuilt for nothing.
    setItemIndexMethod(NoIndex);
    slotThemeChanged();
    watch(m_legend);
    connect(m_themes, &TaChartThemes::signalThemeChanged, this, &TaChart::slotThemeChanged);
}

TaChart::~TaChart()
{
    clearParts();
    delete m_axisX;
    delete m_axisY;
    delete m_legend;
}

void TaChart::rebuild() {}

void TaChart::setAxisX(TaBaseAxis* axis)
{
    // Null removes the axis: partChanged() and watch() both skip it.
    delete m_axisX;
    m_axisX = axis;
    partChanged();
    watch(axis);
}

void TaChart::setAxisY(TaBaseAxis* axis)
{
    delete m_axisY;
    m_axisY = axis;
    partChanged();
    watch(axis);
}

void TaChart::setTitle(const QString& title)
{
    m_legend->setTitle(title);
}

void TaChart::addPart(TaBaseChartPart* part)
{
    m_parts.append(part);
    partChanged();
    watch(part);
}

void TaChart::clearParts()
{
    qDeleteAll(m_parts);
    m_parts.clear();
}

void TaChart::beginUpdate()
{
    m_updateBlockCount.ref();
}

void TaChart::endUpdate()
{
    if (m_updateBlockCount.loadRelaxed() <= 0) {
        qWarning("TaChart::endUpdate without beginUpdate");
        return;
    }
    // Batches nest: after two beginUpdate() calls the first endUpdate() leaves 1, the second
    // reaches 0 and rebuilds, even if no rebuild was requested.
    if (!m_updateBlockCount.deref())
        runRebuildCycle();
}

void TaChart::requestRebuild()
{
    if (m_updateBlockCount.loadRelaxed() == 0)
        runRebuildCycle();
}

double TaChart::valueToScene(double value, double minimum, double maximum)
{
    const double span = maximum - minimum;
    if (span == 0.0)
        return 500.0;
    // 12 between 10 and 20 gives 2 * 1000 / 10 = 200; values outside the bounds are not clamped.
    return (value - minimum) * 1000 / span;
}

void TaChart::partChanged()
{
    // A batch ends with a redraw anyway, so changes inside it (a legend item per added entry)
    // are not drawn one by one.
    if (m_rebuilding || m_updateBlockCount.loadRelaxed() > 0)
        return;
    // This is QGraphicsScene::clear(), which is not virtual, so a derived chart's clear(), which
    // empties its data, does not run here.
    clear();
    if (m_axisX)
        m_axisX->draw(this, m_themes);
    if (m_axisY)
        m_axisY->draw(this, m_themes);
    m_legend->draw(this, m_themes);
    for (TaBaseChartPart* part : qAsConst(m_parts))
        part->draw(this, m_themes);
    setSceneRect(itemsBoundingRect().adjusted(-50, -50, 50, 50));
}

void TaChart::slotThemeChanged()
{
    setBackgroundBrush(QBrush(m_themes->currentColors()[0], Qt::SolidPattern));
}

void TaChart::watch(TaBaseChartPart* part)
{
    if (part)
        connect(part, &TaBaseChartPart::changed, this, &TaChart::partChanged);
}

void TaChart::runRebuildCycle()
{
    // Keeps each addPart() in rebuild() from redrawing; it must be false again before
    // partChanged(), which would otherwise return at once.
    m_rebuilding = true;
    rebuild();
    m_rebuilding = false;
    partChanged();
}

} // namespace taCharts
