/*
 * Exercises an image that is composed on demand from a pyramid of tile files, checking its
 * pictures pixel by pixel against reductions made directly from one rendered specimen. The set-up
 * writes the tiles and their description once into a temporary folder, and open() then builds a
 * fresh image from them for the tests that need real files. A view request is answered at once
 * with a picture made of what is at hand, and the composed and filtered pictures arrive later
 * through the event loop, so the tests check the immediate state first and then wait with a time
 * limit. Others load coloured tiles from memory behind a gate to control when a read ends. The
 * filter pipe, kernel data and signal centre are shared by the process, so tests let the pipe
 * drain or put changed settings back.
 */
#include "TaMosvaneKernelImage.h"

#include "TaAvailableScreen.h"
#include "ZuImageFile.h"
#include "ZuImageFilterPipe.h"
#include "ZuKernelData.h"
#include "support/EditorFixtures.h"
#include "support/LogLines.h"
#include "support/SpecimenPyramid.h"
#include "support/TileFixtures.h"

#include <QtTest>

namespace {

// As long as a busy computer may take to compose a view or filter a picture: a passing test never
// waits it out.
constexpr int kWaitMs = 60000;

// Level 1 has 4 x 4 tiles, level 2 has 2 x 2, and level 3 is a single tile, since 2560 / 4 = 640
// and 1920 / 4 = 480.
const QSize kImageSize(2560, 1920); // tiles of 640 x 480, 3 levels, on a 1920 x 1080 screen
const QColor kBackground(10, 200, 30);

// Puts the display mode back when the test ends.
struct DisplayMode
{
    // The destructor sets mode 0 rather than the mode found here, so these objects are not meant
    // to be nested.
    explicit DisplayMode(int mode) { ZuKernelData::getInstance()->setDisplayMode(mode); }
    ~DisplayMode() { ZuKernelData::getInstance()->setDisplayMode(0); }
};

ZuImageFilterPipe* filterPipe()
{
    return ZuKernelData::getInstance()->getImageFilterPipe();
}

// The image keeps ownership. Tests compare this pointer to tell whether the picture was replaced,
// so it must not be used after the image is destroyed or has swapped its picture.
const ZuImage* picture(TaMosvaneKernelImage& image)
{
    return image.getCurrentImage(false).image;
}

} // namespace

class TestTaMosvaneKernelImage : public QObject
{
    Q_OBJECT

private:
    // Holds the tiles and descriptions for the whole run and deletes them when the test object
    // goes.
    QTemporaryDir m_root;
    ZuImage m_full;
    TaTilePyramid m_pyramid;
    QString m_description;
    // Index 0 holds level 1, the full resolution; levelPicture() does the shift.
    ZuImage m_levels[3];

    // Opens the description as the media handler does; the loader, when given, reads the tiles.
    std::unique_ptr<TaMosvaneKernelImage> open(const QString& path, TaMosvaneKernelImage::TileLoader loader = {})
    {
        auto image = std::make_unique<TaMosvaneKernelImage>(kImageSize.width(), kImageSize.height(), 3, 8);
        image->initialize(kBackground, false);
        // The loader has to be in place before enableConnections(), which starts the worker that
        // reads tiles.
        if (loader)
            image->setTileLoader(std::move(loader));
        image->enableConnections(true, 0);
        image->update(path, true, true);
        // What the opening sent through the filters has come back.
        for (int i = 0; i < 100 && filterPipe()->pendingCount() > 0; ++i)
            QCoreApplication::processEvents();
        return image;
    }

    // Asks for a view and waits for its composed picture.
    bool viewAndWait(TaMosvaneKernelImage& image, const QRect& region, double scale, iZUKernelImage::ProxyData& answer)
    {
        // The answer is stored before any waiting, so the caller can check the immediate reply
        // even though the picture has been replaced by the time this returns.
        answer = image.createActiveArea(region, scale, false);
        const ZuImage* placeholder = answer.image;
        QDeadlineTimer deadline(kWaitMs);
        // All three conditions must clear: no request outstanding, a picture other than the one
        // first answered, and no part of it still provisional. A view that keeps its current
        // picture would therefore run into the deadline and give false, so use this only for views
        // that need composing.
        while (image.isViewComposePending() || picture(image) == placeholder || !image.isPictureWhole()) {
            if (deadline.hasExpired())
                return false;
            // qWait() runs the event loop, through which the composed picture is delivered; a
            // plain sleep would hold it back.
            QTest::qWait(10);
        }
        return true;
    }

    const ZuImage& levelPicture(int level) { return m_levels[level - 1]; }

private slots:
    void initTestCase()
    {
        // Fixes the screen size, from which the view sizes expected below are derived, so the
        // results do not depend on the machine. It must come before an image is opened.
        TaAvailableScreen::setOverride(QSize(1920, 1080));
        m_full = SpecimenPyramid::render(kImageSize);
        for (int level = 1; level <= 3; ++level)
            m_levels[level - 1] = SpecimenPyramid::level(m_full, level);
        // If a check here fails, Qt Test skips the test functions, so they can rely on the
        // pyramid's geometry.
        QVERIFY(TaTilePyramid::forRequestedSize(kImageSize, QSize(1920, 1080), m_pyramid).isOk());
        QCOMPARE(m_pyramid.tileSize, QSize(640, 480));
        QCOMPARE(m_pyramid.levels, 3);
        // Folder, names and extension must be set before writeTiles() and writeDescription(), as
        // both work from this pyramid.
        m_pyramid.tileFolder = m_root.filePath(QStringLiteral("run7"));
        m_pyramid.tileName = QStringLiteral("bi");
        m_pyramid.imageName = QStringLiteral("run7");
        m_pyramid.tileExtension = QStringLiteral("png");
        SpecimenPyramid::writeTiles(m_full, m_pyramid);
        m_description = m_pyramid.tileFolder + QStringLiteral("/run7.msvi");
        SpecimenPyramid::writeDescription(m_pyramid, QString(), m_description);
    }

    void cleanupTestCase() { TaAvailableScreen::setOverride(QSize()); }

    void openingShowsTheTopLeftAtFullResolution()
    {
        auto image = open(m_description);
        QVERIFY(!image->isNull());
        QCOMPARE(image->getImageSize(), kImageSize);
        QCOMPARE(image->pyramid().tileFolder, m_pyramid.tileFolder);
        // The view is one screen, but the picture covers whole tiles: 1920 / 640 = 3 across, and
        // 1080 / 480 = 2.25, rounded up to 3 down, which makes 1440 rows.
        QCOMPARE(image->viewRect(), QRect(0, 0, 1920, 1080));
        QCOMPARE(image->pictureArea(), QRect(0, 0, 1920, 1440));
        // The product is 36. A tile of 640 x 480 pixels with three 8-bit channels takes 921,600
        // bytes, just under the 1 MB factor.
        QCOMPARE(image->tileCaches().limitMB(), 2 * 3 * 1 * 2 * 3); // (2 x 3 down) x 1 MB x (2 x 3 across)
        const iZUKernelImage::ProxyData current = image->getCurrentImage(false);
        QCOMPARE(current.scale, 1.0);
        QCOMPARE(current.offset, QPoint(0, 0));
        QCOMPARE(SpecimenPyramid::maxDifference(*current.image,
                                                SpecimenPyramid::expectedPart(levelPicture(1), image->pictureArea(), 1)),
                 0);
        // The point (1000, 700) falls in the second tile across and down, so a mistake in tile
        // placement would change the colour read.
        float red = 0, green = 0, blue = 0;
        image->getDataAt(1000, 700, red, green, blue, false, 1);
        float expectedRed = 0, expectedGreen = 0, expectedBlue = 0;
        m_full.getDataAt(1000, 700, expectedRed, expectedGreen, expectedBlue, 1);
        QCOMPARE(red, expectedRed);
        QCOMPARE(blue, expectedBlue);
        // The overview follows from the top level's tile: close to a direct reduction.
        ZuImage direct(480, 360, 3, ZuImage::Depth8);
        // The direct reduction shrinks the full picture in one step, while the thumbnail goes
        // through level 3 first. Rounding and filtering differ, hence a mean tolerance instead of
        // equality.
        QVERIFY(ZuPixwright::getInstance()->resize(m_full, direct).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(SpecimenPyramid::meanDifference(*image->getThumbnail(false), direct) < 2.0, kWaitMs);
    }

    // Each view, once composed, equals the area-mean reduction of the full picture at its level.
    void composedViewsMatchEveryLevel_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("level");
        QTest::addColumn<QRect>("view");
        // The view is a screen centred on the region and pushed back inside the image. The middle
        // is (1900, 1100), so the left edge would be 940, but 940 + 1920 passes 2560 and it
        // becomes 640; the top is 1100 - 540 = 560.
        QTest::newRow("level 1, panned") << QRect(1500, 900, 800, 400) << 1.0 << 1 << QRect(640, 560, 1920, 1080);
        // At 0.5 the screen spans 3840 x 2160 image pixels, more than the image has, so the view
        // is the whole image.
        QTest::newRow("level 2") << QRect(600, 400, 1000, 600) << 0.5 << 2 << QRect(0, 0, 2560, 1920);
        // A null region asks for the whole image.
        QTest::newRow("level 3, the whole image") << QRect() << 0.25 << 3 << QRect(0, 0, 2560, 1920);
        // A scale between two levels uses the finer one. The screen spans 2743 x 1543 image pixels
        // at 0.7, so the width is cut to 2560, and the top lies at 850 - 771.4, which gives 78.
        QTest::newRow("between levels 1 and 2") << QRect(1200, 800, 100, 100) << 0.7 << 1 << QRect(0, 78, 2560, 1543);
    }

    // Checks the immediate answer, the composed picture and then the filtered one. The composed
    // picture has the scale of its level, while the filtered one has the requested scale: the 0.7
    // row is composed at 1.0 and filtered to 2560 x 0.7 = 1792 by 1543 x 0.7 = 1080.
    void composedViewsMatchEveryLevel()
    {
        QFETCH(QRect, region);
        QFETCH(double, scale);
        QFETCH(int, level);
        QFETCH(QRect, view);
        auto image = open(m_description);
        iZUKernelImage::ProxyData answer;
        QVERIFY(viewAndWait(*image, region, scale, answer));
        QCOMPARE(image->currentLevel(), level);
        QCOMPARE(image->viewRect(), view);
        // Gives 1, 0.5 and 0.25 for levels 1, 2 and 3.
        QCOMPARE(answer.scale, std::ldexp(1.0, 1 - level));
        // The editor paints rect of the picture at offset + rect.topLeft() / scale.
        const QRect asked = region.isNull() ? QRect(QPoint(0, 0), kImageSize) : region;
        // The offset is in pixels of the full image and the rect in pixels of the picture, so only
        // the rect is divided by the scale.
        const QPointF painted = QPointF(answer.offset) + QPointF(answer.rect.topLeft()) / answer.scale;
        // One picture pixel covers 1 << (level - 1) image pixels, so this allows a deviation of
        // less than two picture pixels, for example under 4 image pixels at level 2.
        QVERIFY(std::abs(painted.x() - asked.left()) < (1 << level) && std::abs(painted.y() - asked.top()) < (1 << level));

        const iZUKernelImage::ProxyData composed = image->getCurrentImage(false);
        QCOMPARE(composed.offset, image->pictureArea().topLeft());
        QCOMPARE(SpecimenPyramid::maxDifference(
                     *composed.image, SpecimenPyramid::expectedPart(levelPicture(level), image->pictureArea(), level)),
                 0);
        // The filtered view follows at the exact scale.
        QTRY_VERIFY_WITH_TIMEOUT(image->getCurrentImage(true).image
                                 && image->getCurrentImage(true).image->getSize()
                                        == QSize(qRound(view.width() * scale), qRound(view.height() * scale)), kWaitMs);
    }

    void missingTilesShowTheBackground()
    {
        // This tile covers x 640 to 1279 and y 480 to 959 of the full image.
        const QString hidden = m_pyramid.tilePath(1, 1, 1);
        // A null result is how a loader reports a tile it cannot supply. The path is captured by
        // copy, so the loader does not depend on this function's locals.
        auto image = open(m_description, [hidden](const QString& path) {
            auto tile = std::make_unique<ZuImage>();
            if (path == hidden || ZuImageFile::load(path, *tile).isError())
                return std::unique_ptr<ZuImage>();
            return tile;
        });
        const ZuImage& shown = *picture(*image);
        // The picture starts at (0, 0) at full resolution, so picture and image coordinates agree
        // here. The first and last pixels of the hidden tile must be background, while (639, 479),
        // the last pixel of the tile diagonally before it, must not be.
        QCOMPARE(pixelColour(shown, 640, 480), kBackground);
        QCOMPARE(pixelColour(shown, 1279, 959), kBackground);
        QVERIFY(pixelColour(shown, 639, 479) != kBackground);
        QCOMPARE(image->backgroundColour(), kBackground);
    }

    void aDescriptionMovedWithItsFolderStillFindsItsTiles()
    {
        const QString moved = m_pyramid.tileFolder + QStringLiteral("/moved.msvi");
        TaTilePyramid pyramid = m_pyramid;
        pyramid.imageName = QStringLiteral("moved");
        // The folder recorded here does not hold the tiles, but the description lies beside them.
        // Opening must therefore settle on the folder of the description file.
        SpecimenPyramid::writeDescription(pyramid, QStringLiteral("/nowhere/moved"), moved);
        auto image = open(moved);
        QCOMPARE(image->pyramid().tileFolder, m_pyramid.tileFolder);
        QCOMPARE(SpecimenPyramid::maxDifference(*picture(*image),
                                                SpecimenPyramid::expectedPart(levelPicture(1), image->pictureArea(), 1)),
                 0);
    }

    void movingInsideTheComposedViewChangesNothing()
    {
        auto image = open(m_description);
        const ZuImage* before = picture(*image);
        // The region lies within the 1920 x 1440 pixels already composed, and the picture starts
        // at (0, 0) at scale 1, so the answer's rect is the region itself.
        const iZUKernelImage::ProxyData answer = image->createActiveArea(QRect(100, 100, 500, 300), 1.0, false);
        QCOMPARE(answer.image, before);
        QCOMPARE(answer.rect, QRect(100, 100, 500, 300));
        QVERIFY(!image->isViewComposePending());
        QCOMPARE(image->queuedRequests(), 0);
    }

    // A scale whose view stays on the same tiles moves the view and keeps the picture.
    void aScaleOnTheSameTilesKeepsThePicture()
    {
        auto image = open(m_description);
        const ZuImage* before = picture(*image);
        // The view becomes 1920 / 1.2 = 1600 by 1080 / 1.2 = 900 around (1000, 700), so it starts
        // at (200, 250). It ends at (1800, 1150), still within the same 3 x 3 tiles of level 1.
        const iZUKernelImage::ProxyData answer = image->createActiveArea(QRect(800, 600, 400, 200), 1.2, false);
        QCOMPARE(answer.image, before);
        QCOMPARE(image->viewRect(), QRect(200, 250, 1600, 900));
        QCOMPARE(image->currentScale(), 1.2);
        // Keeping the picture does not mean that no work follows: the request for the new view is
        // still outstanding.
        QVERIFY(image->isViewComposePending());
    }

    // A view change answers at once: the part the old picture shows is reused (copied at the same
    // level, reduced when zooming out), the rest comes from the overview.
    void aViewChangeReusesTheOldPicture_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("reused"); // picture pixels that come from the old picture
        QTest::addColumn<int>("level");
        // The view moves to x 640, so the new picture covers x 640 to 2559. The old one reached x
        // 1919, which leaves 1280 shared columns at the left of the new picture.
        QTest::newRow("panned one tile") << QRect(1500, 0, 1000, 500) << 1.0 << QRect(0, 0, 1280, 1440) << 1;
        // The old picture of 1920 x 1440 shrinks by half to 960 x 720 in the corner of the 1280 x
        // 960 picture of level 2.
        QTest::newRow("zoomed out a level") << QRect(0, 0, 1920, 1080) << 0.5 << QRect(0, 0, 960, 720) << 2;
    }

    void aViewChangeReusesTheOldPicture()
    {
        QFETCH(QRect, region);
        QFETCH(double, scale);
        QFETCH(QRect, reused);
        QFETCH(int, level);
        auto image = open(m_description);
        const iZUKernelImage::ProxyData answer = image->createActiveArea(region, scale, false);
        QVERIFY(image->isViewComposePending());
        // Works on a copy, since the region of interest set below must not affect the picture the
        // image holds. No events are processed between the request and this copy, so the
        // provisional picture is the one examined.
        ZuImage placeholder = *answer.image;
        const ZuImage expected = SpecimenPyramid::expectedPart(levelPicture(level), image->pictureArea(), level);
        ZuImage reusedPart(reused.width(), reused.height(), 3, ZuImage::Depth8);
        ZuImage expectedReused = reusedPart;
        placeholder.setQRoi(reused);
        // With the region of interest set, only the reused rectangle is pasted, so the two parts
        // can be compared without the provisional remainder.
        QVERIFY(ZuPixwright::getInstance()->paste(placeholder, reusedPart, QPoint(0, 0)).isOk());
        ZuImage expectedCopy = expected;
        expectedCopy.setQRoi(reused);
        QVERIFY(ZuPixwright::getInstance()->paste(expectedCopy, expectedReused, QPoint(0, 0)).isOk());
        QCOMPARE(SpecimenPyramid::maxDifference(reusedPart, expectedReused), 0);
        // The rest is the blurred overview: near, not equal.
        placeholder.resetRoi();
        QVERIFY(SpecimenPyramid::meanDifference(placeholder, expected) < 30.0);
    }

    // A wait takes only the answer to its own request: a late answer to an earlier wait that
    // gave up is freed, not taken.
    void composeAndWaitTakesOnlyItsOwnAnswer()
    {
        MemoryTiles tiles;
        tiles.tileSize = m_pyramid.tileSize;
        // Each level has its own colour, so one pixel shows which request a picture answers.
        tiles.setColour(m_pyramid.tilePath(0, 0, 1), QColor(200, 0, 0));
        tiles.setColour(m_pyramid.tilePath(0, 0, 2), QColor(0, 0, 200));
        TaMosvaneKernelImage image(kImageSize.width(), kImageSize.height(), 3, 8);
        image.setTileFiles(m_pyramid.tileFolder, m_pyramid.tileName, m_pyramid.imageName, m_pyramid.tileExtension);
        image.initialize(kBackground, false);
        image.setTileLoader(tiles.loader());
        image.enableConnections(true, 0);
        QTRY_COMPARE_WITH_TIMEOUT(image.queuedRequests(), 0, kWaitMs); // the overview's request is taken
        tiles.closeGate();
        // The closed gate holds the tile read, so the 50 ms run out and the call returns null
        // while the worker goes on with the request.
        QVERIFY(!image.composeAndWait(nullptr, QRect(0, 0, 640, 480), QRect(), 1, TaComposeRequest::Auxiliary, 50));
        // Makes sure the worker has really begun the abandoned request; otherwise no late answer
        // would compete with the next one.
        QVERIFY(tiles.waitUntilAtGate());
        tiles.open();
        // At level 2 the region shrinks to 640 x 480, exactly the blue tile. Taking the late
        // answer to the first request would show red instead.
        const std::unique_ptr<ZuImage> own =
            image.composeAndWait(nullptr, QRect(0, 0, 1280, 960), QRect(), 2, TaComposeRequest::Auxiliary, 5000);
        QVERIFY(own);
        QCOMPARE(pixelColour(*own, 10, 10), QColor(0, 0, 200));
    }

    // Destroying the image while its worker is inside a slow tile read waits for the worker,
    // however long, before anything the worker reads is freed.
    void destructionWaitsForTheWorker()
    {
        LogLines log;
        // Declared before the image, so it outlives the worker that reads through its loader even
        // if a check returns early.
        MemoryTiles tiles;
        tiles.tileSize = m_pyramid.tileSize;
        tiles.setColour(m_pyramid.tilePath(0, 0, 1), QColor(200, 0, 0));
        auto image = std::make_unique<TaMosvaneKernelImage>(kImageSize.width(), kImageSize.height(), 3, 8);
        image->setTileFiles(m_pyramid.tileFolder, m_pyramid.tileName, m_pyramid.imageName, m_pyramid.tileExtension);
        image->initialize(kBackground, false);
        image->setTileLoader(tiles.loader());
        image->enableConnections(true, 0);
        // Nothing in this test opens the gate by hand, so the read ends when the given time is up.
        // That time exceeds the normal stop wait by 700 ms, which forces the path that logs the
        // slow read and keeps waiting.
        tiles.closeGate(TaComposeThread::kStopWaitMs + 700);
        // A wait of 0 ms only places the request; the result is of no interest.
        image->composeAndWait(nullptr, QRect(0, 0, 640, 480), QRect(), 1, TaComposeRequest::Auxiliary, 0);
        QVERIFY(tiles.waitUntilAtGate());
        image.reset();
        QCOMPARE(tiles.reads(), 1); // the slow read had ended before anything was freed
        QVERIFY(log.contains(QStringLiteral("still reading")));
        // Runs whatever is still queued now that the image is gone, so that a delivery to the
        // destroyed object would show up in this test.
        QCoreApplication::processEvents();
    }

    void picturesGoThroughTheFilterPipe_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("b");
        QTest::addColumn<QString>("announced");
        // The words are listed in the order in which the signals must be heard; the stop or
        // playout signal precedes the general one.
        QTest::newRow("plain display") << 0 << false << "processed";
        QTest::newRow("display mode 1, stop") << 1 << false << "stop processed";
        QTest::newRow("display mode 2, playout") << 2 << true << "playout processed";
    }

    void picturesGoThroughTheFilterPipe()
    {
        QFETCH(int, mode);
        QFETCH(bool, b);
        QFETCH(QString, announced);
        auto image = open(m_description);
        const DisplayMode displayMode(mode);
        QStringList heard;
        ZuSignalCenter* bus = ZuSignalCenter::getInstance();
        // Declared after the list it fills, so it is destroyed first and its connections end
        // before the list does.
        QObject listener;
        connect(bus, &ZuSignalCenter::signalFrameReadyStop, &listener, [&](qint64 frame) { heard << QStringLiteral("stop %1").arg(frame); });
        connect(bus, &ZuSignalCenter::signalFrameReadyPlayout, &listener, [&](qint64 frame) { heard << QStringLiteral("playout %1").arg(frame); });
        connect(bus, &ZuSignalCenter::signalProcessedFrameReady, &listener, [&](qint64 frame) { heard << QStringLiteral("processed %1").arg(frame); });
        const ZuImage* processedBefore = image->getCurrentImage(true).image;

        image->processImage(5, true, b, false, true);
        // Both pictures are handed over within the call, so the count is checked before the event
        // loop can deliver any result.
        QCOMPARE(filterPipe()->pendingCount(), 2); // the overview and the view
        QTRY_COMPARE_WITH_TIMEOUT(filterPipe()->pendingCount(), 0, kWaitMs);
        QStringList expected;
        // Frame 5 was passed to processImage(), so "stop processed" becomes "stop 5" followed by
        // "processed 5".
        for (const QString& word : announced.split(QLatin1Char(' ')))
            expected << word + QStringLiteral(" 5");
        QCOMPARE(heard, expected);
        QVERIFY(image->getCurrentImage(true).image != processedBefore);
        QVERIFY(image->getThumbnail(true));

        // A picture of another view is not taken.
        heard.clear();
        const ZuImage* processedNow = image->getCurrentImage(true).image;
        // The scale matches the current one but the view rectangle does not, so the result has to
        // be recognised as foreign by its view and dropped without a signal.
        QVERIFY(filterPipe()->pushImageToInput(FrameData(new ZuImage(4, 4, 3, ZuImage::Depth8), 6, 0x1,
                                                         image->currentScale(), QRect(1, 1, 4, 4), 0)));
        QTRY_COMPARE_WITH_TIMEOUT(filterPipe()->pendingCount(), 0, kWaitMs);
        QVERIFY(heard.isEmpty());
        QCOMPARE(image->getCurrentImage(true).image, processedNow);
    }

    void filterAndObjectChangesFilterAgain()
    {
        auto image = open(m_description);
        ZuKernelData* kernel = ZuKernelData::getInstance();
        // Filtering triggered by a signal has no frame argument of its own; the announcement must
        // carry the kernel's current frame.
        kernel->setCurrentFrameNumber(42);
        QSignalSpy processed(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalProcessedFrameReady);
        emit ZuSignalCenter::getInstance()->signalFilterInserted(nullptr, 0);
        QCOMPARE(filterPipe()->pendingCount(), 2);
        QVERIFY(processed.wait(kWaitMs));
        QCOMPARE(processed.first().first().toLongLong(), qint64(42));
        QTRY_COMPARE_WITH_TIMEOUT(filterPipe()->pendingCount(), 0, kWaitMs);

        // The same signal is sent twice, before and after a filter manipulator is registered for
        // type 4200. Only that registration makes the object change count as a reason to filter
        // again.
        emit ZuSignalCenter::getInstance()->signalObjectChanged(4200, 1, nullptr);
        QCOMPARE(filterPipe()->pendingCount(), 0); // not a filtering object
        QStringList calls;
        RecordingManipulator manipulator(QStringLiteral("filter"), calls); // its objects act on the filters
        QVERIFY(kernel->registerFilterManipulator(&manipulator, 4200));
        emit ZuSignalCenter::getInstance()->signalObjectChanged(4200, 1, nullptr);
        QCOMPARE(filterPipe()->pendingCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(filterPipe()->pendingCount(), 0, kWaitMs);

        // Switching the connections off also stops the worker, and later filter signals must no
        // longer queue anything.
        image->enableConnections(false, 0);
        QVERIFY(!image->isComposing());
        emit ZuSignalCenter::getInstance()->signalFilterMoved(nullptr, 0, 1);
        QCOMPARE(filterPipe()->pendingCount(), 0);
        kernel->setCurrentFrameNumber(0);
    }

    // A refused description leaves the open image as it was: geometry, pictures and caches.
    void refusedDescriptionsChangeNothing_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        // Each row spoils a single attribute of an otherwise good description, so the refusal can
        // only come from that value.
        QTest::newRow("levels x") << "levels" << "x";
        QTest::newRow("17 levels") << "levels" << "17";
        QTest::newRow("huge tiles") << "tilewidth" << "262145";
        QTest::newRow("a name out of the folder") << "tilename" << "../../bi";
    }

    void refusedDescriptionsChangeNothing()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        auto image = open(m_description);
        const ZuImage* before = picture(*image);
        const QString path = m_root.filePath(QStringLiteral("hostile.msvi"));
        QFile::remove(path);
        QString text;
        {
            QFile file(m_description);
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = QString::fromUtf8(file.readAll());
        }
        // The word boundary keeps the pattern from matching inside a longer attribute name. For
        // the first row, levels="3" becomes levels="x". If nothing matched, the description would
        // stay valid and the check for a logged refusal would fail.
        text.replace(QRegularExpression(QStringLiteral("\\b") + attribute + QStringLiteral("=\"[^\"]*\"")),
                     attribute + QStringLiteral("=\"") + value + QLatin1Char('"'));
        QVERIFY(TaBigImageDescription::writeFile(path, text, QStringLiteral("test")).isOk());
        // Created just before the update, so the messages from opening the image are not counted.
        LogLines log;
        image->update(path, true, true);
        QVERIFY(log.contains(QStringLiteral("TaMosvaneKernelImage::readDescription")));
        QCOMPARE(picture(*image), before);
        QCOMPARE(image->pyramid().tileSize, m_pyramid.tileSize);
        QCOMPARE(image->pyramid().levels, m_pyramid.levels);
        QCOMPARE(image->pyramid().tileName, m_pyramid.tileName);
        QCOMPARE(image->getImageSize(), kImageSize);
    }

    void otherSuffixesAreNotRead()
    {
        auto image = open(m_description);
        const ZuImage* before = picture(*image);
        LogLines log;
        // The tile is a readable picture, but its suffix is not that of a description. It is
        // passed over silently, unlike a bad description, which is logged.
        image->update(m_pyramid.tilePath(0, 0, 1), true, true);
        QCOMPARE(picture(*image), before);
        QVERIFY(log.lines().isEmpty());
    }

    void clonesAreDeepAndIdle()
    {
        auto image = open(m_description);
        // The caller owns the clone.
        std::unique_ptr<iZUKernelImage> copy(image->clone());
        auto* clone = qobject_cast<TaMosvaneKernelImage*>(copy.get());
        QVERIFY(clone);
        QVERIFY(!clone->areConnectionsEnabled());
        QVERIFY(!clone->isComposing());
        QCOMPARE(clone->getImageSize(), image->getImageSize());
        QCOMPARE(clone->viewRect(), image->viewRect());
        QCOMPARE(clone->pyramid().tileFolder, image->pyramid().tileFolder);
        // Different objects with equal pixels show that the picture was copied and not shared.
        QVERIFY(picture(*clone) != picture(*image));
        QCOMPARE(SpecimenPyramid::maxDifference(*picture(*clone), *picture(*image)), 0);
        // Its worker starts once its connections are made.
        image.reset();
        clone->enableConnections(true, 0);
        QVERIFY(clone->isComposing());
        // Tiles are still found and read after the original was destroyed, so the clone depends on
        // nothing the original owned.
        QVERIFY(clone->composeAndWait(nullptr, QRect(0, 0, 640, 480), QRect(), 3, TaComposeRequest::Auxiliary, 5000));
    }

    void emptyImagesDoNothing()
    {
        TaMosvaneKernelImage image(0, 0, 3, 8);
        QVERIFY(!image.isValid());
        image.initialize(kBackground, true);
        QVERIFY(image.isNull());
        QVERIFY(!image.getThumbnail(false));
        QVERIFY(!image.createActiveArea(QRect(), 1.0, false).image);
        image.updateThumbnail();
        // Starting from 1 proves that the call writes zero instead of leaving its arguments alone.
        float red = 1, green = 1, blue = 1;
        image.getDataAt(0, 0, red, green, blue, false, 1);
        QCOMPARE(red, 0.0f);

        // Initialising alone gives a usable image, without a description; reset() takes it back to
        // the null state.
        TaMosvaneKernelImage opened(kImageSize.width(), kImageSize.height(), 3, 8);
        opened.initialize(kBackground, false);
        QVERIFY(!opened.isNull());
        opened.reset();
        QVERIFY(opened.isNull());
        QVERIFY(!opened.isValid());
    }

    void unsupportedFormatsAreRefused_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bitDepth");
        QTest::newRow("two channels") << 2 << 8;
        QTest::newRow("two bits") << 3 << 2;
    }

    void unsupportedFormatsAreRefused()
    {
        QFETCH(int, channels);
        QFETCH(int, bitDepth);
        bool thrown = false;
        try {
            // The constructor reports a refusal by throwing a status, so no half-built object is
            // left behind.
            TaMosvaneKernelImage image(100, 100, channels, bitDepth);
        } catch (const ZuAppStatus& status) {
            thrown = status.isError();
        }
        QVERIFY(thrown);
    }

    // A part the view shows is cut at once; any other part comes as a placeholder first and
    // then whole, with the placeholder's tag, by signalImageCompleted.
    void fragments_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<int>("level");
        QTest::newRow("inside the view") << QRect(100, 200, 300, 150) << 1.0 << true << 1;
        QTest::newRow("beside the view") << QRect(2000, 1500, 400, 300) << 1.0 << false << 1;
        // The region lies inside the view, but the picture on hand is of level 1, so level 2 still
        // has to be composed.
        QTest::newRow("the view at another level") << QRect(100, 200, 300, 150) << 0.5 << false << 2;
    }

    void fragments()
    {
        QFETCH(QRect, region);
        QFETCH(double, scale);
        QFETCH(bool, atOnce);
        QFETCH(int, level);
        auto image = open(m_description);
        QList<FrameData> completed;
        // Setting handled tells the sender that the picture was taken over; from then on the
        // receiver must free it.
        connect(image.get(), &iZUKernelImage::signalImageCompleted, this, [&](FrameData data, bool& handled) {
            completed << data;
            handled = true;
        });
        const iZUKernelImage::ProxyData answer = image->getImageFragment(region, scale, false);
        // Unlike the picture of a view, a fragment belongs to the caller, including a provisional
        // one.
        std::unique_ptr<ZuImage> placeholder(answer.image);
        QVERIFY(placeholder);
        const int factor = 1 << (level - 1);
        // At level 2 the region (100, 200, 300, 150) becomes (50, 100, 150, 75). The regions used
        // divide evenly, so no rounding enters the comparison.
        const QRect levelRegion(region.left() / factor, region.top() / factor, region.width() / factor,
                                region.height() / factor);
        ZuImage expected = SpecimenPyramid::expectedPart(levelPicture(level), region, level);
        QCOMPARE(answer.scale, 1.0 / factor);
        if (atOnce) {
            // Tag 0 means the fragment is final and no completion signal will follow, which the
            // event processing below confirms.
            QCOMPARE(answer.tag, 0);
            QCOMPARE(answer.rect, QRect(QPoint(0, 0), levelRegion.size()));
            QCOMPARE(answer.offset, region.topLeft());
            QCOMPARE(SpecimenPyramid::maxDifference(*placeholder, expected), 0);
            QCoreApplication::processEvents();
            QVERIFY(completed.isEmpty());
            return;
        }
        QVERIFY(answer.tag > 0);
        // The placeholder's part answers the region: where it lies, and what size.
        QCOMPARE(answer.offset / factor + answer.rect.topLeft(), levelRegion.topLeft());
        QCOMPARE(answer.rect.size(), levelRegion.size());
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, kWaitMs);
        std::unique_ptr<ZuImage> fragment(completed.first().image);
        QCOMPARE(completed.first().tag, answer.tag);
        QCOMPARE(completed.first().scale, 1.0 / factor);
        QCOMPARE(fragment->getSize(), levelRegion.size());
        QCOMPARE(SpecimenPyramid::maxDifference(*fragment, expected), 0);
    }

    void fragmentTagsAreNeverShared()
    {
        auto image = open(m_description);
        QSet<int> tags;
        for (int i = 0; i < 5; ++i) {
            // The same part is requested each time without waiting for its completion, so even
            // identical requests in flight need tags of their own.
            const iZUKernelImage::ProxyData answer = image->getImageFragment(QRect(2000, 1500, 100, 100), 1.0, false);
            delete answer.image;
            tags.insert(answer.tag);
        }
        QCOMPARE(tags.size(), 5);
        // 0 is reserved for fragments delivered at once.
        QVERIFY(!tags.contains(0));
    }

    // A fragment of the processed pictures goes through the image filter pipe before it is handed on.
    void processedFragmentsPassTheFilterPipe()
    {
        auto image = open(m_description);
        QList<int> piped;
        QObject listener;
        // Records the flags of each picture leaving the pipe, not only the fragment's.
        connect(filterPipe(), &ZuImageFilterPipe::signalImageProcessed, &listener,
                [&](FrameData data) { piped << data.flags; });
        QList<FrameData> completed;
        connect(image.get(), &iZUKernelImage::signalImageCompleted, this, [&](FrameData data, bool& handled) {
            completed << data;
            handled = true;
        });
        const iZUKernelImage::ProxyData answer = image->getImageFragment(QRect(2000, 1500, 400, 300), 1.0, true);
        delete answer.image;
        QVERIFY(answer.tag > 0);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, kWaitMs);
        std::unique_ptr<ZuImage> fragment(completed.first().image);
        QCOMPARE(completed.first().tag, answer.tag);
        QCOMPARE(fragment->getSize(), QSize(400, 300));
        // Opening the image also sends pictures through the pipe, so one entry with both bits of
        // 0x300 set is enough.
        QVERIFY(std::any_of(piped.begin(), piped.end(), [](int flags) { return (flags & 0x300) == 0x300; }));
    }
};

QTEST_MAIN(TestTaMosvaneKernelImage)
#include "tst_TaMosvaneKernelImage.moc"
