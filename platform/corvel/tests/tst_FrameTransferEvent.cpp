// Frame records posted from a worker thread to an object on the GUI thread.
#include "FrameTransferEvent.h"
#include "ZuImage.h"
#include "ZuImageMemPool.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>
#include <memory>

namespace {

// As long as a busy computer may take to deliver a posted frame: a passing test never waits it out.
constexpr int kWaitMs = 60000;

// Takes every frame event's record, as a kernel image does.
class FrameReceiver : public QObject
{
public:
    QList<FrameData> taken;
    std::vector<std::unique_ptr<ZuImage>> images;
    bool secondTakeEmpty = false;

protected:
    void customEvent(QEvent* event) override
    {
        if (int(event->type()) != int(ZuEventType::FrameTransfer))
            return;
        auto* transfer = static_cast<FrameTransferEvent*>(event);
        const FrameData frame = transfer->takeFrame();
        secondTakeEmpty = transfer->takeFrame().image == nullptr;
        taken << frame;
        images.emplace_back(frame.image);
    }
};

// Posts one event from a thread of its own and waits for the thread to end.
void postFromWorker(QObject* receiver, const FrameData& frame)
{
    std::unique_ptr<QThread> worker(QThread::create([receiver, frame] {
        FrameData record = frame;
        record.image = new ZuImage(8, 6, 3, ZuImage::Depth8);
        QCoreApplication::postEvent(receiver, new FrameTransferEvent(record), 0);
    }));
    worker->start();
    worker->wait();
}

} // namespace

class TestFrameTransferEvent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZuImageMemPool::getInstance().setUseMemPool(true, 64 * 1024 * 1024); }

    // The receiver gets the record whole, takes its image once, and owns it from then on.
    void deliversTheRecordOnce()
    {
        FrameReceiver receiver;
        postFromWorker(&receiver, FrameData(nullptr, 7, FrameData::ComposerResult | FrameData::PartialResult, 2.0,
                                            QRect(10, 20, 8, 6), 42));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.taken.size(), 1, kWaitMs);
        const FrameData& frame = receiver.taken.first();
        QVERIFY(frame.image);
        QCOMPARE(frame.image->getWidth(), 8);
        QCOMPARE(frame.frame, qint64(7));
        QCOMPARE(frame.flags, int(FrameData::ComposerResult | FrameData::PartialResult));
        QCOMPARE(frame.scale, 2.0);
        QCOMPARE(frame.region, QRect(10, 20, 8, 6));
        QCOMPARE(frame.tag, 42);
        QVERIFY(receiver.secondTakeEmpty);
    }

    // An event whose receiver is gone before delivery is dropped with its image.
    void freesTheImageOfAnUndeliveredEvent()
    {
        ZuImageMemPool& pool = ZuImageMemPool::getInstance();
        pool.trim();
        auto* receiver = new FrameReceiver;
        postFromWorker(receiver, FrameData());
        QCOMPARE(pool.getIdleBufferCount(), 0);
        delete receiver; // drops the posted event
        QCOMPARE(pool.getIdleBufferCount(), 1);
    }
};

QTEST_MAIN(TestFrameTransferEvent)
#include "tst_FrameTransferEvent.moc"
