#pragma once

#include "SimCameraSettings.h"
#include "SimFrameBuffer.h"

#include <QtGlobal>
#include <array>
#include <vector>

// The last step of a frame: gamma-encoded specimen values (0 .. 65535, transmittance^(1 / gamma)) to
// output pixels. Because gains and vignetting are factors, they are applied in the encoded domain as
// their power 1 / gamma, which gives exactly what encoding the product would give; clipping commutes
// with the power too. Noise is added to the encoded value. Per frame it prepares the gains of every
// output column (vignetting across, light, colour balance, exposure) and row (vignetting down).
class SimToneMapper
{
public:
    void prepare(const SimCameraSettings& settings, const std::array<double, 3>& light, bool grey,
                 const SimFrameBuffer& target);

    double exponent() const { return m_exponent; }
    int inputChannels() const { return m_inputChannels; }
    // Weights that turn encoded red, green, blue into the encoded grey of a monochrome frame.
    const float* greyWeights() const { return m_greyWeights.data(); }
    // Width x inputChannels gains of the output values.
    const float* valueGains() const { return m_valueGains.data(); }

    // Target row y from source values blended horizontally at a constant fraction: output value k from
    // source[k] and source[k + inputChannels()].
    void writeShifted(const float* source, float fraction, int y, quint64 frameNumber);
    // Target row y from values that already carry valueGains().
    void writeScaled(const float* values, int y, quint64 frameNumber);

private:
    void write(const float* source, const float* left, const float* right, int y, quint64 frameNumber);

    SimFrameBuffer m_target;
    int m_inputChannels = 3;
    double m_exponent = 1.0;
    float m_maxCode = 255.0f;
    std::array<float, 3> m_greyWeights{};
    std::vector<float> m_valueGains;
    std::vector<float> m_rowGains;
    std::vector<float> m_ones;
    std::vector<float> m_left;
    std::vector<float> m_right;
    float m_shiftFraction = -1.0f;
    // A grey row on its way into a three-channel target.
    std::vector<quint16> m_greyRow;
    float m_noiseScale = 0.0f;
    quint64 m_noiseSeed = 0;
};
