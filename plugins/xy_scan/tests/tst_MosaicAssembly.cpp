// The mosaic side of the scan handler without devices: sizes, the big-image request, where the
// tiles land and which seams they get, and how the seams are drawn.
#include "NxScanHandler.h"
#include "TaAvailableScreen.h"
#include "TaMosvaneKernelImage.h"
#include "TaMosvanePlugin.h"
#include "ZUKernelImage.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuSignalCenter.h"

#include <QtTest>
#include <cmath>
#include <memory>

namespace {

// The plug-in's tiled image, with a record of what the scan asks of it. The test's own answer to
// the create request, heard after the plug-in's, puts one of these in place of the image the
// plug-in made, with the same geometry and tile files.
class RecordingBigImage : public TaMosvaneKernelImage
{
public:
    // Takes size, channels and depth through the base constructor, then adopts the tile files. It
    // reads from the made image only here and keeps no reference to it, so that image may be
    // deleted once this returns.
    explicit RecordingBigImage(const TaMosvaneKernelImage& made)
        : TaMosvaneKernelImage(made.getImageSize().width(), made.getImageSize().height(), made.getChannels(),
                               made.getBitDepth())
    {
        const TaTilePyramid& files = made.pyramid();
        setTileFiles(files.tileFolder, files.tileName, files.imageName, files.tileExtension);
    }

    // One entry per recorded call, oldest first. Each override appends its entry before it
    // forwards to the base class, so anything the base calls in turn is listed after its caller.
    QStringList calls;

    void initialize(const QColor& colour, bool refresh) override
    {
        calls << QStringLiteral("initialize ") + colour.name();
        TaMosvaneKernelImage::initialize(colour, refresh);
    }
    void enableConnections(bool enable, int flags) override
    {
        calls << (enable ? QStringLiteral("connections on") : QStringLiteral("connections off"));
        TaMosvaneKernelImage::enableConnections(enable, flags);
    }
    void updateWithFrame(ZuImage* frame, qint64 frameNumber, bool refresh, bool processed) override
    {
        calls << QStringLiteral("frame");
        TaMosvaneKernelImage::updateWithFrame(frame, frameNumber, refresh, processed);
    }
    using TaMosvaneKernelImage::update;
    // The using declaration above keeps the other update overloads of the base class visible,
    // which this override would otherwise hide. The position goes into the entry because the
    // big-mosaic test compares it with tileRect.
    void update(ZuImage* image, const QPoint& pos, bool refresh) override
    {
        calls << QStringLiteral("update %1,%2").arg(pos.x()).arg(pos.y());
        TaMosvaneKernelImage::update(image, pos, refresh);
    }
    void finalize(bool refresh) override
    {
        calls << QStringLiteral("finalize");
        TaMosvaneKernelImage::finalize(refresh);
    }
};

} // namespace

// Qt Test runs each private slot, once per data row where a matching _data slot exists. The tests
// share process-wide state (the current image, the log callback and the signal centre), which
// cleanup() resets between runs.
class TestMosaicAssembly : public QObject
{
    Q_OBJECT

private:
    static NxScanParameters parameters(const QSize& tile, double overlap, int rows, int cols, bool smooth = false)
    {
        NxScanParameters p;
        p.overlap = overlap;
        p.rows = rows;
        p.cols = cols;
        p.tileSizePx = tile;
        p.smoothSeams = smooth;
        return p;
    }

    // The tile positions of a scan in serpentine order.
    static QList<QPoint> serpentine(int rows, int cols)
    {
        // Columns go from left to right; even ones run down and odd ones up. With 3 rows and 2
        // columns the (column, row) order is (0,0), (0,1), (0,2), (1,2), (1,1), (1,0). Because x
        // holds the column, callers pass at.y() first to placeTile and tileRect, which take the
        // row first.
        QList<QPoint> order; // (column, row)
        for (int c = 0; c < cols; ++c)
            for (int i = 0; i < rows; ++i)
                order << QPoint(c, c % 2 == 0 ? i : rows - 1 - i);
        return order;
    }

    // Grey on a scale where 0.0 ends up as sample 0 and 1.0 as 255. The result is a raw pointer
    // that the tests hand straight to placeTile and do not delete themselves.
    static ZuImage* flatTile(const QSize& size, float value)
    {
        auto* tile = new ZuImage(size.width(), size.height(), 3, ZuImage::Depth8);
        tile->fillColor(value, value, value, false);
        return tile;
    }

    // Reads the first channel of a pixel in the current mosaic; x is multiplied by the channel
    // count because samples are interleaved. An image must be set in ZuKernelData beforehand. A
    // missing picture gives -1, which fails every comparison made with it here.
    static int mosaicSample(int x, int y)
    {
        const iZUKernelImage::ProxyData data = ZuKernelData::getInstance()->getImage()->getCurrentImage(false);
        return data.image ? data.image->getScanLine(y)[x * data.image->getChannelNum()] : -1;
    }

private slots:
    // Runs after each data row, also when a check has failed and left the test early. The log
    // callback and the connected lambdas may hold references to that test's local variables, so
    // they must be gone before anything logs or emits again.
    void cleanup()
    {
        ZuKernelData::getInstance()->setImage(nullptr);
        ZuAppStatus::setLogCB(nullptr);
        ZuSignalCenter::getInstance()->disconnect(this);
    }

    void sizesTheMosaic_data()
    {
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<double>("overlap");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QSize>("mosaic");
        QTest::addColumn<bool>("requested");
        // Each further tile adds 80 percent of its size: 1000 + 3 * 800 = 3400 wide and 800 + 2 *
        // 640 = 2080 high.
        QTest::newRow("3 x 4 at 0.2") << QSize(1000, 800) << 0.2 << 3 << 4 << QSize(3400, 2080) << false;
        QTest::newRow("one tile") << QSize(1000, 800) << 0.2 << 1 << 1 << QSize(1000, 800) << false;
        // 20000 * 15000 is exactly the limit and still counts as an ordinary mosaic; the next case
        // adds one pixel row, 20000 pixels, and goes over it.
        QTest::newRow("300 000 000 pixels") << QSize(20000, 15000) << 0.0 << 1 << 1 << QSize(20000, 15000) << false;
        QTest::newRow("one row more") << QSize(20000, 15001) << 0.0 << 1 << 1 << QSize(20000, 15001) << true;
    }

    // Only a mosaic above 300 000 000 pixels is requested from the big-image plug-in; one that
    // nobody creates fails the scan before any command.
    void sizesTheMosaic()
    {
        QFETCH(QSize, tile);
        QFETCH(double, overlap);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QSize, mosaic);
        QFETCH(bool, requested);
        const NxScanParameters p = parameters(tile, overlap, rows, cols);
        QCOMPARE(NxScanHandler::mosaicSize(p), mosaic);
        QList<int> kinds;
        bool answer = false;
        // One connection serves both handlers below. While answer is false it only records the
        // request and leaves it unhandled; once answer is set it supplies an image, whose small
        // size does not matter to this test.
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaCreateRequest, this,
                [&](iZUKernelImage** image, ZuMediaInfo& info, bool& handled) {
                    kinds << info.getParameter(ZuMediaInfo::ParamMediaKind).toInt();
                    if (answer) {
                        *image = new ZUKernelImage(4, 4, 3, ZuImage::Depth8);
                        handled = true;
                    }
                });
        NxScanHandler unanswered(p);
        const ZuAppStatus status = unanswered.prepareMosaic();
        // Comparing the whole list checks the number of requests as well as their kind: exactly
        // one above the limit, none otherwise.
        QCOMPARE(kinds, requested ? QList<int>{31} : QList<int>{});
        if (!requested) {
            QVERIFY(status.isOk());
            return;
        }
        QVERIFY(status.isError());
        QCOMPARE(status.getMessage(), QStringLiteral("Too big image (above 300\u00A0MPix) requested. Cannot create"));
        // The failure from prepareMosaic sticks to the handler: running the scan afterwards
        // reports the same message and leaves no commands queued.
        QCOMPARE(unanswered.runScan().getMessage(), status.getMessage());
        QCOMPARE(unanswered.commandsLeft(), 0);
        answer = true;
        NxScanHandler answered(p);
        QVERIFY(answered.prepareMosaic().isOk());
        QVERIFY(answered.m_bigMosaic);
    }

    void placesTilesAndSeams_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        // Per tile in scan order: "row,column position flags seam".
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one tile") << 1 << 1 << QStringList{"0,0 0,0 0 0x0"};
        // The step to the right is 1000 * 0.8 = 800 pixels. In a lone row the seam is recorded as
        // 200x200, unlike the 200x800 of a column's first tile in the 3 x 4 scan.
        QTest::newRow("one row") << 1 << 3
                                 << QStringList{"0,0 0,0 0 0x0", "0,1 800,0 4 200x200", "0,2 1600,0 4 200x200"};
        // Failed matches: every tile at its nominal place; in the third column (moving down
        // again) the seams are flags 5 and square.
        QTest::newRow("3 x 4") << 3 << 4
                               << QStringList{"0,0 0,0 0 0x0",          "1,0 0,640 1 1000x160",
                                              "2,0 0,1280 1 1000x160",   "2,1 800,1280 4 200x800",
                                              "1,1 800,640 6 160x160",   "0,1 800,0 6 160x160",
                                              "0,2 1600,0 4 200x800",    "1,2 1600,640 5 160x160",
                                              "2,2 1600,1280 5 160x160", "2,3 2400,1280 4 200x800",
                                              "1,3 2400,640 6 160x160",  "0,3 2400,0 6 160x160"};
    }

    void placesTilesAndSeams()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QStringList, expected);
        const QSize tile(1000, 800);
        // No mosaic image is installed in this test: positions and seams are worked out without
        // one. As in the other tests, buildCommands() comes before the first placeTile().
        NxScanHandler handler(parameters(tile, 0.2, rows, cols));
        handler.buildCommands();
        QStringList logged;
        ZuAppStatus::setLogCB([&logged](ZuAppStatus status) { logged << status.getMessage(); });
        QStringList placed;
        for (const QPoint& at : serpentine(rows, cols)) {
            // Featureless tiles: no match is trusted.
            handler.placeTile(flatTile(tile, 0.5f), at.y(), at.x());
            // Read inside the loop, because m_lastSeamFlags and m_lastSeam describe only the tile
            // placed last.
            const QRect rect = handler.tileRect(at.y(), at.x());
            QCOMPARE(rect.size(), tile);
            placed << QStringLiteral("%1,%2 %3,%4 %5 %6x%7")
                          .arg(at.y()).arg(at.x()).arg(rect.x()).arg(rect.y()).arg(handler.m_lastSeamFlags)
                          .arg(handler.m_lastSeam.width()).arg(handler.m_lastSeam.height());
        }
        QCOMPARE(placed, expected);
        // Every fallback is logged with the tile's row, column and score.
        QCOMPARE(logged.size(), rows * cols - 1);
        // The first tile has no neighbour to match, so a one-tile scan logs nothing and last()
        // must not be called. The text expects the scan to end in row 0, which holds for a single
        // row or an even number of columns; a new case with several rows and an odd number of
        // columns would end in the bottom row.
        if (!logged.isEmpty())
            QVERIFY2(logged.last().contains(QStringLiteral("row 0, column %1 not matched (score 0.000)").arg(cols - 1)),
                     qPrintable(logged.last()));
    }

    // Tiles without overlap abut: nothing to match and no seam to report.
    void tilesWithoutOverlapAbutUnreported()
    {
        const QSize tile(1000, 800);
        NxScanHandler handler(parameters(tile, 0.0, 2, 2));
        handler.buildCommands();
        QStringList logged;
        ZuAppStatus::setLogCB([&logged](ZuAppStatus status) { logged << status.getMessage(); });
        QList<QPoint> placed;
        for (const QPoint& at : serpentine(2, 2)) {
            handler.placeTile(flatTile(tile, 0.5f), at.y(), at.x());
            placed << handler.tileRect(at.y(), at.x()).topLeft();
        }
        // The second column is travelled upwards, so its lower tile comes before its upper one.
        QCOMPARE(placed, QList<QPoint>({{0, 0}, {0, 800}, {1000, 800}, {1000, 0}}));
        QVERIFY2(logged.isEmpty(), qPrintable(logged.join('\n')));
    }

    void drawsSeams_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("smooth seams") << true << QSize(100, 80);
        QTest::newRow("hard seams") << false << QSize(100, 80);
        // The picture is 30 columns wider and 10 rows higher than the tile size; the expected
        // rectangle and samples stay those of the exact fit.
        QTest::newRow("smooth, larger picture clipped") << true << QSize(130, 90);
    }

    // A dark tile below a bright one: with smooth seams it fades in from transparent at its top
    // edge (the tile above shows through), with hard seams it is drawn as it is.
    void drawsSeams()
    {
        QFETCH(bool, smooth);
        QFETCH(QSize, picture);
        const QSize tile(100, 80);
        const NxScanParameters p = parameters(tile, 0.2, 2, 1, smooth);
        const QSize size = NxScanHandler::mosaicSize(p);
        QCOMPARE(size, QSize(100, 144));
        // Installed directly instead of through prepareMosaic() and installMosaic(): placeTile
        // draws into the current image of ZuKernelData, and mosaicSample reads the same one.
        ZuKernelData::getInstance()->setImage(new ZUKernelImage(size.width(), size.height(), 3, ZuImage::Depth8));
        NxScanHandler handler(p);
        handler.buildCommands();
        // The bright tile has to go first, since the seam blends the second tile over what is
        // already in the mosaic.
        handler.placeTile(flatTile(picture, 1.0f), 0, 0);
        handler.placeTile(flatTile(picture, 0.0f), 1, 0);
        // The second tile starts at 80 * 0.8 = 64, so the overlap covers rows 64 to 79.
        QCOMPARE(handler.tileRect(1, 0), QRect(QPoint(0, 64), tile));
        QCOMPARE(mosaicSample(50, 64), smooth ? 255 : 0);            // the seam's edge
        // Row 72 is the middle of the 16-row seam. The wide range accepts any reasonable mix of
        // 255 and 0 without fixing the exact blend.
        QVERIFY(smooth ? mosaicSample(50, 72) > 64 && mosaicSample(50, 72) < 192 : mosaicSample(50, 72) == 0);
        QCOMPARE(mosaicSample(50, 80), 0);                           // past the seam
        QCOMPARE(mosaicSample(50, 143), 0);
        QCOMPARE(mosaicSample(50, 63), 255);
    }

    // With the limit lowered, a 3 x 4 scan goes into the big-image plug-in's tiled image (made
    // white, connected, one update per tile at its place, finalised); its full-resolution level
    // shows what the ordinary mosaic of the same tiles shows.
    void bigMosaicMatchesTheOrdinaryOne()
    {
        TaAvailableScreen::setOverride(QSize(800, 600));
        // Declared before the plug-in objects, so it is destroyed after them and the folder is
        // still there while they shut down.
        QTemporaryDir root;
        TaMosvanePlugin plugin;
        QVERIFY(plugin.createTool(QStringLiteral("Mosvane"), nullptr, nullptr));
        std::unique_ptr<TaMosvane> mosvane(plugin.mosvane());
        // Answers the folder question at once, so that no dialog waits for a user during the test.
        mosvane->setFolderDialog([&](QWidget*, const QString&, const QString&) { return root.filePath(QStringLiteral("scan")); });
        const QSize tile(160, 120);
        const NxScanParameters p = parameters(tile, 0.2, 3, 4, true);
        const QSize size = NxScanHandler::mosaicSize(p);
        // Feeds both handlers the same twelve tiles. The brightness rises from 0.1 to 0.87 in
        // steps of 0.07, so every tile differs and a misplaced one would show in the comparison.
        const auto scan = [&](NxScanHandler& handler) {
            handler.buildCommands();
            int k = 0;
            for (const QPoint& at : serpentine(3, 4))
                handler.placeTile(flatTile(tile, 0.1f + 0.07f * float(k++)), at.y(), at.x());
            handler.completeMosaic();
        };

        // Connected after the plug-in was set up, because Qt calls slots in connection order: by
        // then the plug-in has filled in the image and set handled. The swap must be finished
        // before the emit returns to the handler.
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaCreateRequest, this,
                [](iZUKernelImage** image, ZuMediaInfo&, bool& handled) {
                    auto* made = qobject_cast<TaMosvaneKernelImage*>(*image);
                    if (!handled || !made)
                        return;
                    *image = new RecordingBigImage(*made);
                    // Deleted only after the recording image has read its geometry and tile files.
                    delete made;
                });
        // The mosaic is 544 x 312 = 169728 pixels; a limit one lower is just enough to make it a
        // big one.
        NxScanHandler::setPlainMosaicLimit(qint64(size.width()) * size.height() - 1);
        NxScanHandler big(p);
        QVERIFY(big.prepareMosaic().isOk());
        // Created between preparing and installing, so the single signal counted below comes from
        // installMosaic().
        QSignalSpy loaded(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaLoaded);
        big.installMosaic();
        // Zero does not mean a limit of no pixels: the plain handler below has the same size and
        // gets an ordinary image.
        NxScanHandler::setPlainMosaicLimit(0);
        QCOMPARE(loaded.size(), 1);
        // RecordingBigImage has no Q_OBJECT of its own, so qobject_cast could not tell it from its
        // base class.
        auto* image = dynamic_cast<RecordingBigImage*>(ZuKernelData::getInstance()->getImage());
        QVERIFY(image);
        QCOMPARE(image->calls, QStringList({"initialize #ffffff", "connections on", "frame"}));
        scan(big);
        QStringList expected{"initialize #ffffff", "connections on", "frame"};
        // The expected places come from the handler itself, so this checks that drawing agrees
        // with tileRect; the nominal values are covered by placesTilesAndSeams.
        for (const QPoint& at : serpentine(3, 4)) {
            const QRect rect = big.tileRect(at.y(), at.x());
            expected << QStringLiteral("update %1,%2").arg(rect.x()).arg(rect.y());
        }
        expected << QStringLiteral("finalize");
        QCOMPARE(image->calls, expected);
        // Fetched before the plain handler installs its own mosaic as the current image; the image
        // pointer is not used after that.
        std::unique_ptr<ZuImage> level1 =
            image->composeAndWait(nullptr, QRect(QPoint(0, 0), size), QRect(), 1, TaComposeRequest::Auxiliary, 20000);
        QVERIFY(level1);
        // The big image rounds its size up to whole tiles; the mosaic is its top left part.
        QVERIFY(level1->getWidth() >= size.width() && level1->getHeight() >= size.height());

        NxScanHandler plain(p);
        QVERIFY(plain.prepareMosaic().isOk());
        plain.installMosaic();
        // The plug-in is still connected at this point, so an ordinary image here shows that it
        // was not used for this scan.
        QVERIFY(!qobject_cast<TaMosvaneKernelImage*>(ZuKernelData::getInstance()->getImage()));
        scan(plain);
        const iZUKernelImage::ProxyData ordinary = ZuKernelData::getInstance()->getImage()->getCurrentImage(false);
        QVERIFY(ordinary.image);
        // Keeps the largest difference over all samples, three per pixel, within the area of the
        // mosaic. Up to 2 of 255 is accepted, as the two images need not round alike.
        int worst = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width() * 3; ++x)
                worst = qMax(worst, std::abs(int(level1->getScanLine(y)[x]) - int(ordinary.image->getScanLine(y)[x])));
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
        TaAvailableScreen::setOverride(QSize());
    }
};

// The Q_OBJECT class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestMosaicAssembly)
#include "tst_MosaicAssembly.moc"
