/*
 * Works out an offset and two weights for each output value once, so that resampling a row only
 * passes these arrays to the pixel loop.
 */
#include "SimColumnMap.h"

#include "SimPixelLoops.h"

#include <cmath>

void SimColumnMap::build(double first, double step, int count, int channels, const float* valueGains)
{
    m_channels = channels;
    const std::size_t values = std::size_t(count) * channels;
    m_offset.resize(values);
    m_left.resize(values);
    m_right.resize(values);
    m_firstSource = qint64(std::floor(first));
    m_lastSource = m_firstSource + 1;
    for (int k = 0; k < count; ++k) {
        const double position = first + k * step;
        const double left = std::floor(position);
        const float fraction = float(position - left);
        const qint64 index = qint64(left);
        // The right neighbour belongs to the span even where its weight is 0.
        m_lastSource = std::max(m_lastSource, index + 1);
        for (int c = 0; c < channels; ++c) {
            const std::size_t value = std::size_t(k) * channels + c;
            const float gain = valueGains ? valueGains[value] : 1.0f;
            // With first 2.75, step 0.5 and 3 channels, pixel 1 lies at 3.25: its offset is (3 -
            // 2) * 3 + c, its weights 0.75 and 0.25 times the gain.
            m_offset[value] = int(index - m_firstSource) * channels + c;
            m_left[value] = (1.0f - fraction) * gain;
            m_right[value] = fraction * gain;
        }
    }
}

void SimColumnMap::resample(const float* source, float* out) const
{
    SimPixelLoops::resample(source, m_offset.data(), m_left.data(), m_right.data(), m_channels, out, valueCount());
}
