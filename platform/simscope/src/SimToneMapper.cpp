/*
 * Turns rows of encoded values into 8-bit or 16-bit output pixels. prepare folds exposure, light,
 * colour balance and vignetting into one gain per output value and one per row; it must run before
 * a row is written, because the write paths read the buffers it sizes. Both paths end in write and
 * differ in the gains they pass: shifted rows split each gain between two source samples, scaled
 * rows pass ones. The split and the grey row are scratch state shared between calls, so one mapper
 * writes one row at a time.
 */
#include "SimToneMapper.h"

#include "SimNoiseTable.h"
#include "SimPixelLoops.h"

#include <algorithm>
#include <cmath>

namespace {

// Grey from red, green and blue.
constexpr std::array<double, 3> kLuma = {0.299, 0.587, 0.114};

// The vignetting factor along one axis raised to the power: exp(-a x^2) with x measured from the centre
// in half-diagonals, so that the product of the two axes is 1 - vignetting in the corners.
void vignettingProfile(std::vector<float>& profile, int count, double halfDiagonal, double strength, double power)
{
    profile.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // Distances are taken at pixel centres. In an 800 x 600 frame the half-diagonal is 500, so
        // the frame's edges lie at 0.8 and 0.6, whose squares add up to 1 in the corner.
        const double x = (i + 0.5 - count / 2.0) / halfDiagonal;
        profile[i] = float(std::exp(-strength * power * x * x));
    }
}

// The values must already fit Out, since the cast to 8 bits would keep just the low byte.
template <typename Out>
void expandGrey(const quint16* grey, Out* out, int count)
{
    for (int k = 0; k < count; ++k) {
        const Out value = Out(grey[k]);
        out[3 * k] = value;
        out[3 * k + 1] = value;
        out[3 * k + 2] = value;
    }
}

} // namespace

void SimToneMapper::prepare(const SimCameraSettings& settings, const std::array<double, 3>& light, bool grey,
                            const SimFrameBuffer& target)
{
    m_target = target;
    m_inputChannels = grey ? 1 : 3;
    m_exponent = 1.0 / settings.gamma;
    m_maxCode = target.bitsPerChannel == 8 ? 255.0f : 65535.0f;
    const double exposure = settings.gain * settings.exposureMs / settings.referenceExposureMs;
    // Encoded values run up to 65535, so an 8-bit target scales them by 255 / 65535 = 1 / 257 and
    // a 16-bit target by 1.
    const double toCodes = m_maxCode / 65535.0;
    std::array<double, 3> channelGains{};
    for (int c = 0; c < 3; ++c) {
        const double channelLight = std::pow(light[c] * settings.colorBalance[c], m_exponent);
        // For a grey frame light and balance enter through these weights, so the channel gain
        // below is 1; otherwise they would count twice.
        m_greyWeights[c] = float(kLuma[c] * channelLight);
        channelGains[c] = grey ? 1.0 : channelLight;
    }
    const double exposureGain = std::pow(exposure, m_exponent) * toCodes;

    const double halfDiagonal = 0.5 * std::hypot(double(target.width), double(target.height));
    // Vignetting of 0.2 gives a strength of 0.223, and exp(-0.223) is 0.8 in the corner. The
    // setting has to stay below 1, where the logarithm diverges.
    const double strength = -std::log(1.0 - settings.vignetting);
    std::vector<float> columnProfile;
    vignettingProfile(columnProfile, target.width, halfDiagonal, strength, m_exponent);
    vignettingProfile(m_rowGains, target.height, halfDiagonal, strength, m_exponent);
    m_valueGains.resize(std::size_t(target.width) * m_inputChannels);
    for (int x = 0; x < target.width; ++x)
        for (int c = 0; c < m_inputChannels; ++c)
            m_valueGains[std::size_t(x) * m_inputChannels + c] =
                float(columnProfile[x] * channelGains[c] * exposureGain);
    // No blend fraction is negative, so the first writeShifted after this rebuilds the split
    // gains. Without the reset, a frame with the same fraction as the last one would keep the old
    // gains.
    m_shiftFraction = -1.0f;
    m_ones.assign(m_valueGains.size(), 1.0f);
    m_noiseScale = float(settings.noiseStdDev * settings.gain) * m_maxCode;
    m_noiseSeed = settings.noiseSeed;
    if (m_inputChannels != target.channels)
        m_greyRow.resize(std::size_t(target.width));
}

void SimToneMapper::writeShifted(const float* source, float fraction, int y, quint64 frameNumber)
{
    if (fraction != m_shiftFraction) {
        m_shiftFraction = fraction;
        m_left.resize(m_valueGains.size());
        m_right.resize(m_valueGains.size());
        for (std::size_t k = 0; k < m_valueGains.size(); ++k) {
            m_left[k] = m_valueGains[k] * (1.0f - fraction);
            m_right[k] = m_valueGains[k] * fraction;
        }
    }
    write(source, m_left.data(), m_right.data(), y, frameNumber);
}

void SimToneMapper::writeScaled(const float* values, int y, quint64 frameNumber)
{
    // The values carry their gains already, and there is no second sample to blend, hence no right
    // gains.
    write(values, m_ones.data(), nullptr, y, frameNumber);
}

void SimToneMapper::write(const float* source, const float* left, const float* right, int y, quint64 frameNumber)
{
    SimPixelLoops::ToneRow row;
    row.source = source;
    row.left = left;
    row.right = right;
    row.stride = m_inputChannels;
    // Counts values, not pixels: three per pixel for colour, one for grey, which is also what
    // expandGrey expects.
    row.count = int(m_valueGains.size());
    // Without noise the table is read all the same and scaled by zero: one loop for both cases.
    row.noise = SimNoiseTable::rowNoise(m_noiseSeed, frameNumber, y, row.count);
    row.noiseScale = m_noiseScale;
    row.rowGain = m_rowGains[y];
    row.maxCode = m_maxCode;

    // The step is in bytes, so the offset is applied before the cast to 16-bit pixels.
    uchar* out = static_cast<uchar*>(m_target.data) + qsizetype(y) * m_target.rowStepBytes;
    const bool eightBits = m_target.bitsPerChannel == 8;
    if (m_target.channels == m_inputChannels) {
        if (eightBits)
            SimPixelLoops::tone(row, out);
        else
            SimPixelLoops::tone(row, reinterpret_cast<quint16*>(out));
        return;
    }
    SimPixelLoops::tone(row, m_greyRow.data());
    if (eightBits)
        expandGrey(m_greyRow.data(), out, row.count);
    else
        expandGrey(m_greyRow.data(), reinterpret_cast<quint16*>(out), row.count);
}
