// Stitching pictures into a new tiled image, finishing it, and what happens to tiles that
// cannot be made.
#include "TaAvailableScreen.h"
#include "TaMosvaneKernelImage.h"
#include "ZuImageFile.h"
#include "ZuKernelData.h"
#include "support/LogLines.h"
#include "support/TileFixtures.h"

#include <QtTest>

namespace {

// As long as a busy computer may take to compose a tile: a passing test never waits it out.
constexpr int kWaitMs = 60000;

const QColor kBackground(10, 200, 30);

ZuImage solid(const QSize& size, const QColor& colour)
{
    ZuImage image(size.width(), size.height(), 3, ZuImage::Depth8);
    image.fillColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()));
    return image;
}

QColor colourAt(const QString& path, const QPoint& at)
{
    ZuImage tile;
    if (!ZuImageFile::load(path, tile).isOk())
        return QColor();
    return pixelColour(tile, at.x(), at.y());
}

// Writes each tile once the gate lets a write through (at most 5 s later).
TaTileWriter::FileWriter gatedWriter(QSemaphore& gate)
{
    return [&gate](const ZuImage& tile, const QString& path) {
        gate.tryAcquire(1, 5000);
        return TaTileWriter::saveTile(tile, path);
    };
}

// Counts the tile files written, by path, and fails those a test names.
struct CountingWriter
{
    QMutex mutex;
    QMap<QString, int> writes;
    QStringList failing;   // parts of paths whose writes fail
    int failuresLeft = -1; // failures before writes succeed again; -1: always

    TaTileWriter::FileWriter writer()
    {
        return [this](const ZuImage& tile, const QString& path) {
            {
                QMutexLocker lock(&mutex);
                for (const QString& part : qAsConst(failing)) {
                    if (path.contains(part) && failuresLeft != 0) {
                        if (failuresLeft > 0)
                            --failuresLeft;
                        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("disk full"), QStringLiteral("test"));
                    }
                }
                ++writes[path];
            }
            return TaTileWriter::saveTile(tile, path);
        };
    }
    int count(const QString& part)
    {
        QMutexLocker lock(&mutex);
        int total = 0;
        for (auto it = writes.cbegin(); it != writes.cend(); ++it)
            total += it.key().contains(part) ? it.value() : 0;
        return total;
    }
};

} // namespace

class TestBigImageStitching : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    CountingWriter m_files;

    // A new image of 1024 x 1024 pixels in tiles of 256 x 256 (3 levels) with PNG tiles, set up
    // as the scan sets it up, its folders made as the create request makes them.
    std::unique_ptr<TaMosvaneKernelImage> newImage(const QString& name = QStringLiteral("scan"))
    {
        auto image = std::make_unique<TaMosvaneKernelImage>(1024, 1024, 3, 8);
        const QString folder = m_folder->filePath(name);
        image->setTileFiles(folder, QStringLiteral("bi"), name, QStringLiteral("png"));
        for (int level = 1; level <= 3; ++level)
            QDir().mkpath(folder + QStringLiteral("/L") + QString::number(level));
        image->setTileFileWriter(m_files.writer());
        image->initialize(kBackground, false);
        image->enableConnections(true, 0);
        return image;
    }

    QString tile(const QString& name, int level, int index)
    {
        return m_folder->filePath(QStringLiteral("%1/L%2/bi%3.png").arg(name).arg(level).arg(index, 4, 10, QLatin1Char('0')));
    }

    QStringList files(const QString& name, int level)
    {
        return QDir(m_folder->filePath(name + QStringLiteral("/L") + QString::number(level))).entryList(QDir::Files);
    }

    // Fills every full-resolution tile: four pictures of 512 x 512, one colour each.
    void stitchQuarters(TaMosvaneKernelImage& image)
    {
        const QColor colours[] = {Qt::red, Qt::blue, Qt::yellow, Qt::white};
        for (int i = 0; i < 4; ++i) {
            ZuImage picture = solid(QSize(512, 512), colours[i]);
            image.update(&picture, QPoint(512 * (i % 2), 512 * (i / 2)), true);
        }
    }

private slots:
    void initTestCase() { TaAvailableScreen::setOverride(QSize(512, 512)); }
    void cleanupTestCase()
    {
        ZuKernelData::getInstance()->setImage(nullptr);
        TaAvailableScreen::setOverride(QSize());
    }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QMutexLocker lock(&m_files.mutex);
        m_files.writes.clear();
        m_files.failing.clear();
        m_files.failuresLeft = -1;
    }

    void aPictureGoesIntoTheTilesUnderIt()
    {
        auto image = newImage();
        QCOMPARE(image->pyramid().tileSize, QSize(256, 256));
        QCOMPARE(image->pyramid().levels, 3);
        ZuImage small = solid(QSize(50, 50), Qt::red);
        image->update(&small, QPoint(100, 100), true);
        image->waitForTileWrites();
        QCOMPARE(files(QStringLiteral("scan"), 1), QStringList{"bi0000.png"});
        QCOMPARE(colourAt(tile("scan", 1, 0), QPoint(100, 100)), QColor(Qt::red));
        QCOMPARE(colourAt(tile("scan", 1, 0), QPoint(149, 149)), QColor(Qt::red));
        QCOMPARE(colourAt(tile("scan", 1, 0), QPoint(99, 99)), kBackground);
        QCOMPARE(colourAt(tile("scan", 1, 0), QPoint(150, 150)), kBackground);
        // The next picture overlaps it: both show, whether the first is still being written or not.
        ZuImage beside = solid(QSize(300, 30), Qt::blue);
        image->update(&beside, QPoint(120, 140), true);
        image->waitForTileWrites();
        QCOMPARE(files(QStringLiteral("scan"), 1), (QStringList{"bi0000.png", "bi0001.png"}));
        QCOMPARE(colourAt(tile("scan", 1, 0), QPoint(110, 110)), QColor(Qt::red));
        QCOMPARE(colourAt(tile("scan", 1, 0), QPoint(130, 150)), QColor(Qt::blue));
        QCOMPARE(colourAt(tile("scan", 1, 1), QPoint(419 - 256, 169)), QColor(Qt::blue));
        QVERIFY(image->missingTiles().isEmpty());
        QCOMPARE(image->currentScale(), 2.0);
    }

    // A tile whose file is still being written is what the next picture is composed onto, not
    // the older tile the cache kept from the write before.
    void aTileBeingWrittenIsNewerThanTheCachedOne()
    {
        auto image = newImage();
        ZuImage red = solid(QSize(256, 256), Qt::red);
        image->update(&red, QPoint(0, 0), true);
        image->waitForTileWrites();
        QSemaphore gate;
        image->setTileFileWriter(gatedWriter(gate));
        ZuImage blue = solid(QSize(100, 100), Qt::blue);
        image->update(&blue, QPoint(0, 0), true);
        // The green picture is composed while the blue tile is held; its own write then waits
        // for the blue one, which the gate lets go once the green picture is composed.
        ZuImage green = solid(QSize(50, 50), Qt::green);
        image->update(&green, QPoint(150, 150), true);
        gate.release(2);
        image->waitForTileWrites();
        QCOMPARE(colourAt(tile("scan", 1, 0), QPoint(50, 50)), QColor(Qt::blue));
        QCOMPARE(colourAt(tile("scan", 1, 0), QPoint(170, 170)), QColor(Qt::green));
        QCOMPARE(colourAt(tile("scan", 1, 0), QPoint(200, 20)), QColor(Qt::red));
    }

    // Once its file is written, a stitched tile waits in the cache for the view: the last one
    // stitched of its place, whole, even when an older write of the place ends after it was
    // stitched.
    void writtenTilesWaitInTheCacheForTheView()
    {
        auto image = newImage();
        QSemaphore gate;
        image->setTileFileWriter(gatedWriter(gate));
        ZuImage red = solid(QSize(512, 256), Qt::red);
        image->update(&red, QPoint(0, 0), true);
        ZuImage blue = solid(QSize(100, 100), Qt::blue);
        // The red writes are held until the blue picture has been stitched over them.
        image->update(&blue, QPoint(0, 0), true);
        gate.release(3);
        image->waitForTileWrites();
        QMutexLocker lock(image->tileCaches().mutex());
        const ZuImage* first = image->tileCaches().findTile(TaTileCaches::key(1, 0, 0));
        const ZuImage* second = image->tileCaches().findTile(TaTileCaches::key(1, 0, 1));
        QVERIFY(first && second);
        QCOMPARE(first->getSize(), QSize(256, 256));
        QCOMPARE(pixelColour(*first, 50, 50), QColor(Qt::blue));
        QCOMPARE(pixelColour(*first, 200, 200), QColor(Qt::red));
        QCOMPARE(pixelColour(*second, 255, 255), QColor(Qt::red));
        QCOMPARE(image->tileCaches().unwrittenCount(), 0);
    }

    // A new image's caches hold what its view needs, about four views' worth of tiles as an opened
    // image's do, and never more than the first images had: a scan's memory does not grow with a
    // cache of tiles that nobody looks at.
    void aNewImageCachesWhatItsViewNeeds_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("limitMB");
        // 1024 x 1024 in tiles of 256: a view of 512 x 512 is 2 x 2 tiles of 1 MB (rounded up).
        QTest::newRow("small view") << QSize(512, 512) << QSize(1024, 1024) << 2 * 2 * 1 * 2 * 2;
        // Tiles of 512 for 1920 x 1080: 3 x 4 tiles.
        QTest::newRow("full HD view") << QSize(1920, 1080) << QSize(16384, 16384) << 2 * 3 * 1 * 2 * 4;
        // Tiles of 1504 (7 MB): four views of 2 x 2 tiles would be 112 MB.
        QTest::newRow("large view, at most the initial limit")
            << QSize(3000, 3000) << QSize(3000, 3000) << TaMosvaneKernelImage::kInitialCacheLimitMB;
    }

    void aNewImageCachesWhatItsViewNeeds()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, size);
        QFETCH(int, limitMB);
        TaAvailableScreen::setOverride(screen);
        TaMosvaneKernelImage image(size.width(), size.height(), 3, 8);
        image.initialize(kBackground, false);
        TaAvailableScreen::setOverride(QSize(512, 512));
        QMutexLocker lock(image.tileCaches().mutex());
        QCOMPARE(image.tileCaches().limitMB(), limitMB);
    }

    // The tiles stitched are on disk when finishing begins: the caches let go of them but for
    // those the view shows, and the coarser tiles are built from the files all the same.
    void finishingLetsGoOfTheStitchedTiles()
    {
        auto image = newImage();
        stitchQuarters(*image);
        image->waitForTileWrites();
        {
            QMutexLocker lock(image->tileCaches().mutex());
            QVERIFY(image->tileCaches().findTile(TaTileCaches::key(1, 3, 3)));
        }
        // The view of 512 x 512 in the middle shows the tiles of rows and columns 1 and 2.
        QCOMPARE(image->viewRect(), QRect(256, 256, 512, 512));
        image->finalize(false);
        {
            QMutexLocker lock(image->tileCaches().mutex());
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 4; ++column) {
                    const bool shown = row >= 1 && row <= 2 && column >= 1 && column <= 2;
                    QCOMPARE(image->tileCaches().findTile(TaTileCaches::key(1, row, column)) != nullptr, shown);
                }
            }
        }
        QCOMPARE(colourAt(tile("scan", 3, 0), QPoint(200, 200)), QColor(Qt::white));
        QCOMPARE(colourAt(tile("scan", 2, 0), QPoint(10, 10)), QColor(Qt::red));
    }

    // Tile numbers run row after row: a column beyond the image would name the first tile of the
    // next row, and one left of it the last of the row above.
    void picturesPastTheEdgesLeaveOtherTilesAlone()
    {
        auto image = newImage();
        ZuImage blue = solid(QSize(1024, 1024), Qt::blue);
        image->update(&blue, QPoint(0, 0), true);
        ZuImage red = solid(QSize(300, 50), Qt::red);
        image->update(&red, QPoint(900, 100), true);
        image->update(&red, QPoint(-100, 300), true);
        image->update(&red, QPoint(500, -40), true);
        image->update(&red, QPoint(2000, 2000), true);
        image->waitForTileWrites();
        QCOMPARE(files(QStringLiteral("scan"), 1).size(), 16);
        QCOMPARE(colourAt(tile("scan", 1, 3), QPoint(255, 100)), QColor(Qt::red));  // (3, 0)
        QCOMPARE(colourAt(tile("scan", 1, 4), QPoint(0, 100)), QColor(Qt::blue));   // (0, 1)
        QCOMPARE(colourAt(tile("scan", 1, 4), QPoint(150, 50)), QColor(Qt::red));   // (0, 1)
        QCOMPARE(colourAt(tile("scan", 1, 3), QPoint(255, 50)), QColor(Qt::blue));  // (3, 0), from the row below
        QCOMPARE(colourAt(tile("scan", 1, 1), QPoint(250, 5)), QColor(Qt::red));    // (1, 0)
    }

    void finishingWritesEachCoarserTileOnce()
    {
        auto image = newImage();
        ZuKernelData* kernel = ZuKernelData::getInstance();
        ZuMediaInfo record = ZuMediaInfo::createImageInfo(QSize(1024, 1024), 1.0, QString());
        record.setParameter(ZuMediaInfo::ParamMediaKind, 31);
        TaMosvaneKernelImage* shown = image.release();
        kernel->setImage(shown);
        kernel->setMediaInfo(record);
        kernel->setSavedState(false);
        stitchQuarters(*shown);
        QSignalSpy saved(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaSaved);
        shown->finalize(true);
        const QString description = m_folder->filePath(QStringLiteral("scan/scan.msvi"));
        QCOMPARE(m_files.count(QStringLiteral("/L1/")), 16);
        QCOMPARE(m_files.count(QStringLiteral("/L2/")), 4);
        QCOMPARE(m_files.count(QStringLiteral("/L3/")), 1);
        QCOMPARE(m_files.writes.value(tile("scan", 2, 3)), 1);
        // The top tile is the whole image halved twice: a quarter in each colour.
        QCOMPARE(colourAt(tile("scan", 3, 0), QPoint(10, 10)), QColor(Qt::red));
        QCOMPARE(colourAt(tile("scan", 3, 0), QPoint(200, 10)), QColor(Qt::blue));
        QCOMPARE(colourAt(tile("scan", 3, 0), QPoint(10, 200)), QColor(Qt::yellow));
        QCOMPARE(colourAt(tile("scan", 2, 1), QPoint(10, 10)), QColor(Qt::blue));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toString(), description);
        QCOMPARE(kernel->getMediaInfo().getParameter(ZuMediaInfo::ParamFilePath).toString(), description);
        QVERIFY(kernel->isSavedState());
        QVERIFY(QFileInfo(description).isFile());

        shown->finalize(true);
        QCOMPARE(m_files.count(QStringLiteral("/L2/")) + m_files.count(QStringLiteral("/L3/")), 5);
        QCOMPARE(saved.count(), 2);
        kernel->setImage(nullptr);
    }

    // A full-resolution tile nobody stitched stays missing: its quarter of the coarser tiles is
    // background, and no background tile is written in its place.
    void missingFullResolutionTilesStayMissing()
    {
        auto image = newImage();
        ZuImage red = solid(QSize(256, 256), Qt::red);
        image->update(&red, QPoint(0, 0), true);
        image->buildTile(1, 1, 0);
        image->finalize(false);
        QCOMPARE(files(QStringLiteral("scan"), 1), QStringList{"bi0000.png"});
        QCOMPARE(files(QStringLiteral("scan"), 2).size(), 4);
        QCOMPARE(colourAt(tile("scan", 2, 0), QPoint(10, 10)), QColor(Qt::red));
        QCOMPARE(colourAt(tile("scan", 2, 0), QPoint(200, 10)), kBackground);
        QCOMPARE(colourAt(tile("scan", 2, 3), QPoint(100, 100)), kBackground);
    }

    void finishingReportsWhatIsMissing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error");   // the message of the error logged; empty: none
        QTest::addColumn<bool>("described");  // the description file is written
        QTest::addColumn<bool>("saved");
        QTest::newRow("all there") << QString() << QString() << true << true;
        QTest::newRow("the description cannot be written") << "description" << "File open error." << false << false;
        QTest::newRow("a level folder refuses its tiles") << "level" << "4 tile(s) missing" << true << false;
        QTest::newRow("a tile write fails") << "tile" << "1 tile(s) missing" << true << false;
        QTest::newRow("a tile write fails, then succeeds") << "retried" << QString() << true << true;
        QTest::newRow("a stitch finds no tiles") << "stitch" << "9 tile(s) missing" << true << false;
    }

    void finishingReportsWhatIsMissing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, error);
        QFETCH(bool, described);
        QFETCH(bool, saved);
        LogLines log;
        auto image = newImage();
        const QString description = m_folder->filePath(QStringLiteral("scan/scan.msvi"));
        {
            QMutexLocker lock(&m_files.mutex);
            if (fault == QLatin1String("level"))
                m_files.failing << QStringLiteral("/L2/");
            if (fault == QLatin1String("tile") || fault == QLatin1String("retried"))
                m_files.failing << QStringLiteral("/L1/bi0005.png");
            if (fault == QLatin1String("retried"))
                m_files.failuresLeft = 1;
        }
        // Nothing can be renamed over a folder.
        if (fault == QLatin1String("description"))
            QVERIFY(QDir().mkpath(description));
        stitchQuarters(*image);
        if (fault == QLatin1String("retried")) {
            ZuImage again = solid(QSize(256, 256), Qt::red);
            image->update(&again, QPoint(256, 256), true);
        }
        if (fault == QLatin1String("stitch")) {
            // Without its worker the image composes nothing: the picture cannot go in.
            image->enableConnections(false, 0);
            ZuImage late = solid(QSize(512, 512), Qt::black);
            image->update(&late, QPoint(100, 100), true);
            QVERIFY(log.find(QStringLiteral("The picture at (100, 100) was not stitched")).isError());
            QCOMPARE(image->missingTiles().size(), 9); // 3 x 3 tiles under the picture
        }
        QSignalSpy savedSignal(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaSaved);
        image->finalize(false);
        QCOMPARE(savedSignal.count(), saved ? 1 : 0);
        QCOMPARE(QFileInfo(description).isFile(), described);
        if (error.isEmpty()) {
            QVERIFY(log.find(QStringLiteral("missing")).isOk());
            QVERIFY(log.find(QStringLiteral("File open error.")).isOk());
            return;
        }
        const ZuAppStatus reported = log.find(error);
        QVERIFY2(reported.isError(), qPrintable(error));
        QCOMPARE(reported.getSource(), QStringLiteral("TaMosvaneKernelImage::finalize"));
        if (error.endsWith(QLatin1String("missing")))
            QVERIFY(reported.getPreferredDestination() & ZuAppStatus::DestDialog);
        if (fault == QLatin1String("tile"))
            QVERIFY(log.find(QStringLiteral("Tile not written: ") + tile("scan", 1, 5)).isError());
    }

    // While the worker is busy and its queue full, a stitch waits for room instead of losing
    // the picture.
    void aStitchWaitsForRoomInAFullQueue()
    {
        auto image = newImage();
        image->enableConnections(false, 0);
        MemoryTiles tiles;
        tiles.tileSize = QSize(256, 256);
        image->setTileLoader(tiles.loader());
        image->enableConnections(true, 0);
        QTRY_COMPARE_WITH_TIMEOUT(image->queuedRequests(), 0, kWaitMs);
        tiles.closeGate(400);
        image->queueRequest(image->makeRequest(nullptr, QRect(0, 0, 256, 256), QRect(0, 0, 256, 256), 1,
                                               TaComposeRequest::Fragment));
        QVERIFY(tiles.waitUntilAtGate());
        while (image->queuedRequests() < TaMosvaneKernelImage::kRequestQueueCapacity)
            QVERIFY(image->queueRequest(image->makeRequest(nullptr, QRect(0, 0, 256, 256), QRect(0, 0, 256, 256), 1,
                                                           TaComposeRequest::Fragment)));
        ZuImage red = solid(QSize(100, 100), Qt::red);
        image->update(&red, QPoint(10, 10), true);
        image->waitForTileWrites();
        QVERIFY(image->missingTiles().isEmpty());
        QCOMPARE(colourAt(tile("scan", 1, 0), QPoint(50, 50)), QColor(Qt::red));
    }
};

QTEST_MAIN(TestBigImageStitching)
#include "tst_BigImageStitching.moc"
