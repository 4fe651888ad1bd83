#include "ZuProConQueue.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <atomic>

namespace {

std::atomic<int> destroyedItems{0};

struct Item
{
    explicit Item(int aValue) : value(aValue) {}
    ~Item() { ++destroyedItems; }
    int value;
};

using Queue = ZuProConQueue<Item>;

// Every wait in these tests is bounded so that a fault fails the test instead of hanging it.
constexpr int kWaitMs = 60000;

} // namespace

class TestZuProConQueue : public QObject
{
    Q_OBJECT

private slots:
    void init() { destroyedItems = 0; }

    // A full queue refuses at once; a producer that waits gets its item in as soon as the
    // consumer thread frees space; the consumer takes items in order and stops on a null item.
    void fullQueueWaitsForTheConsumerAndNullStopsIt()
    {
        Queue queue(2);
        QVERIFY(queue.pushAndRelease(new Item(1)));
        QVERIFY(queue.pushAndRelease(new Item(2)));
        auto third = std::make_unique<Item>(3);
        QVERIFY(!queue.pushAndRelease(third.get()));
        QVERIFY(queue.isFull());

        QSemaphore start;
        QList<int> consumed;
        bool stoppedOnNull = false;
        std::unique_ptr<QThread> consumer(QThread::create([&]() {
            if (!start.tryAcquire(1, kWaitMs))
                return;
            for (int i = 0; i < 10; ++i) {
                Item* item = nullptr;
                if (!queue.popAndAcquire(item, kWaitMs))
                    return;
                if (!item) {
                    stoppedOnNull = true;
                    return;
                }
                consumed << item->value;
                delete item;
            }
        }));
        consumer->start();
        start.release();

        QVERIFY(queue.push(third.get(), kWaitMs));
        third.release(); // the consumer owns it now
        QVERIFY(queue.push(nullptr, kWaitMs));
        QVERIFY(consumer->wait(kWaitMs));
        QCOMPARE(consumed, (QList<int>{1, 2, 3}));
        QVERIFY(stoppedOnNull);
        QVERIFY(queue.isEmpty());
        QCOMPARE(destroyedItems.load(), 3);
    }

    void popWithoutWaiting()
    {
        Queue queue(3);
        QCOMPARE(queue.pop(), static_cast<Item*>(nullptr));
        Item* item = reinterpret_cast<Item*>(0x1);
        QVERIFY(!queue.popAndAcquire(item, 0));
        QCOMPARE(item, static_cast<Item*>(nullptr));

        QVERIFY(queue.pushAndRelease(nullptr));
        QVERIFY(queue.pushAndRelease(new Item(7)));
        QVERIFY(queue.popAndAcquire(item, 0));
        QCOMPARE(item, static_cast<Item*>(nullptr)); // the pushed null comes back as null
        std::unique_ptr<Item> popped(queue.pop());
        QVERIFY(popped);
        QCOMPARE(popped->value, 7);
    }

    // Blocking pushes keeps new items out while a consumer is stopped and releases a producer
    // that waits for space; its item stays with it.
    void blockedPushesFailAndReleaseWaitingProducers()
    {
        Queue queue(1);
        QVERIFY(queue.pushAndRelease(new Item(1)));
        bool pushed = true;
        std::unique_ptr<QThread> producer(QThread::create([&]() {
            auto item = std::make_unique<Item>(2);
            pushed = queue.push(item.get(), -1);
            if (pushed)
                item.release();
        }));
        producer->start();
        queue.blockPush(true);
        QVERIFY(producer->wait(kWaitMs));
        QVERIFY(!pushed);
        QCOMPARE(destroyedItems.load(), 1); // the producer freed the item it kept

        std::unique_ptr<Item> first(queue.pop());
        QVERIFY(first);
        Item refused(3);
        QVERIFY(!queue.pushAndRelease(&refused));
        queue.blockPush(false);
        QVERIFY(queue.pushAndRelease(new Item(4)));
    }

    void itemsLeftInTheQueueAreFreedWithIt()
    {
        {
            Queue queue(0); // raised to a capacity of 1
            QCOMPARE(queue.capacity(), 1);
            QVERIFY(queue.pushAndRelease(new Item(1)));
            QVERIFY(!queue.pushAndRelease(nullptr));
        }
        QCOMPARE(destroyedItems.load(), 1);
    }
};

QTEST_GUILESS_MAIN(TestZuProConQueue)
#include "tst_ZuProConQueue.moc"
