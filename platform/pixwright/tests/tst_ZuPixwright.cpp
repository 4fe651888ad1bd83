/*
 * Checks ZuPixwright's pixel operations against hand-computed samples: bit depth changes, channel
 * changes, region copies and the thread count under a narrowed CPU affinity. Tests with a _data
 * partner run once per row of its table, and QFETCH reads the columns by name, so names and types
 * must match in both. The conversions work in place on the ZuImage passed in, so a test that needs
 * the earlier pixels keeps a second image. The affinity test alone changes state outside its own
 * images, and restores it on the way out.
 */
#include "ZuPixwright.h"

#include "support/ImagePattern.h"

#include <QThreadPool>
#include <QtTest>

#include <sched.h>

using ImagePattern::sampleOf;
using ImagePattern::setSample;

class TestZuPixwright : public QObject
{
    Q_OBJECT

private:
    ZuPixwright* pixwright() { return ZuPixwright::getInstance(); }

private slots:
    void singleton() { QCOMPARE(ZuPixwright::getInstance(), ZuPixwright::getInstance()); }

    // Widening multiplies by 257, so 0 stays 0, 128 becomes 32896 and 255 reaches the full 65535.
    // Narrowing must then give back the exact starting value.
    void eightBitsSurviveSixteenAndBack()
    {
        // One pixel for every possible 8-bit value, so the loops cover the whole range.
        ZuImage image(256, 1, 1, ZuImage::Depth8);
        for (int x = 0; x < 256; ++x)
            setSample(image, x, 0, 0, quint32(x));
        QVERIFY(pixwright()->convertBitDepth(image, ZuImage::Depth16).isOk());
        QCOMPARE(int(image.getBitDepth()), 16);
        QCOMPARE(sampleOf(image, 0, 0, 0), 0u);
        QCOMPARE(sampleOf(image, 128, 0, 0), 128u * 257u);
        QCOMPARE(sampleOf(image, 255, 0, 0), 65535u);
        QVERIFY(pixwright()->convertBitDepth(image, ZuImage::Depth8).isOk());
        for (int x = 0; x < 256; ++x)
            QCOMPARE(sampleOf(image, x, 0, 0), quint32(x));
    }

    // One 8-bit step is 257 in 16 bits, so the rounding border lies at 128.5: 128 goes down to 0
    // and 129 up to 1. 32767 / 257 is about 127.498, hence 127.
    void sixteenBitsRoundToNearest_data()
    {
        QTest::addColumn<uint>("wide");
        QTest::addColumn<uint>("narrow");
        QTest::newRow("0") << 0u << 0u;
        QTest::newRow("just below half a step") << 128u << 0u;
        QTest::newRow("just above half a step") << 129u << 1u;
        QTest::newRow("one step") << 257u << 1u;
        QTest::newRow("middle") << 32767u << 127u;
        QTest::newRow("top") << 65535u << 255u;
    }

    void sixteenBitsRoundToNearest()
    {
        QFETCH(uint, wide);
        QFETCH(uint, narrow);
        ZuImage image(1, 1, 1, ZuImage::Depth16);
        setSample(image, 0, 0, 0, wide);
        QVERIFY(pixwright()->convertBitDepth(image, ZuImage::Depth8).isOk());
        QCOMPARE(sampleOf(image, 0, 0, 0), narrow);
    }

    void channelConversion_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QList<uint>>("pixel");
        QTest::addColumn<QList<uint>>("expected");
        QTest::newRow("grey to rgb") << 1 << 3 << 8 << QList<uint>{77} << QList<uint>{77, 77, 77};
        QTest::newRow("grey to rgba 16") << 1 << 4 << 16 << QList<uint>{1234} << QList<uint>{1234, 1234, 1234, 65535};
        // The grey rows fit the weights 0.299, 0.587 and 0.114 with rounding to nearest: 0.299 *
        // 255 = 76.2 gives 76.
        QTest::newRow("red to grey") << 3 << 1 << 8 << QList<uint>{255, 0, 0} << QList<uint>{76};
        // 19594.97 + 19234.82 + 1867.78 = 40697.56, which rounds to 40698.
        QTest::newRow("colour to grey 16") << 3 << 1 << 16 << QList<uint>{65535, 32768, 16384} << QList<uint>{40698};
        QTest::newRow("rgb to rgba") << 3 << 4 << 8 << QList<uint>{1, 2, 3} << QList<uint>{1, 2, 3, 255};
        QTest::newRow("rgba to rgb") << 4 << 3 << 16 << QList<uint>{1, 2, 3, 4} << QList<uint>{1, 2, 3};
        QTest::newRow("rgba to grey ignores alpha") << 4 << 1 << 8 << QList<uint>{0, 255, 0, 0} << QList<uint>{150};
    }

    void channelConversion()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, depth);
        QFETCH(QList<uint>, pixel);
        QFETCH(QList<uint>, expected);
        // With 3 channels of 8 bits a row holds 111 bytes, not a multiple of the alignment 8. The
        // sample sits in the last pixel, where a wrong row stride would show.
        ZuImage image(37, 23, from, ZuImage::BitDepth(depth), nullptr, 8);
        for (int c = 0; c < from; ++c)
            setSample(image, 36, 22, c, pixel[c]);
        // Region and timestamp are set before the conversion, because it must carry them over
        // along with size, depth and alignment.
        image.setQRoi(QRect(1, 2, 3, 4));
        image.setTimestampUs(99);

        QVERIFY(pixwright()->convertChannels(image, to).isOk());
        QCOMPARE(image.getChannelNum(), to);
        QCOMPARE(image.getSize(), QSize(37, 23));
        QCOMPARE(int(image.getBitDepth()), depth);
        QCOMPARE(image.getRowAlignment(), 8u);
        QCOMPARE(image.getQRoi(), QRect(1, 2, 3, 4));
        QCOMPARE(image.getTimestampUs(), qint64(99));
        for (int c = 0; c < to; ++c)
            QCOMPARE(sampleOf(image, 36, 22, c), expected[c]);
        // The other pixels were black and stay black (opaque where alpha was added).
        QCOMPARE(sampleOf(image, 0, 0, 0), 0u);
    }

    void refusedConversionsLeaveTheImage_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::newRow("two channels") << 2 << 8;
        QTest::newRow("twelve bits") << 3 << 12;
    }

    void refusedConversionsLeaveTheImage()
    {
        QFETCH(int, channels);
        QFETCH(int, depth);
        const ZuImage original = ImagePattern::make(37, 23, 3, ZuImage::Depth8);
        ZuImage image = original;
        // The rows differ from the 3-channel, 8-bit original in one property only, and that one
        // selects the conversion under test.
        const ZuAppStatus status = channels != 3 ? pixwright()->convertChannels(image, channels)
                                                 : pixwright()->convertBitDepth(image, ZuImage::BitDepth(depth));
        QVERIFY(status.isError());
        QVERIFY(status.getSource().startsWith(QLatin1String("ZuPixwright::convert")));
        QCOMPARE(ImagePattern::maxDifference(image, original), 0);

        // The targets here are valid ones, so the refusal can only come from the image having no
        // pixels.
        ZuImage empty;
        QVERIFY(pixwright()->convertChannels(empty, 3).isError());
        QVERIFY(pixwright()->convertBitDepth(empty, ZuImage::Depth16).isError());
    }

    void regionCopyTakesTheSourceRegion_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("8 bits") << 8;
        QTest::newRow("16 bits") << 16;
    }

    // A region partly outside the source is clipped; the target gets the pixels of the clipped
    // region at its own top left, and nothing beyond.
    void regionCopyTakesTheSourceRegion()
    {
        QFETCH(int, depth);
        ZuImage source = ImagePattern::make(40, 30, 3, ZuImage::BitDepth(depth));
        // Only columns 30 to 39 and rows 20 to 29 exist in the 40 x 30 source, so the 50 x 50
        // region shrinks to the target's 10 x 10.
        source.setQRoi(QRect(30, 20, 50, 50));
        ZuImage target(10, 10, 3, ZuImage::BitDepth(depth));
        target.fillColor(0, 0, 0);
        QVERIFY(pixwright()->copyRoi(source, target).isOk());
        const int pixelBytes = source.getBytesPerPixel();
        // Compared row by row, since the two images have different row lengths: target row 0
        // matches source row 20 from pixel 30 on.
        for (int y = 0; y < 10; ++y)
            QCOMPARE(memcmp(target.getScanLine(y), source.getScanLine(20 + y) + 30 * pixelBytes, 10 * pixelBytes), 0);

        // Same size and depth as the first target, so the channel count alone causes the refusal.
        ZuImage grey(10, 10, 1, ZuImage::BitDepth(depth));
        QVERIFY(pixwright()->copyRoi(source, grey).isError());
    }

    void threadsFollowTheCoresTheCallerMayRunOn_data()
    {
        QTest::addColumn<int>("cores");
        QTest::newRow("one core") << 1;
        QTest::newRow("two cores") << 2;
    }

    // A process started on some cores of a machine (its CPU affinity) runs its operations on as
    // many threads as it has cores, not on as many as the machine has, as Qt's pool would.
    void threadsFollowTheCoresTheCallerMayRunOn()
    {
        QFETCH(int, cores);
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        QCOMPARE(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
        if (CPU_COUNT(&allowed) < cores)
            QSKIP("This computer lets the test run on fewer cores");
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        // Picks from the allowed cores, whose numbers need not start at 0: with 4 to 7 allowed and
        // two wanted, it takes 4 and 5.
        for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&narrowed) < cores; ++cpu) {
            if (CPU_ISSET(cpu, &allowed))
                CPU_SET(cpu, &narrowed);
        }
        QCOMPARE(sched_setaffinity(0, sizeof(narrowed), &narrowed), 0);
        // A failing QCOMPARE returns early, so a guard restores the mask; otherwise later tests
        // would run on the narrowed cores.
        const auto restore = qScopeGuard([&allowed] { sched_setaffinity(0, sizeof(allowed), &allowed); });
        // The global pool's maximum also caps the count, so it can be lower than the cores
        // granted.
        QCOMPARE(ZuPixwright::threadCount(), qMin(cores, QThreadPool::globalInstance()->maxThreadCount()));
        // And the operations still answer as before.
        ZuImage image = ImagePattern::make(640, 480, 3, ZuImage::Depth8);
        const ZuImage original = image;
        QVERIFY(pixwright()->convertBitDepth(image, ZuImage::Depth16).isOk());
        QVERIFY(pixwright()->convertBitDepth(image, ZuImage::Depth8).isOk());
        QCOMPARE(memcmp(image.getData(), original.getData(), size_t(original.getByteSize())), 0);
    }
};

QTEST_GUILESS_MAIN(TestZuPixwright)
#include "tst_ZuPixwright.moc"
