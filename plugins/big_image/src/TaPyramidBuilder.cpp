/*
 * Builds missing tiles by recursion: buildTile reads the four children of a tile, builds those it
 * cannot read, combines them and saves the result. buildMissing first picks a level, lets
 * collectRoots list the missing tiles there, and builds each one's subtree as a pool task. After
 * all tasks have ended it builds the top tile on the calling thread, which picks up the finished
 * subtrees through the loader. The threads share only the write counter, which is atomic, and the
 * list of failed paths, guarded by the mutex; a path on that list is not built again by a parent
 * that needs it.
 */
#include "TaPyramidBuilder.h"

#include "ZuImageFile.h"
#include "ZuPixwright.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>
#include <new>

TaPyramidBuilder::TaPyramidBuilder(const TaTilePyramid& pyramid, TileLoader loader, TileSaver saver)
    : m_pyramid(pyramid), m_loader(std::move(loader)), m_saver(std::move(saver))
{
}

std::unique_ptr<ZuImage> TaPyramidBuilder::loadTileFile(const QString& path, int reducedSide)
{
    auto tile = std::make_unique<ZuImage>();
    const ZuAppStatus loaded = reducedSide > 0 ? ZuImageFile::loadReduced(path, *tile, reducedSide)
                                               : ZuImageFile::load(path, *tile);
    return loaded.isOk() ? std::move(tile) : nullptr;
}

bool TaPyramidBuilder::isTile(int level, int column, int row) const
{
    // The level is tested before validTiles is asked, so a level outside the pyramid is simply no
    // tile.
    return level >= 1 && level <= m_pyramid.levels && m_pyramid.validTiles(level).contains(column, row);
}

bool TaPyramidBuilder::exists(int level, int column, int row) const
{
    // Looks only for the file, not at its content. An unreadable file therefore counts as existing
    // in buildMissing and collectRoots, but buildTile rebuilds it when it loads it as a child and
    // gets null.
    return QFileInfo(m_pyramid.tilePath(column, row, level)).isFile();
}

TaPyramidBuilder::Result TaPyramidBuilder::result() const
{
    Result answer;
    answer.written = m_written.load();
    // The counter and the list are read one after the other, so a result taken while tasks run may
    // combine slightly different moments.
    QMutexLocker locker(&m_mutex);
    answer.failed = m_failed;
    return answer;
}

std::unique_ptr<ZuImage> TaPyramidBuilder::buildTile(int level, int column, int row)
{
    // Level 1 is what was stitched: nothing below it to build from.
    if (level <= 1 || !isTile(level, column, row) || !m_pyramid.hasTiles())
        return nullptr;
    const QSize tileSize = m_pyramid.tileSize;
    const QString path = m_pyramid.tilePath(column, row, level);
    try {
        const QColor& background = m_pyramid.background;
        ZuPixwright* pixwright = ZuPixwright::getInstance();
        auto tile = std::make_unique<ZuImage>(
            ZuImage::uninitialized(tileSize.width(), tileSize.height(), m_pyramid.channels, m_pyramid.bitDepth));
        // Tiles of even sides take each child halved straight into its quarter; others go through
        // a picture of the four children side by side. Both are the same area mean.
        const bool quarters = tileSize.width() % 2 == 0 && tileSize.height() % 2 == 0;
        // Tile (1, 0) of level 3 has the children (2, 0), (2, 1), (3, 0) and (3, 1) of level 2.
        // With tiles of 256 x 256, each of them fills a quarter of 128 x 128.
        const QSize half = tileSize / 2;
        std::unique_ptr<ZuImage> quad;
        if (!quarters)
            quad = std::make_unique<ZuImage>(ZuImage::uninitialized(2 * tileSize.width(), 2 * tileSize.height(),
                                                                    m_pyramid.channels, m_pyramid.bitDepth));
        ZuImage& canvas = quarters ? *tile : *quad;
        // Filled before any child is placed, as the tile starts uninitialised and a missing child
        // leaves its quarter untouched.
        canvas.fillColor(float(background.redF()), float(background.greenF()), float(background.blueF()));
        ZuAppStatus resized;
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                const int childColumn = 2 * column + i;
                const int childRow = 2 * row + j;
                // At the right and lower border some children lie outside the image; the
                // background stays there.
                if (!isTile(level - 1, childColumn, childRow))
                    continue;
                const QString childPath = m_pyramid.tilePath(childColumn, childRow, level - 1);
                // A child read for its quarter is halved while it is decoded, where the format can.
                std::unique_ptr<ZuImage> child = m_loader(childPath, quarters ? qMax(half.width(), half.height()) : 0);
                // A tile that could not be written in this run is not tried again.
                if ((!child || child->isNull()) && !hasFailed(childPath))
                    child = buildTile(level - 1, childColumn, childRow);
                // For quarters a child may have the full tile size or exactly half of it, as a
                // reduced read gives; otherwise only the full size fits. A child of another size
                // is passed over.
                if (!child || child->isNull() || (child->getSize() != tileSize && (!quarters || child->getSize() != half)))
                    continue;
                if (quarters) {
                    // i counts columns and j rows. The region confines the resize to this quarter;
                    // the paste takes its corner as the position.
                    tile->setQRoi(QRect(QPoint(i * half.width(), j * half.height()), half));
                    const ZuAppStatus halved = child->getSize() == half ? pixwright->paste(*child, *tile, tile->getQRoi().topLeft())
                                                                        : pixwright->resize(*child, *tile);
                    // A later success does not clear an earlier failure, so one quarter that
                    // failed keeps the whole tile from being saved.
                    if (!halved.isOk())
                        resized = halved;
                } else {
                    pixwright->paste(*child, canvas, QPoint(i * tileSize.width(), j * tileSize.height()));
                }
            }
        }
        // Without this the region of the last quarter would still be set when the tile is resized
        // into or saved.
        tile->resetRoi();
        if (!quarters)
            resized = pixwright->resize(*quad, *tile);
        const ZuAppStatus saved = resized.isOk() ? m_saver(*tile, path) : resized;
        if (!saved.isOk()) {
            ZuAppStatus status;
            status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("Tile not written: %1").arg(path),
                                   QStringLiteral("TaMosvaneKernelImage::buildTile"), saved);
            QMutexLocker locker(&m_mutex);
            // Recorded so that the parent, finding no file, does not repeat the work of the whole
            // subtree.
            m_failed << path;
            return nullptr;
        }
        ++m_written;
        // Handed back so that the parent can use the tile at once instead of reading it from disk.
        return tile;
    } catch (const ZuAppStatus& failure) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("Tile not built: %1").arg(path),
                               QStringLiteral("TaMosvaneKernelImage::buildTile"), failure);
    } catch (const std::bad_alloc&) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("Out of memory for tile %1").arg(path),
                               QStringLiteral("TaMosvaneKernelImage::buildTile"));
    }
    // Both handlers arrive here. Failures end as a null tile and a listed path, so these
    // exceptions do not leave a pool task.
    QMutexLocker locker(&m_mutex);
    m_failed << path;
    return nullptr;
}

bool TaPyramidBuilder::hasFailed(const QString& path) const
{
    // The mutex is not recursive: callers must not hold it.
    QMutexLocker locker(&m_mutex);
    return m_failed.contains(path);
}

void TaPyramidBuilder::collectRoots(int level, int column, int row, int at, QList<QPoint>& roots) const
{
    if (level == at) {
        roots << QPoint(column, row);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const int childColumn = 2 * column + i;
            const int childRow = 2 * row + j;
            // An existing tile ends the descent, because nothing below it is needed. The listed
            // tiles are thus all missing and their subtrees do not overlap, so no two tasks write
            // the same file.
            if (isTile(level - 1, childColumn, childRow) && !exists(level - 1, childColumn, childRow))
                collectRoots(level - 1, childColumn, childRow, at, roots);
        }
    }
}

TaPyramidBuilder::Result TaPyramidBuilder::buildMissing(QThreadPool* pool)
{
    const int top = m_pyramid.levels;
    if (top <= 1 || !m_pyramid.hasTiles() || exists(top, 0, 0))
        return result();
    // The level whose subtrees go to the pool: the finest above level 1 that still has few
    // enough tiles for the walk down to it to stay cheap, but at least as many as threads.
    const int threads = pool ? pool->maxThreadCount() : 1;
    int at = top;
    // Each level down has up to four times as many tiles. With 4 threads and 8 levels the limit is
    // 16: level 8 has 1, level 7 has 4 and level 6 has 16, so the walk stops at 6. It never goes
    // below level 2, the finest that can be built.
    while (pool && at > 2 && (qint64(1) << (2 * (top - at))) < qint64(4) * threads)
        --at;
    if (at < top) {
        QList<QPoint> roots;
        collectRoots(top, 0, 0, at, roots);
        for (const QPoint& root : qAsConst(roots))
            pool->start(QRunnable::create([this, at, root] { buildTile(at, root.x(), root.y()); }));
        // Waits for everything in the pool. The tasks use this builder, so it must outlive them,
        // and the top tile needs their files.
        pool->waitForDone();
    }
    // The levels above: their children are on disk now, or missing for good.
    buildTile(top, 0, 0);
    return result();
}
