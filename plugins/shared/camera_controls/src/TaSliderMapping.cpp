/*
 * Converts between slider positions and camera values. Each mapping from a value ends in
 * truncatedInt, which turns an uncastable double into INT_MIN; the quadratic and black-level
 * mappings then replace that by 0 and bound the rest to 0..100, while the exposure, gamma, skew
 * and sharpening mappings pass it on to the caller.
 */
#include "TaSliderMapping.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cmath>

namespace TaSliderMapping {

namespace {

int boundedPosition(int position)
{
    return std::clamp(position, 0, 100);
}

} // namespace

std::optional<int> checkedTruncation(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double truncated = std::trunc(value);
    if (truncated < double(INT_MIN) || truncated > double(INT_MAX))
        return std::nullopt;
    return int(truncated);
}

int truncatedInt(double value)
{
    return checkedTruncation(value).value_or(INT_MIN);
}

// Four times the equation at t = 0.5 minus the one at t = 1 leaves b + 3c, which gives b. For 10,
// 100, 500: b = 400 - 500 - 30 = -130 and a = 500 + 130 - 10 = 620.
QVector<double> computeSliderCoefficients(double min, double def, double max)
{
    const double b = 4.0 * def - max - 3.0 * min;
    const double a = max - b - min;
    return {a, b, min};
}

int sliderPositionFromValue(double value, double a, double b, double c)
{
    double raw = 0.0;
    // Nearly a straight line, where dividing by 2a would fail. If b is zero too, the quotient is
    // NaN or infinite and ends as position 0.
    if (std::fabs(a) < 0.001) {
        raw = (value - c) * 100.0 / b;
    } else {
        const double discriminant = b * b - 4.0 * a * (c - value);
        if (discriminant < 0.0)
            return 0;
        // This root lies on the rising branch of the parabola, whatever the sign of a.
        raw = (std::sqrt(discriminant) - b) * 100.0 / (2.0 * a);
    }
    const int position = truncatedInt(raw);
    if (position == INT_MIN)
        return 0;
    return boundedPosition(position);
}

double valueFromSliderPosition(int position, double a, double b, double c)
{
    const double t = boundedPosition(position) / 100.0;
    return a * t * t + b * t + c;
}

int exposurePositionFromMs(double timeMs)
{
    // The order of the arguments matters: std::max returns its first one when the second is NaN,
    // so NaN maps to 0.
    return truncatedInt(10.0 * std::log(std::max(1.0, 1000.0 * timeMs)) + 0.5);
}

double exposureMsFromPosition(int position)
{
    return std::trunc(std::exp(position / 10.0) + 0.5) / 1000.0;
}

double gammaFromPosition(int position)
{
    return 0.075 * std::pow(25.0, position / 100.0) + 0.125;
}

int gammaPosition(double gamma)
{
    // Written as a negation so that NaN is caught as well.
    if (!(gamma > 0.125))
        return INT_MIN;
    return truncatedInt(100.0 * std::log((gamma - 0.125) / 0.075) / std::log(25.0));
}

int blackLevelPosition(double level, double min, double max)
{
    const double span = max - min;
    if (!(span > 0.0) || !std::isfinite(level))
        return 0;
    const double x = std::min(std::max(level, min), max) - min;
    const int position = truncatedInt(100.0 * std::sqrt(x / span));
    return position == INT_MIN ? 0 : boundedPosition(position);
}

double blackLevelFromPosition(int position, double min, double max)
{
    if (position == 0)
        return 0.0;
    const double t = boundedPosition(position) / 100.0;
    return t * t * (max - min) + min;
}

double skewFromPosition(int position)
{
    return position / 10.0;
}

int skewPosition(double skew)
{
    return truncatedInt(10.0 * skew);
}

double sharpeningFromPosition(int position, int maximum)
{
    return maximum > 0 ? double(position) / maximum : 0.0;
}

int sharpeningPosition(double sharpening, int maximum)
{
    return truncatedInt(maximum * sharpening);
}

} // namespace TaSliderMapping
