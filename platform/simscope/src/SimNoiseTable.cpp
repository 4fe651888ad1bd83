/*
 * Serves normal-distributed noise from a table that is filled once, on first use, and shared by
 * all callers. table() draws the numbers in pairs from a constant seed, so the draws repeat from
 * run to run. rowNoise() hashes its arguments into a start index and returns a pointer into the
 * table, which the caller must not free.
 */
#include "SimNoiseTable.h"

#include "SimHash.h"

#include <cmath>
#include <vector>

namespace {

const std::vector<float>& table()
{
    static const std::vector<float> values = [] {
        std::vector<float> normal(SimNoiseTable::kSize);
        SimHash::Stream stream(0x5eed0f5e4503ULL);
        for (int i = 0; i < SimNoiseTable::kSize; i += 2) {
            // Box-Muller; the first draw is kept away from 0 for the logarithm.
            const double u1 = (double(stream.next()) + 1e-7) / (1.0 + 1e-7);
            const double u2 = stream.next();
            const double radius = std::sqrt(-2.0 * std::log(u1));
            normal[i] = float(radius * std::cos(6.283185307179586 * u2));
            normal[i + 1] = float(radius * std::sin(6.283185307179586 * u2));
        }
        return normal;
    }();
    return values;
}

} // namespace

namespace SimNoiseTable {

const float* rowNoise(quint64 seed, quint64 frameNumber, int row, int count)
{
    const quint64 hash = SimHash::point(SimHash::combine(seed, frameNumber), row, 0x4e6f697365LL);
    // The largest start is kSize - count, so the last number read is still inside the table.
    const quint64 start = hash % quint64(kSize - count + 1);
    return table().data() + start;
}

} // namespace SimNoiseTable
