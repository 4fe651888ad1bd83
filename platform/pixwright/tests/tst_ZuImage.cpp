/*
 * Pins down how ZuImage lays out, owns and hands over its pixels: step and alignment, refused
 * geometries, copy, move, swap and wrapping, the region of interest, filling, and export to raw
 * buffers and QImage. The lifetime tests switch on the process-wide memory pool, so that a buffer
 * released too early is overwritten by the next image of the same size and the mistake becomes
 * visible. Since that pool is shared, cleanup switches it off again after each test. Many cases
 * use 37 by 23 pixels, a width whose rows need padding in several formats, so code that ignores
 * the step goes wrong.
 */
#include "ZuImage.h"

#include "ZuImageMemPool.h"
#include "ZuPixelLocker.h"
#include "support/ImagePattern.h"

#include <QtTest>
#include <cstring>
#include <vector>

using ImagePattern::sampleOf;

class TestZuImage : public QObject
{
    Q_OBJECT

private:
    // Turns the pool on, so that memory given back is handed to the next image of its size:
    // memory still read after it was given back then shows other pixels.
    static void recycleFreedPixels() { ZuImageMemPool::getInstance().setUseMemPool(true, 1 << 20); }

private slots:
    // QtTest calls this after each test function and each data row, also after a failed one.
    // wrapperViewsForeignMemory counts idle buffers from zero, so a pool left on by another test
    // could upset it.
    void cleanup() { ZuImageMemPool::getInstance().setUseMemPool(false, 0); }

    void geometryAndStep_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::addColumn<unsigned>("alignment");
        // The step is width * channels * bytes per sample rounded up to the alignment: 37 * 3 =
        // 111 becomes 112 at 4, 222 becomes 224, and 37 becomes 64 at 64. 296 is a multiple of 4
        // already and stays. Alignments 0 and 1 both mean no padding.
        QTest::addColumn<int>("step");
        QTest::newRow("rgb 8 aligned to 4") << 37 << 3 << 8 << 4u << 112;
        QTest::newRow("rgb 8 packed") << 37 << 3 << 8 << 1u << 111;
        QTest::newRow("rgb 8 alignment 0 packs") << 37 << 3 << 8 << 0u << 111;
        QTest::newRow("rgb 16 aligned to 4") << 37 << 3 << 16 << 4u << 224;
        QTest::newRow("grey 8 aligned to 64") << 37 << 1 << 8 << 64u << 64;
        QTest::newRow("rgba 16 aligned to 4") << 37 << 4 << 16 << 4u << 296;
    }

    void geometryAndStep()
    {
        QFETCH(int, width);
        QFETCH(int, channels);
        QFETCH(int, depth);
        QFETCH(unsigned, alignment);
        QFETCH(int, step);
        // A null data pointer asks for new memory of the image's own rather than a copy of
        // existing pixels.
        ZuImage image(width, 23, channels, ZuImage::BitDepth(depth), nullptr, alignment);
        QVERIFY(!image.isNull());
        QCOMPARE(image.getWidth(), width);
        QCOMPARE(image.getHeight(), 23);
        QCOMPARE(image.getChannelNum(), channels);
        QCOMPARE(int(image.getBitDepth()), depth);
        QCOMPARE(image.getStep(), step);
        // Rows follow one another at exactly one step, which callers that walk the buffer by
        // getStep depend on.
        QCOMPARE(image.getScanLine(1) - image.getScanLine(0), qptrdiff(step));
        // 23 is the first row past the end; asking for it gives a null pointer and not an address
        // behind the buffer.
        QVERIFY(!image.getScanLine(23));
        // New pixels start black.
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < width * channels; ++x)
                QCOMPARE(sampleOf(image, x / channels, y, x % channels), 0u);
        // An image left unset for its writer has the same layout.
        const ZuImage unset = ZuImage::uninitialized(width, 23, channels, ZuImage::BitDepth(depth), alignment);
        // The layout alone is compared, since the pixels of an uninitialized image have no defined
        // value to read.
        QCOMPARE(unset.getSize(), image.getSize());
        QCOMPARE(unset.getStep(), step);
        QCOMPARE(unset.getChannelNum(), channels);
    }

    void badGeometryThrows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::addColumn<unsigned>("alignment");
        // Each row breaks one rule and keeps the other values ordinary, so that a check that goes
        // missing is not covered up by another.
        QTest::newRow("two channels") << 8 << 8 << 2 << 8 << 4u;
        QTest::newRow("12 bits") << 8 << 8 << 3 << 12 << 4u;
        QTest::newRow("negative width") << -1 << 8 << 3 << 8 << 4u;
        // One row of one channel keeps the byte count small, so it is the side limit that has to
        // refuse this.
        QTest::newRow("side above the limit") << ZuImage::kMaxSidePx + 1 << 1 << 1 << 8 << 4u;
        // 65536 * 65536 is 2^32, which would wrap to 0 in a 32-bit byte count and slip under the
        // byte limit.
        QTest::newRow("bytes above the limit") << 65536 << 65536 << 1 << 8 << 4u;
        QTest::newRow("alignment not a power of two") << 8 << 8 << 3 << 8 << 3u;
    }

    void badGeometryThrows()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, channels);
        QFETCH(int, depth);
        QFETCH(unsigned, alignment);
        // checkGeometry applies the same rules but returns the status, so a caller can ask before
        // constructing; the two ways of creating an image below throw it.
        QVERIFY(ZuImage::checkGeometry(width, height, channels, depth, alignment).isError());
        try {
            ZuImage image(width, height, channels, ZuImage::BitDepth(depth), nullptr, alignment);
            // Reached only when nothing was thrown. QFAIL records the failure and leaves the
            // function.
            QFAIL("no status thrown");
        } catch (const ZuAppStatus& status) {
            QVERIFY(status.isError());
            QCOMPARE(status.getSource(), QString("ZuImage::ZuImage"));
        }
        try {
            ZuImage::uninitialized(width, height, channels, ZuImage::BitDepth(depth), alignment);
            QFAIL("no status thrown");
        } catch (const ZuAppStatus& status) {
            // The source names the function that was called, so the factory must not report its
            // error under the constructor's name.
            QCOMPARE(status.getSource(), QString("ZuImage::uninitialized"));
        }
    }

    void copiesOwnTheirPixels()
    {
        // Five rows of eight bytes, of which the image uses five; each byte holds its own index,
        // so a sample tells where it was read.
        std::vector<uchar> source(size_t(8) * 5, 0);
        for (size_t i = 0; i < source.size(); ++i)
            source[i] = uchar(i);
        ZuImage fromData(5, 5, 1, ZuImage::Depth8, source.data(), 8);
        source.assign(source.size(), 0xFF);
        // Pixel (4, 3) lies at 3 * 8 + 4 = 28. Taking the source rows as packed would give 3 * 5 +
        // 4 = 19, and still sharing the vector would give 0xFF.
        QCOMPARE(sampleOf(fromData, 4, 3, 0), 28u);

        ZuImage original = ImagePattern::make(37, 23, 3, ZuImage::Depth16);
        original.setQRoi(QRect(2, 3, 4, 5));
        original.setTimestampUs(123456);
        const ZuImage copy(original);
        // Distinct buffers are required as well as equal pixels: a shared buffer would pass the
        // comparison that follows.
        QVERIFY(copy.getData() != original.getData());
        QCOMPARE(ImagePattern::maxDifference(copy, original), 0);
        QCOMPARE(copy.getQRoi(), QRect(2, 3, 4, 5));
        QCOMPARE(copy.getTimestampUs(), qint64(123456));
        original.fillColor(0, 0, 0);
        QCOMPARE(sampleOf(copy, 36, 22, 2), ImagePattern::expectedSample(36, 22, 2, ZuImage::Depth16));

        // Size, channels and depth all differ from those of the copy, so the assignment has to
        // replace the geometry and the buffer, not just write pixels into the old one.
        ZuImage assigned(4, 4, 1, ZuImage::Depth8);
        assigned = copy;
        QCOMPARE(ImagePattern::maxDifference(assigned, copy), 0);
        QVERIFY(assigned.getData() != copy.getData());
    }

    void movesAndSwapsHandPixelsOver()
    {
        ZuImage first = ImagePattern::make(37, 23, 3, ZuImage::Depth8);
        first.setTimestampUs(7);
        first.setQRoi(QRect(1, 1, 2, 2));
        // The address is what shows that pixels were handed over; a copy would have equal contents
        // at another address.
        const uchar* pixels = first.getData();

        ZuImage moved(std::move(first));
        QCOMPARE(moved.getData(), pixels);
        // A moved-from image is left null, and reading it here is intended.
        QVERIFY(first.isNull());

        // A frame moved into an empty image of the receiving side, as the pipeline does.
        ZuImage frame(ZuImage::Depth8);
        QVERIFY(frame.isNull());
        frame.swapData(moved);
        // Swapping with an empty image leaves the other side empty, so the sender no longer holds
        // the frame.
        QVERIFY(moved.isNull());
        QCOMPARE(frame.getData(), pixels);
        QCOMPARE(frame.getSize(), QSize(37, 23));
        QCOMPARE(frame.getChannelNum(), 3);
        QCOMPARE(frame.getQRoi(), QRect(1, 1, 2, 2));
        QCOMPARE(frame.getTimestampUs(), qint64(7));

        ZuImage other(4, 2, 1, ZuImage::Depth16);
        const uchar* otherPixels = other.getData();
        // Neither side is empty this time and the two differ in size, channels and depth.
        // Everything has to change places together, or an image would read the other's buffer with
        // its own old geometry.
        frame.swapData(other);
        QCOMPARE(frame.getData(), otherPixels);
        QCOMPARE(int(frame.getBitDepth()), 16);
        // The region goes with the pixels: the small image had none, so frame loses the one it
        // held and other receives it.
        QVERIFY(!frame.hasRoi());
        QCOMPARE(other.getData(), pixels);
        QCOMPARE(other.getQRoi(), QRect(1, 1, 2, 2));
    }

    void wrapperViewsForeignMemory()
    {
        recycleFreedPixels();
        // Ten 16-bit values per row make the step of 20 bytes. Three pixels of three channels use
        // nine of them and the tenth is padding.
        std::vector<quint16> foreign(size_t(10) * 4, 0);
        {
            ZuImage view = ZuImage::wrap(3, 4, 3, ZuImage::Depth16, foreign.data(), 20);
            QVERIFY(view.isWrapper());
            QCOMPARE(view.getStep(), 20);
            view.fillColor(1.0f, 0.0f, 0.0f);
        }
        // Written through, and neither freed nor handed to the pool when the view went.
        QCOMPARE(foreign[10], quint16(65535));
        QCOMPARE(foreign[11], quint16(0));
        QCOMPARE(foreign[9], quint16(0));
        QCOMPARE(ZuImageMemPool::getInstance().getIdleBufferCount(), 0);
        {
            // A copy of a wrapper owns its memory. Leaving this block therefore releases one real
            // buffer, the copy's, while the view again releases nothing.
            const ZuImage view = ZuImage::wrap(3, 4, 3, ZuImage::Depth16, foreign.data(), 20);
            const ZuImage copy(view);
            QVERIFY(!copy.isWrapper());
            QVERIFY(copy.getData() != view.getData());
            QCOMPARE(ImagePattern::maxDifference(copy, view), 0);
        }
        // The one idle buffer is the copy's. It also shows that the pool was on, without which the
        // count of zero above would prove nothing.
        QCOMPARE(ZuImageMemPool::getInstance().getIdleBufferCount(), 1);
        // Nine 16-bit samples need 18 bytes, so a step of 17 would make rows overlap. The next
        // call has a valid step and fails for its null pointer.
        QVERIFY_EXCEPTION_THROWN(ZuImage::wrap(3, 4, 3, ZuImage::Depth16, foreign.data(), 17), ZuAppStatus);
        QVERIFY_EXCEPTION_THROWN(ZuImage::wrap(3, 4, 3, ZuImage::Depth8, nullptr, 12), ZuAppStatus);
    }

    // A view of the bottom right of a larger picture: its rows run on to the picture's end.
    void aCopyOfAViewHoldsTheViewOnly()
    {
        const ZuImage picture = ImagePattern::make(8, 4, 3, ZuImage::Depth8);
        std::vector<uchar> foreign(size_t(picture.getStep()) * 4);
        std::memcpy(foreign.data(), picture.getData(), foreign.size());
        // Skips two rows and six pixels, so the view shows columns 6 and 7 of rows 2 and 3. Its
        // last row ends with the foreign buffer, and a copy that took whole steps of the picture
        // would read past that end.
        const ZuImage view = ZuImage::wrap(2, 2, 3, ZuImage::Depth8, foreign.data() + 2 * picture.getStep() + 6 * 3,
                                           picture.getStep());
        const ZuImage copy(view);
        // The copy gets a step of its own: two pixels of three bytes are 6, padded to 8, and two
        // such rows make the 16 bytes checked next.
        QCOMPARE(copy.getStep(), 8);
        QCOMPARE(copy.getByteSize(), qint64(16));
        QCOMPARE(ImagePattern::maxDifference(copy, view), 0);
        ZuImage assigned;
        assigned = view;
        // Assignment into an empty image has to choose the compact step too, rather than take over
        // the step of the view.
        QCOMPARE(assigned.getStep(), 8);
    }

    void regionOfInterestIsClipped()
    {
        ZuImage image(37, 23, 1, ZuImage::Depth8);
        QVERIFY(!image.hasRoi());
        QCOMPARE(image.getQRoi(), QRect(0, 0, 37, 23));
        image.setQRoi(QRect(30, 20, 20, 20));
        // Columns 30 to 36 and rows 20 to 22 are all that is left of a 20 by 20 region in a 37 by
        // 23 image.
        QCOMPARE(image.getQRoi(), QRect(30, 20, 7, 3));
        image.setInnerRoi(4, 5, 6, 7);
        QCOMPARE(image.getQRoi(), QRect(4, 5, 6, 7));
        // The arguments are unsigned and 4000000000 does not fit an int; converted carelessly it
        // would become -294967296. The region has to end up empty instead of moving to somewhere
        // inside.
        image.setInnerRoi(4000000000u, 1, 2, 2);
        // Set but empty is a state of its own. Without a region the image reports its full area,
        // so hasRoi is what tells the two apart.
        QVERIFY(image.hasRoi());
        QVERIFY(image.getQRoi().isEmpty());
        image.resetRoi();
        QCOMPARE(image.getQRoi(), QRect(0, 0, 37, 23));
    }

    void fillColor_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QList<uint>>("inside");
        QTest::addColumn<uint>("clippedFirst");
        // A colour of 1.0, 0.5, 0.25; grey takes its luma, alpha is opaque. Then 2, -1, 0
        // clipped to pure red.
        QTest::newRow("grey 8") << 1 << 8 << QList<uint>{159} << 76u;
        QTest::newRow("rgb 8") << 3 << 8 << QList<uint>{255, 128, 64} << 255u;
        QTest::newRow("rgba 8") << 4 << 8 << QList<uint>{255, 128, 64, 255} << 255u;
        QTest::newRow("grey 16") << 1 << 16 << QList<uint>{40698} << 19595u;
        QTest::newRow("rgb 16") << 3 << 16 << QList<uint>{65535, 32768, 16384} << 65535u;
        QTest::newRow("rgba 16") << 4 << 16 << QList<uint>{65535, 32768, 16384, 65535} << 65535u;
    }

    void fillColor()
    {
        QFETCH(int, channels);
        QFETCH(int, depth);
        QFETCH(QList<uint>, inside);
        QFETCH(uint, clippedFirst);
        ZuImage image(37, 23, channels, ZuImage::BitDepth(depth));
        image.setQRoi(QRect(5, 6, 7, 8));
        // The last argument restricts the fill to the region; all other pixels must keep the zero
        // they were created with.
        image.fillColor(1.0f, 0.5f, 0.25f, true);
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 37; ++x) {
                const bool in = QRect(5, 6, 7, 8).contains(x, y);
                for (int c = 0; c < channels; ++c)
                    QCOMPARE(sampleOf(image, x, y, c), in ? inside[c] : 0u);
            }
        }
        // The region is still set, but false makes the fill ignore it. The pixels checked next, at
        // (0, 0) and (36, 22), both lie outside it.
        image.fillColor(2.0f, -1.0f, 0.0f, false);
        QCOMPARE(sampleOf(image, 0, 0, 0), clippedFirst);
        // The last channel differs by format: blue of pure red is 0 in rgb, alpha is opaque in
        // rgba and so equals the full red, and grey has a single channel, which is the first one.
        QCOMPARE(sampleOf(image, 36, 22, channels - 1), channels == 3 ? 0u : clippedFirst);
    }

    void getDataAtAveragesTheWindow()
    {
        ZuImage image(4, 3, 3, ZuImage::Depth8);
        // A region one pixel wide paints a single red column at x = 0 and leaves the rest black;
        // it is dropped again before reading.
        image.setQRoi(QRect(0, 0, 1, 3));
        image.fillColor(1.0f, 0.0f, 0.0f, true);
        image.resetRoi();
        // Values no pixel can have, so a call that reports success without writing its results is
        // noticed.
        float red = -1, green = -1, blue = -1;
        QVERIFY(image.getDataAt(0, 1, red, green, blue));
        QCOMPARE(red, 1.0f);
        QCOMPARE(green, 0.0f);
        // A 3 by 3 window centred on (1, 1) holds one red column out of three.
        QVERIFY(image.getDataAt(1, 1, red, green, blue, 3));
        // Three red pixels out of nine.
        QVERIFY(qAbs(red - 1.0f / 3.0f) < 1e-6f);
        // At the corner the window is clipped to the 2 by 2 pixels inside.
        QVERIFY(image.getDataAt(0, 0, red, green, blue, 3));
        // Two red pixels out of four: the average divides by the pixels inside the image. Dividing
        // by the full window would give 2 / 9.
        QVERIFY(qAbs(red - 0.5f) < 1e-6f);
        // 4 is the first column outside. Such positions are refused, not moved to the nearest
        // pixel.
        QVERIFY(!image.getDataAt(4, 0, red, green, blue));
        QVERIFY(!image.getDataAt(0, -1, red, green, blue));

        ZuImage grey(2, 2, 1, ZuImage::Depth16);
        grey.fillColor(0.5f, 0.5f, 0.5f);
        QVERIFY(grey.getDataAt(1, 1, red, green, blue));
        // A grey image gives its one value for all three colours.
        QCOMPARE(red, green);
        QCOMPARE(green, blue);
        // 0.5 is stored as 32768 of 65535, which reads back as 0.5000076, so an exact comparison
        // would fail.
        QVERIFY(qAbs(red - 0.5f) < 1e-4f);
    }

    void swapRBExchangesRedAndBlue_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::newRow("rgb 8") << 3 << 8;
        QTest::newRow("rgba 16") << 4 << 16;
    }

    void swapRBExchangesRedAndBlue()
    {
        QFETCH(int, channels);
        QFETCH(int, depth);
        const ZuImage original = ImagePattern::make(37, 23, channels, ZuImage::BitDepth(depth));
        ZuImage swapped = original;
        swapped.swapRB();
        for (int c = 0; c < channels; ++c) {
            // Red and blue change places, while green and, with four channels, alpha keep theirs.
            // The first and last pixels are both checked, so a loop that ends one row or column
            // early is caught.
            const int from = c == 0 ? 2 : (c == 2 ? 0 : c);
            QCOMPARE(sampleOf(swapped, 36, 22, c), sampleOf(original, 36, 22, from));
            QCOMPARE(sampleOf(swapped, 0, 0, c), sampleOf(original, 0, 0, from));
        }
    }

    // The layout FreeImage_AllocateT gives: rows padded to 4 bytes, the top row last.
    void fillBufferWritesBottomUpRowsOfThePitch_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("targetDepth");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<bool>("bottomUp");
        QTest::newRow("16 into 16, FreeImage pitch") << 16 << 16 << 0 << true;
        QTest::newRow("8 into 8, FreeImage pitch") << 8 << 8 << 0 << true;
        QTest::newRow("16 into 8, top-down wide pitch") << 16 << 8 << 200 << false;
        QTest::newRow("8 into 16, bottom-up wide pitch") << 8 << 16 << 300 << true;
    }

    void fillBufferWritesBottomUpRowsOfThePitch()
    {
        QFETCH(int, depth);
        QFETCH(int, targetDepth);
        QFETCH(int, pitch);
        QFETCH(bool, bottomUp);
        const ZuImage image = ImagePattern::make(37, 23, 3, ZuImage::BitDepth(depth));
        const int rowBytes = 37 * 3 * targetDepth / 8;
        // A pitch of 0 asks for rows padded to 4 bytes: 111 becomes 112 and 222 becomes 224. The
        // test needs the resulting number to find the rows.
        const int effectivePitch = pitch > 0 ? pitch : (rowBytes + 3) / 4 * 4;
        // The filler value shows afterwards whether a write strayed into the padding at the end of
        // a row.
        QByteArray target(effectivePitch * 23, '\xAB');
        const ZuImage::RowOrder order = bottomUp ? ZuImage::BottomUp : ZuImage::TopDown;
        QVERIFY(targetDepth == 16 ? image.fillBuffer16(target.data(), pitch, order)
                                  : image.fillBuffer(target.data(), pitch, order));
        for (int y = 0; y < 23; ++y) {
            // Bottom-up order puts image row y at buffer row 22 - y, so the top row of the image
            // comes last.
            const uchar* row = reinterpret_cast<const uchar*>(target.constData()) + (bottomUp ? 22 - y : y) * effectivePitch;
            for (int i = 0; i < 37 * 3; ++i) {
                quint32 expected = sampleOf(image, i / 3, y, i % 3);
                // Going down to 8 bits rounds to nearest by adding half the divisor: 32768 gives
                // (8355840 + 32767) / 65535 = 128. The largest product stays below 2^32. Going up,
                // 257 is 65535 / 255, so 255 reaches exactly 65535.
                if (depth == 16 && targetDepth == 8)
                    expected = (expected * 255 + 32767) / 65535;
                else if (depth == 8 && targetDepth == 16)
                    expected *= 257;
                const quint32 got = targetDepth == 16 ? reinterpret_cast<const quint16*>(row)[i] : row[i];
                QCOMPARE(got, expected);
            }
            for (int i = rowBytes; i < effectivePitch; ++i)
                QCOMPARE(uchar(row[i]), uchar(0xAB));
        }
        // A 16-bit row needs 222 bytes, so 221 and, in the row with an 8-bit target, 110 are both
        // too small. The call returns false, as does filling from a null image.
        QVERIFY(!image.fillBuffer16(target.data(), rowBytes - 1));
        QVERIFY(!ZuImage().fillBuffer(target.data()));
    }

    void qImageIsAnEightBitCopy_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("format");
        QTest::newRow("grey 16") << 1 << 16 << int(QImage::Format_Grayscale8);
        QTest::newRow("rgb 8") << 3 << 8 << int(QImage::Format_RGB888);
        QTest::newRow("rgb 16") << 3 << 16 << int(QImage::Format_RGB888);
        QTest::newRow("rgba 8") << 4 << 8 << int(QImage::Format_RGBA8888);
    }

    void qImageIsAnEightBitCopy()
    {
        QFETCH(int, channels);
        QFETCH(int, depth);
        QFETCH(int, format);
        const ZuImage image = ImagePattern::make(37, 23, channels, ZuImage::BitDepth(depth));
        const QImage whole = image.getQImage();
        QCOMPARE(whole.size(), QSize(37, 23));
        QCOMPARE(int(whole.format()), format);
        // The rectangle reaches past the picture and is clipped to columns 30 to 36 and rows 20 to
        // 22, hence 7 by 3.
        const QImage part = image.getQImage(QRect(30, 20, 10, 10));
        QCOMPARE(part.size(), QSize(7, 3));
        for (int c = 0; c < channels; ++c) {
            quint32 expected = sampleOf(image, 31, 21, c);
            if (depth == 16)
                expected = (expected * 255 + 32767) / 65535;
            // Row 1, pixel 1 of the part is pixel (31, 21) of the image; skipping one pixel means
            // skipping as many bytes as there are channels, now that each takes one byte.
            QCOMPARE(quint32(part.constScanLine(1)[channels + c]), expected);
        }
        QVERIFY(part.constBits() != image.getData());
        // Nothing of this rectangle lies inside, and the result is a null QImage.
        QVERIFY(image.getQImage(QRect(40, 0, 3, 3)).isNull());
    }

    void wrapperSharesPixelsAndKeepsThemAlive()
    {
        recycleFreedPixels();
        QImage view;
        QImage painted;
        {
            ZuImage image = ImagePattern::make(37, 23, 3, ZuImage::Depth8);
            // The const reference selects the const overload for the first wrapper; the second is
            // taken from the image itself and can be painted on.
            const ZuImage& constImage = image;
            view = constImage.getQImageWrapper(QRect(1, 2, 10, 10));
            // The view starts inside the image's own buffer, two rows down and one pixel of three
            // bytes to the right, and keeps the step of the whole image.
            QCOMPARE(view.constBits(), image.getScanLine(2) + 3);
            QCOMPARE(view.bytesPerLine(), qsizetype(image.getStep()));

            painted = image.getQImageWrapper();
            // QImage makes a private copy before writing if its data is read-only or shared. The
            // new colour reaches the image only if this wrapper was made over writable memory.
            painted.fill(QColor(10, 20, 30));
            QCOMPARE(sampleOf(image, 36, 22, 0), 10u);
            QCOMPARE(sampleOf(image, 36, 22, 2), 30u);
        }
        // The image is gone, and this one has the same size. Had its buffer gone back to the pool,
        // it would be handed out here and turn white under the two wrappers.
        ZuImage next(37, 23, 3, ZuImage::Depth8);
        next.fillColor(1, 1, 1);
        // view still shows what was painted through the other wrapper, so both kept the one buffer
        // alive.
        QCOMPARE(view.pixelColor(0, 0), QColor(10, 20, 30));
    }

    void lockerKeepsPixelsAlive()
    {
        recycleFreedPixels();
        ZuImage image = ImagePattern::make(37, 23, 1, ZuImage::Depth8);
        ZuPixelLocker locker(&image);
        QCOMPARE(locker.getHostData(), image.getData());
        QCOMPARE(locker.getStep(), image.getStep());
        ZuImage replacement(2, 2, 1, ZuImage::Depth8);
        // The swap moves the locked pixels to replacement and the assignment after it drops them.
        // From then on the locker is all that keeps the buffer from the pool, and next would
        // otherwise receive it.
        image.swapData(replacement);
        replacement = ZuImage();
        ZuImage next(37, 23, 1, ZuImage::Depth8);
        next.fillColor(1, 1, 1);
        // Byte 5 of the first row is pixel (5, 0), as the image has one 8-bit channel.
        QCOMPARE(quint32(locker.getHostData()[5]), ImagePattern::expectedSample(5, 0, 0, ZuImage::Depth8));
        // A null image pointer is accepted and gives a locker without data.
        QVERIFY(!ZuPixelLocker(static_cast<ZuImage*>(nullptr)).getHostData());
    }

    void implementationTypeIsTheProcessor()
    {
        QVERIFY(!ZuImage::isCudaSupported());
        QVERIFY(ZuImage::setImplementationType(1).isOk());
        // The type is a static setting shared by all images. A refused value must not be stored,
        // so 1 is still expected at the end.
        const ZuAppStatus refused = ZuImage::setImplementationType(3);
        QVERIFY(refused.isError());
        QCOMPARE(refused.getSource(), QString("ZuImage::setImplementationType"));
        QCOMPARE(ZuImage::getImplementationType(), 1);
    }
};

QTEST_GUILESS_MAIN(TestZuImage)
#include "tst_ZuImage.moc"
