#pragma once

#include "FrameData.h"
#include "TaComposeThread.h"
#include "TaTileCaches.h"
#include "TaTilePyramid.h"
#include "TaTileWriter.h"
#include "TaViewCoordinates.h"
#include "ZuSignalCenter.h"
#include "iZUKernelImage.h"

#include <QSet>
#include <QTimer>
#include <map>
#include <memory>

class ZuKernelObjectData;

// The kernel image of a tiled big image (see the README beside this module): it never holds the
// whole image, only a picture of the visible part at a fitting pyramid level (currentImage), the
// same part at the exact display scale after the kernel's image filters (processedImage), an
// overview of the whole image area of at most 480 pixels a side, and two tile caches. Pictures are
// composed from tiles on its compose thread; a view change is answered at once from the overview
// and the previous picture, and the composed picture follows 250 ms after the last change.
//
// A new image is built by stitching pictures in at their full-resolution places (update with a
// picture: the full-resolution tiles under it are composed, the picture pasted over them and the
// tiles written back) and completed by finalize (the coarser tiles and the description file).
// That is how the scan makes a big mosaic: the create request of the big image plug-in makes the
// image, the scan initialises it, sets it as the kernel's image, enables its connections, stitches
// each picture and finalises it.
//
// Coordinates: see iZUKernelImage and TaViewCoordinates. Full-resolution rectangles (system 0) are
// used inside; the editor speaks in image-area coordinates.
//
// Threads: everything here runs on the GUI thread. The compose thread reads only the requests it
// is given and the tile caches under their mutex; its results come back as FrameTransferEvents.
// The worker runs from the first enableConnections(true, ...) to enableConnections(false, ...) or
// destruction, both of which wait for its end before anything it reads is freed.
class TaMosvaneKernelImage : public iZUKernelImage
{
    Q_OBJECT

public:
    using TileLoader = TaComposeThread::TileLoader;

    static constexpr int kRequestQueueCapacity = 10;
    static constexpr int kComposeDelayMs = 250;
    static constexpr int kOverviewSidePx = 480;
    static constexpr int kInitialCacheLimitMB = 100;
    static constexpr int kOpenWaitMs = 10000;
    static constexpr int kFilterWaitMs = 500;
    // How long stitching waits for the tiles under a picture (and for room in the queue).
    static constexpr int kStitchWaitMs = 5000;
    // Display scales closer than this count as equal.
    static constexpr double kScaleTolerance = 0.0001;

    // An image of at least width x height pixels (1, 3 or 4 channels of 8 or 16 bits): the size
    // is padded to whole tiles of a pyramid fitted to the available screen (TaTilePyramid).
    // Throws ZuAppStatus for a pixel format or a size it cannot hold.
    TaMosvaneKernelImage(int width, int height, int channels, int bitDepth);
    ~TaMosvaneKernelImage() override;

    iZUKernelImage* clone() const override;
    void initialize(const QColor& colour, bool refresh) override;
    // Builds the coarser tiles that are missing and writes the description into the tile folder
    // as "<image name>.msvi"; the medium then counts as saved. Tiles that could not be made are
    // reported to the operator ("%n tile(s) missing") and the medium stays unsaved.
    void finalize(bool refresh) override;
    void enableConnections(bool enable, int flags) override;
    // Opens a description file (isFile) or the description text itself.
    void update(const QString& text, bool isFile, bool refresh) override;
    // Stitches a picture in with its top left at pos (full-resolution pixels): composed onto the
    // tiles under it, which are written back (level 1) and kept for the view (the current level).
    // The caller keeps the picture. Parts outside the image are dropped.
    void update(ZuImage* image, const QPoint& pos, bool refresh) override;
    void updateWithFrame(ZuImage* frame, qint64 frameNumber, bool refresh, bool processed) override;
    // A part of the image at (about) a scale for another user; the answer's image is the
    // caller's. Cut at once from the view's picture when that shows it at the level the scale
    // asks for; else a placeholder from the overview with a tag, and the fragment follows by
    // signalImageCompleted (or, processed, through the image filter pipe) with that tag.
    ProxyData getImageFragment(const QRect& region, double scale, bool processed) override;
    ProxyData getCurrentImage(bool processed) override;
    const ZuImage* getThumbnail(bool processed) override;
    bool isNull() const override;
    void setLimit(const QRect& area) override;
    void resetLimit() override;
    void getDataAt(int x, int y, float& red, float& green, float& blue, bool processed, unsigned windowPx) override;
    QPoint translate(const QPoint& point, Coords from, Coords to) const override;
    QRect translate(const QRect& rect, Coords from, Coords to) const override;
    // Sends the overview (a | 0x2) and, unless c, the view at the exact scale (a, 0x4 for b, 0x20
    // for d) through the kernel's image filter pipe.
    void processImage(qint64 frameNumber, bool a, bool b, bool c, bool d) override;
    void reset() override;
    ProxyData createActiveArea(const QRect& region, double scale, bool processed) override;

    // Tile arithmetic of this image's pyramid (TaTilePyramid).
    QRect tilesOfRect(const QRect& rect, int level) const { return m_pyramid.tilesOfRect(rect, level); }
    QRect rectOfTiles(const QRect& tiles, int level) const { return m_pyramid.rectOfTiles(tiles, level); }
    QString tilePath(int column, int row, int level) const { return m_pyramid.tilePath(column, row, level); }
    // The view for a display scale, with this image's view size and image area.
    QRect levelForScale(const QRect& rect, double& scale, int& level) const;
    // Reads a description's text into the pyramid (names, geometry, "Media" as the tile folder
    // as written); false, logged, when it is refused (the message names origin). Queued requests
    // are dropped and the tile caches emptied when the geometry changes.
    bool readDescription(const QString& text, const QString& origin);
    // Sizes the overview to the image area and asks the worker for its picture.
    void updateThumbnail();
    // Builds tile (column, row) of level from its children, building the missing ones above
    // level 1 first, and writes it. Nothing for level 1 and below.
    void buildTile(int level, int column, int row);
    // The tile files that are missing now (a failed write or stitch), with the reason of each.
    QMap<QString, QString> missingTiles() const { return m_tileWriter->missingFiles(); }
    // Waits until every stitched tile is written.
    void waitForTileWrites() { m_tileWriter->waitForAll(); }
    // Only while no tile is being written.
    void setTileFileWriter(TaTileWriter::FileWriter writer) { m_tileWriter->setFileWriter(std::move(writer)); }
    // Queues a request (flags as TaComposeRequest) and waits for its complete picture, running
    // the GUI thread's events meanwhile, at most timeoutMs; null without one. Requests carry a
    // number of their own, so that a late answer to an earlier wait is never taken for this one.
    std::unique_ptr<ZuImage> composeAndWait(std::unique_ptr<ZuImage> base, const QRect& source, const QRect& target,
                                            int level, int flags, int timeoutMs);
    // Frees the four pictures and empties both caches (with the queue drained).
    void releaseImages();
    // Drops every queued request.
    void drainQueue();

    // The pyramid: geometry, files, pixel format and background colour.
    const TaTilePyramid& pyramid() const { return m_pyramid; }
    // The tile folder and names of a new image (the create request lays them out).
    void setTileFiles(const QString& tileFolder, const QString& tileName, const QString& imageName,
                      const QString& tileExtension);
    QColor backgroundColour() const { return m_pyramid.background; }
    QRect viewRect() const { return m_viewRect; }
    QSize viewSize() const { return m_viewSize; }
    int currentLevel() const { return m_currentLevel; }
    double currentScale() const { return m_currentScale; }
    // The full-resolution area that the composed picture shows (the view snapped to tiles).
    QRect pictureArea() const { return m_pictureArea; }
    bool isComposing() const { return m_composeThread->isRunning(); }
    // A composed view is due (the compose timer runs).
    bool isViewComposePending() const { return m_composeTimer.isActive(); }
    // The picture holds every tile of its area: a busy worker may post a picture unfinished first.
    bool isPictureWhole() const { return m_pictureWhole; }
    int queuedRequests() const { return m_requestQueue.size(); }
    TaTileCaches& tileCaches() { return m_caches; }
    // Sets each cache's limit, in megabytes.
    void setCacheLimitMB(int limitMB);
    // About four views' worth of tiles, in whole megabytes of three bytes per pixel: the limit
    // of an opened image's caches, and of a new image's up to kInitialCacheLimitMB.
    int viewCacheLimitMB() const;
    // A request number: 1, 2, ... and after the largest int 1 again.
    int nextTag();
    // Only while the worker does not run.
    void setTileLoader(TileLoader loader) { m_composeThread->setTileLoader(std::move(loader)); }
    void setComposeTimeBudgetMs(int budgetMs) { m_composeThread->setTimeBudgetMs(budgetMs); }
    // Queues a request for the worker, waiting up to waitMs for room; false (the request is
    // freed) when the queue refuses it.
    bool queueRequest(std::unique_ptr<TaComposeRequest> request, int waitMs = 0);
    // A request for the current pyramid and cache generation; without a tag (0) it gets the next
    // request number, so that every request carries one of 1 or more.
    std::unique_ptr<TaComposeRequest> makeRequest(std::unique_ptr<ZuImage> base, const QRect& source,
                                                  const QRect& target, int level, int flags, int tag = 0);

public slots:
    void slotImageProcessed(FrameData aData);
    void slotComposeTimerTimeout();
    void slotObjectChangedInKernel(int aType, int aIdx, const ZuKernelObjectData* aData);
    void slotFilterChangedInKernel();
    void slotPreviewSettingsChangedInKernel(PreviewStyle aStyle, QColor aColor);

protected:
    void customEvent(QEvent* event) override;

private:
    // An empty image for clone().
    TaMosvaneKernelImage();
    void setUpWorker();
    // Stops the worker and waits for its end, however long.
    void stopWorker();
    // Connects (true) or disconnects the kernel's signals this image follows.
    void wireKernelSignals(bool connectThem);
    // The geometry of the description takes effect, with the queue drained and the caches of
    // the old geometry emptied under their mutex.
    void applyPyramid(const TaTilePyramid& pyramid);
    QSize fittedViewSize() const;
    QRect snappedViewArea() const;
    static double levelFactor(int level);
    TaViewCoordinates coordinates() const;
    ProxyData buildView(const QRect& region, const QRect& view, double scale, int level);
    ProxyData buildProcessedView(const QRect& region, const QRect& view, double scale, int level);
    // The view, its scale and level take the new values; the composed picture is due in 250 ms.
    void followView(const QRect& view, double scale, int level);
    // A picture of the kernel image whose origin lies at origin (full resolution), its part rect.
    ProxyData answerFor(ZuImage* picture, double scale, const QPoint& origin, const QRect& rect) const;
    // A picture of the area at a level, filled from the overview.
    std::unique_ptr<ZuImage> pictureFromOverview(const QRect& area, int level);
    void setPicture(std::unique_ptr<ZuImage> picture, const QRect& area, int level);
    void takeViewResult(const FrameData& data, std::unique_ptr<ZuImage> image);
    void takeThumbnailResult(const FrameData& data, std::unique_ptr<ZuImage> image);
    // A complete fragment: its target part goes to signalImageCompleted or the filter pipe.
    void fragmentReady(const FrameData& data, std::unique_ptr<ZuImage> image);
    ProxyData cutFragment(const QRect& r, bool processed) const;
    ProxyData requestFragment(const QRect& r, int level, bool processed);
    // One level of a stitch; false when the tiles under the picture could not be composed.
    bool stitchAtLevel(const ZuImage& picture, const QPoint& pos, int level);
    // Writes the description into the tile folder; its path, or empty when that failed (logged).
    QString writeOwnDescription(const QString& source);
    // The editor shows this image: refresh it with the image type.
    void refreshEditor(int imageType, bool refresh) const;
    // Editor image type of the display mode: 2 for mode 1, 3 for mode 2, else 0.
    static int processedImageType();
    static bool showsProcessedPictures();
    void logError(const QString& message, const QString& source, const ZuAppStatus& cause = ZuAppStatus()) const;

    std::unique_ptr<ZuImage> m_currentImage;
    std::unique_ptr<ZuImage> m_processedImage;
    std::unique_ptr<ZuImage> m_overviewImage;
    std::unique_ptr<ZuImage> m_processedOverview;
    QRect m_viewRect;
    QSize m_viewSize;
    int m_currentLevel = 1;
    double m_currentScale = 1.0;
    // What currentImage and processedImage really show: they can lag behind the view.
    QRect m_pictureArea;
    int m_pictureLevel = 1;
    bool m_pictureWhole = false;
    // The picture shown before currentImage, kept so that the next view change can paint into it
    // instead of a new one.
    std::unique_ptr<ZuImage> m_sparePicture;
    QRect m_processedArea;
    double m_processedScale = 1.0;
    QTimer m_composeTimer;
    TaTilePyramid m_pyramid;
    TaTileCaches m_caches;
    TaComposeThread::Queue m_requestQueue{kRequestQueueCapacity};
    // Answers for composeAndWait, by request number, and the numbers still awaited.
    std::map<int, std::unique_ptr<ZuImage>> m_auxiliaryResults;
    QSet<int> m_awaitedTags;
    int m_lastTag = 0;
    std::unique_ptr<TaComposeThread> m_composeThread;
    // After the caches: it is destroyed, and so waits for its writes, before them.
    std::unique_ptr<TaTileWriter> m_tileWriter;
};
