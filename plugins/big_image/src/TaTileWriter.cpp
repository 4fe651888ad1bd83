#include "TaTileWriter.h"

#include "TaTileCaches.h"
#include "ZuImageFile.h"

#include <QMutexLocker>
#include <QRunnable>
#include <QThread>

#include <new>

TaTileWriter::TaTileWriter(TaTileCaches* caches) : m_caches(caches), m_fileWriter(&TaTileWriter::saveTile)
{
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
}

TaTileWriter::~TaTileWriter()
{
    waitForAll();
    m_pool.waitForDone();
}

ZuAppStatus TaTileWriter::saveTile(const ZuImage& tile, const QString& path)
{
    return ZuImageFile::save(tile, path);
}

void TaTileWriter::setFileWriter(FileWriter writer)
{
    QMutexLocker locker(&m_mutex);
    if (m_pending == 0)
        m_fileWriter = writer ? std::move(writer) : FileWriter(&TaTileWriter::saveTile);
}

TaTileWriter::FileWriter TaTileWriter::fileWriter() const
{
    QMutexLocker locker(&m_mutex);
    return m_fileWriter;
}

void TaTileWriter::write(const QString& key, const QString& path, std::shared_ptr<ZuImage> tile)
{
    if (!tile)
        return;
    FileWriter fileWriter;
    {
        QMutexLocker locker(&m_mutex);
        const int limit = kPendingPerThread * m_pool.maxThreadCount();
        while (m_pending >= limit || m_running.contains(path))
            m_changed.wait(&m_mutex);
        m_running.insert(path);
        ++m_pending;
        fileWriter = m_fileWriter;
    }
    m_pool.start(QRunnable::create([this, key, path, tile, fileWriter] {
        ZuAppStatus result;
        try {
            result = fileWriter(*tile, path);
        } catch (const ZuAppStatus& failure) {
            result = failure;
        } catch (const std::bad_alloc&) {
            result = ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Out of memory"), QStringLiteral("TaTileWriter::write"));
        }
        finish(key, path, *tile, result);
    }));
}

void TaTileWriter::finish(const QString& key, const QString& path, ZuImage& tile, const ZuAppStatus& result)
{
    if (!result.isOk()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("Tile not written: %1").arg(path),
                               QStringLiteral("TaTileWriter::write"), result);
    }
    {
        // The file holds the tile now (or never will): the caches need not hold it for its file
        // any longer. A written tile that no newer one has replaced stays cached for the view: its
        // pixels move into the cache while the hold ends, under the mutex that every reader of
        // the hold takes.
        QMutexLocker cacheLocker(m_caches->mutex());
        if (result.isOk() && m_caches->isUnwritten(key, &tile)) {
            try {
                m_caches->insertTile(key, std::make_unique<ZuImage>(std::move(tile)));
            } catch (const std::bad_alloc&) {
                // only the cache goes without it
            }
        }
        m_caches->forgetUnwritten(key, &tile);
    }
    QMutexLocker locker(&m_mutex);
    if (result.isOk())
        m_missing.remove(path);
    else
        m_missing.insert(path, result.getMessage());
    m_running.remove(path);
    --m_pending;
    m_changed.wakeAll();
}

void TaTileWriter::waitForAll()
{
    QMutexLocker locker(&m_mutex);
    while (m_pending > 0)
        m_changed.wait(&m_mutex);
}

void TaTileWriter::markMissing(const QString& path, const QString& why)
{
    QMutexLocker locker(&m_mutex);
    // A write still running holds older content: its success must not clear the mark.
    while (m_running.contains(path))
        m_changed.wait(&m_mutex);
    m_missing.insert(path, why);
}

QMap<QString, QString> TaTileWriter::missingFiles() const
{
    QMutexLocker locker(&m_mutex);
    return m_missing;
}

void TaTileWriter::clearMissing()
{
    QMutexLocker locker(&m_mutex);
    m_missing.clear();
}

int TaTileWriter::pendingCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_pending;
}
