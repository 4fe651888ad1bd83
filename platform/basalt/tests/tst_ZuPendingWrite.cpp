#include "ZuPendingWrite.h"

#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// A gate a completion waits at until the test opens it.
struct Gate
{
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;

    void wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait(lock, [this] { return open; });
    }
    void release()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

} // namespace

class TestZuPendingWrite : public QObject
{
    Q_OBJECT

private slots:
    // One abrupt end (completeAll is once per process, a later call gets its outcome): what
    // completes in time is named as it says, what does not is named lost by what it writes, with
    // the time it had, and the outcome is held; a write that ended before is not run; the owner of
    // a write whose completion still runs waits for it before it goes.
    void theEndCompletesWhatIsUnderWay()
    {
        std::atomic<int> goneRuns{0};
        {
            ZuPendingWrite gone(QStringLiteral("/data/gone.mp4"), [&goneRuns](qint64) {
                ++goneRuns;
                return ZuPendingWrite::Outcome();
            });
        }
        ZuPendingWrite quick(QStringLiteral("/data/quick.mp4"), [](qint64) {
            ZuPendingWrite::Outcome outcome;
            outcome.kept << QStringLiteral("/data/quick.mp4");
            outcome.lost << ZuPendingWrite::lostFile(
                QStringLiteral("/data/failed.jpg"),
                ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot write"), QStringLiteral("test"),
                            ZuAppStatus(ZuAppStatus::Error, 28, QStringLiteral("no space left"), QStringLiteral("test"))));
            return outcome;
        });
        Gate gate;
        std::atomic<bool> slowEnded{false};
        auto slow = std::make_unique<ZuPendingWrite>(QStringLiteral("/data/slow.mp4"), [&gate, &slowEnded](qint64) {
            gate.wait();
            ZuPendingWrite::Outcome outcome;
            outcome.kept << QStringLiteral("/data/slow.mp4");
            slowEnded = true;
            return outcome;
        });

        QVERIFY(!ZuPendingWrite::isCompleting());
        const ZuPendingWrite::Outcome outcome = ZuPendingWrite::completeAll(100);
        QVERIFY(ZuPendingWrite::isCompleting());
        QCOMPARE(outcome.kept, QStringList{QStringLiteral("/data/quick.mp4")});
        QCOMPARE(outcome.lost.size(), 2);
        QCOMPARE(outcome.lost.first(), QStringLiteral("/data/failed.jpg (no space left)"));
        QVERIFY2(outcome.lost.last().startsWith(QStringLiteral("/data/slow.mp4 (not finished in ")), qPrintable(outcome.lost.last()));
        QVERIFY(outcome.held);
        QCOMPARE(goneRuns.load(), 0);
        const ZuPendingWrite::Outcome later = ZuPendingWrite::completeAll(100);
        QCOMPARE(later.kept, outcome.kept);
        QCOMPARE(later.lost, outcome.lost);

        std::atomic<bool> ownerGone{false};
        std::thread owner([&] {
            slow.reset();
            ownerGone = true;
        });
        // The owner waits for the completion that uses what it owns (the program that ends does not
        // wait for it: a held outcome ends it at once).
        QTest::qWait(200);
        QVERIFY(!ownerGone);
        gate.release();
        owner.join();
        QVERIFY(slowEnded);
    }

    // A video that lost frames on the way is kept, and says how many of how many; one that lost
    // none is named by its path alone.
    void aVideoKeptShortOfFramesSaysHowMany()
    {
        QCOMPARE(ZuPendingWrite::keptShortOfFrames(QStringLiteral("/data/v.mp4"), 3, 139),
                 QStringLiteral("/data/v.mp4 (frames lost: 3 of 139)"));
        QCOMPARE(ZuPendingWrite::keptShortOfFrames(QStringLiteral("/data/v.mp4"), 0, 139), QStringLiteral("/data/v.mp4"));
    }
};

QTEST_GUILESS_MAIN(TestZuPendingWrite)
#include "tst_ZuPendingWrite.moc"
