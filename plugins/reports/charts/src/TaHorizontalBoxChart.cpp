/*
 * Turns the stored entries into box parts. addBox() records an entry and its legend item and then
 * requests a rebuild, which fits the value axis to the entries, reads its bounds back and places
 * one box per drawable entry. Colours are fixed when an entry is added, so rebuilding does not
 * change them.
 */
#include "TaHorizontalBoxChart.h"

#include "TaAxisXValues.h"
#include "TaAxisYCategories.h"
#include "TaChartItems.h"
#include "TaChartPalette.h"
#include "TaHorizontalBox.h"
#include "TaLegend.h"
#include "TaValueScale.h"

#include <algorithm>
#include <cmath>

namespace taCharts {

namespace {

// The order must match the constructor arguments of TaHorizontalBox, since rebuild() passes the
// values on by index.
std::array<double, 5> valuesOf(const TaHorizontalBoxChart::Entry& entry)
{
    return {entry.minimum, entry.lowerQuartile, entry.median, entry.upperQuartile, entry.maximum};
}

bool isDrawable(const TaHorizontalBoxChart::Entry& entry)
{
    const auto values = valuesOf(entry);
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

TaHorizontalBoxChart::TaHorizontalBoxChart(TaChartThemes* themes)
    : TaChart(themes)
{
    setAxisX(new TaAxisXValues);
    setAxisY(new TaAxisYCategories);
}

TaHorizontalBoxChart::~TaHorizontalBoxChart() = default;

void TaHorizontalBoxChart::addBox(const QString& name, double minimum, double lowerQuartile, double median,
                                  double upperQuartile, double maximum)
{
    const QColor color = paletteColor(m_entries.size());
    m_entries.append({name, minimum, lowerQuartile, median, upperQuartile, maximum, color});
    legend()->addItem(name, color);
    requestRebuild();
}

void TaHorizontalBoxChart::clear()
{
    // Parts go before the legend, whose clear() signals a change and so redraws whatever parts are
    // left.
    clearParts();
    m_entries.clear();
    legend()->clear();
}

void TaHorizontalBoxChart::rebuild()
{
    clearParts();
    if (m_entries.isEmpty())
        return;
    // The cast relies on the axis set in the constructor; an axis of another type must not take
    // its place.
    auto* categories = static_cast<TaAxisYCategories*>(axisY());
    categories->clearCategories();
    // The range covers the boxes that can be drawn; a box with a value that is not finite keeps
    // its band and its name but draws nothing.
    TaFiniteBounds bounds;
    for (const Entry& entry : qAsConst(m_entries)) {
        categories->addCategory(entry.name);
        if (isDrawable(entry)) {
            // Only the two ends widen the range, so the quartiles and the median are expected to
            // lie between them.
            bounds.include(entry.minimum);
            bounds.include(entry.maximum);
        }
    }
    axisX()->setNiceRange(bounds.low(), bounds.high());
    const double lo = axisX()->minimum();
    const double hi = axisX()->maximum();

    // Each box fills the middle half of its band: with 4 entries a band is 250 high, the first box
    // runs from 62.5 to 187.5 and the second from 312.5 to 437.5.
    const double band = 1000.0 / m_entries.size();
    double top = band / 4;
    double bottom = 3 * band / 4;
    for (const Entry& entry : qAsConst(m_entries)) {
        if (isDrawable(entry)) {
            const auto values = valuesOf(entry);
            std::array<double, 5> positions;
            std::array<QString, 5> labels;
            for (int i = 0; i < 5; ++i) {
                positions[i] = valueToScene(values[i], lo, hi);
                labels[i] = chartNumber(values[i]);
            }
            auto* box = new TaHorizontalBox(positions[0], labels[0], positions[1], labels[1], positions[2], labels[2],
                                            positions[3], labels[3], positions[4], labels[4], top, bottom);
            box->setFillColor(entry.color);
            addPart(box);
        }
        top += band;
        bottom += band;
    }
}

} // namespace taCharts
