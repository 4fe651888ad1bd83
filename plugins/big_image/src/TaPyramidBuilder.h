#pragma once

#include "TaTilePyramid.h"
#include "ZuImage.h"

#include <QMutex>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class QThreadPool;

// Builds the coarser tiles of a pyramid from the full-resolution tiles on disk: a tile of level
// L is its four children of level L - 1 (left to right, top to bottom) side by side on the
// background colour, halved by area mean. A child that cannot be read is built first when it
// lies above level 1; a missing full-resolution tile stays missing and its quarter shows the
// background. Children outside the image's tiles are background and never built (their numbers
// would name other tiles' files).
//
// buildMissing() builds what the single top tile needs: the top tile when it is missing and,
// below it, every missing tile, each written once; existing tiles are used as they are. The
// subtrees below a level with enough tiles are built on the pool side by side, each by one thread
// depth first, so memory stays at a few tiles per level and thread whatever the image's size.
class TaPyramidBuilder
{
public:
    // Reads a tile file, reduced while it is decoded to no less than reducedSide pixels on its
    // longer side where the format allows it (0: whole); null when it is missing or unreadable.
    // Called on any pool thread.
    using TileLoader = std::function<std::unique_ptr<ZuImage>(const QString& path, int reducedSide)>;
    // Writes a tile file atomically. Called on any pool thread.
    using TileSaver = std::function<ZuAppStatus(const ZuImage& tile, const QString& path)>;

    struct Result
    {
        int written = 0;
        // Paths of tiles that could not be written.
        QStringList failed;
    };

    TaPyramidBuilder(const TaTilePyramid& pyramid, TileLoader loader, TileSaver saver);

    // See above; pool null builds on the calling thread only.
    Result buildMissing(QThreadPool* pool);
    // Builds tile (column, row) of level, and the missing tiles below it that it needs, and
    // writes it; the tile, or null for level 1 and below, for a tile outside the image or when
    // it could not be made. Thread-safe.
    std::unique_ptr<ZuImage> buildTile(int level, int column, int row);

    Result result() const;

    // The loader used unless another is given: the image library's.
    static std::unique_ptr<ZuImage> loadTileFile(const QString& path, int reducedSide);

private:
    bool isTile(int level, int column, int row) const;
    bool exists(int level, int column, int row) const;
    bool hasFailed(const QString& path) const;
    // The tiles of level `at` below tile (level, column, row) that must be built, collected top
    // down through missing tiles only.
    void collectRoots(int level, int column, int row, int at, QList<QPoint>& roots) const;

    TaTilePyramid m_pyramid;
    TileLoader m_loader;
    TileSaver m_saver;
    std::atomic<int> m_written{0};
    mutable QMutex m_mutex;
    QStringList m_failed;
};
