#include "QtThumbWheelMath.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace QtThumbWheelMath {

namespace {

constexpr double kThumbWheelMathPi = 3.14159265358979323846;

int clampToInt(double value)
{
    if (!(value > double(INT_MIN)))
        return INT_MIN;
    if (!(value < double(INT_MAX)))
        return INT_MAX;
    return int(value);
}

// Halves go upward (2.5 gives 3, -2.5 gives -2), as Qt's qRound does for a double.
int roundHalfUp(double value)
{
    return clampToInt(std::floor(value + 0.5));
}

} // namespace

int valueAt(const Axis& axis, int p)
{
    const double length = double(axis.hi) - double(axis.lo);
    const double range = double(axis.max) - double(axis.min);
    if (length <= 0.0 || range <= 0.0 || !(axis.ratio > 0.0) || !std::isfinite(axis.ratio))
        return axis.min;

    if (!axis.limitedDrag && (p < axis.lo || p > axis.hi)) {
        const double pixelsPerUnit = 2.0 * length * axis.ratio / range;
        // The right edge stands for the end of the visible half turn: min + range / (2 x ratio).
        if (p > axis.hi)
            return roundHalfUp(double(axis.min) + range / (2.0 * axis.ratio) + (double(p) - axis.hi) / pixelsPerUnit);
        return roundHalfUp(double(axis.min) - (double(axis.lo) - p) / pixelsPerUnit);
    }

    double angle = 0.0;
    if (p > axis.hi)
        angle = kThumbWheelMathPi;
    else if (p >= axis.lo)
        angle = std::acos(std::clamp(1.0 - 2.0 * (double(p) - axis.lo) / length, -1.0, 1.0));
    const double degrees = angle * 180.0 / kThumbWheelMathPi;
    return clampToInt(double(axis.min) + std::trunc(range * (degrees / axis.ratio) / 360.0));
}

int wrapped(long long candidate, int min, int max, bool wrapsAround)
{
    if (max <= min)
        return min;
    if (!wrapsAround)
        return int(std::clamp<long long>(candidate, min, max));
    // Steps of the whole range, counted instead of looped, so a far drag costs nothing.
    const long long range = (long long)max - min;
    if (candidate < min)
        candidate += ((min - candidate + range - 1) / range) * range;
    else if (candidate > max)
        candidate -= ((candidate - max + range - 1) / range) * range;
    return int(candidate);
}

int afterWheel(int value, int step, int delta, int min, int max)
{
    const long long change = (long long)step * delta / 600;
    return int(std::clamp<long long>((long long)value - change, min, std::max(min, max)));
}

} // namespace QtThumbWheelMath
