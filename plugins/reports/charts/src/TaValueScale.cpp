#include "TaValueScale.h"

namespace taCharts {

bool TaValueScale::setRange(double lower, double upper)
{
    if (lower == minimum && upper == maximum)
        return false;
    minimum = lower;
    maximum = upper;
    return true;
}

bool TaValueScale::setTickCount(int count)
{
    if (count == tickCount)
        return false;
    tickCount = count;
    return true;
}

bool TaValueScale::setGridVisible(bool visible)
{
    if (visible == gridVisible)
        return false;
    gridVisible = visible;
    return true;
}

QVector<TaValueScale::Tick> TaValueScale::ticks() const
{
    QVector<Tick> result;
    if (tickCount < 1)
        return result;
    result.reserve(tickCount);
    const double positionStep = tickCount > 1 ? 1000.0 / (tickCount - 1) : 0.0;
    const double valueStep = tickCount > 1 ? (maximum - minimum) / (tickCount - 1) : 0.0;
    double position = 0.0;
    double value = minimum;
    for (int i = 0; i < tickCount; ++i) {
        result.append({position, value});
        position += positionStep;
        value += valueStep;
    }
    return result;
}

} // namespace taCharts
