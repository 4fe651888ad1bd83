#pragma once

#include "ZuImage.h"

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QWaitCondition>
#include <functional>
#include <memory>

class TaTileCaches;

// Writes the full-resolution tiles that stitching makes, each to its file through the image
// library's atomic save, several at a time on a pool of its own, while stitching goes on. The
// caller holds each tile in the caches (TaTileCaches::holdUnwritten) before it is queued, so that a
// picture stitched beside it composes onto what it holds, not onto an older file; once the file is
// written, the tile's pixels move into the tile cache (unless a newer tile of the key is held) and
// the hold ends, in one step under the caches' mutex: nobody sees the tile emptied.
//
// Two writes of one file never run at once: a newer one waits for the older one to end. At most
// kPendingPerThread writes per pool thread wait or run; write() blocks while that many do, so
// memory stays bounded however fast pictures come.
//
// A tile is missing while its last write failed (or a stitch that should have made it failed);
// a later successful write of the same file finds it again. Each failure is logged with its path.
//
// write(), markMissing() and waitForAll() run on one thread (the big image's GUI thread); the
// writes themselves run on the pool. The caches are locked only by the pool, briefly, when a
// write ends: the caller must not hold their mutex in write() or waitForAll().
class TaTileWriter
{
public:
    static constexpr int kPendingPerThread = 2;
    // Writes one tile file; ZuImageFile::save unless a test replaces it. Called on a pool thread.
    using FileWriter = std::function<ZuAppStatus(const ZuImage& tile, const QString& path)>;

    explicit TaTileWriter(TaTileCaches* caches);
    // Waits for every write.
    ~TaTileWriter();

    // The tile goes to its file; key is its key in the caches, which keep it meanwhile. The tile
    // is the writer's from now on: only the caches' hold reads it besides.
    void write(const QString& key, const QString& path, std::shared_ptr<ZuImage> tile);
    // Blocks until every queued write has ended.
    void waitForAll();

    // A tile file that a failed stitch could not make; why says what failed (logged by the caller).
    void markMissing(const QString& path, const QString& why);
    // The tile files missing now, with the reason of each.
    QMap<QString, QString> missingFiles() const;
    // Forgets every missing file (a new image).
    void clearMissing();

    int pendingCount() const;
    // The pool the writer runs on, shared by whoever builds tiles for the same image.
    QThreadPool* pool() { return &m_pool; }
    // Only while nothing is pending. Whoever builds tiles for the same image writes through it too.
    void setFileWriter(FileWriter writer);
    FileWriter fileWriter() const;

    static ZuAppStatus saveTile(const ZuImage& tile, const QString& path);

private:
    void finish(const QString& key, const QString& path, ZuImage& tile, const ZuAppStatus& result);

    TaTileCaches* m_caches;
    FileWriter m_fileWriter;
    QThreadPool m_pool;
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    QSet<QString> m_running;   // paths being written
    int m_pending = 0;
    QMap<QString, QString> m_missing;
};
