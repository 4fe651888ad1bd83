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
    return m_stitched.object(key);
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
}
