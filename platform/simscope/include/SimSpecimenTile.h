#pragma once

#include <QtGlobal>
#include <vector>

// A square of kSizeTexels x kSizeTexels texels, three values (red, green, blue) per texel, row by row.
template <typename Value>
class SimTileData
{
public:
    static constexpr int kSizeTexels = 256;
    static constexpr int kRowValues = kSizeTexels * 3;

    SimTileData() : m_values(std::size_t(kRowValues) * kSizeTexels, Value(0)) {}

    const Value* row(int y) const { return m_values.data() + std::size_t(y) * kRowValues; }
    Value* row(int y) { return m_values.data() + std::size_t(y) * kRowValues; }
    static constexpr std::size_t byteSize() { return std::size_t(kRowValues) * kSizeTexels * sizeof(Value); }

private:
    std::vector<Value> m_values;
};

// A tile of one texture level of the virtual specimen: each texel the specimen's transmittance in bytes
// (255: all light passes). Immutable once made; shared between threads through
// std::shared_ptr<const SimSpecimenTile>.
using SimSpecimenTile = SimTileData<quint8>;
