#include "TaComposeThread.h"

#include "TaTileCaches.h"
#include "support/LogLines.h"
#include "support/TileFixtures.h"

#include "ImageFileFixtures.h"
#include "ZuOutsideImageFile.h"

#include <QDeadlineTimer>
#include <QtTest>
#include <csignal>
#include <malloc.h>
#include <thread>

namespace {

// As long as a busy computer may take to compose a picture or stop the thread: a passing test never
// waits it out.
constexpr int kWaitMs = 60000;

const QColor kBackground(128, 128, 128);

// A pyramid of 8 x 4 tiles, 3 levels: 32 x 16 pixels, 4 x 4 tiles at level 1.
TaTilePyramid smallPyramid()
{
    TaTilePyramid pyramid;
    pyramid.tileSize = QSize(8, 4);
    pyramid.levels = 3;
    pyramid.imageSize = QSize(32, 16);
    pyramid.tileFolder = QStringLiteral("/tiles");
    pyramid.tileName = QStringLiteral("t");
    pyramid.tileExtension = QStringLiteral("png");
    pyramid.background = kBackground;
    return pyramid;
}

QColor colourOf(int column, int row)
{
    return QColor(20 + 40 * column, 30 + 50 * row, 200);
}

// The thread, its queue, caches and receiver, with every level-1 tile present in memory.
struct Bench
{
    explicit Bench(int cacheLimitMB = 100) : caches(cacheLimitMB), thread(&posted, &queue, &caches)
    {
        tiles.tileSize = pyramid.tileSize;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                tiles.setColour(pyramid.tilePath(column, row, 1), colourOf(column, row));
        thread.setTileLoader(tiles.loader());
    }
    ~Bench()
    {
        if (thread.isRunning())
            thread.stopAndWait();
    }

    std::unique_ptr<TaComposeRequest> request(const QRect& source, int flags, int tag)
    {
        auto made = std::make_unique<TaComposeRequest>();
        made->sourceRect = source;
        made->targetRect = source;
        made->flags = flags;
        made->tag = tag;
        made->pyramid = pyramid;
        made->generation = caches.generation();
        return made;
    }
    void queueRequest(const QRect& source, int flags, int tag)
    {
        QVERIFY(queue.pushAndRelease(request(source, flags, tag).release()));
    }

    TaTilePyramid pyramid = smallPyramid();
    MemoryTiles tiles;
    PostedResults posted;
    TaComposeThread::Queue queue{10};
    TaTileCaches caches;
    TaComposeThread thread;
};

// A row of three level-1 tiles (columns 0 to 2 of row 1).
const QRect kRowOfThree(0, 4, 24, 4);

QString describe(const std::vector<PostedResults::Result>& results)
{
    QStringList parts;
    for (const auto& result : results)
        parts << QStringLiteral("%1%2").arg(result.data.tag).arg(result.data.flags & FrameData::PartialResult ? "p" : "");
    return parts.join(QLatin1Char(' '));
}

// Two grey level-1 tiles of 2000 x 2000 side by side, as JPEG files in folder: the first a
// baseline one of grey 90, the second a progressive one of 32 scans, which costs its decoder many
// times more processor time for the same declared image.
TaTilePyramid filePyramid(const QString& folder)
{
    TaTilePyramid pyramid;
    pyramid.tileSize = QSize(2000, 2000);
    pyramid.levels = 1;
    pyramid.imageSize = QSize(4000, 2000);
    pyramid.channels = 1;
    pyramid.tileFolder = folder;
    pyramid.tileName = QStringLiteral("t");
    pyramid.tileExtension = QStringLiteral("jpg");
    pyramid.background = kBackground;
    return pyramid;
}

bool writeTiles(const TaTilePyramid& pyramid)
{
    ZuImage grey(2000, 2000, 1, ZuImage::Depth8);
    grey.fillColor(90.0f / 255, 90.0f / 255, 90.0f / 255);
    const QString plain = pyramid.tilePath(0, 0, 1);
    const QString costly = pyramid.tilePath(1, 0, 1);
    if (!QDir().mkpath(QFileInfo(plain).absolutePath()) || ZuImageFile::save(grey, plain).isError())
        return false;
    ZuImageSaveOptions progressive;
    progressive.saveFlags = 0x2000;
    if (ZuImageFile::save(grey, costly, progressive).isError())
        return false;
    return !ImageFileFixtures::writtenFile(
                costly, ImageFileFixtures::withLastScanRepeated(ImageFileFixtures::fileBytes(costly),
                                                                ZuImageFile::kMaxJpegScans))
                .isEmpty();
}

// The image a file declares, as its decoder is told it.
ZuImageFileDeclared declaredImageOf(const QString& path)
{
    ZuImage image;
    ZuImageFileDeclared declared;
    ZuImageFile::load(path, image, nullptr, [&declared](const ZuImageFileDeclared& found) {
        declared = found;
        return ZuAppStatus();
    });
    return declared;
}

} // namespace

class TestTaComposeThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Freed memory is overwritten, so that a tile used after the cache freed it shows.
        mallopt(M_PERTURB, 0x5a);
    }

    // Tiles land at their places; tiles outside the image, missing tiles and tiles of another
    // size show the background; a tile of other channels and depth is converted.
    void picturesAreComposedFromTiles()
    {
        Bench bench;
        bench.tiles.setSize(bench.pyramid.tilePath(2, 3, 1), QSize(8, 5));
        MemoryTiles grey;
        grey.tileSize = bench.pyramid.tileSize;
        grey.channels = 1;
        grey.bitDepth = ZuImage::Depth16;
        grey.setColour(bench.pyramid.tilePath(3, 2, 1), QColor(100, 100, 100));
        bench.thread.setTileLoader([&](const QString& path) {
            if (path == bench.pyramid.tilePath(1, 2, 1))
                return std::unique_ptr<ZuImage>(); // missing
            if (path == bench.pyramid.tilePath(3, 2, 1))
                return grey.loader()(path);
            return bench.tiles.loader()(path);
        });
        auto request = bench.request(QRect(12, 10, 28, 8), 0, 1); // columns 1 to 4, rows 2 to 4
        bool complete = false;
        const std::unique_ptr<ZuImage> picture = bench.thread.compose(*request, complete);
        QVERIFY(picture);
        QVERIFY(complete);
        QCOMPARE(picture->getSize(), QSize(4 * 8, 3 * 4));
        QCOMPARE(picture->getChannelNum(), 3);
        for (int row = 2; row <= 4; ++row) {
            for (int column = 1; column <= 4; ++column) {
                QColor expected = column < 4 && row < 4 ? colourOf(column, row) : kBackground;
                if (column == 1 && row == 2)
                    expected = kBackground;  // missing
                if (column == 2 && row == 3)
                    expected = kBackground;  // of another size
                if (column == 3 && row == 2)
                    expected = QColor(100, 100, 100); // grey 16 bits, converted
                const int x = (column - 1) * 8;
                const int y = (row - 2) * 4;
                QCOMPARE(pixelColour(*picture, x, y), expected);
                QCOMPARE(pixelColour(*picture, x + 7, y + 3), expected);
            }
        }
    }

    void cachedTilesAreNotReadAgain()
    {
        Bench bench;
        auto request = bench.request(QRect(0, 0, 16, 8), 0, 1);
        bool complete = false;
        QVERIFY(bench.thread.compose(*request, complete));
        QCOMPARE(bench.tiles.reads(), 4);
        QVERIFY(bench.thread.compose(*request, complete));
        QCOMPARE(bench.tiles.reads(), 4);
        QMutexLocker lock(bench.caches.mutex());
        QCOMPARE(bench.caches.tileCount(), 4);
        QVERIFY(bench.caches.findTile(TaTileCaches::key(1, 1, 1)));
    }

    // A tile larger than the cache's limit is freed by the cache at once: it must have been
    // drawn before it went in.
    void aTileTheCacheRefusesIsDrawnFirst()
    {
        Bench bench(1);
        bench.pyramid.tileSize = QSize(1024, 1024);
        bench.pyramid.imageSize = QSize(4096, 4096);
        bench.tiles.tileSize = bench.pyramid.tileSize;
        bench.tiles.setColour(bench.pyramid.tilePath(0, 0, 1), QColor(10, 220, 30));
        auto request = bench.request(QRect(0, 0, 10, 10), 0, 1);
        bool complete = false;
        const std::unique_ptr<ZuImage> picture = bench.thread.compose(*request, complete);
        QVERIFY(picture);
        QCOMPARE(pixelColour(*picture, 0, 0), QColor(10, 220, 30));
        QCOMPARE(pixelColour(*picture, 1023, 1023), QColor(10, 220, 30));
        QMutexLocker lock(bench.caches.mutex());
        QCOMPARE(bench.caches.tileCount(), 0);
    }

    void staleRequestsAreNotComposed()
    {
        Bench bench;
        auto request = bench.request(QRect(0, 0, 8, 4), 0, 1);
        {
            QMutexLocker lock(bench.caches.mutex());
            bench.caches.startGeneration();
        }
        bool complete = false;
        QVERIFY(!bench.thread.compose(*request, complete));
        QCOMPARE(bench.tiles.reads(), 0);
    }

    // Requests queued while the first one is being composed (its first tile read held at the
    // gate). Tiles take 70 ms to read and an attempt may take 100 ms, so the first attempt of a
    // request with three unread tiles stops early. Only a view request that a newer view request
    // follows is dropped.
    void drainingKeepsWhatMustNotBeLost_data()
    {
        QTest::addColumn<QList<int>>("kinds"); // flags of the requests, tags 1, 2, ...
        QTest::addColumn<QString>("posted");   // tags of the results in order, "p" for partial
        const int view = TaComposeRequest::View;
        const int thumbnail = TaComposeRequest::Thumbnail;
        const int auxiliary = TaComposeRequest::Auxiliary;
        const int fragment = TaComposeRequest::Fragment;
        QTest::newRow("views overtake views") << QList<int>{view, view, view} << "3";
        QTest::newRow("a thumbnail between views") << QList<int>{view, thumbnail, view} << "2 3";
        QTest::newRow("an auxiliary picture is finished") << QList<int>{auxiliary, view} << "1 2";
        QTest::newRow("a view followed by no view") << QList<int>{view, auxiliary} << "1 2";
        QTest::newRow("a fragment is finished") << QList<int>{fragment, view, view} << "1 3";
    }

    void drainingKeepsWhatMustNotBeLost()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(QString, posted);
        Bench bench;
        bench.thread.setTimeBudgetMs(100);
        bench.tiles.setDelayMs(70);
        bench.tiles.closeGate();
        bench.thread.startComposing();
        bench.queueRequest(kRowOfThree, kinds.first(), 1);
        QVERIFY(bench.tiles.waitUntilAtGate());
        for (int i = 1; i < kinds.size(); ++i)
            bench.queueRequest(kRowOfThree, kinds.at(i), i + 1);
        bench.tiles.open();
        const int last = kinds.size();
        QTRY_VERIFY_WITH_TIMEOUT(!bench.posted.results.empty() && bench.posted.results.back().data.tag == last
                                     && !(bench.posted.results.back().data.flags & FrameData::PartialResult),
                                 kWaitMs);
        QCOMPARE(describe(bench.posted.results), posted);
        for (const auto& result : bench.posted.results) {
            QCOMPARE(result.data.flags & ~FrameData::PartialResult, kinds.at(result.data.tag - 1) | FrameData::ComposerResult);
            QCOMPARE(result.data.region, kRowOfThree);
            QCOMPARE(result.data.scale, 1.0);
            QCOMPARE(result.data.frame, qint64(0));
            QCOMPARE(result.image->getSize(), QSize(24, 4));
        }
    }

    // With nothing else waiting, a view shows what it has when the budget runs out: the tiles
    // drawn so far, and the base picture where no tile was drawn yet; the complete picture follows.
    void aSlowViewShowsPartialPictures()
    {
        Bench bench;
        bench.thread.setTimeBudgetMs(100);
        bench.tiles.setDelayMs(70);
        bench.thread.startComposing();
        auto request = bench.request(kRowOfThree, TaComposeRequest::View, 7);
        request->baseImage = std::make_unique<ZuImage>(24, 4, 3, ZuImage::Depth8);
        request->baseImage->fillColor(1.0f, 0.0f, 1.0f);
        QVERIFY(bench.queue.pushAndRelease(request.release()));
        QTRY_VERIFY_WITH_TIMEOUT(!bench.posted.results.empty()
                                     && !(bench.posted.results.back().data.flags & FrameData::PartialResult),
                                 kWaitMs);
        QVERIFY2(bench.posted.results.size() >= 2, qPrintable(describe(bench.posted.results)));
        const auto& partial = bench.posted.results.front();
        QCOMPARE(partial.data.flags, FrameData::ComposerResult | FrameData::PartialResult);
        QCOMPARE(partial.data.tag, 7);
        QCOMPARE(pixelColour(*partial.image, 0, 0), colourOf(0, 1));
        QCOMPARE(pixelColour(*partial.image, 23, 3), QColor(255, 0, 255));
        const auto& complete = bench.posted.results.back();
        QCOMPARE(complete.data.flags, FrameData::ComposerResult);
        for (int column = 0; column < 3; ++column)
            QCOMPARE(pixelColour(*complete.image, column * 8 + 4, 2), colourOf(column, 1));
    }

    // The stop comes while the first attempt runs and nothing but the stop request waits: the
    // thread ends without posting its partial picture.
    void aStopDropsThePendingPartialPicture()
    {
        Bench bench;
        bench.thread.setTimeBudgetMs(100);
        bench.tiles.setDelayMs(70);
        bench.tiles.closeGate(kWaitMs);
        bench.thread.startComposing();
        bench.queueRequest(kRowOfThree, TaComposeRequest::View, 1);
        QVERIFY(bench.tiles.waitUntilAtGate());
        // The read goes on once the stop has been asked for (which also closes the queue).
        std::thread opener([&bench] {
            const QDeadlineTimer deadline(kWaitMs);
            while (!bench.queue.isPushBlocked() && !deadline.hasExpired())
                QThread::msleep(1);
            bench.tiles.open();
        });
        const bool stopped = bench.thread.stopAndWait();
        opener.join();
        QVERIFY(stopped);
        QVERIFY(!bench.queue.isPushBlocked());
        QCoreApplication::processEvents();
        QCOMPARE(describe(bench.posted.results), QString());
        // It starts again for new work.
        bench.thread.startComposing();
        bench.queueRequest(QRect(0, 0, 8, 4), TaComposeRequest::View, 2);
        QTRY_COMPARE_WITH_TIMEOUT(describe(bench.posted.results), QStringLiteral("2"), kWaitMs);
    }

    // A picture beyond the image library's limits is no picture: logged, and the thread serves
    // the next request.
    void aPictureTooLargeIsLoggedAndSkipped()
    {
        LogLines log;
        Bench bench;
        bench.pyramid.tileSize = QSize(100000, 100000);
        bench.pyramid.imageSize = QSize(400000, 400000);
        bench.thread.startComposing();
        bench.queueRequest(QRect(0, 0, 400000, 400000), TaComposeRequest::Thumbnail, 1);
        bench.pyramid = smallPyramid();
        bench.queueRequest(QRect(0, 0, 8, 4), TaComposeRequest::View, 2);
        QTRY_COMPARE_WITH_TIMEOUT(describe(bench.posted.results), QStringLiteral("2"), kWaitMs);
        QVERIFY2(log.contains(QStringLiteral("TaComposeThread::run: No picture of 16 tiles composed")),
                 qPrintable(log.lines().join('\n')));
    }

    // A big image may come from anywhere: a tile file that costs its decoder more processor time
    // than its declared image allows is refused by name and shows the background, the tile read
    // before is drawn, and the refused file is not read again. The plain tile is read under the
    // program's budget; the budget is then lowered below what any decoder takes for a file of the
    // costly tile's size, so that what a busy computer adds to a decode decides nothing.
    void aTileBeyondItsBudgetIsRefusedByName()
    {
        QTemporaryDir dir;
        Bench bench;
        bench.pyramid = filePyramid(dir.path());
        QVERIFY(writeTiles(bench.pyramid));
        bench.thread.setTileLoader({});
        bench.thread.setTimeBudgetMs(600000);
        bool complete = false;
        auto plainOnly = bench.request(QRect(0, 0, 2000, 2000), TaComposeRequest::Auxiliary, 0);
        QVERIFY(bench.thread.compose(*plainOnly, complete) && complete);
        ZuImageDecodeBudget lowered;
        lowered.cpuScale = 1.0 / 4096;
        QVERIFY(lowered.cpuMilliseconds(declaredImageOf(bench.pyramid.tilePath(1, 0, 1))) < 2);
        bench.thread.setDecodeBudget(lowered);
        LogLines log;
        for (int attempt = 1; attempt <= 2; ++attempt) {
            auto request = bench.request(QRect(0, 0, 4000, 2000), TaComposeRequest::Auxiliary, attempt);
            const std::unique_ptr<ZuImage> picture = bench.thread.compose(*request, complete);
            QVERIFY(picture && complete);
            QVERIFY2(int(picture->getScanLine(1000)[1000]) == 90, qPrintable(log.lines().join('\n')));
            QCOMPARE(int(picture->getScanLine(1000)[3000]), kBackground.red());
        }
        const QStringList refusals = log.lines().filter(QStringLiteral("more processor time than an image of its size"));
        QCOMPARE(refusals.size(), 1);
        QVERIFY2(refusals.first().contains(QFileInfo(bench.pyramid.tilePath(1, 0, 1)).fileName()),
                 qPrintable(refusals.first()));
    }

    // Stopping the thread while a decoder holds a tile's read ends the decoder at once, and the
    // caches stay free for the GUI thread meanwhile.
    void aStopDuringAHeldReadEndsTheDecoder()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("held.pid"));
        const QString program = ImageFileFixtures::writtenFile(
            dir.filePath(QStringLiteral("holding.sh")),
            QStringLiteral("#!/bin/sh\necho $$ > '%1.part' && mv '%1.part' '%1'\nprintf ORVIMGD1\nexec sleep 1000\n")
                .arg(marker)
                .toUtf8());
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Bench bench;
        bench.pyramid = filePyramid(dir.path());
        QVERIFY(writeTiles(bench.pyramid));
        bench.thread.setTileLoader({});
        ZuOutsideImageFile::setDecoderProgram(program);
        bench.thread.startComposing();
        bench.queueRequest(QRect(0, 0, 2000, 2000), TaComposeRequest::Auxiliary, 1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), kWaitMs);
        QVERIFY(bench.caches.mutex()->tryLock());
        bench.caches.mutex()->unlock();
        const bool stopped = bench.thread.stopAndWait();
        ZuOutsideImageFile::setDecoderProgram(QString());
        QVERIFY(stopped);
        const pid_t held = pid_t(ImageFileFixtures::fileBytes(marker).trimmed().toInt());
        QVERIFY(held > 0);
        QCOMPARE(::kill(held, 0), -1);
    }
};

QTEST_MAIN(TestTaComposeThread)
#include "tst_TaComposeThread.moc"
