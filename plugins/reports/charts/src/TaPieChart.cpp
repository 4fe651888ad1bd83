/*
 * Keeps the slices as plain entries and turns them into parts in rebuild(), which shares out 360
 * degrees by value. addSlice() stores the entry and its legend row before it requests the rebuild,
 * so both exist when that runs.
 */
#include "TaPieChart.h"

#include "TaChartItems.h"
#include "TaChartPalette.h"
#include "TaLegend.h"
#include "TaPie.h"

#include <cmath>

namespace taCharts {

TaPieChart::TaPieChart(TaChartThemes* themes)
    : TaChart(themes)
{
}

TaPieChart::~TaPieChart() = default;

void TaPieChart::addSlice(const QString& name, double value, const QColor& outlineColor, const QColor& fillColor)
{
    // Read before the append, so the first slice takes palette index 0.
    const QColor fill = fillColor.isValid() ? fillColor : paletteColor(m_entries.size());
    m_entries.append({name, value, outlineColor, fill});
    legend()->addItem(name, fill);
    requestRebuild();
}

void TaPieChart::clear()
{
    clearParts();
    m_entries.clear();
    legend()->clear();
}

void TaPieChart::rebuild()
{
    clearParts();
    // A value that is not finite gets no slice and no share of the whole.
    double total = 0.0;
    for (const Entry& entry : qAsConst(m_entries)) {
        if (std::isfinite(entry.value))
            total += entry.value;
    }
    // Guards the division below; values that cancel out, such as 5 and -5, end here too.
    if (total == 0.0)
        return;
    double start = 0.0;
    for (const Entry& entry : qAsConst(m_entries)) {
        if (!std::isfinite(entry.value))
            continue;
        // Values 1 and 3 give spans of 90 and 270 degrees, the second starting at 90.
        const double span = entry.value / total * 360;
        QPen outline(entry.outlineColor.isValid() ? entry.outlineColor : QColor(Qt::white), 2);
        outline.setCosmetic(true);
        addPart(new TaPie(entry.name + QStringLiteral(" - ") + chartNumber(entry.value), start, span,
                          outline, QBrush(entry.fillColor, Qt::SolidPattern)));
        start += span;
    }
}

} // namespace taCharts
