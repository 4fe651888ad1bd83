#include "TaTileCaches.h"

TaTileCaches::TaTileCaches(int limitMB)
{
    setLimitMB(limitMB);
}

QString TaTileCaches::key(int level, int row, int column)
{
    return QString::number(level) + QLatin1Char(',') + QString::number(row) + QLatin1Char(',') + QString::number(column);
}

int TaTileCaches::costMB(const ZuImage& tile)
{
    return int((tile.getByteSize() + 999999) / 1000000);
}

const ZuImage* TaTileCaches::findTile(const QString& key)
{
    if (const ZuImage* tile = m_tiles.object(key))
        return tile;
    if (const ZuImage* tile = m_stitched.object(key))
        return tile;
    const auto unwritten = m_unwritten.constFind(key);
    return unwritten == m_unwritten.constEnd() ? nullptr : unwritten->get();
}

bool TaTileCaches::insertTile(const QString& key, std::unique_ptr<ZuImage> tile)
{
    if (!tile)
        return false;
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
    if (tile)
        m_unwritten.insert(key, std::move(tile));
}

void TaTileCaches::forgetUnwritten(const QString& key, const ZuImage* tile)
{
    const auto found = m_unwritten.find(key);
    if (found != m_unwritten.end() && found->get() == tile)
        m_unwritten.erase(found);
}

void TaTileCaches::clear()
{
    m_tiles.clear();
    m_stitched.clear();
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
    m_unwritten.clear();
}
