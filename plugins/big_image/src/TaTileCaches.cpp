/*
 * Looks a tile up in three places in order of precedence: the tiles being written, the file cache,
 * the stitched tiles. Tiles enter the two caches with their cost in megabytes and may be dropped
 * at any insertion, while a tile held as unwritten stays until it is forgotten, replaced or a new
 * generation starts. The mutex is handed out but not locked here.
 */
#include "TaTileCaches.h"

TaTileCaches::TaTileCaches(int limitMB)
{
    setLimitMB(limitMB);
}

QString TaTileCaches::key(int level, int row, int column)
{
    // Row comes before column; keepOnly takes keys apart in this order.
    return QString::number(level) + QLatin1Char(',') + QString::number(row) + QLatin1Char(',') + QString::number(column);
}

int TaTileCaches::costMB(const ZuImage& tile)
{
    // 3000001 bytes cost 4, and a tile of a single byte costs 1.
    return int((tile.getByteSize() + 999999) / 1000000);
}

const ZuImage* TaTileCaches::findTile(const QString& key)
{
    // A tile being written is newer than any cached one of its key.
    const auto unwritten = m_unwritten.constFind(key);
    if (unwritten != m_unwritten.constEnd())
        return unwritten->get();
    if (const ZuImage* tile = m_tiles.object(key))
        return tile;
    return m_stitched.object(key);
}

bool TaTileCaches::insertTile(const QString& key, std::unique_ptr<ZuImage> tile)
{
    if (!tile)
        return false;
    // Taken before release(), which leaves the pointer empty. From then on the cache owns the
    // tile.
    const int cost = costMB(*tile);
    return m_tiles.insert(key, tile.release(), cost);
}

bool TaTileCaches::insertStitched(const QString& key, std::unique_ptr<ZuImage> tile)
{
    if (!tile)
        return false;
    const int cost = costMB(*tile);
    return m_stitched.insert(key, tile.release(), cost);
}

void TaTileCaches::clearStitched()
{
    m_stitched.clear();
}

void TaTileCaches::holdUnwritten(const QString& key, std::shared_ptr<const ZuImage> tile)
{
    if (!tile)
        return;
    // The cached tile of the key is older now.
    m_tiles.remove(key);
    m_unwritten.insert(key, std::move(tile));
}

void TaTileCaches::forgetUnwritten(const QString& key, const ZuImage* tile)
{
    const auto found = m_unwritten.find(key);
    // Compared by address: if a newer tile of the key has been held meanwhile, the end of the
    // older write must not remove it.
    if (found != m_unwritten.end() && found->get() == tile)
        m_unwritten.erase(found);
}

bool TaTileCaches::isUnwritten(const QString& key, const ZuImage* tile) const
{
    const auto found = m_unwritten.constFind(key);
    return found != m_unwritten.constEnd() && found->get() == tile;
}

void TaTileCaches::clear()
{
    m_tiles.clear();
    m_stitched.clear();
}

void TaTileCaches::keepOnly(int level, const QRect& tiles)
{
    m_stitched.clear();
    // A copy of the keys, so that removing entries does not disturb the loop.
    const QList<QString> keys = m_tiles.keys();
    for (const QString& key : keys) {
        const QVector<QStringRef> parts = key.splitRef(QLatin1Char(','));
        // The key "2,5,7" is level 2, row 5, column 7, and is tested as the point (7, 5).
        const bool kept = parts.size() == 3 && parts.at(0).toInt() == level
                       && tiles.contains(parts.at(2).toInt(), parts.at(1).toInt());
        if (!kept)
            m_tiles.remove(key);
    }
}

void TaTileCaches::setLimitMB(int limitMB)
{
    m_tiles.setMaxCost(qMax(1, limitMB));
    m_stitched.setMaxCost(qMax(1, limitMB));
}

void TaTileCaches::startGeneration()
{
    ++m_generation;
    clear();
    // clear() leaves these alone, so they are dropped separately. A writer with its own shared
    // pointer keeps its tile alive, and its later forgetUnwritten finds nothing to remove.
    m_unwritten.clear();
}
