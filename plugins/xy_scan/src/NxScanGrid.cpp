/*
 * Turns stage distances into tile counts: a distance divided by the tile step, plus one for the
 * tile at the start, then forced into the allowed range by boundedCount.
 */
#include "NxScanGrid.h"

#include <QtGlobal>
#include <cmath>

namespace NxScanGrid
{

double step(int tileSize, double overlap)
{
    return qMax(1.0, tileSize - overlap * tileSize);
}

int boundedCount(double count)
{
    // The negated test also sends NaN to 1, and the cap below comes before the cast, so a huge
    // count cannot overflow int.
    if (!(count >= 1.0))
        return 1;
    return count >= kMaxCount ? kMaxCount : int(count);
}

namespace
{
double tilesFrom(int limit, int start, int tileSize, double overlap)
{
    return (limit - start) / step(tileSize, overlap) + 1.0;
}
} // namespace

int maxCount(int limit, int start, int tileSize, double overlap)
{
    return boundedCount(tilesFrom(limit, start, tileSize, overlap));
}

bool isCappedByCount(int limit, int start, int tileSize, double overlap)
{
    return tilesFrom(limit, start, tileSize, overlap) > kMaxCount;
}

int countToCorner(int position, int start, int tileSize, double overlap)
{
    if (position <= start)
        return 1;
    return boundedCount(std::floor((position - start) / step(tileSize, overlap) + 0.5) + 1.0);
}

int countAfterNewStart(int previousCount, int start, int tileSize, double overlap, int limit)
{
    // Tile 100, overlap 0.1, start 1000, limit 1300, previous count 5: the last tile would start
    // at 1360, so the far edge becomes 1300 and 300 / 90 gives 4 tiles.
    const double end = std::ceil((previousCount - 1) * (1.0 - overlap) * tileSize + start);
    const double farEdge = end + tileSize > limit ? limit : end;
    if (start >= farEdge)
        return 1;
    return boundedCount(std::floor((farEdge - start) / step(tileSize, overlap)) + 1.0);
}

} // namespace NxScanGrid
