/*
 * Checks resize and paste of ZuPixwright against arithmetic that the test works out for itself.
 * Resized pixels are compared with a double-precision weighted sum over the source region, within
 * one level, while pasted pixels have to match exactly either the source or what the conversion
 * calls give. Noise comes from a generator with a fixed seed, so a failing run can be repeated.
 * Each function ending in _data fills the rows for the test of the same name, and a null QRect in
 * a row means that no region is set on that image.
 */
#include "ZuPixwright.h"

#include "support/ImagePattern.h"

#include <QtTest>
#include <cmath>

using ImagePattern::sampleOf;
using ImagePattern::setSample;

namespace {

// Pixels that no smooth pattern would hide a misplaced tap in.
ZuImage noiseImage(int width, int height, int channels, ZuImage::BitDepth depth, quint32 seed)
{
    // Depth, channel count and seed fully determine the picture: samples are drawn row by row,
    // pixel by pixel, channel by channel, so two calls with equal arguments give equal images.
    ZuImage image(width, height, channels, depth);
    const quint32 top = depth == ZuImage::Depth16 ? 65535u : 255u;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                // Unsigned arithmetic wraps at 32 bits, which is part of the generator. Its low
                // bits repeat after short periods, so the lowest eight are dropped before the
                // value is cut to the range 0 to top.
                seed = seed * 1664525u + 1013904223u;
                setSample(image, x, y, c, (seed >> 8) % (top + 1));
            }
    return image;
}

// Weight of source pixel s in target pixel t along one axis, written straight from the
// definition: the covered part of a shrinking footprint, a tent around the sampling point when
// growing.
double axisWeight(int t, int s, int sourceLength, int targetLength)
{
    // Source pixels per target pixel: 14 into 6 gives 7/3, above 1 when shrinking and below 1 when
    // growing.
    const double step = double(sourceLength) / targetLength;
    // Equal lengths must copy without any blending, so each target pixel takes the source pixel of
    // the same index and nothing else.
    if (sourceLength == targetLength)
        return s == t ? 1.0 : 0.0;
    if (step > 1.0) {
        // Target pixel t covers the source from t * step to (t + 1) * step. With a step of 7/3,
        // pixel 0 covers 0 to 2.333: source pixels 0 and 1 weigh 3/7 each and pixel 2, covered by
        // a third, weighs 1/7. Dividing by step makes the weights add up to 1, and the outer qMax
        // turns a missing overlap into 0.
        const double start = t * step;
        const double end = (t + 1) * step;
        return qMax(0.0, qMin(double(s + 1), end) - qMax(double(s), start)) / step;
    }
    // Pixel centres lie at half positions, hence the two shifts by 0.5. For 3 into 8 the step is
    // 0.375: t = 2 lands on 0.4375, so source pixels 0 and 1 weigh 0.5625 and 0.4375. t = 0 would
    // land on -0.3125 and is held at 0, which repeats the edge pixel instead of losing weight
    // outside the region.
    const double centre = qBound(0.0, (t + 0.5) * step - 0.5, double(sourceLength - 1));
    return qMax(0.0, 1.0 - std::abs(centre - s));
}

// Each target pixel of the region as the weighted sum over every source pixel of the region.
quint32 naiveSample(const ZuImage& source, const QRect& from, const QSize& to, int tx, int ty, int c)
{
    // Positions sx, sy, tx and ty count from the corner of their region, and from.left() and
    // from.top() are added only when a sample is read. Pixels just outside the source region
    // therefore never contribute, even where the image goes on.
    double sum = 0.0;
    for (int sy = 0; sy < from.height(); ++sy) {
        const double wy = axisWeight(ty, sy, from.height(), to.height());
        // Rows and columns without weight are skipped for speed alone; they would add zero.
        if (wy == 0.0)
            continue;
        for (int sx = 0; sx < from.width(); ++sx) {
            const double wx = axisWeight(tx, sx, from.width(), to.width());
            if (wx != 0.0)
                sum += wx * wy * sampleOf(source, from.left() + sx, from.top() + sy, c);
        }
    }
    // Halves round up, so 1.5 becomes 2. Samples are never negative, which makes floor(sum + 0.5)
    // enough.
    return quint32(std::floor(sum + 0.5));
}

} // namespace

// QtTest finds its tests by the slots declared private here, so a helper such as pixwright() has
// to stay outside that section or it would be run as a test.
class TestResizeAndPaste : public QObject
{
    Q_OBJECT

private:
    ZuPixwright* pixwright() { return ZuPixwright::getInstance(); }

private slots:
    void resizeMatchesTheNaiveDefinition_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QSize>("sourceSize");
        QTest::addColumn<QRect>("from");
        QTest::addColumn<QSize>("targetSize");
        QTest::addColumn<QRect>("to");
        // A null rectangle stands for the whole image: the test then leaves setQRoi uncalled
        // rather than passing an empty region.
        const QRect whole;
        for (int depth : {8, 16}) {
            for (int channels : {1, 3, 4}) {
                const QByteArray kind = QByteArray::number(channels) + "x" + QByteArray::number(depth) + " ";
                // Fills the first two columns and returns the open row, so that each caller
                // streams the remaining four. The values must follow the order of the addColumn
                // calls above.
                auto row = [&](const char* name) -> QTestData& { return QTest::newRow((kind + name).constData()) << depth << channels; };
                row("halving") << QSize(16, 12) << whole << QSize(8, 6) << whole;
                row("shrinking by 7/3") << QSize(14, 7) << whole << QSize(6, 3) << whole;
                // 17 into 5 and 11 into 4 give steps of 3.4 and 2.75, so most footprints begin and
                // end inside a source pixel, and the two axes differ.
                row("shrinking a region into a region") << QSize(30, 20) << QRect(3, 5, 17, 11) << QSize(12, 12)
                                                         << QRect(2, 3, 5, 4);
                row("growing by 8/3") << QSize(3, 3) << whole << QSize(8, 8) << whole;
                row("doubling") << QSize(5, 4) << whole << QSize(10, 8) << whole;
                row("doubling a region into a region") << QSize(12, 9) << QRect(3, 2, 6, 5) << QSize(15, 13)
                                                        << QRect(2, 1, 12, 10);
                row("halving a region into a region") << QSize(20, 14) << QRect(1, 3, 12, 8) << QSize(9, 9)
                                                       << QRect(2, 3, 6, 4);
                row("growing a region into a region") << QSize(20, 20) << QRect(11, 4, 5, 3) << QSize(30, 30)
                                                       << QRect(1, 2, 17, 9);
                // The two axes are weighted separately: x averages over a step of 20/7 while y
                // interpolates between rows with a step of 4/11.
                row("shrinking x, growing y") << QSize(20, 4) << whole << QSize(7, 11) << whole;
                // Both regions are 5 by 4, so no sample is blended and the pixels only shift by
                // (3, 4).
                row("equal size moves the region") << QSize(9, 9) << QRect(1, 1, 5, 4) << QSize(9, 9)
                                                    << QRect(4, 5, 5, 4);
                // With a source length of 1 the sampling point is held at 0 for every target
                // pixel, so all of them repeat the single pixel and none of its neighbours shows.
                row("one pixel spread over many") << QSize(5, 5) << QRect(2, 2, 1, 1) << QSize(6, 4) << whole;
            }
        }
    }

    void resizeMatchesTheNaiveDefinition()
    {
        QFETCH(int, depth);
        QFETCH(int, channels);
        QFETCH(QSize, sourceSize);
        QFETCH(QRect, from);
        QFETCH(QSize, targetSize);
        QFETCH(QRect, to);
        const auto bitDepth = ZuImage::BitDepth(depth);
        // The two images use different seeds, so a target pixel left unwritten cannot pass for a
        // resized one except by chance.
        ZuImage source = noiseImage(sourceSize.width(), sourceSize.height(), channels, bitDepth, 7);
        if (!from.isNull())
            source.setQRoi(from);
        ZuImage target = noiseImage(targetSize.width(), targetSize.height(), channels, bitDepth, 99);
        // Kept to prove that pixels outside the target region are not touched.
        const ZuImage before = target;
        if (!to.isNull())
            target.setQRoi(to);

        QVERIFY(pixwright()->resize(source, target).isOk());

        // Without a region set, getQRoi gives the whole image, so the loop below needs no separate
        // case for it.
        const QRect fromRect = source.getQRoi();
        const QRect toRect = target.getQRoi();
        QCOMPARE(target.getQRoi(), toRect); // the regions stay as they were set
        for (int y = 0; y < targetSize.height(); ++y) {
            for (int x = 0; x < targetSize.width(); ++x) {
                for (int c = 0; c < channels; ++c) {
                    const quint32 got = sampleOf(target, x, y, c);
                    // Outside the region the noise that was there before has to survive exactly,
                    // with no tolerance.
                    if (!toRect.contains(x, y)) {
                        QCOMPARE(got, sampleOf(before, x, y, c));
                        continue;
                    }
                    const quint32 expected =
                        naiveSample(source, fromRect, toRect.size(), x - toRect.left(), y - toRect.top(), c);
                    // One level either way is allowed for rounding. The samples are unsigned, so
                    // they are turned into int before subtracting; otherwise 4 - 5 would wrap to a
                    // huge value.
                    if (qAbs(int(got) - int(expected)) > 1)
                        QFAIL(qPrintable(QStringLiteral("(%1, %2, %3): %4, expected %5").arg(x).arg(y).arg(c).arg(got).arg(expected)));
                }
            }
        }
    }

    // Shrinking by whole factors gives the exact block means, rounded to nearest.
    void halvingAveragesBlocks()
    {
        ZuImage source(4, 2, 1, ZuImage::Depth8);
        const quint32 values[2][4] = {{0, 1, 10, 20}, {2, 3, 30, 40}};
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                setSample(source, x, y, 0, values[y][x]);
        ZuImage target(2, 1, 1, ZuImage::Depth8);
        QVERIFY(pixwright()->resize(source, target).isOk());
        QCOMPARE(sampleOf(target, 0, 0, 0), 2u);  // 6 / 4 = 1.5 rounds up
        QCOMPARE(sampleOf(target, 1, 0, 0), 25u); // 100 / 4
    }

    void resizeConvertsChannelsAndDepth()
    {
        ZuImage grey(4, 4, 1, ZuImage::Depth16);
        // 0.5 is stored as 32768 in 16 bits. In 8 bits that is 32768 * 255 / 65535 = 127.502,
        // which rounds to the 128 expected in each of the three channels.
        grey.fillColor(0.5f, 0.5f, 0.5f);
        ZuImage colour(2, 2, 3, ZuImage::Depth8);
        QVERIFY(pixwright()->resize(grey, colour).isOk());
        for (int c = 0; c < 3; ++c)
            QCOMPARE(sampleOf(colour, 1, 1, c), 128u);
    }

    void resizeRefusesWhatItCannotDo()
    {
        ZuImage source(4, 4, 3, ZuImage::Depth8);
        ZuImage target(2, 2, 3, ZuImage::Depth8);
        ZuImage empty;
        // A null image is refused on either side, and the refusal comes back as a status rather
        // than an exception.
        QVERIFY(pixwright()->resize(empty, target).isError());
        QVERIFY(pixwright()->resize(source, empty).isError());
        // The image itself stays valid here. A region that is set but empty must not be taken for
        // no region, which would resize the whole picture.
        source.setQRoi(QRect(10, 10, 3, 3)); // clipped to nothing
        const ZuAppStatus status = pixwright()->resize(source, target);
        QVERIFY(status.isError());
        QCOMPARE(status.getSource(), QStringLiteral("ZuPixwright::resize"));
    }

    void pasteIsClippedToTheTarget_data()
    {
        QTest::addColumn<QPoint>("pos");
        // The position is where the top left corner of the source region goes and may be negative.
        // At (-3, -2) a 6 by 5 source loses three columns and two rows and fills target pixels 0
        // to 2 in both directions.
        QTest::addColumn<QRect>("sourceRoi");
        QTest::newRow("inside") << QPoint(2, 3) << QRect();
        QTest::newRow("over the top left") << QPoint(-3, -2) << QRect();
        QTest::newRow("over the bottom right") << QPoint(8, 7) << QRect();
        QTest::newRow("larger than the target") << QPoint(-1, -1) << QRect();
        QTest::newRow("a region of the source") << QPoint(1, 1) << QRect(2, 1, 3, 4);
        // The region is clipped twice: to the source first, where 6 by 6 at (1, 1) leaves 5 by 4
        // of a 6 by 5 image, then to the target, where only columns 0 to 2 of row 9 are left.
        QTest::newRow("a region over the edge") << QPoint(-2, 9) << QRect(1, 1, 6, 6);
    }

    void pasteIsClippedToTheTarget()
    {
        QFETCH(QPoint, pos);
        QFETCH(QRect, sourceRoi);
        // Comparing with a QByteArray compares the text; two plain char pointers would compare
        // addresses.
        const bool larger = QTest::currentDataTag() == QByteArray("larger than the target");
        // At (-1, -1) the 14 by 13 source spans columns -1 to 12 and rows -1 to 11, so it overlaps
        // the 11 by 10 target on all four sides.
        ZuImage source = ImagePattern::make(larger ? 14 : 6, larger ? 13 : 5, 3, ZuImage::Depth8);
        if (!sourceRoi.isNull())
            source.setQRoi(sourceRoi);
        ZuImage target(11, 10, 3, ZuImage::Depth8);
        // White marks the pixels the paste must leave alone; they are expected to read 255
        // afterwards.
        target.fillColor(1.0f, 1.0f, 1.0f);
        target.setQRoi(QRect(0, 0, 1, 1)); // plays no part

        QVERIFY(pixwright()->paste(source, target, pos).isOk());

        // Read back rather than taken from the row, because the region has been clipped to the
        // source and its clipped size decides how far the paste reaches.
        const QRect from = source.getQRoi();
        const QRect placed(pos, from.size());
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 11; ++x)
                for (int c = 0; c < 3; ++c) {
                    const quint32 expected = placed.contains(x, y)
                                                 ? sampleOf(source, from.left() + x - pos.x(), from.top() + y - pos.y(), c)
                                                 : 255u;
                    QCOMPARE(sampleOf(target, x, y, c), expected);
                }
    }

    void pasteConvertsChannelsAndDepth_data()
    {
        QTest::addColumn<int>("sourceChannels");
        QTest::addColumn<int>("sourceDepth");
        QTest::addColumn<int>("targetChannels");
        QTest::addColumn<int>("targetDepth");
        QTest::newRow("grey 16 into rgb 8") << 1 << 16 << 3 << 8;
        // An alpha source onto colour is blended, not converted (tst_MosaicOperations).
        QTest::newRow("rgba 8 into rgba 16") << 4 << 8 << 4 << 16;
        QTest::newRow("rgb 8 into grey 8") << 3 << 8 << 1 << 8;
    }

    // The pasted pixels are what the conversions give for the source.
    void pasteConvertsChannelsAndDepth()
    {
        QFETCH(int, sourceChannels);
        QFETCH(int, sourceDepth);
        QFETCH(int, targetChannels);
        QFETCH(int, targetDepth);
        const ZuImage source = noiseImage(5, 4, sourceChannels, ZuImage::BitDepth(sourceDepth), 3);
        // The conversions work in place, so they run on a copy and the source stays as it is for
        // the paste. Some rows ask for the channel count or depth the image already has, and that
        // has to succeed as well.
        ZuImage expected = source;
        QVERIFY(pixwright()->convertChannels(expected, targetChannels).isOk());
        QVERIFY(pixwright()->convertBitDepth(expected, ZuImage::BitDepth(targetDepth)).isOk());
        ZuImage target(8, 8, targetChannels, ZuImage::BitDepth(targetDepth));

        QVERIFY(pixwright()->paste(source, target, QPoint(3, 4)).isOk());

        // The 5 by 4 source placed at (3, 4) ends exactly at the last column and row of the 8 by 8
        // target, so nothing is clipped.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                for (int c = 0; c < targetChannels; ++c)
                    QCOMPARE(sampleOf(target, 3 + x, 4 + y, c), sampleOf(expected, x, y, c));
    }

    void pasteOutsideTheTargetIsAnError()
    {
        const ZuImage source = ImagePattern::make(4, 4, 3, ZuImage::Depth8);
        ZuImage target(8, 8, 3, ZuImage::Depth8);
        const ZuImage before = target;
        // Each position is the nearest one without overlap: a 4 pixel source at -4 covers -4 to
        // -1, and one at 8 starts just past the last column, 7. An off-by-one in the clipping
        // would turn one of them into a success.
        for (const QPoint& pos : {QPoint(8, 0), QPoint(-4, 0), QPoint(0, 8), QPoint(0, -4)}) {
            const ZuAppStatus status = pixwright()->paste(source, target, pos);
            QVERIFY(status.isError());
            QCOMPARE(status.getSource(), QStringLiteral("ZuPixwright::paste"));
        }
        QCOMPARE(ImagePattern::maxDifference(target, before), 0);
    }
};

// Runs the tests with QCoreApplication, so no display is needed. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestResizeAndPaste)
#include "tst_ResizeAndPaste.moc"
