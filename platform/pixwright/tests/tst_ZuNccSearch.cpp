// The correlation coefficient, its searches and ZuPixwright::findPattern on textured pictures
// whose true match is known.
#include "ZuImageMemPool.h"
#include "ZuNccSearch.h"
#include "ZuPixwright.h"

#include "support/ImagePattern.h"
#include "support/TexturedImage.h"

#include <QRandomGenerator>
#include <QtMath>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// The score as its definition reads, in double.
double definedScore(const ZuNccPlane& image, const ZuNccPlane& pattern, const QPoint& offset)
{
    const int n = pattern.width() * pattern.height();
    double meanP = 0.0, meanW = 0.0;
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x) {
            meanP += pattern.row(y)[x];
            meanW += image.row(offset.y() + y)[offset.x() + x];
        }
    meanP /= n;
    meanW /= n;
    double cross = 0.0, energyP = 0.0, energyW = 0.0;
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x) {
            const double p = pattern.row(y)[x] - meanP;
            const double w = image.row(offset.y() + y)[offset.x() + x] - meanW;
            cross += p * w;
            energyP += p * p;
            energyW += w * w;
        }
    return cross / std::sqrt(energyP * energyW);
}

ZuNccPlane planeOf(int width, int height, const std::function<float(int, int)>& value)
{
    std::vector<float> samples;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            samples.push_back(value(x, y));
    return ZuNccPlane(width, height, std::move(samples));
}

// The window of the image at (left, top) of the pattern's size, copied out as a plane.
ZuNccPlane cutOut(const ZuNccPlane& image, const QRect& area)
{
    return planeOf(area.width(), area.height(),
                   [&](int x, int y) { return image.row(area.top() + y)[area.left() + x]; });
}

// A textured plane with noise of the given standard deviation (0..1 units) on every sample.
ZuNccPlane noisyTexture(int width, int height, quint32 seed, double noise)
{
    QRandomGenerator random(seed);
    return planeOf(width, height, [&](int x, int y) {
        const double gaussian = std::sqrt(-2.0 * std::log(1.0 - random.generateDouble()))
            * std::cos(2.0 * M_PI * random.generateDouble());
        return float(TexturedImage::valueAt(x, y, seed) + noise * gaussian);
    });
}

} // namespace

class TestZuNccSearch : public QObject
{
    Q_OBJECT

private slots:
    // The score is the correlation coefficient: the same as its definition anywhere, 1 for a
    // window that is the pattern under another brightness and contrast, -1 for its negative.
    void scoresFollowTheDefinition()
    {
        const ZuNccPlane image = noisyTexture(60, 40, 11, 0.02);
        const ZuNccPlane pattern = cutOut(noisyTexture(60, 40, 12, 0.02), QRect(5, 7, 13, 9));
        const ZuNccPattern prepared(pattern);
        for (const QPoint& offset : {QPoint(0, 0), QPoint(47, 31), QPoint(20, 11), QPoint(3, 30)})
            QVERIFY(std::abs(prepared.scoreAt(image, offset) - definedScore(image, pattern, offset)) < 1e-5);

        const QRect area(21, 14, 13, 9);
        const ZuNccPlane window = cutOut(image, area);
        const ZuNccPlane brighter = planeOf(13, 9, [&](int x, int y) { return 0.3f + 0.5f * window.row(y)[x]; });
        const ZuNccPlane negative = planeOf(13, 9, [&](int x, int y) { return 1.0f - window.row(y)[x]; });
        QCOMPARE(qRound(ZuNccPattern(brighter).scoreAt(image, area.topLeft()) * 1e5f), 100000);
        QCOMPARE(qRound(ZuNccPattern(negative).scoreAt(image, area.topLeft()) * 1e5f), -100000);
    }

    // Nothing to compare: a flat pattern, or a flat window, scores 0.
    void flatPicturesScoreZero()
    {
        const ZuNccPlane image = planeOf(40, 20, [](int x, int y) {
            return x < 20 ? 0.5f : TexturedImage::valueAt(x, y, 3);
        });
        const ZuNccPattern flat(planeOf(8, 8, [](int, int) { return 0.7f; }));
        QVERIFY(flat.isFeatureless());
        QCOMPARE(flat.scoreAt(image, QPoint(25, 4)), 0.0f);
        ZuNccMatch best{QPoint(9, 9), 1.0f};
        QVERIFY(ZuNccSearch::search(image, planeOf(8, 8, [](int, int) { return 0.7f; }), QRect(), best));
        QCOMPARE(best.offset, QPoint(0, 0));
        QCOMPARE(best.score, 0.0f);

        const ZuNccPattern textured(cutOut(image, QRect(30, 5, 8, 8)));
        QVERIFY(!textured.isFeatureless());
        QCOMPARE(textured.scoreAt(image, QPoint(4, 4)), 0.0f);
    }

    // A plane's samples and tables are one block of the image memory pool when the program uses
    // one: the next plane of its size takes it again instead of memory the system maps and clears
    // anew (a scan searches a dozen such planes at every tile). Copies share it.
    void planesTakeTheImagePoolsMemory()
    {
        ZuImageMemPool& pool = ZuImageMemPool::getInstance();
        pool.setUseMemPool(true, qint64(64) << 20);
        const auto restore = qScopeGuard([&pool] { pool.setUseMemPool(false, 0); });
        const QRect part(100, 50, 300, 200);
        const ZuNccPlane texture = noisyTexture(600, 400, 7, 0.01);
        const double partSum = texture.sum(part);
        {
            const ZuNccPlane copy = texture;
            QCOMPARE(copy.row(3), texture.row(3));
        }
        QCOMPARE(pool.getIdleBufferCount(), 0);
        const qint64 reused = pool.getReuseCount();
        for (int round = 0; round < 2; ++round) {
            const ZuNccPlane again = noisyTexture(600, 400, 7, 0.01);
            QCOMPARE(again.sum(part), partSum);
            QCOMPARE(again.squareSum(part), texture.squareSum(part));
        }
        QCOMPARE(pool.getReuseCount(), reused + 1);
        bool filled = false;
        QVERIFY(ZuNccPlane::filled(0, 5, [&filled](float*) { filled = true; }).isEmpty());
        QVERIFY(!filled);
    }

    // Each sample less the mean of its box, the box cut off at the plane's edges.
    void boxMeansAreTakenOut()
    {
        const int radius = 3;
        const ZuNccPlane plane = noisyTexture(23, 17, 11, 0.05);
        const ZuNccPlane flattened = plane.lessBoxMeans(radius);
        QCOMPARE(flattened.size(), plane.size());
        for (int y = 0; y < plane.height(); ++y) {
            for (int x = 0; x < plane.width(); ++x) {
                const QRect box = QRect(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1)
                                & QRect(QPoint(0, 0), plane.size());
                double sum = 0.0;
                for (int by = box.top(); by <= box.bottom(); ++by)
                    for (int bx = box.left(); bx <= box.right(); ++bx)
                        sum += plane.row(by)[bx];
                const double expected = plane.row(y)[x] - sum / (box.width() * box.height());
                QVERIFY2(std::abs(flattened.row(y)[x] - expected) < 1e-5,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
    }

    void validOffsets_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("pattern");
        QTest::addColumn<QRect>("offsets");
        QTest::newRow("band") << QSize(1920, 128) << QSize(192, 108) << QRect(QPoint(0, 0), QPoint(1728, 20));
        QTest::newRow("equal sizes: one offset") << QSize(30, 20) << QSize(30, 20) << QRect(0, 0, 1, 1);
        QTest::newRow("too wide") << QSize(30, 20) << QSize(31, 5) << QRect();
        QTest::newRow("too high") << QSize(30, 20) << QSize(5, 21) << QRect();
        QTest::newRow("empty pattern") << QSize(30, 20) << QSize(0, 0) << QRect();
    }
    void validOffsets()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, pattern);
        QFETCH(QRect, offsets);
        QCOMPARE(ZuNccSearch::validOffsets(image, pattern), offsets);
    }

    // The coarse-to-fine search gives exactly what scoring every offset at full resolution gives,
    // and that is where the pattern was cut, also under noise the pattern does not share.
    void searchIsExactAtFullResolution_data()
    {
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QRect>("cut");
        QTest::addColumn<double>("noise");
        QTest::addColumn<float>("minScore");
        QTest::newRow("band") << QSize(640, 64) << QRect(411, 13, 64, 36) << 0.01 << 0.9f;
        QTest::newRow("column") << QSize(84, 400) << QRect(9, 301, 64, 36) << 0.01 << 0.9f;
        QTest::newRow("at the first offset") << QSize(300, 80) << QRect(0, 0, 40, 40) << 0.0 << 0.9999f;
        QTest::newRow("at the last offset") << QSize(300, 80) << QRect(260, 40, 40, 40) << 0.0 << 0.9999f;
        QTest::newRow("strong noise") << QSize(400, 90) << QRect(123, 40, 48, 48) << 0.08 << 0.3f;
        // A pattern this small holds little texture: the noise weighs more.
        QTest::newRow("small window: no coarse level") << QSize(40, 30) << QRect(30, 23, 10, 7) << 0.01 << 0.3f;
    }
    void searchIsExactAtFullResolution()
    {
        QFETCH(QSize, imageSize);
        QFETCH(QRect, cut);
        QFETCH(double, noise);
        QFETCH(float, minScore);
        const ZuNccPlane clean = noisyTexture(imageSize.width(), imageSize.height(), 5, 0.0);
        const ZuNccPlane pattern = cutOut(clean, cut);
        const ZuNccPlane image = noisyTexture(imageSize.width(), imageSize.height(), 5, noise);
        ZuNccMatch fast;
        ZuNccMatch exhaustive;
        QVERIFY(ZuNccSearch::search(image, pattern, QRect(), fast));
        QVERIFY(ZuNccSearch::bestInWindow(image, ZuNccPattern(pattern),
                                          ZuNccSearch::validOffsets(image.size(), pattern.size()), exhaustive));
        QCOMPARE(fast.offset, cut.topLeft());
        QCOMPARE(exhaustive.offset, cut.topLeft());
        QCOMPARE(fast.score, exhaustive.score);
        QVERIFY2(fast.score >= minScore, qPrintable(QString::number(double(fast.score))));
    }

    // A window of offsets bounds the search (as a seam search between neighbours would): the best
    // inside it, even when the true place lies outside; a window that misses every valid offset
    // finds nothing.
    void aWindowBoundsTheSearch()
    {
        const ZuNccPlane image = noisyTexture(500, 120, 8, 0.0);
        const ZuNccPlane pattern = cutOut(image, QRect(300, 40, 50, 40));
        ZuNccMatch inside;
        QVERIFY(ZuNccSearch::search(image, pattern, QRect(QPoint(280, 20), QPoint(320, 60)), inside));
        QCOMPARE(inside.offset, QPoint(300, 40));
        ZuNccMatch elsewhere;
        const QRect away(QPoint(0, 0), QPoint(200, 80));
        QVERIFY(ZuNccSearch::search(image, pattern, away, elsewhere));
        ZuNccMatch exhaustive;
        QVERIFY(ZuNccSearch::bestInWindow(image, ZuNccPattern(pattern), away, exhaustive));
        QVERIFY(away.contains(elsewhere.offset));
        QVERIFY(elsewhere.score < 0.9f);
        QVERIFY(elsewhere.score <= exhaustive.score);
        ZuNccMatch none;
        QVERIFY(!ZuNccSearch::search(image, pattern, QRect(QPoint(460, 0), QPoint(499, 10)), none));
        QVERIFY(!ZuNccSearch::bestInWindow(image, ZuNccPattern(pattern), QRect(QPoint(460, 0), QPoint(499, 10)), none));
    }

    // findPattern reads regions of interest of any channel count and depth; the location is in
    // image pixels.
    void findPatternInImages_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::newRow("grey 8") << 1 << 8;
        QTest::newRow("colour 8") << 3 << 8;
        QTest::newRow("colour 16") << 3 << 16;
        QTest::newRow("grey 16") << 1 << 16;
    }
    void findPatternInImages()
    {
        QFETCH(int, channels);
        QFETCH(int, depth);
        const auto bitDepth = ZuImage::BitDepth(depth);
        ZuImage image = TexturedImage::make(400, 100, 1000, 2000, 9, channels, bitDepth);
        image.setQRoi(QRect(50, 10, 300, 80));
        // The pattern is the part of the plane at image pixel (217, 33), inside a larger image.
        ZuImage pattern = TexturedImage::make(80, 60, 1000 + 217 - 7, 2000 + 33 - 5, 9, 1, ZuImage::Depth8);
        pattern.setQRoi(QRect(7, 5, 56, 40));
        QPoint location(-1, -1);
        float score = -2.0f;
        QVERIFY(ZuPixwright::getInstance()->findPattern(image, pattern, 2, location, score).isOk());
        QCOMPARE(location, QPoint(217, 33));
        QVERIFY(score > 0.99f);
    }

    void findPatternRefusesWhatItCannotSearch_data()
    {
        QTest::addColumn<QSize>("patternSize");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown method") << QSize(10, 10) << 1 << "Unsupported pattern method 1";
        QTest::newRow("pattern wider than the image") << QSize(41, 10) << 2 << "The pattern does not fit into the image";
        QTest::newRow("null pattern") << QSize() << 2 << "No image to search";
    }
    void findPatternRefusesWhatItCannotSearch()
    {
        QFETCH(QSize, patternSize);
        QFETCH(int, method);
        QFETCH(QString, message);
        const ZuImage image = ImagePattern::make(40, 30, 1, ZuImage::Depth8);
        const ZuImage pattern = patternSize.isValid() ? ImagePattern::make(patternSize.width(), patternSize.height(), 1,
                                                                           ZuImage::Depth8)
                                                      : ZuImage();
        QPoint location(3, 4);
        float score = 0.5f;
        const ZuAppStatus status = ZuPixwright::getInstance()->findPattern(image, pattern, method, location, score);
        QVERIFY(status.isError());
        QCOMPARE(status.getMessage(), message);
        QCOMPARE(location, QPoint(3, 4));
        QCOMPARE(score, 0.5f);
    }
};

QTEST_MAIN(TestZuNccSearch)
#include "tst_ZuNccSearch.moc"
