#pragma once

#include "SimPixelLoops.h"

#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// The tiles under a window of texels firstX .. lastX by firstY .. lastY (inclusive), held for the length
// of a frame so that rows are read without going back to a cache for every row. TileType offers
// kSizeTexels and row(y) with three values per texel.
template <typename TileType>
class SimTileWindow
{
public:
    using Tile = std::shared_ptr<const TileType>;
    using Source = std::function<Tile(qint64 tileX, qint64 tileY)>;

    static qint64 tileIndexOf(qint64 texel)
    {
        const qint64 size = TileType::kSizeTexels;
        return texel >= 0 ? texel / size : -((-texel + size - 1) / size);
    }

    void load(const Source& source, qint64 firstX, qint64 lastX, qint64 firstY, qint64 lastY)
    {
        m_firstX = firstX;
        m_lastX = lastX;
        m_firstTileX = tileIndexOf(firstX);
        m_firstTileY = tileIndexOf(firstY);
        m_tileColumns = tileIndexOf(lastX) - m_firstTileX + 1;
        const qint64 tileRows = tileIndexOf(lastY) - m_firstTileY + 1;
        m_tiles.clear();
        m_tiles.reserve(std::size_t(m_tileColumns * tileRows));
        for (qint64 row = 0; row < tileRows; ++row)
            for (qint64 column = 0; column < m_tileColumns; ++column)
                m_tiles.push_back(source(m_firstTileX + column, m_firstTileY + row));
    }

    void release() { m_tiles.clear(); }

    int span() const { return int(m_lastX - m_firstX + 1); }

    // The three channels of the texel row at y + fraction, blended linearly between rows y and y + 1
    // (both inside the window), for texels firstX .. lastX: 3 x span() floats.
    void blendRow(qint64 y, float fraction, float* out) const
    {
        const qint64 size = TileType::kSizeTexels;
        for (qint64 column = 0; column < m_tileColumns; ++column) {
            const qint64 tileStart = (m_firstTileX + column) * size;
            const qint64 first = std::max(m_firstX, tileStart);
            const qint64 last = std::min(m_lastX, tileStart + size - 1);
            const int offset = int(first - tileStart) * 3;
            SimPixelLoops::blend(rowOf(column, y) + offset, rowOf(column, y + 1) + offset, fraction,
                                 out + (first - m_firstX) * 3, int(last - first + 1) * 3);
        }
    }

private:
    auto rowOf(qint64 column, qint64 y) const
    {
        const qint64 tileY = tileIndexOf(y);
        const TileType& tile = *m_tiles[std::size_t((tileY - m_firstTileY) * m_tileColumns + column)];
        return tile.row(int(y - tileY * TileType::kSizeTexels));
    }

    qint64 m_firstX = 0;
    qint64 m_lastX = 0;
    qint64 m_firstTileX = 0;
    qint64 m_firstTileY = 0;
    qint64 m_tileColumns = 0;
    std::vector<Tile> m_tiles;
};
