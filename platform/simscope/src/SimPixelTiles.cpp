/*
 * Makes and caches specimen tiles resampled to a camera's pixel size and encoded with an exponent.
 * tile() asks the cache, whose maker is make(): it picks a specimen level, maps pixel centres to
 * texel coordinates, blends two texel rows, resamples the result across and looks up the code of
 * each value. The window, column map, row buffers and encoding table are members reused from one
 * tile to the next, so two calls must not overlap.
 */
#include "SimPixelTiles.h"

#include "SimVirtualSpecimen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kTileSize = SimPixelTile::kSizeTexels;
// Resampled transmittance keeps this many steps per texel code on its way to 16 bits.
constexpr int kEncodingStepsPerCode = 64;
// One entry per step from 0 to 255 inclusive: 255 * 64 + 1 = 16321.
constexpr int kEncodingSize = 255 * kEncodingStepsPerCode + 1;

quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

SimPixelTiles::SimPixelTiles(std::shared_ptr<const SimVirtualSpecimen> specimen, std::size_t budgetBytes)
    : m_specimen(std::move(specimen)), m_cache(budgetBytes)
{}

std::shared_ptr<const SimPixelTile> SimPixelTiles::tile(double umPerPixel, double exponent, qint64 tileX, qint64 tileY)
{
    // The key holds the exact bits of both doubles, so values that differ only in the last bit get
    // separate tiles.
    return m_cache.get({bitsOf(umPerPixel), bitsOf(exponent), tileX, tileY},
                       [&](const SimTileKey&) { return make(umPerPixel, exponent, tileX, tileY); });
}

void SimPixelTiles::buildEncoding(double exponent)
{
    m_encodingExponent = exponent;
    m_encoding.resize(kEncodingSize);
    for (int i = 0; i < kEncodingSize; ++i)
        m_encoding[i] = quint16(std::lround(65535.0 * std::pow(double(i) / (kEncodingSize - 1), exponent)));
}

std::shared_ptr<const SimPixelTile> SimPixelTiles::make(double umPerPixel, double exponent, qint64 tileX, qint64 tileY)
{
    // The table depends on the exponent alone, so it is rebuilt just when that changes;
    // alternating exponents rebuild it for each tile made.
    if (exponent != m_encodingExponent)
        buildEncoding(exponent);
    const int level = SimVirtualSpecimen::levelForUmPerPixel(umPerPixel);
    const double texelUm = SimVirtualSpecimen::texelUm(level);
    const double step = umPerPixel / texelUm;
    // Pixel n is centred on (n + 0.5) * umPerPixel; texel i on (i + 0.5) * texelUm.
    const double firstU = (double(tileX) * kTileSize + 0.5) * step - 0.5;
    // At a step of 0.5 tile 0 starts at v = -0.25, which lies between texel rows -1 and 0.
    const double firstV = (double(tileY) * kTileSize + 0.5) * step - 0.5;
    m_columns.build(firstU, step, kTileSize, 3);
    const qint64 firstRow = qint64(std::floor(firstV));
    // One row beyond the last floor, because each output row blends the texel row at floor(v) with
    // the next.
    const qint64 lastRow = qint64(std::floor(firstV + (kTileSize - 1) * step)) + 1;
    const SimVirtualSpecimen& specimen = *m_specimen;
    m_window.load([&specimen, level](qint64 x, qint64 y) { return specimen.tile(level, x, y); },
                  m_columns.firstSource(), m_columns.lastSource(), firstRow, lastRow);
    m_blended.resize(std::size_t(m_window.span()) * 3);
    m_resampled.resize(std::size_t(kTileSize) * 3);

    auto tile = std::make_shared<SimPixelTile>();
    for (int row = 0; row < kTileSize; ++row) {
        const double v = firstV + row * step;
        // floor, not a cast, keeps the fraction in 0..1 for negative coordinates: -0.25 gives row
        // -1 and fraction 0.75.
        const double y = std::floor(v);
        m_window.blendRow(qint64(y), float(v - y), m_blended.data());
        m_columns.resample(m_blended.data(), m_resampled.data());
        quint16* out = tile->row(row);
        for (int k = 0; k < kTileSize * 3; ++k)
            out[k] = m_encoding[std::min(kEncodingSize - 1, int(m_resampled[k] * kEncodingStepsPerCode + 0.5f))];
    }
    m_window.release();
    return tile;
}
