/*
 * Spreads ticks evenly over a range and tells the owning axis when its settings change. The
 * setters store first and announce last, so a slot connected to changed() already reads the new
 * state. A separate accumulator gathers the bounds of data values.
 */
#include "TaValueScale.h"

#include "TaBaseChartPart.h"

#include <algorithm>
#include <cmath>

namespace taCharts {

TaValueScale::TaValueScale(TaBaseChartPart* axis)
    : m_axis(axis)
{
}

void TaValueScale::setRange(double minimum, double maximum)
{
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    announce();
}

void TaValueScale::setTickCount(int count)
{
    if (count == m_tickCount)
        return;
    m_tickCount = count;
    announce();
}

void TaValueScale::setGridVisible(bool visible)
{
    if (visible == m_gridVisible)
        return;
    m_gridVisible = visible;
    announce();
}

QVector<TaValueScale::Tick> TaValueScale::ticks() const
{
    QVector<Tick> result;
    if (m_tickCount < 1)
        return result;
    result.reserve(m_tickCount);
    // One tick has no interval to divide by, hence the step of 0; the default 11 ticks over 0 to
    // 10 step by 100 in position and 1 in value.
    const double positionStep = m_tickCount > 1 ? 1000.0 / (m_tickCount - 1) : 0.0;
    const double valueStep = m_tickCount > 1 ? (m_maximum - m_minimum) / (m_tickCount - 1) : 0.0;
    double position = 0.0;
    double value = m_minimum;
    for (int i = 0; i < m_tickCount; ++i) {
        result.append({position, value});
        position += positionStep;
        value += valueStep;
    }
    return result;
}

void TaValueScale::announce()
{
    emit m_axis->changed();
}

void TaFiniteBounds::include(double value)
{
    // An infinity would otherwise become a bound itself.
    if (!std::isfinite(value))
        return;
    m_low = std::min(m_low, value);
    m_high = std::max(m_high, value);
}

} // namespace taCharts
