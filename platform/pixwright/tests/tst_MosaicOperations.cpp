// The operations that mosaic assembly needs: the seam match on tiles of the simulated microscope
// (whose true offsets are the stage moves), the ramps, the channel copy, the alpha paste and the
// vignetting correction; and that they answer the same on one thread as on many.
#include "SimCameraRenderer.h"
#include "ZuImage.h"
#include "ZuPixwright.h"

#include <QThreadPool>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Checks ZuPixwright by feeding it pictures whose right answer is known beforehand: tiles rendered
// from one simulated specimen at chosen stage positions, or small images filled by hand. Qt Test
// calls a slot once per row of the function with the same name plus _data, and QFETCH reads that
// row's columns. The helpers build inputs and read samples back, as a fraction of full scale or as
// raw bytes. For the thread comparison an operation runs twice on the same inputs, once with the
// global pool as it is and once under OneThread, and the two byte strings must be equal.
constexpr int kTileW = 640;
constexpr int kTileH = 480;
// The nominal step between neighbouring tiles follows from this: 640 - 128 = 512 pixels across and
// 480 - 96 = 384 down, which the seam rows below use as their base.
const QSize kOverlap(128, 96); // 0.2 of the tile

// Replaces the list of LEDs with one default LED, so that two stages made here differ in position
// alone.
SimStageSnapshot stageAt(double xUm, double yUm, double zUm = 0.0)
{
    SimStageSnapshot stage;
    stage.xUm = xUm;
    stage.yUm = yUm;
    stage.zUm = zUm;
    stage.illumination.leds = {SimLed()};
    return stage;
}

// Reads one sample as a fraction of full scale, so that the same limits serve both depths. The
// index counts samples, not bytes, hence the cast before indexing at 16 bits; a depth other than
// 16 is read as 8-bit. x and y are not checked.
float unitAt(const ZuImage& image, int x, int y, int channel)
{
    const int depth = image.getBitDepth();
    const uchar* row = image.getScanLine(y);
    const int index = x * image.getChannelNum() + channel;
    if (depth == 16)
        return reinterpret_cast<const quint16*>(row)[index] / 65535.0f;
    return row[index] / 255.0f;
}

ZuImage flatImage(int width, int height, int channels, float value)
{
    ZuImage image(width, height, channels, ZuImage::Depth8);
    image.fillColor(value, value, value, false);
    return image;
}

// QByteArray copies the bytes, so the answer outlives the local image that an operation made it
// from.
QByteArray pixelsOf(const ZuImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.getData()), int(image.getByteSize()));
}

// The global pool limited to one thread while it lives, so that every operation runs in one band.
class OneThread
{
public:
    // The old limit is read in the initialiser, before the body lowers it; the destructor puts
    // back what was read here.
    OneThread() : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~OneThread() { QThreadPool::globalInstance()->setMaxThreadCount(m_threads); }
    // A copy would restore the limit when it died, perhaps while the original was still meant to
    // hold it at one.
    OneThread(const OneThread&) = delete;
    OneThread& operator=(const OneThread&) = delete;

private:
    int m_threads;
};

} // namespace

// An operation on two pictures, answering what it made as bytes.
using MosaicOperation = std::function<QByteArray(ZuPixwright&, const ZuImage&, const ZuImage&)>;
// Lets Qt Test keep a std::function in a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(MosaicOperation)

class tst_MosaicOperations : public QObject
{
    Q_OBJECT

private:
    // The buffer only points into the image's own memory, so the renderer writes straight into the
    // picture returned; size, step, channels and depth given here must agree with the image's. A
    // failure ends the program through qFatal, because QVERIFY returns without a value and cannot
    // stand in a function that returns one.
    ZuImage render(const SimCameraSettings& settings, const SimStageSnapshot& stage, quint64 frame)
    {
        ZuImage image(kTileW, kTileH, 3, ZuImage::Depth8);
        const SimFrameBuffer buffer{image.getData(), kTileW, kTileH, image.getStep(), 3, 8};
        const ZuAppStatus status = m_renderer.render(settings, stage, frame, buffer);
        if (!status.isOk())
            qFatal("render failed: %s", qPrintable(status.getMessage()));
        return image;
    }

    // Two tiles must show the same specimen for their overlap to agree, so the tests share this
    // one renderer.
    SimCameraRenderer m_renderer{SimVirtualSpecimen::shared(4711)};

private slots:
    // The overlap left differs from the nominal one in each row. For the second, the offset 512 -
    // 60 = 452 leaves 640 - 452 = 188 common columns instead of 128; for the third, 384 + 45 = 429
    // leaves 480 - 429 = 51 common rows instead of 96.
    void seamMatchRecoversStageMove_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("truth");
        QTest::addColumn<bool>("noisy");
        // Off the nominal offsets (512, 0), (0, 384), (0, -384) by up to almost half the overlap.
        QTest::newRow("right, clean") << int(ZuPixwright::SeamRight) << QPoint(512 + 37, -5) << false;
        QTest::newRow("right, noise and vignetting") << int(ZuPixwright::SeamRight) << QPoint(512 - 60, 11) << true;
        QTest::newRow("down, noise and vignetting") << int(ZuPixwright::SeamDown) << QPoint(-9, 384 + 45) << true;
        QTest::newRow("up, noise and vignetting") << int(ZuPixwright::SeamUp) << QPoint(3, -384 - 20) << true;
    }

    void seamMatchRecoversStageMove()
    {
        QFETCH(int, direction);
        QFETCH(QPoint, truth);
        QFETCH(bool, noisy);
        SimCameraSettings settings;
        // At one micrometre per pixel the stage move in micrometres is also the expected offset in
        // pixels, so truth can be added to the stage position as it stands.
        settings.umPerPixel = 1.0;
        if (noisy) {
            settings.noiseStdDev = 0.02;
            settings.vignetting = 0.3;
        }
        const double x0 = 1500.0;
        const double y0 = -800.0;
        const ZuImage previous = render(settings, stageAt(x0, y0), 1);
        const ZuImage next = render(settings, stageAt(x0 + truth.x(), y0 + truth.y()), 2);
        QPoint offset;
        float score = 0.95f;
        QVERIFY(ZuPixwright::getInstance()->matchSeam(previous, next, direction, kOverlap, offset, score).isOk());
        // The offset must be right to the pixel even with noise and vignetting; no tolerance is
        // allowed.
        QCOMPARE(offset, truth);
        // 0.5 is the line between a match and none in these tests: true seams must reach it, and
        // the featureless overlap below must stay under it.
        QVERIFY2(score >= 0.5f, qPrintable(QString::number(score)));
    }

    void seamMatchDistrustsFeaturelessOverlap()
    {
        // Far out of focus the field is a plain wash with noise: nothing to match.
        SimCameraSettings settings;
        settings.noiseStdDev = 0.02;
        const ZuImage previous = render(settings, stageAt(1500.0, -800.0, 5000.0), 1);
        const ZuImage next = render(settings, stageAt(2012.0, -800.0, 5000.0), 2);
        QPoint offset(-1, -1);
        // Starts above the limit checked below, so that the test fails if matchSeam leaves the
        // score unwritten.
        float score = 0.95f;
        // Finding nothing to match is no error: the status is still ok, and the score alone tells
        // the caller to distrust the offset.
        QVERIFY(ZuPixwright::getInstance()->matchSeam(previous, next, ZuPixwright::SeamRight, kOverlap, offset, score).isOk());
        QVERIFY2(score < 0.5f, qPrintable(QString::number(score)));

        // A perfectly flat overlap scores 0.
        const ZuImage grey = flatImage(kTileW, kTileH, 3, 0.5f);
        QVERIFY(ZuPixwright::getInstance()->matchSeam(grey, grey, ZuPixwright::SeamDown, kOverlap, offset, score).isOk());
        // QCOMPARE allows floats a relative tolerance, which vanishes when one side is 0, so the
        // score must be exactly 0 here.
        QCOMPARE(score, 0.0f);
    }

    void seamMatchRefusesWhatCannotOverlap_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("overlap");
        QTest::newRow("no overlap") << int(ZuPixwright::SeamRight) << QSize(0, 0);
        QTest::newRow("unknown direction") << 3 << kOverlap;
    }

    // Fixes what a refused call leaves behind: an error status, the caller's offset as it was and
    // a score of 0. The odd start value (7, 7) is there to show whether the offset was written.
    void seamMatchRefusesWhatCannotOverlap()
    {
        QFETCH(int, direction);
        QFETCH(QSize, overlap);
        const ZuImage tile = flatImage(64, 48, 3, 0.5f);
        QPoint offset(7, 7);
        float score = 0.95f;
        QVERIFY(!ZuPixwright::getInstance()->matchSeam(tile, tile, direction, overlap, offset, score).isOk());
        QCOMPARE(offset, QPoint(7, 7));
        QCOMPARE(score, 0.0f); // a caller reading the score back falls back
    }

    // The region covers x 10 to 49 and y 20 to 49. The middle values mean that the ramp divides by
    // the region's full size: (35 - 20) / 30 = 0.5 from the top and (49 - 29) / 40 = 0.5 for the
    // reversed row. Dividing by size - 1 would give 15 / 29 = 0.517 and miss the tolerance.
    void rampRunsFromEdgeToInside_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QPoint>("edge");
        QTest::addColumn<QPoint>("middle");
        QTest::addColumn<float>("middleValue");
        // Region (10, 20, 40 x 30) of a 100 x 80 mask; middle points lie halfway into the ramp.
        QTest::newRow("top, linear") << 0 << false << 1 << QPoint(30, 20) << QPoint(30, 35) << 0.5f;
        QTest::newRow("top, smooth") << 0 << false << 2 << QPoint(12, 20) << QPoint(12, 35) << 0.5f;
        QTest::newRow("left, smooth") << 1 << false << 2 << QPoint(10, 40) << QPoint(30, 40) << 0.5f;
        QTest::newRow("left, reversed") << 1 << true << 1 << QPoint(49, 40) << QPoint(29, 40) << 0.5f;
        // The corner is the product of both ramps: a quarter at the middle of a linear corner.
        QTest::newRow("corner, linear") << 2 << false << 1 << QPoint(10, 20) << QPoint(30, 35) << 0.25f;
        // On the left edge the left ramp is 0, which makes the product 0 although the top ramp is
        // already halfway at y = 35.
        QTest::newRow("corner, smooth, left edge") << 2 << false << 2 << QPoint(10, 35) << QPoint(30, 35) << 0.25f;
    }

    void rampRunsFromEdgeToInside()
    {
        QFETCH(int, mode);
        QFETCH(bool, reversed);
        QFETCH(int, shape);
        QFETCH(QPoint, edge);
        QFETCH(QPoint, middle);
        QFETCH(float, middleValue);
        ZuImage mask(100, 80, 1, ZuImage::Depth16);
        mask.fillColor(1.0f, 1.0f, 1.0f, false);
        // Confines fillRamp to the region; the mask around it was filled with 1 first, so that a
        // write outside would show.
        mask.setInnerRoi(10, 20, 40, 30);
        QVERIFY(ZuPixwright::getInstance()->fillRamp(mask, 0.0f, 1.0f, mode, reversed, shape).isOk());
        // The points of the rows are coordinates of the whole mask, so the region has to be
        // dropped before samples are read.
        mask.resetRoi();
        QCOMPARE(unitAt(mask, edge.x(), edge.y(), 0), 0.0f);
        // A linear ramp 40 pixels wide rises by 0.025 per pixel, so a ramp shifted by a single
        // pixel already falls outside this tolerance.
        QVERIFY(std::fabs(unitAt(mask, middle.x(), middle.y(), 0) - middleValue) < 0.002f);
        // Outside the region the mask is untouched, and the ramp rises towards it.
        QCOMPARE(unitAt(mask, 5, 5, 0), 1.0f);
        QCOMPARE(unitAt(mask, 60, 40, 0), 1.0f);
        // Goes half as far again from the edge, still within the region: for the first row (30,
        // 35) + (0, 15) / 2 rounds to (30, 43), above the last row 49.
        const QPoint inward = middle + (middle - edge) / 2;
        QVERIFY(unitAt(mask, inward.x(), inward.y(), 0) > unitAt(mask, middle.x(), middle.y(), 0));
        // The two calls have one bad argument each: a mode of 3 with a valid shape, then a shape
        // of 0 with a valid mode.
        QVERIFY(!ZuPixwright::getInstance()->fillRamp(mask, 0.0f, 1.0f, 3, false, 2).isOk());
        QVERIFY(!ZuPixwright::getInstance()->fillRamp(mask, 0.0f, 1.0f, 0, false, 0).isOk());
    }

    // Mask and tile differ in size on purpose: 4 x 3 against 6 x 2 share 4 x 2 pixels, and only
    // those may change. The mask's 0.2 is stored as 0.2 * 255 = 51.
    void channelCopyFillsOneChannel()
    {
        ZuImage mask(4, 3, 1, ZuImage::Depth8);
        mask.fillColor(0.2f, 0.2f, 0.2f, false);
        ZuImage tile = flatImage(6, 2, 3, 1.0f);
        // The tile needs a fourth channel before copyChannel can write to index 3; the conversion
        // fills it with 255, which the check beyond the mask relies on.
        QVERIFY(ZuPixwright::getInstance()->convertChannels(tile, 4).isOk());
        QVERIFY(ZuPixwright::getInstance()->copyChannel(mask, 0, tile, 3).isOk());
        QCOMPARE(tile.getScanLine(1)[3 * 4 + 3], uchar(51)); // inside the common part
        QCOMPARE(tile.getScanLine(1)[3 * 4 + 0], uchar(255));
        QCOMPARE(tile.getScanLine(1)[5 * 4 + 3], uchar(255)); // beyond the mask: opaque as it was
        // Refused, since a mask of one channel has only index 0.
        QVERIFY(!ZuPixwright::getInstance()->copyChannel(mask, 1, tile, 3).isOk());
        ZuImage deep(4, 3, 1, ZuImage::Depth16);
        // Depths must be equal: a 16-bit mask is refused for an 8-bit tile, not converted.
        QVERIFY(!ZuPixwright::getInstance()->copyChannel(deep, 0, tile, 3).isOk());
    }

    void alphaPasteBlendsAndClips_data()
    {
        QTest::addColumn<int>("targetChannels");
        QTest::addColumn<int>("sourceDepth");
        QTest::newRow("onto RGB, 8-bit tile") << 3 << 8;
        QTest::newRow("onto RGB, 16-bit tile") << 3 << 16;
        QTest::newRow("onto grey") << 1 << 8;
    }

    void alphaPasteBlendsAndClips()
    {
        QFETCH(int, targetChannels);
        QFETCH(int, sourceDepth);
        // A black tile whose alpha runs 0, 51, 102, ... 255 along x, pasted onto white with its
        // first column and last row outside the target.
        ZuImage tile(6, 3, 4, ZuImage::Depth8);
        // Sets alpha alone; the test counts on a new ZuImage holding zeros for the black colour.
        // Multiples of 51 are fifths of 255, so the blends come out as whole numbers at both
        // depths.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x)
                tile.getScanLine(y)[x * 4 + 3] = uchar(51 * x);
        if (sourceDepth == 16)
            QVERIFY(ZuPixwright::getInstance()->convertBitDepth(tile, ZuImage::Depth16).isOk());
        ZuImage target = flatImage(8, 4, targetChannels, 1.0f);
        // At (-1, 2) tile column 0 falls on x = -1 and tile row 2 on y = 4, just past a target 4
        // rows high. Both must be clipped without an error.
        QVERIFY(ZuPixwright::getInstance()->paste(tile, target, QPoint(-1, 2)).isOk());
        for (int x = 0; x < 5; ++x) // target column x shows tile column x + 1
            for (int c = 0; c < targetChannels; ++c)
                QCOMPARE(int(target.getScanLine(2)[x * targetChannels + c]), 255 - 51 * (x + 1));
        QCOMPARE(int(target.getScanLine(2)[5 * targetChannels]), 255); // right of the tile
        QCOMPARE(int(target.getScanLine(1)[0]), 255);                  // above it
        QCOMPARE(int(target.getScanLine(3)[4 * targetChannels]), 0);   // fully opaque column 5 of row 1
        // Onto four channels the tile is copied as it is, alpha included.
        ZuImage rgba = flatImage(8, 4, 4, 1.0f);
        QVERIFY(ZuPixwright::getInstance()->paste(tile, rgba, QPoint(0, 0)).isOk());
        // Blending would have left 204 in this pixel; 0 shows that the colour was replaced.
        QCOMPARE(int(rgba.getScanLine(0)[1 * 4 + 0]), 0);
        QCOMPARE(int(rgba.getScanLine(0)[1 * 4 + 3]), 51);
    }

    // The operations share their rows (or offsets) out among the global pool's threads: what they
    // answer must be what one thread alone answers, to the bit.
    void resultsDoNotDependOnThreads_data()
    {
        using Operation = MosaicOperation;
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QSize>("size");
        // Makes an operation for one direction, which the inner lambda takes by value because the
        // parameter is gone when the operation runs. Nine significant digits tell any two
        // different floats apart, so equal text means an equal score.
        const auto seam = [](int direction) {
            return Operation([direction](ZuPixwright& pixwright, const ZuImage& previous, const ZuImage& next) {
                QPoint offset;
                float score = 0.0f;
                pixwright.matchSeam(previous, next, direction, kOverlap, offset, score);
                return QByteArray::number(offset.x()) + ',' + QByteArray::number(offset.y()) + ','
                     + QByteArray::number(double(score), 'g', 9);
            });
        };
        const Operation vignetting = [](ZuPixwright& pixwright, const ZuImage& image, const ZuImage&) {
            // The correction works in place, and the same input serves both runs, so it is done on
            // a copy.
            ZuImage corrected = image;
            pixwright.correctVignetting(corrected, 0);
            return pixelsOf(corrected);
        };
        // The tile with an alpha ramp along its left and top seams, blended onto the other.
        const Operation seamedPaste = [](ZuPixwright& pixwright, const ZuImage& tile, const ZuImage& under) {
            ZuImage seamed = tile;
            // The mask takes the tile's depth because copyChannel refuses a different one.
            ZuImage mask(tile.getWidth(), tile.getHeight(), 1, ZuImage::BitDepth(tile.getBitDepth()));
            mask.fillColor(1.0f, 1.0f, 1.0f, false);
            // Only this corner region is ramped, 128 x 120 pixels for a 640 x 480 tile; the rest
            // of the mask stays at 1, which is opaque.
            mask.setInnerRoi(0, 0, unsigned(tile.getWidth() / 5), unsigned(tile.getHeight() / 4));
            pixwright.fillRamp(mask, 0.0f, 1.0f, ZuPixwright::RampFromTopLeft, false, ZuPixwright::RampSmooth);
            mask.resetRoi();
            pixwright.convertChannels(seamed, 4);
            pixwright.copyChannel(mask, 0, seamed, 3);
            ZuImage mosaic = under;
            // The shift makes the paste clip at the left and at the bottom, since both pictures
            // have the same size.
            pixwright.paste(seamed, mosaic, QPoint(-7, 13));
            // The tile's own bytes are added so that a difference in its alpha shows even where
            // the paste clips it.
            return pixelsOf(seamed) + pixelsOf(mosaic);
        };
        // Cuts a 200 x 150 piece out at (300, 200) and searches for it in the same picture. The
        // picture must be at least 500 x 350 for that rectangle to fit.
        const Operation pattern = [](ZuPixwright& pixwright, const ZuImage& image, const ZuImage&) {
            ZuImage part(200, 150, image.getChannelNum(), ZuImage::BitDepth(image.getBitDepth()));
            ZuImage source = image;
            source.setQRoi(QRect(300, 200, 200, 150));
            pixwright.copyRoi(source, part);
            QPoint location;
            float score = 0.0f;
            pixwright.findPattern(image, part, ZuPixwright::PatternCorrelationCoefficient, location, score);
            return QByteArray::number(location.x()) + ',' + QByteArray::number(location.y()) + ','
                 + QByteArray::number(double(score), 'g', 9);
        };
        QTest::newRow("seam match, right") << seam(ZuPixwright::SeamRight) << 3 << 8 << QSize(kTileW, kTileH);
        QTest::newRow("seam match, down, 16-bit") << seam(ZuPixwright::SeamDown) << 3 << 16 << QSize(kTileW, kTileH);
        QTest::newRow("seam match, up, grey") << seam(ZuPixwright::SeamUp) << 1 << 8 << QSize(kTileW, kTileH);
        QTest::newRow("vignetting, RGB") << vignetting << 3 << 8 << QSize(kTileW, kTileH);
        // An odd number of rows, here 479, cannot be shared out evenly among an even number of
        // threads, so bands of unequal height are covered too.
        QTest::newRow("vignetting, RGBA, odd size") << vignetting << 4 << 8 << QSize(kTileW + 1, kTileH - 1);
        QTest::newRow("vignetting, grey 16-bit, odd size") << vignetting << 1 << 16 << QSize(kTileW - 1, kTileH + 1);
        QTest::newRow("seamed paste, RGB") << seamedPaste << 3 << 8 << QSize(kTileW, kTileH);
        QTest::newRow("seamed paste, 16-bit") << seamedPaste << 3 << 16 << QSize(kTileW + 3, kTileH + 1);
        QTest::newRow("seamed paste, grey") << seamedPaste << 1 << 8 << QSize(kTileW, kTileH);
        QTest::newRow("pattern search") << pattern << 3 << 8 << QSize(kTileW, kTileH);
    }

    // Compares two runs with each other, not with a known answer: whether an offset or a
    // correction is right is left to the other tests. That is why one pair of pictures can serve
    // all three seam directions.
    void resultsDoNotDependOnThreads()
    {
        QFETCH(MosaicOperation, operation);
        QFETCH(int, channels);
        QFETCH(int, depth);
        QFETCH(QSize, size);
        SimCameraSettings settings;
        settings.noiseStdDev = 0.02;
        settings.vignetting = 0.3;
        const auto tileAt = [&](double xUm, double yUm, quint64 frame) {
            // Rendered as 8-bit RGB, which the buffer describes, and only then converted; the
            // 16-bit rows therefore hold widened 8-bit values.
            ZuImage tile(size.width(), size.height(), 3, ZuImage::Depth8);
            const SimFrameBuffer buffer{tile.getData(), size.width(), size.height(), tile.getStep(), 3, 8};
            if (!m_renderer.render(settings, stageAt(xUm, yUm), frame, buffer).isOk())
                qFatal("render failed");
            ZuPixwright::getInstance()->convertChannels(tile, channels);
            ZuPixwright::getInstance()->convertBitDepth(tile, ZuImage::BitDepth(depth));
            return tile;
        };
        // The second picture lies where a move in any direction would put the next tile.
        const ZuImage first = tileAt(1500.0, -800.0, 1);
        const ZuImage second = tileAt(1500.0 + 3.0, -800.0 + 401.0, 2);
        ZuPixwright& pixwright = *ZuPixwright::getInstance();
        // With a single thread both runs would be alike and prove nothing, so a computer whose
        // pool has only one fails here instead of passing.
        QVERIFY(QThreadPool::globalInstance()->maxThreadCount() > 1);
        const QByteArray shared = operation(pixwright, first, second);
        QByteArray alone;
        {
            // It needs a name: an unnamed temporary would die at the end of this statement and
            // restore the pool before the operation ran. The block ends the limit before the
            // checks.
            const OneThread oneThread;
            alone = operation(pixwright, first, second);
        }
        // Two empty answers would be equal as well.
        QVERIFY(!shared.isEmpty());
        QVERIFY(shared == alone);
    }

    void vignettingIsFlattened_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::addColumn<double>("strength");
        QTest::newRow("RGB 8-bit, 0.3") << 3 << 8 << 0.3;
        QTest::newRow("grey 16-bit, 0.5") << 1 << 16 << 0.5;
        QTest::newRow("RGBA 8-bit, 0.2") << 4 << 8 << 0.2;
    }

    // Builds the darkened picture from a formula, so the flat original is known. With k = ln(1 -
    // strength) the factor is 1 at the centre and 1 - strength at the outer corner, where r2
    // reaches 1. For strength 0.3 at 8 bits the centre pixel is 178 and the corner pixel 125.
    void vignettingIsFlattened()
    {
        QFETCH(int, channels);
        QFETCH(int, depth);
        QFETCH(double, strength);
        // Flat grey 0.7 darkened by a Gaussian fall-off that loses strength at the corners.
        const int width = 320;
        const int height = 240;
        ZuImage image(width, height, channels, ZuImage::BitDepth(depth));
        const double maxValue = depth == 16 ? 65535.0 : 255.0;
        const double cornerSquared = 160.0 * 160.0 + 120.0 * 120.0;
        const double k = std::log(1.0 - strength);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The 0.5 takes distances from pixel centres, so columns 0 and 319 both lie 159.5
                // from the middle and the fall-off is symmetric.
                const double r2 = ((x + 0.5 - 160.0) * (x + 0.5 - 160.0) + (y + 0.5 - 120.0) * (y + 0.5 - 120.0)) / cornerSquared;
                const quint32 value = quint32(std::lround(0.7 * std::exp(k * r2) * maxValue));
                for (int c = 0; c < channels; ++c) {
                    // Channel 3 exists only in the four-channel row; it is full alpha and gets no
                    // darkening.
                    const quint32 sample = c == 3 ? quint32(maxValue) : value;
                    if (depth == 16)
                        reinterpret_cast<quint16*>(image.getScanLine(y))[x * channels + c] = quint16(sample);
                    else
                        image.getScanLine(y)[x * channels + c] = uchar(sample);
                }
            }
        }
        QVERIFY(ZuPixwright::getInstance()->correctVignetting(image, 0).isOk());
        const float centre = unitAt(image, 160, 120, 0);
        // Two opposite corners, the middles of the left and top edges and a point inside must come
        // within 2 % of the centre. They are compared with the corrected centre, not with 0.7, so
        // an overall change of brightness is allowed.
        for (const QPoint& p : {QPoint(0, 0), QPoint(319, 239), QPoint(0, 120), QPoint(160, 0), QPoint(80, 200)})
            QVERIFY2(std::fabs(unitAt(image, p.x(), p.y(), 0) - centre) <= 0.02f * centre,
                     qPrintable(QStringLiteral("%1 at (%2, %3) against %4").arg(unitAt(image, p.x(), p.y(), 0)).arg(p.x()).arg(p.y()).arg(centre)));
        if (channels == 4)
            QCOMPARE(unitAt(image, 0, 0, 3), 1.0f);

        // Left as constructed, the picture has no brightness to fit a fall-off to, and the
        // correction must say so by an error.
        ZuImage black(320, 240, 3, ZuImage::Depth8);
        QVERIFY(!ZuPixwright::getInstance()->correctVignetting(black, 0).isOk());
        QVERIFY(!ZuPixwright::getInstance()->correctVignetting(image, 1).isOk());
    }
};

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_MosaicOperations)
#include "tst_MosaicOperations.moc"
