#pragma once

#include "ZuImage.h"

#include <QCache>
#include <QHash>
#include <QMutex>
#include <QRect>
#include <QString>
#include <memory>

// The two tile caches of a big image, shared by its GUI thread and its compose thread under one
// mutex: tiles read from files (and full-resolution tiles stitched in), and tiles of coarser
// levels stitched in but not yet written. Beside them, outside any limit, the tiles whose files
// are being written: until its file is complete a tile is found here, whatever the caches dropped. Keys are "level,row,column"; an entry costs its byte size
// in whole megabytes, rounded up, and each cache keeps at most its limit, dropping the least
// recently used tiles first. The caches own their tiles.
//
// Every operation but the constructor and mutex() requires the mutex to be held. A tile pointer
// that findTile returns stays valid until the caches next change; use it before inserting.
//
// The generation counts the changes of the image that make cached tiles and queued requests
// meaningless (a new description, released images); a request made for an older generation is
// not composed.
class TaTileCaches
{
public:
    explicit TaTileCaches(int limitMB = 100);

    QMutex* mutex() const { return &m_mutex; }

    static QString key(int level, int row, int column);
    // Byte size in megabytes, rounded up.
    static int costMB(const ZuImage& tile);

    // The tile being written, else the one from the file cache, else from the stitched tiles;
    // null when none holds it. Makes a cached tile the most recently used.
    const ZuImage* findTile(const QString& key);
    // Into the file cache. False when the cache refused it (larger than the limit); the tile is
    // freed then.
    bool insertTile(const QString& key, std::unique_ptr<ZuImage> tile);
    // Into the cache of stitched tiles, likewise.
    bool insertStitched(const QString& key, std::unique_ptr<ZuImage> tile);
    // Empties the cache of stitched tiles (they are on disk now).
    void clearStitched();
    // A tile whose file is being written; it replaces the cached tile of its key and stays
    // findable until forgetUnwritten with the same tile (a newer tile of the key replaces it).
    void holdUnwritten(const QString& key, std::shared_ptr<const ZuImage> tile);
    void forgetUnwritten(const QString& key, const ZuImage* tile);
    // The tile is the one held for key.
    bool isUnwritten(const QString& key, const ZuImage* tile) const;
    int unwrittenCount() const { return m_unwritten.size(); }
    // Empties both caches; tiles being written stay findable until their files are complete.
    void clear();
    // Drops every tile of the file cache but those of level inside tiles (columns across, rows
    // down), and empties the cache of stitched tiles.
    void keepOnly(int level, const QRect& tiles);

    // The limit of each cache, at least 1; the caches are trimmed to it.
    void setLimitMB(int limitMB);
    int limitMB() const { return m_tiles.maxCost(); }
    int tileCostMB() const { return m_tiles.totalCost(); }
    int stitchedCostMB() const { return m_stitched.totalCost(); }
    int tileCount() const { return m_tiles.count(); }

    quint64 generation() const { return m_generation; }
    // Starts a new generation and empties both caches and the tiles being written.
    void startGeneration();

private:
    mutable QMutex m_mutex;
    QCache<QString, ZuImage> m_tiles;
    QCache<QString, ZuImage> m_stitched;
    QHash<QString, std::shared_ptr<const ZuImage>> m_unwritten;
    quint64 m_generation = 1;
};
