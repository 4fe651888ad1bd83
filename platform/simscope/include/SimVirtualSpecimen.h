#pragma once

#include "SimSpecimenTile.h"
#include "SimscopeExport.h"
#include "ZuAppStatus.h"

#include <QRectF>
#include <memory>

// The virtual specimen: a stained sample on a glass slide, defined in stage micrometres over
// -kHalfExtentUm to +kHalfExtentUm in X and Y (clear glass beyond), deterministic from its seed. It holds
// cells and particles of many sizes with nuclei, granular insides and darker rims, clustered by a
// tissue density that varies over millimetres, on a textured background: structure at every scale from
// a fraction of a micrometre to centimetres. Every feature is placed by hashing its integer lattice
// coordinates with the seed, so nothing repeats anywhere in the extent.
//
// For cheap rendering the specimen is seen through texture levels: level L has texels of
// texelUm(L) = kBaseTexelUm * 2^L micrometres and carries only the detail that texel size can hold.
// Levels are cut into tiles of SimSpecimenTile::kSizeTexels texels square; tile (tx, ty) of level L
// covers [tx, tx + 1) x [ty, ty + 1) times kSizeTexels * texelUm(L) micrometres, and its texel (i, j)
// is centred on ((tx * kSizeTexels + i + 0.5) * texelUm(L), (ty * kSizeTexels + j + 0.5) * texelUm(L)).
// Tiles are generated on first use and kept in a cache of bounded size (least recently used tiles are
// dropped first). Whether a tile comes from the cache or is made afresh, its content is the same.
//
// Thread-safe: any number of threads may ask for tiles at once; a tile asked for by several threads
// while it is being made is made once.
class SIMSCOPE_EXPORT SimVirtualSpecimen
{
public:
    static constexpr double kBaseTexelUm = 0.125;
    static constexpr int kLevelCount = 14;
    static constexpr double kHalfExtentUm = 50000.0;
    static constexpr std::size_t kDefaultCacheBytes = std::size_t(256) << 20;
    static constexpr quint64 kDefaultSeed = 20240611;

    explicit SimVirtualSpecimen(quint64 seed, std::size_t cacheBudgetBytes = kDefaultCacheBytes);
    // The specimen of that seed shared by everything in the process that asks for it (the simulated
    // cameras, and tests that compare their images with the truth), with the default cache. It lives as
    // long as someone holds it.
    static std::shared_ptr<const SimVirtualSpecimen> shared(quint64 seed = kDefaultSeed);
    ~SimVirtualSpecimen();
    SimVirtualSpecimen(const SimVirtualSpecimen&) = delete;
    SimVirtualSpecimen& operator=(const SimVirtualSpecimen&) = delete;

    quint64 seed() const { return m_seed; }

    static double texelUm(int level);
    // The level whose texel size is nearest to umPerPixel on a logarithmic scale, so that a field of
    // view resamples it by a factor between 0.71 and 1.41 (clamped to the first and last level).
    static int levelForUmPerPixel(double umPerPixel);
    // The index of the tile holding the texel at texel coordinate texel (floor division).
    static qint64 tileIndexOfTexel(qint64 texel);

    // The tile at (tileX, tileY) of the level (clamped to 0 .. kLevelCount - 1). Tiles wholly outside the
    // extent are one shared tile of clear glass. Exceptions of the allocator pass through.
    std::shared_ptr<const SimSpecimenTile> tile(int level, qint64 tileX, qint64 tileY) const;
    // Makes the tiles that a field of view over regionUm at umPerPixel will read, so that a later
    // render need not wait for them; for a thread that looks ahead of a moving stage. A region that
    // needs more tiles than the cache holds is refused with an error.
    ZuAppStatus prefetch(const QRectF& regionUm, double umPerPixel) const;

    std::size_t cacheBudgetBytes() const;
    std::size_t cachedBytes() const;
    // Tiles generated since construction (a tile dropped and asked for again counts twice).
    quint64 generatedTileCount() const;
    void clearCache() const;

private:
    class Private;
    quint64 m_seed;
    std::unique_ptr<Private> d;
};
