/*
 * Composes tiles into pictures on a worker thread and posts them to a receiver as events. run
 * moves requests from the shared queue into a pending list, nextRequest picks one, and serve
 * repeats compose until the picture is complete or its attempts are used up. Tiles come from the
 * shared caches, under their mutex, or from files read while that mutex is released. A null in the
 * queue wakes the thread to stop, and m_stop tells it to. The setters are ignored while the thread
 * runs, so they belong before startComposing.
 */
#include "TaComposeThread.h"

#include "FrameTransferEvent.h"
#include "TaTileCaches.h"
#include "ZuOutsideImageSession.h"
#include "ZuPixwright.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QScopeGuard>
#include <new>
#include <optional>

namespace {

// An Ok cause, the default, means that there is none to attach.
void logFailure(const QString& message, const ZuAppStatus& cause = ZuAppStatus())
{
    ZuAppStatus status;
    if (cause.isOk())
        status.setAndLogStatus(ZuAppStatus::Error, -1, message, QStringLiteral("TaComposeThread::run"));
    else
        status.setAndLogStatus(ZuAppStatus::Error, -1, message, QStringLiteral("TaComposeThread::run"), cause);
}

void fillBackground(ZuImage& picture, const QRect& region, const QColor& colour)
{
    // The region of interest confines the fill; it is reset because later calls on the picture
    // would otherwise be confined to it too.
    picture.setQRoi(region);
    picture.fillColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), true);
    picture.resetRoi();
}

// The part of the picture that an interrupted attempt did not reach shows the base image when it
// fits the picture, else the background.
void fillUnreached(ZuImage& picture, ZuImage* base, const QRect& region, const QColor& colour)
{
    // Happens when the time ran out at the end of a row or in the last row: one of the two
    // leftover regions is then empty.
    if (region.isEmpty())
        return;
    if (!base || base->getSize() != picture.getSize()) {
        fillBackground(picture, region, colour);
        return;
    }
    // The same rectangle is read from the base and written to the picture, which is why their
    // sizes must be equal.
    base->setQRoi(region);
    ZuPixwright::getInstance()->paste(*base, picture, region.topLeft());
    base->resetRoi();
}

} // namespace

TaComposeThread::TaComposeThread(QObject* receiver, Queue* queue, TaTileCaches* caches)
    : m_receiver(receiver), m_queue(queue), m_caches(caches)
{
}

TaComposeThread::~TaComposeThread()
{
    // The owner stops the thread first; this only keeps a forgotten stop from freeing a
    // running thread.
    if (isRunning()) {
        // stopAndWait gives up after kStopWaitMs; the second wait has no limit, because Qt aborts
        // the program when a running QThread is destroyed.
        stopAndWait();
        wait();
    }
}

void TaComposeThread::setTileLoader(TileLoader loader)
{
    if (!isRunning())
        m_loader = std::move(loader);
}

void TaComposeThread::setDecodeBudget(const ZuImageDecodeBudget& budget)
{
    if (!isRunning())
        m_decodeBudget = budget;
}

void TaComposeThread::setTimeBudgetMs(int budgetMs)
{
    // A negative budget becomes 0. Even then each attempt draws at least one tile, since compose
    // looks at the clock only after drawing.
    if (!isRunning())
        m_timeBudgetMs = qMax(0, budgetMs);
}

void TaComposeThread::startComposing()
{
    if (isRunning())
        return;
    m_stop = false;
    start(QThread::InheritPriority);
}

bool TaComposeThread::stopAndWait()
{
    // Set before the null is pushed: a thread woken by the null goes back to test the flag, and
    // would wait again if it were not yet set.
    m_stop = true;
    // A full queue keeps the null out; the thread then sees the flag before it waits again.
    m_queue->pushAndRelease(nullptr);
    m_queue->blockPush(true);
    // On a timeout the flag stays set, so the thread still ends at its next check, after this
    // method has returned false.
    const bool ended = wait(kStopWaitMs);
    m_queue->blockPush(false);
    return ended;
}

void TaComposeThread::run()
{
    // Created, used and ended on this thread; the stop flag ends a read under way at once.
    ZuOutsideImageSession session(m_decodeBudget);
    m_session = &session;
    // Declared after the session and so run before its destruction, on every way out: m_session
    // never points to a session that is gone.
    const auto forget = qScopeGuard([this] { m_session = nullptr; });
    Pending pending;
    while (!m_stop) {
        // Blocks only when nothing is pending; otherwise the loop just collects what has arrived
        // and goes on.
        if (pending.empty()) {
            TaComposeRequest* item = nullptr;
            if (!m_queue->popAndAcquire(item, -1)) {
                delete item;
                continue;
            }
            if (!item)
                continue; // a stop request: back to the flag
            pending.emplace_back(item);
        }
        if (!takeWaiting(pending))
            break;
        std::unique_ptr<TaComposeRequest> request = nextRequest(pending);
        if (request && !serve(*request, pending))
            break;
    }
    // Requests still pending are freed unserved when the list goes out of scope.
    m_stop = false;
}

// Empties the queue without waiting, so that serve can see newer requests between attempts. False
// means stop, either by a null or by the flag.
bool TaComposeThread::takeWaiting(Pending& pending)
{
    TaComposeRequest* item = nullptr;
    while (m_queue->popAndAcquire(item, 0)) {
        if (!item)
            return false;
        pending.emplace_back(item);
    }
    return !m_stop;
}

bool TaComposeThread::hasNewerView(const Pending& pending)
{
    for (const auto& request : pending) {
        if (request->isView())
            return true;
    }
    return false;
}

// Keeps the order of arrival but drops each view that has a later one behind it. With view A, a
// thumbnail and view B pending, A is freed without a result, the thumbnail is returned, and B
// follows on the next call.
std::unique_ptr<TaComposeRequest> TaComposeThread::nextRequest(Pending& pending)
{
    while (!pending.empty()) {
        std::unique_ptr<TaComposeRequest> request = std::move(pending.front());
        pending.pop_front();
        if (!request->isView() || !hasNewerView(pending))
            return request;
    }
    return nullptr;
}

bool TaComposeThread::serve(TaComposeRequest& request, Pending& pending)
{
    const QRect tiles = request.pyramid.tilesOfRect(request.sourceRect, request.level);
    // The number of tiles bounds the attempts, so 4 by 3 tiles allow at most 12. Each attempt
    // starts a new picture but gets further, as tiles read by earlier ones can come from the
    // cache.
    qint64 attempts = qint64(tiles.width()) * tiles.height();
    while (attempts > 0) {
        bool complete = true;
        std::unique_ptr<ZuImage> picture;
        try {
            picture = compose(request, complete);
        } catch (const ZuAppStatus& failure) {
            logFailure(QStringLiteral("No picture of %1 tiles composed").arg(attempts), failure);
        } catch (const std::bad_alloc&) {
            logFailure(QStringLiteral("Out of memory for a picture of %1 tiles").arg(attempts));
        }
        // No picture means a failure, an outdated request or nothing to draw. Another attempt
        // would not help, so the thread goes on to the next request.
        if (!picture)
            return !m_stop;
        if (!takeWaiting(pending))
            return false; // stopping: the picture goes unposted
        if (!complete && request.isView() && hasNewerView(pending))
            return true; // a newer view makes it pointless
        --attempts;
        // While other requests wait, an unfinished picture is only posted as the last attempt.
        if (complete || pending.empty() || attempts == 0)
            post(std::move(picture), request, complete);
        if (complete)
            return true;
    }
    return !m_stop;
}

void TaComposeThread::post(std::unique_ptr<ZuImage> picture, const TaComposeRequest& request, bool complete)
{
    const int flags = request.flags | FrameData::ComposerResult | (complete ? 0 : FrameData::PartialResult);
    // The picture leaves its unique_ptr here and travels as a raw pointer in the event, which Qt
    // deletes after delivery.
    const FrameData data(picture.release(), 0, flags, double(request.level), request.targetRect, request.tag);
    QCoreApplication::postEvent(m_receiver, new FrameTransferEvent(data), Qt::NormalEventPriority);
}

std::unique_ptr<ZuImage> TaComposeThread::readTileFile(const QString& path)
{
    if (m_loader)
        return m_loader(path);
    const QFileInfo file(path);
    if (m_stop || !file.exists())
        return nullptr;
    // Size and modification time identify the file as it was when refused. Until one of them
    // changes it is not read again, which also keeps one bad tile from filling the log at every
    // attempt.
    const FileStamp stamp{file.size(), file.lastModified()};
    const auto refused = m_refused.constFind(path);
    if (refused != m_refused.constEnd() && *refused == stamp)
        return nullptr;
    std::optional<ZuOutsideImageSession> own;
    // Outside run there is no session of the thread, so one is made that lives for this call.
    ZuOutsideImageSession* session = m_session ? m_session : &own.emplace(m_decodeBudget);
    auto tile = std::make_unique<ZuImage>();
    const ZuAppStatus read = session->load(path, *tile, nullptr, &m_stop);
    if (read.isOk())
        return tile;
    // A read cut short by the stop flag says nothing about the file, so it is neither logged nor
    // remembered.
    if (!m_stop) {
        logFailure(read.getMessage());
        m_refused.insert(path, stamp);
    }
    return nullptr;
}

// The caches' mutex is held on entry and again on return, but may be released between. The result
// points into the cache or to owned, and a cached tile must be used before the next call, which
// may release the mutex.
const ZuImage* TaComposeThread::fetchTile(const TaComposeRequest& request, const QString& key, int column, int row,
                                          std::unique_ptr<ZuImage>& owned, QMutexLocker& locker, bool& stale)
{
    if (const ZuImage* cached = m_caches->findTile(key))
        return cached;
    const TaTilePyramid& pyramid = request.pyramid;
    // Refusals count for one generation only: once it changes, the files are tried afresh.
    if (m_refusedGeneration != request.generation) {
        m_refused.clear();
        m_refusedGeneration = request.generation;
    }
    // The GUI thread takes the caches' mutex too: it is not held while a file is read.
    locker.unlock();
    owned = readTileFile(pyramid.tilePath(column, row, request.level));
    locker.relock();
    // The caches may have been renewed while the mutex was free. stale tells compose to abandon
    // the picture, whereas a plain null only means a missing tile.
    if (request.generation != m_caches->generation()) {
        stale = true;
        owned.reset();
        return nullptr;
    }
    // A tile of another size would not fit its place: it counts as missing.
    if (!owned || owned->isNull() || owned->getSize() != pyramid.tileSize) {
        owned.reset();
        return nullptr;
    }
    ZuPixwright* pixwright = ZuPixwright::getInstance();
    // Converted before caching, so a later hit can be pasted as it is.
    if (!pixwright->convertChannels(*owned, pyramid.channels).isOk()
        || !pixwright->convertBitDepth(*owned, pyramid.bitDepth).isOk()) {
        owned.reset();
        return nullptr;
    }
    return owned.get();
}

std::unique_ptr<ZuImage> TaComposeThread::compose(TaComposeRequest& request, bool& complete)
{
    complete = true;
    const TaTilePyramid& pyramid = request.pyramid;
    const QRect tiles = pyramid.tilesOfRect(request.sourceRect, request.level);
    if (tiles.isEmpty())
        return nullptr;
    const QRect valid = pyramid.validTiles(request.level);
    const int tileWidth = pyramid.tileSize.width();
    const int tileHeight = pyramid.tileSize.height();
    const qint64 width = qint64(tiles.width()) * tileWidth;
    const qint64 height = qint64(tiles.height()) * tileHeight;
    // Clamped before the cast so that an oversized side still fails the check: 1048576 tiles of
    // 4096 pixels make 4294967296, which would become 0 as an int.
    const ZuAppStatus fits = ZuImage::checkGeometry(int(qMin<qint64>(width, ZuImage::kMaxSidePx + 1)),
                                                    int(qMin<qint64>(height, ZuImage::kMaxSidePx + 1)),
                                                    pyramid.channels, pyramid.bitDepth);
    if (!fits.isOk())
        throw fits;

    QMutexLocker locker(m_caches->mutex());
    if (request.generation != m_caches->generation())
        return nullptr;
    // Every tile's place is written below: a tile, the background or the base picture.
    auto picture = std::make_unique<ZuImage>(
        ZuImage::uninitialized(int(width), int(height), pyramid.channels, pyramid.bitDepth));
    ZuPixwright* pixwright = ZuPixwright::getInstance();
    QElapsedTimer clock;
    clock.start();
    QRect unreached;      // cells of the interrupted row not drawn
    int rowsDrawn = tiles.height();
    for (int row = tiles.top(); row <= tiles.bottom() && complete; ++row) {
        for (int column = tiles.left(); column <= tiles.right(); ++column) {
            const QPoint at(tileWidth * (column - tiles.left()), tileHeight * (row - tiles.top()));
            const QString key = TaTileCaches::key(request.level, row, column);
            std::unique_ptr<ZuImage> owned;
            bool stale = false;
            const ZuImage* tile =
                valid.contains(column, row) ? fetchTile(request, key, column, row, owned, locker, stale) : nullptr;
            if (stale)
                return nullptr;
            if (!tile || !pixwright->paste(*tile, *picture, at).isOk())
                fillBackground(*picture, QRect(at, pyramid.tileSize), pyramid.background);
            // Cached only now that it is drawn: a cache that refuses a tile frees it at once.
            if (owned)
                m_caches->insertTile(key, std::move(owned));
            // After the last column the row is whole, and the check behind this loop decides
            // instead.
            if (clock.elapsed() > m_timeBudgetMs && column != tiles.right()) {
                complete = false;
                // With 4 columns of 256 pixels and a stop after the second, at.x() is 256, and the
                // region starts at 512 and is 512 wide.
                unreached = QRect(at.x() + tileWidth, at.y(), int(width) - at.x() - tileWidth, tileHeight);
                rowsDrawn = row - tiles.top() + 1;
                break;
            }
        }
        // Skipped after the last row: the picture is then complete, however long it took.
        if (complete && clock.elapsed() > m_timeBudgetMs && row != tiles.bottom()) {
            complete = false;
            rowsDrawn = row - tiles.top() + 1;
        }
    }
    // The picture was created uninitialized, so both the rest of the interrupted row and the rows
    // beneath it must be filled. rowsDrawn counts the interrupted row, which keeps the two regions
    // apart.
    if (!complete) {
        fillUnreached(*picture, request.baseImage.get(), unreached, pyramid.background);
        fillUnreached(*picture, request.baseImage.get(),
                      QRect(0, rowsDrawn * tileHeight, int(width), int(height) - rowsDrawn * tileHeight),
                      pyramid.background);
    }
    return picture;
}
