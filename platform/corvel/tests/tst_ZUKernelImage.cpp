/*
 * Checks the kernel's bitmap by filling it with a computed pattern and comparing the pixels that
 * come out with the same formula. Fragments are cut out and scaled down, and each of their pixels
 * must be the mean of the source block it covers. Other tests change the bitmap by fills, pastes
 * and frames, and look at who may still be reading the old one: a bitmap that was lent or handed
 * in as shared must stay as it was, while the change goes into a bitmap of the kernel image's own.
 * The tests share no kernel image; each builds a small one.
 */
#include "ZUKernelImage.h"
#include "ZuSignalCenter.h"

#include <QtTest>
#include <cmath>
#include <cstring>
#include <memory>

// Lets QVariant carry the enum, which addColumn() and QFETCH need for the depth column.
Q_DECLARE_METATYPE(ZuImage::BitDepth)

namespace {

// The value of channel c at (x, y) of the test pattern, in 8-bit units; 16-bit images hold it
// times 257.
int pattern(int x, int y, int c)
{
    // In the 8 by 6 image used here the largest values are 140, 150 and 104, so they fit 8 bits,
    // and times 257 they fit 16 bits. A larger image would overflow the first two channels, which
    // have no modulo.
    switch (c) {
    case 0:
        return x * 20;
    case 1:
        return y * 30;
    default:
        return (x * 7 + y * 11) % 256;
    }
}

// Three interleaved channels. Rows are fetched one at a time through getScanLine(), so the pattern
// does not depend on how rows are padded.
std::unique_ptr<ZuImage> patternImage(int width, int height, ZuImage::BitDepth depth)
{
    auto image = std::make_unique<ZuImage>(width, height, 3, depth);
    for (int y = 0; y < height; ++y) {
        uchar* row = image->getScanLine(y);
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                // The index counts samples, not bytes, so it is the same for both depths once the
                // row pointer has the right type.
                if (depth == ZuImage::Depth16)
                    reinterpret_cast<quint16*>(row)[x * 3 + c] = quint16(pattern(x, y, c) * 257);
                else
                    row[x * 3 + c] = uchar(pattern(x, y, c));
            }
        }
    }
    return image;
}

// Returns the raw sample, 0..255 or 0..65535 by depth. The index assumes three channels, so a
// one-channel image must not be passed.
int sampleAt(const ZuImage& image, int x, int y, int c)
{
    const uchar* row = image.getScanLine(y);
    if (image.getBitDepth() == ZuImage::Depth16)
        return reinterpret_cast<const quint16*>(row)[x * 3 + c];
    return row[x * 3 + c];
}

// What a fragment pixel must hold: the mean of the pattern over the block of full-resolution
// pixels it covers, in the image's units, rounded.
int expectedSample(const QRect& block, int c, ZuImage::BitDepth depth)
{
    // For the block (0, 0, 2, 2) channel 0 gives (0 + 20 + 0 + 20) / 4 = 10 in 8 bits and 2570 in
    // 16 bits.
    const int unit = depth == ZuImage::Depth16 ? 257 : 1;
    double sum = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=.
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x)
            sum += pattern(x, y, c) * unit;
    }
    return int(std::lround(sum / (block.width() * block.height())));
}

} // namespace

class TestZUKernelImage : public QObject
{
    Q_OBJECT

private slots:
    void fragmentsHoldTheRightPixels_data()
    {
        QTest::addColumn<ZuImage::BitDepth>("depth");
        QTest::addColumn<QRect>("limit");
        QTest::addColumn<QRect>("region");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("expectedSource"); // full-image pixels the fragment covers
        QTest::addColumn<QSize>("expectedSize");

        // Every case runs in both depths; the prefix keeps the row names apart. A null limit means
        // that none is set, a null region asks for the whole limited area.
        for (ZuImage::BitDepth depth : {ZuImage::Depth8, ZuImage::Depth16}) {
            const QByteArray bits = depth == ZuImage::Depth8 ? "8 bit, " : "16 bit, ";
            QTest::newRow((bits + "whole image, 1.0").constData()) << depth << QRect() << QRect() << 1.0 << QRect(0, 0, 8, 6)
                                                     << QSize(8, 6);
            QTest::newRow((bits + "sub-rectangle, 1.0").constData()) << depth << QRect() << QRect(2, 1, 4, 3) << 1.0
                                                       << QRect(2, 1, 4, 3) << QSize(4, 3);
            QTest::newRow((bits + "whole image, 0.5").constData()) << depth << QRect() << QRect() << 0.5 << QRect(0, 0, 8, 6)
                                                     << QSize(4, 3);
            QTest::newRow((bits + "sub-rectangle, 0.5").constData()) << depth << QRect() << QRect(2, 2, 4, 4) << 0.5
                                                       << QRect(2, 2, 4, 4) << QSize(2, 2);
            // Columns 6 and 7 and rows 4 and 5 are all that the 8 by 6 image has of this region,
            // so 2 by 2 pixels remain.
            QTest::newRow((bits + "region reaching out is clipped").constData()) << depth << QRect() << QRect(6, 4, 10, 10) << 1.0
                                                                   << QRect(6, 4, 2, 2) << QSize(2, 2);
            // The region counts from the limit's corner: (1, 1) within a limit at (2, 2) is (3, 3)
            // in the full image.
            QTest::newRow((bits + "region relative to a limit").constData()) << depth << QRect(2, 2, 6, 4) << QRect(1, 1, 2, 2)
                                                               << 1.0 << QRect(3, 3, 2, 2) << QSize(2, 2);
            QTest::newRow((bits + "null region is the limited area").constData()) << depth << QRect(4, 0, 4, 4) << QRect() << 0.5
                                                                    << QRect(4, 0, 4, 4) << QSize(2, 2);
        }
    }

    void fragmentsHoldTheRightPixels()
    {
        QFETCH(ZuImage::BitDepth, depth);
        QFETCH(QRect, limit);
        QFETCH(QRect, region);
        QFETCH(double, scale);
        QFETCH(QRect, expectedSource);
        QFETCH(QSize, expectedSize);

        ZUKernelImage kernelImage(patternImage(8, 6, depth));
        if (!limit.isNull())
            kernelImage.setLimit(limit);
        const iZUKernelImage::ProxyData answer = kernelImage.getImageFragment(region, scale, false);
        std::unique_ptr<ZuImage> fragment(answer.image); // the caller owns it

        QVERIFY(fragment);
        QCOMPARE(answer.tag, 0); // ready at once, nothing follows
        QCOMPARE(fragment->getSize(), expectedSize);
        QCOMPARE(answer.rect, QRect(QPoint(0, 0), expectedSize));
        // The offset is relative to the limit as well. In the row with the limit at (2, 2) it is
        // (3, 3) - (2, 2) = (1, 1); without a limit it is the source position itself.
        QCOMPARE(answer.offset, expectedSource.topLeft() - kernelImage.getLimit().topLeft());
        QCOMPARE(answer.scale, scale);
        // The number of source pixels per fragment pixel along each axis: 1 at scale 1.0, 2 at
        // 0.5.
        const int step = int(std::lround(1.0 / scale));
        for (int y = 0; y < expectedSize.height(); ++y) {
            for (int x = 0; x < expectedSize.width(); ++x) {
                // At 0.5 on the whole image, fragment pixel (3, 2) covers the block (6, 4, 2, 2),
                // so its first two channels must be 130 and 135 in 8 bits.
                const QRect block(expectedSource.left() + x * step, expectedSource.top() + y * step, step, step);
                for (int c = 0; c < 3; ++c)
                    QCOMPARE(sampleAt(*fragment, x, y, c), expectedSample(block, c, depth));
            }
        }
    }

    void fragmentsAreCopies()
    {
        ZUKernelImage kernelImage(patternImage(8, 6, ZuImage::Depth8));
        // The whole image at scale 1.0 needs no pixel computed, so this is the request for which
        // handing out the bitmap itself would be easiest.
        std::unique_ptr<ZuImage> fragment(kernelImage.getImageFragment(QRect(), 1.0, false).image);
        QVERIFY(fragment);
        fragment->fillColor(1.0f, 1.0f, 1.0f);
        QCOMPARE(sampleAt(*kernelImage.getImage(), 1, 1, 0), pattern(1, 1, 0));
    }

    void unanswerableRequestsGiveNoImage_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<double>("scale");
        QTest::newRow("region outside the image") << QRect(20, 20, 4, 4) << 1.0;
        QTest::newRow("zero scale") << QRect() << 0.0;
        QTest::newRow("negative scale") << QRect() << -1.0;
        // A comparison with NaN is false, so a test like "scale <= 0" does not catch it; it needs
        // its own check.
        QTest::newRow("not a number") << QRect() << std::nan("");
        // 8 by 6 pixels would become 8e9 by 6e9, which is also beyond the range of int.
        QTest::newRow("scale that asks for unbounded memory") << QRect() << 1.0e9;
    }

    void unanswerableRequestsGiveNoImage()
    {
        QFETCH(QRect, region);
        QFETCH(double, scale);
        ZUKernelImage kernelImage(patternImage(8, 6, ZuImage::Depth8));
        const iZUKernelImage::ProxyData answer = kernelImage.getImageFragment(region, scale, false);
        QVERIFY(!answer.image);
        QCOMPARE(answer.tag, 0); // and nothing follows either
    }

    void framesAndPastesLandInTheBitmap()
    {
        ZUKernelImage kernelImage(4, 4, 3, ZuImage::Depth8);
        kernelImage.initialize(QColor(Qt::white), false);
        ZuImage patch(2, 2, 1, ZuImage::Depth8); // converted to the bitmap's format on the way in
        // The patch covers (1, 1) to (2, 2), so (0, 0) keeps the white fill. It is never filled
        // here: the 0 expected at (2, 2) relies on a new image starting out black.
        kernelImage.update(&patch, QPoint(1, 1), false);
        QCOMPARE(sampleAt(*kernelImage.getImage(), 0, 0, 0), 255);
        QCOMPARE(sampleAt(*kernelImage.getImage(), 2, 2, 1), 0);

        const std::unique_ptr<ZuImage> frame = patternImage(8, 6, ZuImage::Depth16);
        // The frame differs in size and depth, and the kernel image takes over both. The sample at
        // (3, 2) is 60 * 257 = 15420. The frame still belongs to the test, which passes a plain
        // pointer.
        kernelImage.updateWithFrame(frame.get(), 7, false, false);
        QCOMPARE(kernelImage.getImageSize(), QSize(8, 6));
        QCOMPARE(kernelImage.getBitDepth(), 16);
        QCOMPARE(sampleAt(*kernelImage.getImage(), 3, 2, 0), pattern(3, 2, 0) * 257);
    }

    // A bitmap lent to another thread is read there while the kernel image goes on: no change
    // may write it, and every change must show and get a new stamp.
    void lentBitmapsNeverChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("fill") << 0;
        QTest::newRow("paste") << 1;
        QTest::newRow("frame") << 2;
        QTest::newRow("shared frame") << 3;
        QTest::newRow("two changes") << 4;
    }

    void lentBitmapsNeverChange()
    {
        QFETCH(int, change);
        ZUKernelImage kernelImage(patternImage(8, 6, ZuImage::Depth8));
        const std::shared_ptr<const ZuImage> lent = kernelImage.lendBitmap();
        // Lending makes no copy; the borrower gets the very bitmap on show. That is why a later
        // change has to move to another one.
        QCOMPARE(lent.get(), kernelImage.getImage());
        // This has to be a copy with pixels of its own, or the comparison at the end would hold a
        // buffer against itself.
        const ZuImage before(*lent);
        const quint64 stamp = kernelImage.getChangeStamp();
        // Each kind of change ends in an all-white bitmap, so one check serves every row: the
        // pattern has 120 at (5, 4) in channel 1, and 255 proves that the change arrived.
        ZuImage white(8, 6, 3, ZuImage::Depth8);
        white.fillColor(1.0f, 1.0f, 1.0f);
        switch (change) {
        case 0:
            kernelImage.initialize(QColor(Qt::white), false);
            break;
        case 1:
            kernelImage.update(&white, QPoint(0, 0), false);
            break;
        case 2:
            kernelImage.updateWithFrame(&white, 1, false, false);
            break;
        case 3:
            kernelImage.updateWithSharedFrame(std::make_shared<const ZuImage>(white), 1, false);
            break;
        default:
            // The first change has to leave the lent bitmap, the next ones must not come back to
            // it. Black in between makes the last paste visible.
            kernelImage.update(&white, QPoint(0, 0), false);
            kernelImage.initialize(QColor(Qt::black), false);
            kernelImage.update(&white, QPoint(0, 0), false);
            break;
        }
        QCOMPARE(std::memcmp(lent->getData(), before.getData(), size_t(before.getByteSize())), 0);
        QCOMPARE(sampleAt(*kernelImage.getImage(), 5, 4, 1), 255);
        // Just a different stamp is asked for, not a larger one.
        QVERIFY(kernelImage.getChangeStamp() != stamp);
    }

    void sharedFramesAreShownWithoutACopy()
    {
        ZUKernelImage kernelImage(4, 4, 3, ZuImage::Depth8);
        QSignalSpy played(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameReadyPlayout);
        std::shared_ptr<const ZuImage> frame(patternImage(8, 6, ZuImage::Depth8));
        kernelImage.updateWithSharedFrame(frame, 9, false);
        // The same pointer, so the frame is on show without its pixels being copied.
        QCOMPARE(kernelImage.getImage(), frame.get());
        QCOMPARE(kernelImage.getImageSize(), QSize(8, 6));
        QCOMPARE(played.size(), 1);
        QCOMPARE(played.first().first().toLongLong(), 9);
        // The frame's holder still reads it: a paste goes into a bitmap of the kernel image's own.
        ZuImage patch(1, 1, 3, ZuImage::Depth8);
        kernelImage.update(&patch, QPoint(0, 0), false);
        QVERIFY(kernelImage.getImage() != frame.get());
        QCOMPARE(sampleAt(*frame, 0, 0, 1), pattern(0, 0, 1));
        // The new bitmap starts from the shared frame: outside the 1 by 1 patch the pattern is
        // still there, 60 at this pixel.
        QCOMPARE(sampleAt(*kernelImage.getImage(), 3, 2, 0), pattern(3, 2, 0));
    }
};

QTEST_MAIN(TestZUKernelImage)
#include "tst_ZUKernelImage.moc"
