#pragma once

#include "SimscopeExport.h"

#include <QtGlobal>
#include <vector>

// A square of kSizeTexels x kSizeTexels texels of one texture level of the virtual specimen, each texel
// the specimen's transmittance as red, green, blue bytes (255: all light passes). Immutable once made;
// shared between threads through std::shared_ptr<const SimSpecimenTile>.
class SIMSCOPE_EXPORT SimSpecimenTile
{
public:
    static constexpr int kSizeTexels = 256;
    static constexpr int kRowBytes = kSizeTexels * 3;

    SimSpecimenTile() : m_rgb(std::size_t(kRowBytes) * kSizeTexels, 0) {}

    const quint8* row(int y) const { return m_rgb.data() + std::size_t(y) * kRowBytes; }
    quint8* row(int y) { return m_rgb.data() + std::size_t(y) * kRowBytes; }
    static constexpr std::size_t byteSize() { return std::size_t(kRowBytes) * kSizeTexels; }

private:
    std::vector<quint8> m_rgb;
};
