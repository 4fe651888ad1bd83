/*
 * Shows a window of an image kept as tile files on several levels. A view request is answered at
 * once with a picture built from what is in memory; a timer then asks the compose worker for the
 * real one, which comes back as an event, replaces the picture and goes through the filter pipe.
 * Each picture is stored with its area and its level or scale, and results are matched against
 * these. Stitching cuts pictures into tiles for the caches and the tile writer, and finalize()
 * builds the coarser levels afterwards. The caches are shared with the worker under their mutex.
 */
#include "TaMosvaneKernelImage.h"

#include "FrameTransferEvent.h"
#include "TaAvailableScreen.h"
#include "TaBigImageDescription.h"
#include "TaPictureBuilder.h"
#include "TaPyramidBuilder.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"
#include "ZuDisplayText.h"
#include "ZuGsEditor.h"
#include "ZuImageFilterPipe.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuNestedWait.h"
#include "ZuPixwright.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

namespace {

QSize nearestSize(const QSizeF& size)
{
    return QSize(nearestPixel(size.width()), nearestPixel(size.height()));
}

void fillWith(ZuImage& image, const QColor& colour)
{
    image.fillColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()));
}

// Runs the GUI thread's events (no user input) until done() holds, the time is up or the program
// is asked to close; false unless done() held. The wait sleeps between events; a timer wakes it
// at the deadline.
bool waitWithEvents(int timeoutMs, const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    ZuNestedWait nested;
    while (!done()) {
        // done() is tested before the deadline, so with a timeout of 0 a condition that holds
        // already still counts as met. Since events run here, callers must expect that the object
        // they belong to was destroyed meanwhile.
        if (deadline.hasExpired() || ZuCloseRequest::isRequested())
            return false;
        wake.start(int(qMax<qint64>(1, deadline.remainingTime())));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace

// The requested size only serves to fit the pyramid; m_imageSize is then taken from it. All checks
// throw before setUpWorker(), so a refused image never has a worker or a writer, and no destructor
// of this class needs to run for it.
TaMosvaneKernelImage::TaMosvaneKernelImage(int width, int height, int channels, int bitDepth)
    : iZUKernelImage(width, height, channels, ZuImage::BitDepth(bitDepth))
{
    const QString source = QStringLiteral("TaMosvaneKernelImage::TaMosvaneKernelImage");
    if (channels != 1 && channels != 3 && channels != 4)
        throw ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("A tiled image of %1 channels").arg(channels), source);
    if (bitDepth != ZuImage::Depth8 && bitDepth != ZuImage::Depth16)
        throw ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("A tiled image of %1 bits").arg(bitDepth), source);
    const ZuAppStatus fitted = TaTilePyramid::forRequestedSize(QSize(width, height), TaAvailableScreen::size(), m_pyramid);
    if (!fitted.isOk())
        throw fitted;
    m_pyramid.channels = channels;
    m_pyramid.bitDepth = ZuImage::BitDepth(bitDepth);
    m_imageSize = m_pyramid.imageSize;
    m_imageArea = QRect(QPoint(0, 0), m_imageSize);
    setUpWorker();
}

// Used by clone(), which fills in geometry and pictures afterwards.
TaMosvaneKernelImage::TaMosvaneKernelImage()
{
    setUpWorker();
}

// The worker and the writer get pointers to members of this object, so both must have ended before
// the queue and the caches go. The thread is created here but started only by enableConnections().
void TaMosvaneKernelImage::setUpWorker()
{
    m_caches.setLimitMB(kInitialCacheLimitMB);
    m_composeTimer.setSingleShot(true);
    connect(&m_composeTimer, &QTimer::timeout, this, &TaMosvaneKernelImage::slotComposeTimerTimeout);
    m_composeThread = std::make_unique<TaComposeThread>(this, &m_requestQueue, &m_caches);
    m_tileWriter = std::make_unique<TaTileWriter>(&m_caches);
}

TaMosvaneKernelImage::~TaMosvaneKernelImage()
{
    // The worker reads the queue and the caches and posts to this object: it ends first, and
    // the tile writes that still hold tiles in the caches end before them.
    m_tileWriter->waitForAll();
    // Cutting the signals first means that no slot starts new work while the worker is being
    // stopped.
    if (m_connectionsEnabled)
        wireKernelSignals(false);
    stopWorker();
    drainQueue();
    m_imageSize = QSize();
    m_imageArea = QRect();
    m_viewRect = QRect();
    releaseImages();
}

void TaMosvaneKernelImage::stopWorker()
{
    if (!m_composeThread->isRunning())
        return;
    // stopAndWait() gives up after a limited time, but the thread still uses the queue and the
    // caches then. So the wait goes on without a limit: destroying a QThread that runs would end
    // the program.
    if (!m_composeThread->stopAndWait()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Warning, -1,
                               QStringLiteral("The tile composer is still reading; waiting for it to end"),
                               QStringLiteral("TaMosvaneKernelImage::stopWorker"));
        m_composeThread->wait();
    }
}

// The pictures are copied in full, so the two images share no pixels. The copy's tile cache starts
// empty with the same limit, and its worker does not run until its connections are enabled.
iZUKernelImage* TaMosvaneKernelImage::clone() const
{
    auto* copy = new TaMosvaneKernelImage();
    copy->copyFrom(*this);
    // The copy's kernel connections and worker are its own to start.
    copy->m_connectionsEnabled = false;
    auto copyOf = [](const std::unique_ptr<ZuImage>& image) {
        return image ? std::make_unique<ZuImage>(*image) : std::unique_ptr<ZuImage>();
    };
    copy->m_currentImage = copyOf(m_currentImage);
    copy->m_processedImage = copyOf(m_processedImage);
    copy->m_overviewImage = copyOf(m_overviewImage);
    copy->m_processedOverview = copyOf(m_processedOverview);
    copy->m_viewRect = m_viewRect;
    copy->m_viewSize = m_viewSize;
    copy->m_currentLevel = m_currentLevel;
    copy->m_currentScale = m_currentScale;
    copy->m_pictureArea = m_pictureArea;
    copy->m_pictureLevel = m_pictureLevel;
    copy->m_processedArea = m_processedArea;
    copy->m_processedScale = m_processedScale;
    copy->m_pyramid = m_pyramid;
    int limitMB = kInitialCacheLimitMB;
    {
        // The limit is read under the mutex because the worker may be using the caches of this
        // image at the same time.
        QMutexLocker locker(m_caches.mutex());
        limitMB = m_caches.limitMB();
    }
    copy->m_caches.setLimitMB(limitMB);
    return copy;
}

// ---- Geometry ----------------------------------------------------------------------------------

double TaMosvaneKernelImage::levelFactor(int level)
{
    // Each level halves the one before: level 1 gives 1.0, level 2 gives 0.5 and level 3 gives
    // 0.25. Levels below 1 count as level 1, and the exponent is limited to 62.
    return std::ldexp(1.0, -qBound(0, level - 1, 62));
}

QSize TaMosvaneKernelImage::fittedViewSize() const
{
    // The view takes the smaller of screen and image on each side: a 1920 x 1080 screen and a 1000
    // x 3000 image give 1000 x 1080. An unset image size is -1 x -1 and is raised to 0 x 0.
    return TaAvailableScreen::size().boundedTo(m_imageSize).expandedTo(QSize(0, 0));
}

// The view widened to whole tiles of the current level, in full-resolution coordinates. Requests
// and their results are matched by this rectangle, so the timer, buildView() and takeViewResult()
// must all compute it here.
QRect TaMosvaneKernelImage::snappedViewArea() const
{
    return rectOfTiles(tilesOfRect(m_viewRect, m_currentLevel), m_currentLevel);
}

// scale and level are both outputs, and scale may come back changed. Callers go on with the
// returned values and not with those they passed in.
QRect TaMosvaneKernelImage::levelForScale(const QRect& rect, double& scale, int& level) const
{
    return m_pyramid.levelForScale(rect, scale, level, m_viewSize, m_imageArea);
}

// Built anew for each translation from the present view and picture, so that it cannot lag behind
// when setPicture() or followView() changes them.
TaViewCoordinates TaMosvaneKernelImage::coordinates() const
{
    TaViewCoordinates coordinates;
    coordinates.areaOrigin = m_imageArea.topLeft();
    coordinates.viewRect = m_viewRect;
    coordinates.viewScale = m_currentScale;
    coordinates.pictureArea = m_pictureArea;
    coordinates.pictureLevel = m_pictureLevel;
    return coordinates;
}

QPoint TaMosvaneKernelImage::translate(const QPoint& point, Coords from, Coords to) const
{
    return coordinates().translate(point, from, to);
}

QRect TaMosvaneKernelImage::translate(const QRect& rect, Coords from, Coords to) const
{
    return coordinates().translate(rect, from, to);
}

void TaMosvaneKernelImage::setTileFiles(const QString& tileFolder, const QString& tileName, const QString& imageName,
                                        const QString& tileExtension)
{
    // The names are changed in a copy and go in through applyPyramid(), because tiles cached under
    // the old names must not be taken for tiles of the new files.
    TaTilePyramid pyramid = m_pyramid;
    pyramid.tileFolder = tileFolder;
    pyramid.tileName = tileName;
    pyramid.imageName = imageName;
    pyramid.tileExtension = tileExtension;
    applyPyramid(pyramid);
}

// Queued requests carry the old pyramid and are thrown away first. The one the worker has in hand
// cannot be taken back: the new generation, started under the same lock as the change of pyramid,
// marks it as stale.
void TaMosvaneKernelImage::applyPyramid(const TaTilePyramid& pyramid)
{
    drainQueue();
    QMutexLocker locker(m_caches.mutex());
    m_pyramid = pyramid;
    m_caches.startGeneration();
}

int TaMosvaneKernelImage::viewCacheLimitMB() const
{
    const QSize tileSize = m_pyramid.tileSize;
    if (tileSize.isEmpty())
        return kInitialCacheLimitMB;
    // Rounded up to whole tiles. With tiles of 256 x 256, a view of 1920 x 1080 is 8 tiles across
    // and 5 down; a tile of 196608 bytes counts as 1 MB, so the limit is (2 * 5) * 1 * (2 * 8) =
    // 160 MB.
    const qint64 across = (qint64(m_viewSize.width()) + tileSize.width() - 1) / tileSize.width();
    const qint64 down = (qint64(m_viewSize.height()) + tileSize.height() - 1) / tileSize.height();
    const qint64 tileMB = (qint64(tileSize.width()) * tileSize.height() * 3 + 999999) / 1000000;
    // About four views' worth of tiles, so that panning back and forth reads no file again.
    return int(qMin<qint64>(std::numeric_limits<int>::max(), (2 * down) * tileMB * (2 * across)));
}

void TaMosvaneKernelImage::setCacheLimitMB(int limitMB)
{
    QMutexLocker locker(m_caches.mutex());
    m_caches.setLimitMB(limitMB);
}

// ---- Opening and lifecycle -------------------------------------------------------------------

void TaMosvaneKernelImage::initialize(const QColor& colour, bool refresh)
{
    if (!isValid())
        return;
    releaseImages();
    m_viewSize = fittedViewSize();
    // A new image is viewed as an opened one is: what panning about the view needs is cached, up
    // to the initial limit. Stitching puts every tile it writes into the cache; a larger cache
    // would only hold tiles that the view never asks for, and the memory of a scan would grow
    // with it.
    setCacheLimitMB(qMin(kInitialCacheLimitMB, viewCacheLimitMB()));
    // Set before updateThumbnail(), whose request takes a copy of the pyramid and with it the
    // background.
    m_pyramid.background = colour;
    updateThumbnail();
    if (m_overviewImage)
        fillWith(*m_overviewImage, colour);
    // Centred: an image of 10000 x 8000 with a view of 1920 x 1080 starts at (4040, 3460).
    m_viewRect = QRect(QPoint((m_imageSize.width() - m_viewSize.width()) / 2,
                              (m_imageSize.height() - m_viewSize.height()) / 2),
                       m_viewSize);
    m_currentLevel = 1;
    m_currentScale = 1.0;
    // The picture shows the tiles around the view, so that the editor's regions fall inside it.
    const QRect snapped = snappedViewArea();
    try {
        auto picture = std::make_unique<ZuImage>(snapped.width(), snapped.height(), m_channels,
                                                 ZuImage::BitDepth(m_bitDepth));
        fillWith(*picture, colour);
        setPicture(std::move(picture), snapped, 1);
        // The processed picture covers just the view, while the unprocessed one covers whole
        // tiles. Each therefore keeps an area of its own.
        m_processedImage = std::make_unique<ZuImage>(m_viewSize.width(), m_viewSize.height(), m_channels,
                                                     ZuImage::BitDepth(m_bitDepth));
        m_processedArea = m_viewRect;
        m_processedScale = 1.0;
    } catch (const ZuAppStatus& failure) {
        // If the first picture could not be made, m_currentImage stays null and isNull() holds,
        // which the view and filter methods test before they go on.
        logError(QStringLiteral("No memory for the view of the tiled image"),
                 QStringLiteral("TaMosvaneKernelImage::initialize"), failure);
    }
    if (refresh) {
        // In the processed display modes the refresh waits for the filter pipe: the last argument
        // of processImage() asks slotImageProcessed() for it.
        if (!showsProcessedPictures())
            refreshEditor(0, true);
        processImage(0, true, false, false, true);
    }
}

bool TaMosvaneKernelImage::readDescription(const QString& text, const QString& origin)
{
    // Parsing works on a separate description, so a text that is refused leaves the pyramid, the
    // queue and the caches as they were.
    TaBigImageDescription description = TaBigImageDescription::fromPyramid(m_pyramid, m_pyramid.tileFolder);
    // An image that has no channel count or depth yet is read as 3 channels of 8 bits.
    const ZuAppStatus read = TaBigImageDescription::parse(text, origin, m_channels > 0 ? m_channels : 3,
                                                          m_bitDepth > 0 ? m_bitDepth : 8,
                                                          QStringLiteral("TaMosvaneKernelImage::readDescription"),
                                                          description);
    if (!read.isOk())
        return false;
    TaTilePyramid pyramid = m_pyramid;
    description.applyTo(pyramid);
    applyPyramid(pyramid);
    return true;
}

// Reads a description from a file or from the text itself, then starts again with an empty cache
// and the view at the image's top left corner. When the description is refused, the pyramid and
// the pictures stay.
void TaMosvaneKernelImage::update(const QString& text, bool isFile, bool refresh)
{
    if (isFile) {
        if (QFileInfo(text).suffix().toLower() != QLatin1String("msvi"))
            return;
        QString descriptionText;
        if (!TaBigImageDescription::readText(text, descriptionText, QStringLiteral("TaMosvaneKernelImage::update"))
                 .isOk()
            || !readDescription(descriptionText, ZuDisplayText::path(text)))
            return;
        TaTilePyramid pyramid = m_pyramid;
        // The folder in a description file depends on where that file lies, so it is resolved
        // against its path. It goes in through applyPyramid() once more, so that no tile is looked
        // for under the unresolved folder.
        pyramid.tileFolder = TaBigImageDescription::resolveTileFolder(pyramid.tileFolder, text, pyramid.imageName);
        applyPyramid(pyramid);
    } else if (!readDescription(text, QStringLiteral("The big-image description"))) {
        return;
    }

    releaseImages();
    m_imageSize = m_pyramid.imageSize;
    m_imageArea = QRect(QPoint(0, 0), m_imageSize);
    // The view size comes before the cache limit, which is computed from it, and after the image
    // size, which bounds it.
    m_viewSize = fittedViewSize();
    setCacheLimitMB(viewCacheLimitMB());
    m_viewRect = QRect(QPoint(0, 0), m_viewSize);
    m_currentLevel = 1;
    m_currentScale = 1.0;
    updateThumbnail();
    // Does nothing when the connections exist. Otherwise it starts the worker, without which the
    // wait below would return null at once.
    enableConnections(true, 0);

    const QRect snapped = snappedViewArea();
    // The answer covers the whole tiles under the view, which is why it is stored with the snapped
    // area. Waiting here lets the image open with its tiles in most cases where they can be read
    // in time; else a plain background stands in and the timer's requests follow later.
    std::unique_ptr<ZuImage> picture =
        composeAndWait(nullptr, m_viewRect, QRect(), 1, TaComposeRequest::Auxiliary, kOpenWaitMs);
    try {
        if (!picture) {
            picture = std::make_unique<ZuImage>(snapped.width(), snapped.height(), m_channels,
                                                ZuImage::BitDepth(m_bitDepth));
            fillWith(*picture, m_pyramid.background);
        }
        setPicture(std::move(picture), snapped, 1);
        // The wait above runs events, so a processed picture may have arrived already. It is kept,
        // and a blank one is made only when there is none.
        if (!m_processedImage) {
            m_processedImage = std::make_unique<ZuImage>(m_viewRect.width(), m_viewRect.height(), m_channels,
                                                         ZuImage::BitDepth(m_bitDepth));
            m_processedArea = m_viewRect;
            m_processedScale = 1.0;
        }
    } catch (const ZuAppStatus& failure) {
        logError(QStringLiteral("No memory for the view of the tiled image"), QStringLiteral("TaMosvaneKernelImage::update"),
                 failure);
    }
    processImage(0, true, false, false, refresh);
    if (!showsProcessedPictures())
        refreshEditor(0, refresh);
}

// ---- Stitching and finishing ---------------------------------------------------------------

void TaMosvaneKernelImage::update(ZuImage* image, const QPoint& pos, bool refresh)
{
    if (!image || image->isNull() || !m_pyramid.hasTiles() || m_pyramid.tileFolder.isEmpty()) {
        logError(QStringLiteral("No picture to stitch, or no tile folder to stitch it into"),
                 QStringLiteral("TaMosvaneKernelImage::update"));
        return;
    }
    // The coarser level is tried only after the first level succeeded: it must not show a picture
    // that the tile files lack.
    if (stitchAtLevel(*image, pos, 1) && m_currentLevel != 1)
        stitchAtLevel(*image, pos, m_currentLevel);
    // The next view request rebuilds the picture, so that the new tiles show.
    m_currentScale = 2.0;
    if (refresh)
        refreshEditor(processedImageType(), true);
}

bool TaMosvaneKernelImage::stitchAtLevel(const ZuImage& picture, const QPoint& pos, int level)
{
    const QString source = QStringLiteral("TaMosvaneKernelImage::update");
    const QRect placed(pos, picture.getSize());
    const QRect tiles = tilesOfRect(placed, level);
    // Tiles beyond the image have no file of their own: their numbers would name other tiles.
    const QRect kept = tiles & m_pyramid.validTiles(level);
    // A picture wholly outside the image has nothing to store, and that counts as success.
    if (kept.isEmpty())
        return true;
    // The area covers all the tiles under the picture, also those beyond the image that kept
    // leaves out. Positions inside the composed picture are counted from here.
    const QRect area = rectOfTiles(tiles, level);
    // A picture that covers every tile under it leaves nothing of them to show: they need not be
    // composed, the tiles are cut from the picture itself.
    const bool covering = level == 1 && placed.contains(area);
    std::unique_ptr<ZuImage> composed;
    if (!covering) {
        // The present content of the tiles is needed because the picture covers some of them in
        // part only, and what lies beside it must survive.
        composed = composeAndWait(nullptr, placed, QRect(), level, TaComposeRequest::Auxiliary, kStitchWaitMs);
        if (!composed) {
            const QString why =
                QStringLiteral("The picture at (%1, %2) was not stitched: the tiles under it were not composed")
                    .arg(pos.x())
                    .arg(pos.y());
            logError(why, source);
            // Only full-resolution tiles are marked, since finalize() counts them as missing.
            // Coarser ones are made from the files later and lose nothing here.
            if (level == 1) {
                for (int row = kept.top(); row <= kept.bottom(); ++row) {
                    for (int column = kept.left(); column <= kept.right(); ++column)
                        m_tileWriter->markMissing(tilePath(column, row, 1), why);
                }
            }
            return false;
        }
    }
    const double k = levelFactor(level);
    ZuPixwright* pixwright = ZuPixwright::getInstance();
    try {
        // The picture's place in the composed area, in pixels of the level. At level 3, a picture
        // at x = 1300 over an area that starts at 1024 goes to (1300 - 1024) * 0.25 = 69.
        const QPoint at(nearestPixel((pos.x() - double(area.left())) * k), nearestPixel((pos.y() - double(area.top())) * k));
        if (covering) {
            // The tiles are cut from the picture below.
        } else if (level == 1) {
            pixwright->paste(picture, *composed, at);
        } else {
            // The caller keeps its picture: a reduced copy goes in.
            ZuImage reduced = ZuImage::uninitialized(qMax(1, nearestPixel(picture.getWidth() * k)),
                                                     qMax(1, nearestPixel(picture.getHeight() * k)), m_channels,
                                                     ZuImage::BitDepth(m_bitDepth));
            // The reduced sides are at least 1 pixel, as a narrow picture could round to 0 on a
            // coarse level.
            pixwright->resize(picture, reduced);
            pixwright->paste(reduced, *composed, at);
        }
        // Tiles are cut from the picture over the tiles' area: the caller's picture where it
        // covers them (its part over the area), else the composed picture of the area.
        const ZuImage& whole = covering ? picture : *composed;
        // Where the caller's picture is cut directly, the tiles start inside it: a picture at
        // (100, 50) over an area from (256, 256) gives the origin (156, 206). The composed picture
        // starts at the area itself.
        const QPoint origin = covering ? area.topLeft() - pos : QPoint(0, 0);
        const QRect wholeArea(QPoint(0, 0), whole.getSize());
        const QSize tileSize = m_pyramid.tileSize;
        // Each tile is an image of its own, cut before the caches are locked: nothing of the
        // pictures outlives this stitch, and a tile's pixels move into the cache once its file is
        // written. The picture is only read through the wrapper.
        ZuImage source = ZuImage::wrap(whole.getWidth(), whole.getHeight(), whole.getChannelNum(), whole.getBitDepth(),
                                       const_cast<uchar*>(whole.getData()), whole.getStep());
        std::vector<std::pair<QPoint, std::unique_ptr<ZuImage>>> cut;
        for (int column = kept.left(); column <= kept.right(); ++column) {
            for (int row = kept.top(); row <= kept.bottom(); ++row) {
                // Counted from tiles and not from kept, since the pixels start with the first tile
                // under the picture even when that one lies outside the image.
                const QRect region(origin + QPoint(tileSize.width() * (column - tiles.left()),
                                                   tileSize.height() * (row - tiles.top())),
                                   tileSize);
                auto tile = std::make_unique<ZuImage>(ZuImage::uninitialized(tileSize.width(), tileSize.height(),
                                                                             m_channels, ZuImage::BitDepth(m_bitDepth)));
                // What the composed picture does not cover (it covers every tile it was asked for) is white.
                const QRect covered = region & wholeArea;
                // The tile's memory is uninitialized, so it is filled unless the paste below
                // overwrites all of it.
                if (covered != region)
                    tile->fillColor(1.0f, 1.0f, 1.0f);
                source.setQRoi(covered);
                pixwright->paste(source, *tile, covered.topLeft() - region.topLeft());
                cut.emplace_back(QPoint(column, row), std::move(tile));
            }
        }
        // The writes are collected under the lock and started after it. A writer that blocks while
        // the mutex is held would stop the worker as well.
        std::vector<std::tuple<QString, QString, std::shared_ptr<ZuImage>>> writes;
        QMutexLocker locker(m_caches.mutex());
        for (auto& [place, tile] : cut) {
            // The key takes the row before the column, while tilePath() takes the column first.
            // place holds the column in x and the row in y.
            const QString key = TaTileCaches::key(level, place.y(), place.x());
            if (level != 1) {
                m_caches.insertStitched(key, std::move(tile));
                continue;
            }
            std::shared_ptr<ZuImage> owned(tile.release());
            // Held by the cache and the writer together until the file is written. Meanwhile the
            // worker must find the new tile here, because the file on disk is absent or still
            // shows the old content.
            m_caches.holdUnwritten(key, owned);
            writes.emplace_back(key, tilePath(place.x(), place.y(), 1), std::move(owned));
        }
        locker.unlock();
        // The writer blocks while it has enough to do; the caches' mutex is free meanwhile.
        for (auto& [key, path, tile] : writes)
            m_tileWriter->write(key, path, std::move(tile));
    } catch (const ZuAppStatus& failure) {
        logError(QStringLiteral("No memory to stitch the picture at (%1, %2)").arg(pos.x()).arg(pos.y()), source,
                 failure);
        return false;
    } catch (const std::bad_alloc&) {
        logError(QStringLiteral("No memory to stitch the picture at (%1, %2)").arg(pos.x()).arg(pos.y()), source);
        return false;
    }
    return true;
}

void TaMosvaneKernelImage::buildTile(int level, int column, int row)
{
    // Uses the tile writer's own file writer, so that single tiles are written in the same way as
    // those of finalize().
    TaPyramidBuilder builder(m_pyramid, &TaPyramidBuilder::loadTileFile, m_tileWriter->fileWriter());
    builder.buildTile(level, column, row);
}

// Ends a scan in a fixed order: wait for the full-resolution files, build the coarser ones from
// them, renew overview and view, then write the description. The image counts as saved only if no
// tile is missing and the description was written.
void TaMosvaneKernelImage::finalize(bool refresh)
{
    const QString source = QStringLiteral("TaMosvaneKernelImage::finalize");
    // The coarser tiles are made from the full-resolution files: all of them are written first.
    m_tileWriter->waitForAll();
    {
        // The tiles that stitching left in the caches are on disk now, and building reads the
        // files: the caches' memory is the builders' while they work, but for the tiles of the
        // picture the view shows, which it composes again as soon as it is refreshed.
        QMutexLocker locker(m_caches.mutex());
        m_caches.keepOnly(m_currentLevel, tilesOfRect(m_viewRect, m_currentLevel));
    }
    int coarserMissing = 0;
    if (m_pyramid.hasTiles() && !m_pyramid.tileFolder.isEmpty()) {
        TaPyramidBuilder builder(m_pyramid, &TaPyramidBuilder::loadTileFile, m_tileWriter->fileWriter());
        // Waits for the missing coarser tiles and returns those that failed. They are added below
        // to the full-resolution tiles that could not be stitched or written.
        coarserMissing = builder.buildMissing(m_tileWriter->pool()).failed.size();
    }
    // Asked for only now, because the overview is composed from coarse tiles, which did not exist
    // as files before.
    updateThumbnail();
    if (refresh) {
        // A scale that differs from the real one makes buildView() and buildProcessedView() treat
        // the next request as a new view. They then call followView(), whose timer has the picture
        // composed again from the new tiles.
        m_currentScale = 2.0;
        refreshEditor(processedImageType(), true);
    }
    {
        // The worker may be composing the overview just asked for.
        QMutexLocker locker(m_caches.mutex());
        m_caches.clearStitched();
    }
    // Missing tiles do not stop the description from being written: the image can still be opened.
    // They do keep it from being announced as saved.
    const int missing = m_tileWriter->missingFiles().size() + coarserMissing;
    if (missing > 0) {
        ZuAppStatus status(ZuAppStatus::Error, -1, tr("%n tile(s) missing", nullptr, missing), source);
        status.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestDialog);
        status.logStatus();
    }
    const QString path = writeOwnDescription(source);
    ZuKernelData* kernel = ZuKernelData::getInstance();
    // An image may be finished without being the kernel's current one. The kernel's record and
    // saved state belong to the current image and must then not be touched.
    const bool isCurrent = kernel->getImage() == this;
    if (path.isEmpty() || missing > 0) {
        if (isCurrent)
            kernel->setSavedState(false);
        return;
    }
    ZuMediaInfo info;
    if (isCurrent) {
        info = kernel->getMediaInfo();
    } else {
        // The kernel's record describes another medium in this case, so one is made for this
        // image, for the listeners of signalMediaSaved.
        info = ZuMediaInfo::createImageInfo(m_imageSize, 1.0, QString());
        info.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaTiledBigImage));
    }
    info.setParameter(ZuMediaInfo::ParamFilePath, path);
    if (isCurrent)
        kernel->setMediaInfo(info);
    emit ZuSignalCenter::getInstance()->signalMediaSaved(path, info);
    if (isCurrent)
        kernel->setSavedState(true);
}

QString TaMosvaneKernelImage::writeOwnDescription(const QString& source)
{
    // The name is the one slotMediaCreateRequest derived from the folder: a folder /scans/slide
    // gets /scans/slide/slide.msvi.
    const QString path = m_pyramid.tileFolder + QLatin1Char('/') + m_pyramid.imageName + QStringLiteral(".msvi");
    QString text;
    // Unlike a description saved elsewhere, this one is given no tile folder, since it lies in
    // that folder itself and the two can be moved together.
    const ZuAppStatus composed =
        TaBigImageDescription::fromPyramid(m_pyramid, QString()).composeText(ZuImageTools::codeMetadata(false), text);
    if (!composed.isOk()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, composed.getMessage(), source);
        return QString();
    }
    const ZuAppStatus written = TaBigImageDescription::writeFile(path, text, source);
    if (!written.isOk()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("File open error."), source, written);
        return QString();
    }
    return path;
}

void TaMosvaneKernelImage::updateWithFrame(ZuImage*, qint64 frameNumber, bool refresh, bool)
{
    // The picture passed in is not used: pictures of a tiled image come in by stitching. The frame
    // is only announced and the editor refreshed.
    emit ZuSignalCenter::getInstance()->signalFrameReadyStop(frameNumber);
    refreshEditor(processedImageType(), refresh);
}

// The flag makes repeated calls harmless; a second connect would run every slot twice. Switching
// off goes in the order signals, worker, queue, so that nothing adds requests once the queue is
// being emptied.
void TaMosvaneKernelImage::enableConnections(bool enable, int)
{
    if (enable && !m_connectionsEnabled) {
        wireKernelSignals(true);
        m_composeThread->startComposing();
    } else if (!enable && m_connectionsEnabled) {
        wireKernelSignals(false);
        stopWorker();
        drainQueue();
    }
    m_connectionsEnabled = enable;
}

void TaMosvaneKernelImage::wireKernelSignals(bool connectThem)
{
    QObject* pipe = ZuKernelData::getInstance()->getImageFilterPipe();
    QObject* bus = ZuSignalCenter::getInstance();
    // One table serves connecting and disconnecting, so the two cannot drift apart. The signatures
    // are plain text that Qt compares at run time: a misspelt one compiles and only fails with a
    // warning when the program runs.
    const struct {
        QObject* sender;
        const char* signal;
        const char* slot;
    } wires[] = {
        {pipe, SIGNAL(signalImageProcessed(FrameData)), SLOT(slotImageProcessed(FrameData))},
        {bus, SIGNAL(signalObjectChanged(const int, const int, const ZuKernelObjectData*)),
         SLOT(slotObjectChangedInKernel(int, int, const ZuKernelObjectData*))},
        {bus, SIGNAL(signalFilterInserted(const ZuImageFilter*, const int)), SLOT(slotFilterChangedInKernel())},
        {bus, SIGNAL(signalFilterRemoved(const ZuImageFilter*, const int)), SLOT(slotFilterChangedInKernel())},
        {bus, SIGNAL(signalFilterMoved(const ZuImageFilter*, const int, const int)), SLOT(slotFilterChangedInKernel())},
        {bus, SIGNAL(signalPreviewSettingsChanged(PreviewStyle, const QColor&)),
         SLOT(slotPreviewSettingsChangedInKernel(PreviewStyle, QColor))},
    };
    for (const auto& wire : wires) {
        if (connectThem)
            connect(wire.sender, wire.signal, this, wire.slot);
        else
            disconnect(wire.sender, wire.signal, this, wire.slot);
    }
}

// Drops all that was made from the tiles. The queue goes first, so that the worker does not fill
// the cache again from old requests. Afterwards isNull() holds until setPicture() is called.
void TaMosvaneKernelImage::releaseImages()
{
    drainQueue();
    {
        QMutexLocker locker(m_caches.mutex());
        m_caches.clear();
    }
    m_currentImage.reset();
    m_sparePicture.reset();
    m_processedImage.reset();
    m_overviewImage.reset();
    m_processedOverview.reset();
    m_pictureArea = QRect();
    m_processedArea = QRect();
}

// The queue holds plain pointers and whoever takes one owns it, so requests that are not served
// must be deleted here. The wait of 0 ends the loop as soon as the queue is empty.
void TaMosvaneKernelImage::drainQueue()
{
    TaComposeRequest* request = nullptr;
    while (m_requestQueue.popAndAcquire(request, 0))
        delete request;
}

void TaMosvaneKernelImage::reset()
{
    // Emptying the image size through applyPyramid() also starts a new generation, so a request
    // that the worker is serving becomes stale.
    TaTilePyramid pyramid = m_pyramid;
    pyramid.imageSize = QSize();
    applyPyramid(pyramid);
    iZUKernelImage::reset();
    m_viewRect = QRect();
    m_currentLevel = 1;
    releaseImages();
}

void TaMosvaneKernelImage::setLimit(const QRect& area)
{
    iZUKernelImage::setLimit(area);
    // The overview shows m_imageArea only, so its proportions and content follow the limit.
    updateThumbnail();
}

void TaMosvaneKernelImage::resetLimit()
{
    iZUKernelImage::resetLimit();
    updateThumbnail();
}

// ---- Requests to the worker ------------------------------------------------------------------

int TaMosvaneKernelImage::nextTag()
{
    // Tags run from 1 to the largest int and then start at 1 again, without the overflow of a
    // signed number. 0 is left free: makeRequest() reads it as "no tag given".
    m_lastTag = m_lastTag >= std::numeric_limits<int>::max() ? 1 : m_lastTag + 1;
    return m_lastTag;
}

std::unique_ptr<TaComposeRequest> TaMosvaneKernelImage::makeRequest(std::unique_ptr<ZuImage> base, const QRect& source,
                                                                    const QRect& target, int level, int flags,
                                                                    int tag)
{
    auto request = std::make_unique<TaComposeRequest>();
    request->baseImage = std::move(base);
    request->sourceRect = source;
    request->targetRect = target;
    request->level = level;
    request->flags = flags;
    request->tag = tag > 0 ? tag : nextTag();
    // The request takes the pyramid and the generation along as they are now. The worker thus does
    // not read m_pyramid, which this thread may change, and can tell later that the request has
    // become stale.
    request->pyramid = m_pyramid;
    request->generation = m_caches.generation();
    return request;
}

bool TaMosvaneKernelImage::queueRequest(std::unique_ptr<TaComposeRequest> request, int waitMs)
{
    // The queue takes a plain pointer. Once the push succeeded the worker may have served and
    // freed the request already, so it must not be read any more, only released from the
    // unique_ptr.
    if (!m_requestQueue.push(request.get(), waitMs))
        return false; // the request stays here and goes with the pointer
    request.release();
    return true;
}

// Makes the worker's answer look like a return value: the request gets its own tag, events run
// until customEvent() has filed a result under it, and the result is taken out. Null stands for no
// worker, no room in the queue, no time left, a close request or no picture.
std::unique_ptr<ZuImage> TaMosvaneKernelImage::composeAndWait(std::unique_ptr<ZuImage> base, const QRect& source,
                                                              const QRect& target, int level, int flags,
                                                              int timeoutMs)
{
    if (!m_composeThread->isRunning())
        return nullptr;
    const int tag = nextTag();
    // A full queue empties as the worker goes on: the wait for room counts against the timeout.
    QElapsedTimer clock;
    clock.start();
    if (!queueRequest(makeRequest(std::move(base), source, target, level, flags, tag), timeoutMs))
        return nullptr;
    // If 120 ms of 500 went by before the queue had room, 380 ms remain for the answer.
    timeoutMs = int(qMax<qint64>(0, timeoutMs - clock.elapsed()));
    // Registering after the push is early enough: results arrive as events, and this thread
    // handles none before the wait below.
    m_awaitedTags.insert(tag);
    QPointer<TaMosvaneKernelImage> alive(this);
    // The lambda tests alive before it reads a member, because an event may delete this image. For
    // the same reason nothing of the object is touched after the wait until the pointer was tested
    // again.
    waitWithEvents(timeoutMs, [&] { return !alive || m_auxiliaryResults.count(tag) > 0; });
    if (!alive)
        return nullptr;
    // From here on a late answer finds no waiting tag, and customEvent() frees it.
    m_awaitedTags.remove(tag);
    const auto found = m_auxiliaryResults.find(tag);
    if (found == m_auxiliaryResults.end())
        return nullptr;
    std::unique_ptr<ZuImage> picture = std::move(found->second);
    m_auxiliaryResults.erase(found);
    return picture && !picture->isNull() ? std::move(picture) : nullptr;
}

// Keeps a small picture of the whole image area, which also fills gaps while tiles are being read.
// The method makes room for it and sends a request; the pixels follow in takeThumbnailResult().
void TaMosvaneKernelImage::updateThumbnail()
{
    const QRect area = m_imageArea;
    if (area.isEmpty()) {
        m_overviewImage.reset();
        return;
    }
    // The smaller ratio keeps the proportions: an area of 4000 x 1000 becomes kOverviewSidePx wide
    // and a quarter of that high. A very thin area still gets 1 pixel on its short side.
    const double f = qMin(double(kOverviewSidePx) / area.width(), double(kOverviewSidePx) / area.height());
    const QSize size = nearestSize(QSizeF(area.width() * f, area.height() * f)).expandedTo(QSize(1, 1));
    // An overview of the right size is kept, so the old content stays visible until the new one
    // arrives.
    if (m_overviewImage && (m_overviewImage->getSize() != size || m_overviewImage->getChannelNum() != 3))
        m_overviewImage.reset();
    if (!m_overviewImage) {
        try {
            m_overviewImage = std::make_unique<ZuImage>(size.width(), size.height(), 3, ZuImage::BitDepth(m_bitDepth));
        } catch (const ZuAppStatus& failure) {
            logError(QStringLiteral("No memory for the overview"), QStringLiteral("TaMosvaneKernelImage::updateThumbnail"),
                     failure);
            return;
        }
    }
    if (!isComposing() || (m_pyramid.tileFolder.isEmpty() && m_pyramid.imageName.isEmpty()))
        return;
    double scale = f;
    int level = 1;
    levelForScale(area, scale, level);
    const QRect tiles = rectOfTiles(tilesOfRect(area, level), level);
    const double k = levelFactor(level);
    // Where the image area lies inside the composed tiles, in pixels of the level. With tiles from
    // x = 0, an area that starts at 300 begins at 75 on level 3. The worker sends this rectangle
    // back as the region.
    const QRect target(nearestPixel((area.left() - tiles.left()) * k), nearestPixel((area.top() - tiles.top()) * k),
                       nearestPixel(area.width() * k), nearestPixel(area.height() * k));
    // When the queue has no room the request is dropped, and the overview keeps what it shows
    // until the next call.
    queueRequest(makeRequest(nullptr, tiles, target, level, TaComposeRequest::Thumbnail));
}

// Runs once the view has been still for the delay, and sends one request for where it came to
// rest. Places passed on the way are not read.
void TaMosvaneKernelImage::slotComposeTimerTimeout()
{
    if (!m_currentImage || !isComposing())
        return;
    const QRect snapped = snappedViewArea();
    std::unique_ptr<ZuImage> base;
    try {
        // The worker draws its tiles over the base. The present picture serves if it covers
        // exactly the tiles asked for; otherwise, and in the processed modes, where the
        // unprocessed picture does not follow the view, the enlarged overview does. It has to be a
        // copy, since the editor goes on using the original.
        if (showsProcessedPictures() || m_pictureArea != snapped || m_pictureLevel != m_currentLevel)
            base = pictureFromOverview(snapped, m_currentLevel);
        else
            base = std::make_unique<ZuImage>(*m_currentImage);
    } catch (const ZuAppStatus& failure) {
        logError(QStringLiteral("No memory for the view"), QStringLiteral("TaMosvaneKernelImage::slotComposeTimerTimeout"),
                 failure);
        return;
    }
    // A full queue means the worker is busy; the view asks again a little later.
    if (!queueRequest(makeRequest(std::move(base), snapped, snapped, m_currentLevel, TaComposeRequest::View)))
        m_composeTimer.start(kComposeDelayMs);
}

// ---- Results of the worker -------------------------------------------------------------------

void TaMosvaneKernelImage::customEvent(QEvent* event)
{
    if (int(event->type()) != ZuEventType::FrameTransfer) {
        iZUKernelImage::customEvent(event);
        return;
    }
    // The frame is taken out of the event and owned here at once, so every early return below
    // frees it.
    const FrameData data = static_cast<FrameTransferEvent*>(event)->takeFrame();
    std::unique_ptr<ZuImage> image(data.image);
    if (!image)
        return;
    const bool partial = (data.flags & FrameData::PartialResult) != 0;
    if (data.flags & (FrameData::ThumbnailRequest | FrameData::FragmentRequest)) {
        // A caller gets the placeholder at once or the whole fragment later, never a part.
        if (partial)
            return;
        // The request flags decide who gets the picture. A partly drawn one is used for the view
        // only, where a more complete one can replace it.
        if (data.flags & FrameData::ThumbnailRequest)
            takeThumbnailResult(data, std::move(image));
        else
            fragmentReady(data, std::move(image));
        return;
    }
    if (data.flags & FrameData::AuxiliaryRequest) {
        // Only a complete answer to a wait still running is kept; late answers go.
        if (!partial && m_awaitedTags.contains(data.tag))
            m_auxiliaryResults[data.tag] = std::move(image);
        return;
    }
    takeViewResult(data, std::move(image));
}

void TaMosvaneKernelImage::takeThumbnailResult(const FrameData& data, std::unique_ptr<ZuImage> image)
{
    if (!m_overviewImage)
        return;
    // The region is the target that updateThumbnail() computed: only this part is reduced, and the
    // rest of the outer tiles stays out.
    image->setQRoi(data.region);
    ZuPixwright::getInstance()->resize(*image, *m_overviewImage);
}

void TaMosvaneKernelImage::takeViewResult(const FrameData& data, std::unique_ptr<ZuImage> image)
{
    const QRect snapped = snappedViewArea();
    // The view may have moved since the request was made. Such a picture would appear in the wrong
    // place, and followView() has already started the timer for the right one. data.scale holds
    // the level here, not a factor.
    if (data.region != snapped || int(data.scale) != m_currentLevel)
        return;
    setPicture(std::move(image), snapped, m_currentLevel);
    // Set after setPicture(), which resets it to false.
    m_pictureWhole = (data.flags & FrameData::PartialResult) == 0;
    processImage(data.frame, (data.flags & FrameData::ComposerResult) != 0, (data.flags & FrameData::ProcessingBit2) != 0,
                 (data.flags & FrameData::ProcessingBit1) != 0, true);
    if (!showsProcessedPictures())
        refreshEditor(0, true);
}

// Picture, area and level change together, as coordinates() converts between image and picture
// with all three. A new picture counts as incomplete until takeViewResult() knows better.
void TaMosvaneKernelImage::setPicture(std::unique_ptr<ZuImage> picture, const QRect& area, int level)
{
    m_currentImage = std::move(picture);
    m_pictureArea = area;
    m_pictureLevel = level;
    m_pictureWhole = false;
}

// ---- The view --------------------------------------------------------------------------------

std::unique_ptr<ZuImage> TaMosvaneKernelImage::pictureFromOverview(const QRect& area, int level)
{
    const double k = levelFactor(level);
    TaPictureBuilder::Placement target;
    target.area = area;
    target.factor = k;
    return TaPictureBuilder::build(nearestSize(QSizeF(area.size()) * k), m_channels, ZuImage::BitDepth(m_bitDepth),
                                   target, TaPictureBuilder::Placement(), m_overviewImage.get(), m_imageArea,
                                   m_pyramid.background);
}

// Answers without waiting for tiles. A picture is built from what is at hand, and the better one
// follows through the timer and the worker. The image in the answer still belongs to this object
// and may be replaced by the next request or result.
iZUKernelImage::ProxyData TaMosvaneKernelImage::createActiveArea(const QRect& region, double scale, bool processed)
{
    if (!m_currentImage)
        return ProxyData();
    // Regions are counted from the corner of the image area; with a limit that starts at (500,
    // 200), the region's point (10, 10) is the image's (510, 210). A null region stands for the
    // whole area.
    const QRect r = region.isNull() ? m_imageArea : region.translated(m_imageArea.topLeft());
    int level = 1;
    const QRect view = levelForScale(r, scale, level);
    if (view.isEmpty())
        return ProxyData();
    try {
        return processed ? buildProcessedView(r, view, scale, level) : buildView(r, view, scale, level);
    } catch (const ZuAppStatus& failure) {
        logError(QStringLiteral("No memory for the view"), QStringLiteral("TaMosvaneKernelImage::createActiveArea"),
                 failure);
    } catch (const std::bad_alloc&) {
        logError(QStringLiteral("No memory for the view"), QStringLiteral("TaMosvaneKernelImage::createActiveArea"));
    }
    return ProxyData();
}

iZUKernelImage::ProxyData TaMosvaneKernelImage::buildView(const QRect& r, const QRect& view, double scale, int level)
{
    const bool sameScale = std::abs(scale - m_currentScale) <= kScaleTolerance;
    const bool pictureFollowsView = m_pictureArea == snappedViewArea() && m_pictureLevel == m_currentLevel;
    // Nothing is rebuilt while scale, view and picture still fit together. m_currentScale set to
    // 2.0 after stitching breaks the first condition on purpose.
    if (!(sameScale && m_viewRect.contains(r) && pictureFollowsView)) {
        const QRect newTiles = tilesOfRect(view, level);
        const QRect shownTiles = tilesOfRect(m_pictureArea, m_pictureLevel);
        // The level is compared as well: scales within the tolerance can still straddle a level.
        if (newTiles != shownTiles || level != m_pictureLevel) {
            const QRect area = rectOfTiles(newTiles, level);
            const double k = levelFactor(level);
            TaPictureBuilder::Placement target;
            target.area = area;
            target.factor = k;
            // The older picture gives the sharpest content where the two areas overlap, and the
            // overview fills the rest.
            const TaPictureBuilder::Placement older{m_currentImage.get(), m_pictureArea, levelFactor(m_pictureLevel)};
            std::unique_ptr<ZuImage> built =
                TaPictureBuilder::build(nearestSize(QSizeF(area.size()) * k), m_channels, ZuImage::BitDepth(m_bitDepth),
                                        target, older, m_overviewImage.get(), m_imageArea, m_pyramid.background,
                                        std::move(m_sparePicture));
            // Swapped only after building, which still reads the old picture. It is then kept so
            // that the next build can use its memory in place of a new allocation.
            m_sparePicture = std::move(m_currentImage);
            setPicture(std::move(built), area, level);
        }
        // Also called when the tiles stayed the same: the view rectangle has still moved, and the
        // timer has to run for stitched tiles to appear.
        followView(view, scale, level);
    }
    // The scale in the answer is that of the picture's level, not the one asked for. At level 2 it
    // is 0.5 even if the view wants 0.4; the caller scales the remainder.
    return answerFor(m_currentImage.get(), levelFactor(m_pictureLevel), m_pictureArea.topLeft(),
                     translate(r, CoordsImage, CoordsPicture));
}

iZUKernelImage::ProxyData TaMosvaneKernelImage::buildProcessedView(const QRect& r, const QRect& view, double scale,
                                                                   int level)
{
    const bool sameScale = std::abs(scale - m_currentScale) <= kScaleTolerance;
    // The processed picture is compared with the exact view and scale, since it is made for just
    // these and not for whole tiles.
    const bool pictureFollowsView = m_processedImage && m_processedArea == m_viewRect && m_processedScale == m_currentScale;
    if (!(sameScale && m_viewRect.contains(r) && pictureFollowsView)) {
        // A processed overview in the size of the plain one is needed to build from; its real
        // content comes later through slotImageProcessed().
        if (!m_processedOverview && m_overviewImage)
            m_processedOverview = std::make_unique<ZuImage>(m_overviewImage->getWidth(), m_overviewImage->getHeight(),
                                                            m_overviewImage->getChannelNum(),
                                                            m_overviewImage->getBitDepth());
        TaPictureBuilder::Placement target;
        target.area = view;
        target.factor = scale;
        const TaPictureBuilder::Placement older{m_processedImage.get(), m_processedArea, m_processedScale};
        // The old picture is read through older during the build and freed by the assignment
        // afterwards. The new one has the view's own scale and not that of a level.
        m_processedImage = TaPictureBuilder::build(nearestSize(QSizeF(view.size()) * scale), m_channels,
                                                   ZuImage::BitDepth(m_bitDepth), target, older,
                                                   m_processedOverview.get(), m_imageArea, m_pyramid.background);
        m_processedArea = view;
        m_processedScale = scale;
        followView(view, scale, level);
    }
    return answerFor(m_processedImage.get(), m_currentScale, m_viewRect.topLeft(), translate(r, CoordsImage, CoordsView));
}

void TaMosvaneKernelImage::followView(const QRect& view, double scale, int level)
{
    m_currentScale = scale;
    m_currentLevel = level;
    m_viewRect = view;
    // Starting a running timer begins its delay anew, so a stream of small moves leads to one
    // request after the last of them.
    m_composeTimer.start(kComposeDelayMs);
}

// The offset is counted from the image area, as the caller's regions are, and the rectangle is
// clipped to the picture. picture must not be null here.
iZUKernelImage::ProxyData TaMosvaneKernelImage::answerFor(ZuImage* picture, double scale, const QPoint& origin,
                                                          const QRect& rect) const
{
    ProxyData answer;
    answer.image = picture;
    answer.scale = scale;
    answer.offset = origin - m_imageArea.topLeft();
    answer.rect = rect & QRect(QPoint(0, 0), picture->getSize());
    return answer;
}

iZUKernelImage::ProxyData TaMosvaneKernelImage::getCurrentImage(bool processed)
{
    ProxyData answer;
    if (processed) {
        answer.image = m_processedImage.get();
        answer.scale = m_currentScale;
        answer.offset = m_viewRect.topLeft() - m_imageArea.topLeft();
    } else {
        answer.image = m_currentImage.get();
        answer.scale = levelFactor(m_pictureLevel);
        answer.offset = m_pictureArea.topLeft() - m_imageArea.topLeft();
    }
    // Without a picture the rectangle stays as ProxyData makes it, and callers have to test the
    // image.
    if (answer.image)
        answer.rect = QRect(QPoint(0, 0), answer.image->getSize());
    return answer;
}

// ---- Fragments for other users ----------------------------------------------------------------

iZUKernelImage::ProxyData TaMosvaneKernelImage::getImageFragment(const QRect& region, double scale, bool processed)
{
    if (isNull())
        return ProxyData();
    const QRect r = region.isNull() ? m_imageArea : region.translated(m_imageArea.topLeft());
    int level = 1;
    if (levelForScale(r, scale, level).isEmpty() || r.isEmpty())
        return ProxyData();
    try {
        const bool shownNow = processed ? m_processedImage && level == m_currentLevel && m_processedArea.contains(r)
                                        : level == m_pictureLevel && m_pictureArea.contains(r);
        return shownNow ? cutFragment(r, processed) : requestFragment(r, level, processed);
    } catch (const ZuAppStatus& failure) {
        logError(QStringLiteral("No memory for a part of the image"),
                 QStringLiteral("TaMosvaneKernelImage::getImageFragment"), failure);
    } catch (const std::bad_alloc&) {
        logError(QStringLiteral("No memory for a part of the image"),
                 QStringLiteral("TaMosvaneKernelImage::getImageFragment"));
    }
    return ProxyData();
}

iZUKernelImage::ProxyData TaMosvaneKernelImage::cutFragment(const QRect& r, bool processed) const
{
    ZuImage* picture = processed ? m_processedImage.get() : m_currentImage.get();
    const Coords system = processed ? CoordsView : CoordsPicture;
    const QRect part = translate(r, CoordsImage, system) & QRect(QPoint(0, 0), picture->getSize());
    if (part.isEmpty())
        return ProxyData();
    auto fragment = std::make_unique<ZuImage>(
        ZuImage::uninitialized(part.width(), part.height(), picture->getChannelNum(), picture->getBitDepth()));
    // The region of interest is set on the shared picture, so it is reset right after the copy and
    // before the result is looked at. Otherwise a failed copy would leave it on the picture the
    // editor shows.
    picture->setQRoi(part);
    const ZuAppStatus copied = ZuPixwright::getInstance()->copyRoi(*picture, *fragment);
    picture->resetRoi();
    if (!copied.isOk())
        return ProxyData();
    ProxyData answer;
    answer.rect = QRect(QPoint(0, 0), part.size());
    answer.scale = processed ? m_currentScale : levelFactor(m_pictureLevel);
    answer.offset = translate(part.topLeft(), system, CoordsArea);
    // The fragment leaves the unique_ptr here, and whoever receives the answer frees it.
    answer.image = fragment.release();
    return answer;
}

iZUKernelImage::ProxyData TaMosvaneKernelImage::requestFragment(const QRect& r, int level, bool processed)
{
    const double k = levelFactor(level);
    // The placeholder covers whole tiles, as the worker's picture will, so that one rectangle
    // finds the wanted part in both.
    const QRect area = rectOfTiles(tilesOfRect(r, level), level);
    const QRect wanted = r & area;
    const QSize size(int(area.width() * k), int(area.height() * k));
    TaPictureBuilder::Placement target;
    target.area = area;
    target.factor = k;
    ZuImage* overview = processed ? m_processedOverview.get() : m_overviewImage.get();
    std::unique_ptr<ZuImage> placeholder =
        TaPictureBuilder::build(size.expandedTo(QSize(1, 1)), m_channels, ZuImage::BitDepth(m_bitDepth), target,
                                TaPictureBuilder::Placement(), overview, m_imageArea, m_pyramid.background);
    ProxyData answer;
    answer.rect = TaPictureBuilder::scaledRect(wanted.translated(-area.topLeft()), k)
                  & QRect(QPoint(0, 0), placeholder->getSize());
    answer.scale = k;
    // The placeholder's origin is the area's top left: so rect finds the part asked for.
    answer.offset = area.topLeft() - m_imageArea.topLeft();
    const int flags = TaComposeRequest::Fragment | (processed ? TaComposeRequest::ToFilterPipe : 0);
    const int tag = nextTag();
    // The tag is passed on only when the request was queued, as no fragment will follow otherwise.
    // That rectangle goes along as the target and comes back as the region.
    if (isComposing() && queueRequest(makeRequest(nullptr, area, answer.rect, level, flags, tag)))
        answer.tag = tag;
    answer.image = placeholder.release();
    return answer;
}

// Cuts the wanted part from the composed tiles and sends it to the filter pipe or straight to the
// receivers. A fragment sent through the pipe returns to slotImageProcessed(), which delivers it
// then.
void TaMosvaneKernelImage::fragmentReady(const FrameData& data, std::unique_ptr<ZuImage> image)
{
    const QRect part = data.region & QRect(QPoint(0, 0), image->getSize());
    if (part.isEmpty())
        return;
    auto fragment = std::make_unique<ZuImage>(
        ZuImage::uninitialized(part.width(), part.height(), image->getChannelNum(), image->getBitDepth()));
    image->setQRoi(part);
    if (!ZuPixwright::getInstance()->copyRoi(*image, *fragment).isOk())
        return;
    // The whole-tile picture can be much larger than the part, so it is freed before the part is
    // passed on.
    image.reset();
    // The worker reports the level as the scale; receivers need the factor, so level 3 becomes
    // 0.25.
    const FrameData out(fragment.get(), data.frame, data.flags, levelFactor(int(data.scale)),
                        QRect(QPoint(0, 0), part.size()), data.tag);
    if (data.flags & FrameData::ToFilterPipe) {
        // The pipe takes the image or leaves it here to be freed.
        if (ZuKernelData::getInstance()->getImageFilterPipe()->pushImageToInput(out))
            fragment.release();
        return;
    }
    // Nobody taking it frees it.
    fragment.release();
    deliverFragment(out);
}

const ZuImage* TaMosvaneKernelImage::getThumbnail(bool processed)
{
    if (!m_currentImage)
        return nullptr;
    return processed ? m_processedOverview.get() : m_overviewImage.get();
}

bool TaMosvaneKernelImage::isNull() const
{
    return !m_currentImage;
}

void TaMosvaneKernelImage::getDataAt(int x, int y, float& red, float& green, float& blue, bool processed,
                                     unsigned windowPx)
{
    red = green = blue = 0.0f;
    if (isNull())
        return;
    // The point is counted from the corner of the image area and is first moved into image
    // coordinates, then into those of the picture read.
    const QPoint full = QPoint(x, y) + m_imageArea.topLeft();
    const ZuImage* picture = processed ? m_processedImage.get() : m_currentImage.get();
    if (!picture)
        return;
    const double factor = processed ? m_currentScale : levelFactor(m_pictureLevel);
    const QPoint at = translate(full, CoordsImage, processed ? CoordsView : CoordsPicture);
    // The averaging window is given in full-resolution pixels. At level 3 a window of 8 becomes 2,
    // and one of 1 would round to 0 and is raised to 1.
    const unsigned window = unsigned(qMax(1, nearestPixel(windowPx * factor)));
    if (!picture->getDataAt(at.x(), at.y(), red, green, blue, window))
        red = green = blue = 0.0f;
}

// ---- Image filters ---------------------------------------------------------------------------

void TaMosvaneKernelImage::processImage(qint64 frameNumber, bool a, bool b, bool c, bool d)
{
    if (isNull())
        return;
    ZuImageFilterPipe* pipe = ZuKernelData::getInstance()->getImageFilterPipe();
    if (!pipe->canProcess()) {
        QPointer<TaMosvaneKernelImage> alive(this);
        // The pipe may be busy, and it can only get free while events run. The image may be
        // deleted or reset during that time, so both are tested again afterwards.
        waitWithEvents(kFilterWaitMs, [&] { return !alive || pipe->canProcess(); });
        if (!alive || !pipe->canProcess() || isNull())
            return;
    }
    const int base = a ? FrameData::ComposerResult : 0;
    try {
        if (m_overviewImage && !m_imageArea.isEmpty()) {
            auto overview = std::make_unique<ZuImage>(*m_overviewImage);
            // Pixels of the overview per pixel of the image: 400 across an area of 20000 gives
            // 0.02.
            const double scale = double(m_overviewImage->getWidth()) / m_imageArea.width();
            if (pipe->pushImageToInput(FrameData(overview.get(), frameNumber, base | FrameData::ProcessingBit1, scale,
                                                 m_imageArea, 0)))
                overview.release();
        }
        if (!c && !m_viewRect.isEmpty()) {
            const QSize size = nearestSize(QSizeF(m_viewRect.size()) * m_currentScale);
            if (size.isEmpty())
                return;
            auto view = std::make_unique<ZuImage>(
                ZuImage::uninitialized(size.width(), size.height(), m_channels, ZuImage::BitDepth(m_bitDepth)));
            // The view is cut from the tile picture and resized in one step. The region is reset
            // at once, whether or not the resize succeeded, because the same picture is shown by
            // the editor.
            m_currentImage->setQRoi(translate(m_viewRect, CoordsImage, CoordsPicture));
            const bool resized = ZuPixwright::getInstance()->resize(*m_currentImage, *view).isOk();
            m_currentImage->resetRoi();
            const int flags = base | (b ? FrameData::ProcessingBit2 : 0) | (d ? 0x20 : 0);
            // The pipe owns the picture only if it accepted it. In any other case the unique_ptr
            // keeps it and frees it.
            if (resized && pipe->pushImageToInput(FrameData(view.get(), frameNumber, flags, m_currentScale, m_viewRect, 0)))
                view.release();
        }
    } catch (const ZuAppStatus& failure) {
        logError(QStringLiteral("No memory for the filtered view"), QStringLiteral("TaMosvaneKernelImage::processImage"),
                 failure);
    }
}

void TaMosvaneKernelImage::slotImageProcessed(FrameData aData)
{
    std::unique_ptr<ZuImage> image(aData.image);
    if (!image)
        return;
    // The overview is told apart by the flag that processImage() set on it. It is not matched
    // against the view, as it covers the whole area wherever the view is.
    if (aData.flags & FrameData::ProcessingBit1) {
        m_processedOverview = std::move(image);
        return;
    }
    if (aData.flags & FrameData::FragmentRequest) {
        // The frame still holds the pointer, so ownership passes to deliverFragment() with it.
        image.release();
        deliverFragment(aData);
        return;
    }
    // A result for a view that has moved or changed its scale since is thrown away; processing the
    // new view brings its own. The scale was passed along unchanged, so an exact comparison works.
    if (aData.scale != m_currentScale || aData.region != m_viewRect)
        return;
    m_processedImage = std::move(image);
    m_processedArea = aData.region;
    m_processedScale = aData.scale;
    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    if (showsProcessedPictures()) {
        if (aData.flags & FrameData::ProcessingBit2)
            emit bus->signalFrameReadyPlayout(aData.frame);
        else
            emit bus->signalFrameReadyStop(aData.frame);
    }
    emit bus->signalProcessedFrameReady(aData.frame);
    if (ZuAppSettings::isDebug()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Info, 0, QStringLiteral("Frame processed: %1").arg(aData.frame),
                               QStringLiteral("TaMosvaneKernelImage::slotImageProcessed"));
    }
    // 0x20 is the refresh that processImage() was asked for. In the unprocessed mode the editor
    // does not show this picture, and no refresh is needed.
    if ((aData.flags & 0x20) && showsProcessedPictures())
        refreshEditor(processedImageType(), true);
}

void TaMosvaneKernelImage::slotObjectChangedInKernel(int aType, int, const ZuKernelObjectData*)
{
    // Many kinds of objects change in the kernel; only those with a filter manipulator affect the
    // processed pictures.
    if (ZuKernelData::getInstance()->getFilterManipulator(aType))
        slotFilterChangedInKernel();
}

void TaMosvaneKernelImage::slotFilterChangedInKernel()
{
    processImage(ZuKernelData::getInstance()->getCurrentFrameNumber(), true, false, false, true);
}

void TaMosvaneKernelImage::slotPreviewSettingsChangedInKernel(PreviewStyle aStyle, QColor)
{
    const int style = int(aStyle);
    // The same mapping as in processedImageType(), but taken from the style in the signal, so that
    // it does not depend on whether the kernel's display mode has been changed yet.
    refreshEditor(style == 1 ? 2 : (style == 2 ? 3 : 0), true);
}

// ---- Helpers ---------------------------------------------------------------------------------

int TaMosvaneKernelImage::processedImageType()
{
    // Mode 1 asks the editor for image type 2 and mode 2 for type 3; every other mode gives 0, the
    // type used for the unprocessed picture.
    const int mode = ZuKernelData::getInstance()->getDisplayMode();
    return mode == 1 ? 2 : (mode == 2 ? 3 : 0);
}

bool TaMosvaneKernelImage::showsProcessedPictures()
{
    const int mode = ZuKernelData::getInstance()->getDisplayMode();
    return mode == 1 || mode == 2;
}

void TaMosvaneKernelImage::refreshEditor(int imageType, bool refresh) const
{
    // Clones and images still being opened go through the same code, but only the kernel's current
    // image may redraw the editor.
    if (ZuKernelData::getInstance()->getImage() == this && ZuGsEditor::hasInstance())
        ZuGsEditor::getInstance()->refreshImage(imageType, refresh);
}

void TaMosvaneKernelImage::logError(const QString& message, const QString& source, const ZuAppStatus& cause) const
{
    ZuAppStatus status;
    // A cause that is ok would add an empty reason to the entry, so the message is logged alone.
    if (cause.isOk())
        status.setAndLogStatus(ZuAppStatus::Error, -1, message, source);
    else
        status.setAndLogStatus(ZuAppStatus::Error, -1, message, source, cause);
}
