/*
 * Hashes the four lattice points around a position and blends their values along both axes with a
 * fade curve. at does this for one point, while addRow reuses the corner values for the run of
 * samples inside a cell and adds to what the buffer already holds. Both use the same hash and
 * fade, so for one seed they describe the same noise up to rounding.
 */
#include "SimValueNoise.h"

#include "SimHash.h"

#include <cmath>

namespace {

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope and curvature at both ends, so neighbouring
// cells join without a crease.
inline float fade(float t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

namespace SimValueNoise {

float at(double x, double y, quint64 seed)
{
    // Rounding down, not towards zero, keeps cells uniform below zero: -0.25 lies in cell -1 at
    // 0.75.
    const double xFloor = std::floor(x);
    const double yFloor = std::floor(y);
    const qint64 xi = qint64(xFloor);
    const qint64 yi = qint64(yFloor);
    const float fx = fade(float(x - xFloor));
    const float fy = fade(float(y - yFloor));
    const float v00 = SimHash::signedUnit(SimHash::point(seed, xi, yi));
    const float v10 = SimHash::signedUnit(SimHash::point(seed, xi + 1, yi));
    const float v01 = SimHash::signedUnit(SimHash::point(seed, xi, yi + 1));
    const float v11 = SimHash::signedUnit(SimHash::point(seed, xi + 1, yi + 1));
    const float top = v00 + (v10 - v00) * fx;
    const float bottom = v01 + (v11 - v01) * fx;
    return top + (bottom - top) * fy;
}

void addRow(float* out, int count, double x0, double step, double y, quint64 seed, float amplitude)
{
    const double yFloor = std::floor(y);
    const qint64 yi = qint64(yFloor);
    const float fy = fade(float(y - yFloor));
    int k = 0;
    while (k < count) {
        const double x = x0 + k * step;
        const double xFloor = std::floor(x);
        const qint64 xi = qint64(xFloor);
        const float v00 = SimHash::signedUnit(SimHash::point(seed, xi, yi));
        const float v10 = SimHash::signedUnit(SimHash::point(seed, xi + 1, yi));
        const float v01 = SimHash::signedUnit(SimHash::point(seed, xi, yi + 1));
        const float v11 = SimHash::signedUnit(SimHash::point(seed, xi + 1, yi + 1));
        // The column of lattice values blended at this row, ready for the points of this cell.
        const float left = amplitude * (v00 + (v01 - v00) * fy);
        const float right = amplitude * (v10 + (v11 - v10) * fy);
        const double cellEnd = xFloor + 1.0;
        // With x0 = 0.5 and step 0.25, points 0 and 1 fall into cell 0 and point 2, at 1.0, opens
        // cell 1. Just the upper end is tested, so the step must not be negative.
        for (; k < count; ++k) {
            const double xk = x0 + k * step;
            if (xk >= cellEnd)
                break;
            const float fx = fade(float(xk - xFloor));
            out[k] += left + (right - left) * fx;
        }
    }
}

} // namespace SimValueNoise
