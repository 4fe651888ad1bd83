#pragma once

#include <QtGlobal>
#include <vector>

// How the pixels of one image row sample a source row: pixel k lies at source coordinate
// first + k * step (source sample i centred on coordinate i) and blends samples floor and floor + 1
// linearly. The same for every row of a frame, so it is built once per frame, per output value (pixel
// times channel), with an optional gain per value folded into the weights.
class SimColumnMap
{
public:
    // valueGains: count x channels multipliers, or null for none.
    void build(double first, double step, int count, int channels, const float* valueGains = nullptr);

    // The source samples a row reads: firstSource() .. lastSource(), inclusive.
    qint64 firstSource() const { return m_firstSource; }
    qint64 lastSource() const { return m_lastSource; }
    int sourceSpan() const { return int(m_lastSource - m_firstSource + 1); }
    int channels() const { return m_channels; }
    // count x channels.
    int valueCount() const { return int(m_offset.size()); }

    // Offsets in floats from the source row's sample firstSource(), and the weights of the two samples.
    const int* offsets() const { return m_offset.data(); }
    const float* leftWeights() const { return m_left.data(); }
    const float* rightWeights() const { return m_right.data(); }

    // out[value] from a source row that starts at sample firstSource(), channels interleaved.
    void resample(const float* source, float* out) const;

private:
    qint64 m_firstSource = 0;
    qint64 m_lastSource = 0;
    int m_channels = 1;
    std::vector<int> m_offset;
    std::vector<float> m_left;
    std::vector<float> m_right;
};
