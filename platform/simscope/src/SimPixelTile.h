#pragma once

#include <QtGlobal>
#include <vector>

// A square of kSizeTexels x kSizeTexels pixels of the specimen resampled onto a camera's pixel grid and
// gamma-encoded: red, green, blue per pixel, 65535 = all light passes.
class SimPixelTile
{
public:
    static constexpr int kSizeTexels = 256;
    static constexpr int kRowValues = kSizeTexels * 3;

    SimPixelTile() : m_values(std::size_t(kRowValues) * kSizeTexels, 0) {}

    const quint16* row(int y) const { return m_values.data() + std::size_t(y) * kRowValues; }
    quint16* row(int y) { return m_values.data() + std::size_t(y) * kRowValues; }
    static constexpr std::size_t byteSize() { return std::size_t(kRowValues) * kSizeTexels * sizeof(quint16); }

private:
    std::vector<quint16> m_values;
};
