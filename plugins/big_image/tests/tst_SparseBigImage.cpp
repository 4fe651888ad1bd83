#include "TaMosvaneKernelImage.h"

#include "TaAvailableScreen.h"
#include "support/SpecimenPyramid.h"
#include "support/TileFixtures.h"

#include <QtTest>

namespace {

// As long as a busy computer may take to compose a view: a passing test never waits it out.
constexpr int kWaitMs = 60000;

// Resident memory of this process in bytes.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

} // namespace

// A 200,000 x 200,000 image of which only a few tiles exist: it opens, and zooming and panning
// over every level keeps memory within the tile caches' limits plus the view pictures.
class TestSparseBigImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TaAvailableScreen::setOverride(QSize(1920, 1080)); }
    void cleanupTestCase() { TaAvailableScreen::setOverride(QSize()); }

    void zoomingAndPanningStayWithinTheLimits()
    {
        QTemporaryDir root;
        TaTilePyramid pyramid;
        QVERIFY(TaTilePyramid::forRequestedSize(QSize(200000, 200000), QSize(1920, 1080), pyramid).isOk());
        QCOMPARE(pyramid.levels, 9);
        pyramid.tileFolder = root.filePath(QStringLiteral("sparse"));
        pyramid.tileName = QStringLiteral("bi");
        pyramid.imageName = QStringLiteral("sparse");
        pyramid.tileExtension = QStringLiteral("png");
        const ZuImage tile = SpecimenPyramid::render(pyramid.tileSize);
        const QList<QPair<QPoint, int>> present = {{QPoint(0, 0), 9}, {QPoint(3, 5), 5}, {QPoint(0, 0), 1},
                                                   {QPoint(127, 127), 1}, {QPoint(255, 255), 1}};
        for (const auto& at : present) {
            QVERIFY(QDir().mkpath(pyramid.tileFolder + QStringLiteral("/L") + QString::number(at.second)));
            QVERIFY(tile.saveImage(pyramid.tilePath(at.first.x(), at.first.y(), at.second)));
        }
        const QString description = pyramid.tileFolder + QStringLiteral("/sparse.msvi");
        SpecimenPyramid::writeDescription(pyramid, QString(), description);

        const qint64 before = residentBytes();
        QVERIFY(before > 0);
        TaMosvaneKernelImage image(200000, 200000, 3, 8);
        image.initialize(Qt::white, false);
        image.enableConnections(true, 0);
        image.update(description, true, true);
        QCOMPARE(image.getImageSize(), pyramid.imageSize);
        QVERIFY(pixelColour(*image.getCurrentImage(false).image, 10, 10) != QColor(Qt::white)); // tile (0, 0) is there
        const qint64 cacheLimitBytes = qint64(image.tileCaches().limitMB()) * 1000000;

        qint64 largestPicture = 0;
        qint64 peak = residentBytes();
        const QSize size = pyramid.imageSize;
        for (int level = 1; level <= pyramid.levels; ++level) {
            const double scale = std::ldexp(1.0, 1 - level);
            for (const QPoint& centre : {QPoint(size.width() / 2, size.height() / 2), QPoint(size.width() - 1, 1),
                                         QPoint(1, size.height() - 1), QPoint(1, 1)}) {
                image.createActiveArea(QRect(centre - QPoint(50, 50), QSize(100, 100)), scale, false);
                QCOMPARE(image.currentLevel(), level);
                const ZuImage* placeholder = image.getCurrentImage(false).image;
                image.slotComposeTimerTimeout(); // at once, rather than after the view's pause
                QTRY_VERIFY_WITH_TIMEOUT(image.getCurrentImage(false).image != placeholder, kWaitMs);
                largestPicture = qMax(largestPicture, image.getCurrentImage(false).image->getByteSize());
                {
                    QMutexLocker lock(image.tileCaches().mutex());
                    QVERIFY(image.tileCaches().tileCostMB() <= image.tileCaches().limitMB());
                }
                peak = qMax(peak, residentBytes());
            }
        }
        // The caches, a few pictures of the view alive at once (shown, composed, its base and
        // the filtered one) and room for the allocator, whose arenas per worker thread keep
        // freed memory resident.
        const qint64 bound = before + 2 * cacheLimitBytes + 4 * largestPicture + (qint64(128) << 20);
        qInfo("resident: %lld MB before, %lld MB at most, bound %lld MB", before >> 20, peak >> 20, bound >> 20);
#if !defined(__SANITIZE_ADDRESS__)
        // The address sanitizer keeps freed memory in quarantine: resident memory says nothing then.
        QVERIFY(peak <= bound);
#endif
    }
};

QTEST_MAIN(TestSparseBigImage)
#include "tst_SparseBigImage.moc"
