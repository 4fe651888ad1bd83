/*
 * Serves specimen tiles at a ladder of scales on which each level doubles the texel size. tile
 * answers positions outside the extent with one common glass tile and sends the rest through the
 * cache, which calls the painter on a miss. prefetch turns a region into tile indices and takes
 * the same path, so later reads find the tiles made. The cache runs the painter outside its lock,
 * so painting can happen on several threads at once.
 */
#include "SimVirtualSpecimen.h"

#include "SimSpecimenPainter.h"
#include "SimTileCache.h"
#include "SimTileWindow.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace {

constexpr double kTileTexels = SimSpecimenTile::kSizeTexels;

// Whether any texel of the tile lies inside the extent.
bool tileTouchesExtent(int level, qint64 tileX, qint64 tileY)
{
    const double tileUm = kTileTexels * SimVirtualSpecimen::texelUm(level);
    const auto touches = [tileUm](qint64 index) {
        // Both comparisons are strict: a tile that merely abuts the extent has no area inside it
        // and counts as outside.
        const double startUm = double(index) * tileUm;
        return startUm < SimVirtualSpecimen::kHalfExtentUm && startUm + tileUm > -SimVirtualSpecimen::kHalfExtentUm;
    };
    return touches(tileX) && touches(tileY);
}

} // namespace

class SimVirtualSpecimen::Private
{
public:
    Private(quint64 seed, std::size_t budgetBytes) : painter(seed), cache(budgetBytes)
    {
        auto tile = std::make_shared<SimSpecimenTile>();
        painter.paintGlass(*tile);
        glass = tile;
    }

    SimSpecimenPainter painter;
    SimTileCache<SimSpecimenTile> cache;
    // Painted once and held outside the cache, so it takes nothing from the budget and survives
    // clearCache.
    std::shared_ptr<const SimSpecimenTile> glass;
};

SimVirtualSpecimen::SimVirtualSpecimen(quint64 seed, std::size_t cacheBudgetBytes)
    : m_seed(seed), d(std::make_unique<Private>(seed, cacheBudgetBytes))
{}

// Defined here because unique_ptr needs the complete Private to delete it.
SimVirtualSpecimen::~SimVirtualSpecimen() = default;

std::shared_ptr<const SimVirtualSpecimen> SimVirtualSpecimen::shared(quint64 seed)
{
    static std::mutex mutex;
    // Weak pointers let a specimen go with its last user; the next request for that seed then
    // builds a new one in the same slot. The lock is held while building, so two threads asking
    // for one seed get the same object.
    static std::map<quint64, std::weak_ptr<const SimVirtualSpecimen>> specimens;
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<const SimVirtualSpecimen> specimen = specimens[seed].lock();
    if (!specimen) {
        specimen = std::make_shared<SimVirtualSpecimen>(seed);
        specimens[seed] = specimen;
    }
    return specimen;
}

double SimVirtualSpecimen::texelUm(int level)
{
    return std::ldexp(kBaseTexelUm, level);
}

int SimVirtualSpecimen::levelForUmPerPixel(double umPerPixel)
{
    // The negated test also sends NaN to level 0, before the logarithm is taken.
    if (!(umPerPixel > kBaseTexelUm))
        return 0;
    // Rounds on the logarithmic scale: a ratio of 2.8 has log2 1.49 and gives level 1, a ratio of
    // 3 has 1.58 and gives level 2.
    const int level = int(std::lround(std::log2(umPerPixel / kBaseTexelUm)));
    return std::clamp(level, 0, kLevelCount - 1);
}

qint64 SimVirtualSpecimen::tileIndexOfTexel(qint64 texel)
{
    return SimTileWindow<SimSpecimenTile>::tileIndexOf(texel);
}

std::shared_ptr<const SimSpecimenTile> SimVirtualSpecimen::tile(int level, qint64 tileX, qint64 tileY) const
{
    level = std::clamp(level, 0, kLevelCount - 1);
    if (!tileTouchesExtent(level, tileX, tileY))
        return d->glass;
    // Capturing by reference is enough, since the cache calls the maker before get returns.
    const SimSpecimenPainter& painter = d->painter;
    return d->cache.get({quint64(level), 0, tileX, tileY}, [&painter](const SimTileKey& key) {
        auto made = std::make_shared<SimSpecimenTile>();
        painter.paint(int(key.scale), key.x, key.y, *made);
        return std::shared_ptr<const SimSpecimenTile>(std::move(made));
    });
}

ZuAppStatus SimVirtualSpecimen::prefetch(const QRectF& regionUm, double umPerPixel) const
{
    // NaN and infinity have to be out before the conversions to qint64 below, which are undefined
    // for them.
    if (!regionUm.isValid() || !std::isfinite(umPerPixel) || umPerPixel <= 0.0 || !std::isfinite(regionUm.left())
        || !std::isfinite(regionUm.right()) || !std::isfinite(regionUm.top()) || !std::isfinite(regionUm.bottom()))
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Invalid region or scale"),
                           QStringLiteral("SimVirtualSpecimen::prefetch"));
    const int level = levelForUmPerPixel(umPerPixel);
    const double tileUm = kTileTexels * texelUm(level);
    // Clipping to the extent plus a margin of one tile bounds the indices and the loop however
    // large the region is; what lies beyond is glass anyway.
    const QRectF bounded = regionUm.intersected(QRectF(-kHalfExtentUm - tileUm, -kHalfExtentUm - tileUm,
                                                       2.0 * (kHalfExtentUm + tileUm), 2.0 * (kHalfExtentUm + tileUm)));
    if (bounded.isEmpty())
        return ZuAppStatus();
    const qint64 firstX = qint64(std::floor(bounded.left() / tileUm));
    // The last index is inclusive even on a border: with tiles 100 wide, a region from 0 to 200
    // takes tiles 0 to 2.
    const qint64 lastX = qint64(std::floor(bounded.right() / tileUm));
    const qint64 firstY = qint64(std::floor(bounded.top() / tileUm));
    const qint64 lastY = qint64(std::floor(bounded.bottom() / tileUm));
    // Counted in double so that the product cannot overflow. Glass tiles in the margin count too,
    // though they use no cache space.
    const double tileCount = double(lastX - firstX + 1) * double(lastY - firstY + 1);
    if (tileCount * double(SimSpecimenTile::byteSize()) > double(d->cache.budgetBytes()))
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           QStringLiteral("The region needs %1 tiles, more than the cache holds").arg(tileCount),
                           QStringLiteral("SimVirtualSpecimen::prefetch"));
    // The returned pointers are dropped on purpose; the cache keeps the tiles.
    for (qint64 y = firstY; y <= lastY; ++y)
        for (qint64 x = firstX; x <= lastX; ++x)
            tile(level, x, y);
    return ZuAppStatus();
}

std::size_t SimVirtualSpecimen::cacheBudgetBytes() const
{
    return d->cache.budgetBytes();
}

std::size_t SimVirtualSpecimen::cachedBytes() const
{
    return d->cache.cachedBytes();
}

// Counts cache misses, so a tile painted again after being dropped counts again, and clearCache
// does not reset the number.
quint64 SimVirtualSpecimen::generatedTileCount() const
{
    return d->cache.madeCount();
}

void SimVirtualSpecimen::clearCache() const
{
    d->cache.clear();
}
