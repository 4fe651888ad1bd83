/*
 * Checks that the pool keeps the buffers released by images, hands them to later images and holds
 * its idle bytes within a budget. The tests switch the pool on, let images go out of scope so that
 * their buffers return, then read the pool's counters. They share one pool instance, so it is
 * switched off around each test, and the idle counts are read only after the images' scopes have
 * closed.
 */
#include "ZuImageMemPool.h"

#include "ZuImage.h"

#include <QtTest>
#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr qint64 kMiB = 1 << 20;

// 1000 x 1000 RGB at 8 bits: a little under 3 MiB.
ZuImage threeMiBImage()
{
    return ZuImage(1000, 1000, 3, ZuImage::Depth8);
}

} // namespace

class TestZuImageMemPool : public QObject
{
    Q_OBJECT

private:
    ZuImageMemPool& pool() { return ZuImageMemPool::getInstance(); }

private slots:
    void init() { pool().setUseMemPool(false, 0); }
    void cleanup() { pool().setUseMemPool(false, 0); }

    void releasedBufferServesTheNextImage()
    {
        ZuImage::setUseMemPool(true, 10 * kMiB);
        QVERIFY(pool().isUsed());
        QCOMPARE(pool().getBudgetBytes(), 10 * kMiB);
        const uchar* first = nullptr;
        {
            ZuImage image = threeMiBImage();
            image.fillColor(1, 1, 1);
            // Kept only as an address to compare with: the image is gone after this scope, so it
            // must not be read through.
            first = image.getData();
        }
        QCOMPARE(pool().getIdleBufferCount(), 1);
        QVERIFY(pool().getIdleBytes() >= 3000000);
        // The reuse count is compared as a difference, so reuses by earlier tests don't matter.
        const qint64 reused = pool().getReuseCount();

        // Same size, and a little smaller: both take the kept buffer, and start black.
        for (int height : {1000, 990}) {
            // At height 990 the image needs 2,970,000 bytes, 30,000 less than the kept buffer.
            // Each pass ends by giving the buffer back, which the next pass relies on.
            ZuImage next(1000, height, 3, ZuImage::Depth8);
            QCOMPARE(next.getData(), first);
            QCOMPARE(pool().getIdleBufferCount(), 0);
            // Index 2999 is the last byte of a row of 1000 pixels with 3 channels. In the first
            // pass, bytes left from the white fill would show here.
            QCOMPARE(int(next.getScanLine(height - 1)[2999]), 0);
        }
        QCOMPARE(pool().getReuseCount(), reused + 2);

        // A much smaller image does not tie up the large buffer.
        ZuImage small(10, 10, 3, ZuImage::Depth8);
        QVERIFY(small.getData() != first);
        QCOMPARE(pool().getIdleBufferCount(), 1);
    }

    void keptBytesStayWithinTheBudget_data()
    {
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("kept");
        // 7 MiB is 7,340,032 bytes: two images of 3,000,000 fit, a third would bring the sum to
        // 9,000,000.
        QTest::newRow("room for two of five") << 7 * kMiB << 5 << 2;
        QTest::newRow("room for all three") << 10 * kMiB << 3 << 3;
        QTest::newRow("budget below one image") << 2 * kMiB << 3 << 0;
        QTest::newRow("no budget") << qint64(0) << 2 << 0;
    }

    void keptBytesStayWithinTheBudget()
    {
        QFETCH(qint64, budget);
        QFETCH(int, images);
        QFETCH(int, kept);
        ZuImage::setUseMemPool(true, budget);
        {
            std::vector<ZuImage> live;
            for (int i = 0; i < images; ++i)
                live.push_back(threeMiBImage());
            // Images in use are not limited by the budget.
            QCOMPARE(int(live.size()), images);
        }
        QCOMPARE(pool().getIdleBufferCount(), kept);
        QVERIFY(pool().getIdleBytes() <= budget);

        // A smaller budget gives back the oldest buffers at once.
        pool().setUseMemPool(true, budget / 2);
        // For the 7 MiB row the half is 3,670,016 bytes, so only one of the two kept buffers can
        // stay.
        QVERIFY(pool().getIdleBytes() <= budget / 2);
    }

    void switchedOffFreesEverything()
    {
        ZuImage::setUseMemPool(true, 10 * kMiB);
        { ZuImage image = threeMiBImage(); }
        QCOMPARE(pool().getIdleBufferCount(), 1);
        ZuImage::setUseMemPool(false, 10 * kMiB);
        QCOMPARE(pool().getIdleBytes(), qint64(0));
        { ZuImage image = threeMiBImage(); }
        QCOMPARE(pool().getIdleBufferCount(), 0);
        // Switching off drops the budget too: it reads 0 although 10 MiB was passed.
        QCOMPARE(pool().getBudgetBytes(), qint64(0));

        ZuImage::setUseMemPool(true, 10 * kMiB);
        { ZuImage image = threeMiBImage(); }
        pool().trim();
        QCOMPARE(pool().getIdleBufferCount(), 0);
    }

    // Threads creating and dropping images of a few sizes at once: no buffer may reach two
    // live images (each thread finds its own mark intact) and the budget holds throughout.
    void concurrentUseNeverSharesABuffer()
    {
        const qint64 budget = 4 * kMiB;
        ZuImage::setUseMemPool(true, budget);
        // The threads only record faults, because a failing QCOMPARE just returns from the
        // function it stands in. The checks follow the joins.
        std::atomic<int> faults{0};
        std::atomic<bool> overBudget{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([t, budget, &faults, &overBudget] {
                for (int i = 0; i < 300; ++i) {
                    // Sides run from 100 to 400; adding t makes the threads differ in size at
                    // equal i.
                    const int side = 100 + 100 * ((i + t) % 4);
                    ZuImage image(side, side, 1, ZuImage::Depth8);
                    // The marks are 1, 51, 101 and 151: distinct per thread, and never 0, so a
                    // cleared buffer is noticed too.
                    const uchar mark = uchar(t * 50 + 1);
                    image.fillColor(mark / 255.0f, mark / 255.0f, mark / 255.0f);
                    // Gives other threads a chance to write between the fill and the check.
                    std::this_thread::yield();
                    for (int y = 0; y < side; y += 37)
                        if (image.getScanLine(y)[side - 1] != mark)
                            ++faults;
                    if (ZuImageMemPool::getInstance().getIdleBytes() > budget)
                        overBudget = true;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        QCOMPARE(faults.load(), 0);
        QVERIFY(!overBudget.load());
        QVERIFY(pool().getReuseCount() > 0);
    }
};

QTEST_GUILESS_MAIN(TestZuImageMemPool)
#include "tst_ZuImageMemPool.moc"
