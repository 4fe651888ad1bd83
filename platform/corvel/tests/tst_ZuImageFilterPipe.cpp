#include "ZuImageFilterPipe.h"

#include "ZuImage.h"
#include "ZuKernelData.h"
#include "support/EditorFixtures.h"

#include <QtTest>
#include <memory>

namespace {

// As long as a busy computer may take to run the pipe's worker: a passing test never waits it out.
constexpr int kWaitMs = 60000;

// Takes every processed picture it is handed and remembers it.
class Receiver : public QObject
{
    Q_OBJECT

public:
    std::vector<std::unique_ptr<ZuImage>> images;
    QList<FrameData> records;

public slots:
    void slotImageProcessed(FrameData aData)
    {
        records << aData;
        images.emplace_back(aData.image);
    }
};

} // namespace

class TestZuImageFilterPipe : public QObject
{
    Q_OBJECT

private slots:
    // The kernel's pipe without filters hands each picture back unchanged, later, in order.
    void picturesComeBackUnchangedAfterThePush()
    {
        ZuImageFilterPipe* pipe = ZuKernelData::getInstance()->getImageFilterPipe();
        QVERIFY(pipe);
        Receiver receiver;
        QVERIFY(connect(pipe, SIGNAL(signalImageProcessed(FrameData)), &receiver, SLOT(slotImageProcessed(FrameData))));
        auto* first = new ZuImage(4, 3, 3, ZuImage::Depth8);
        first->fillColor(1.0f, 0.0f, 0.0f);
        auto* second = new ZuImage(2, 2, 1, ZuImage::Depth16);
        QVERIFY(pipe->canProcess());
        QVERIFY(pipe->pushImageToInput(FrameData(first, 7, 0x2, 0.25, QRect(1, 2, 3, 4), 9)));
        QVERIFY(pipe->pushImageToInput(FrameData(second, 8, 0x4, 1.0, QRect(), 0)));
        QCOMPARE(receiver.records.size(), 0); // never inside the push
        QCOMPARE(pipe->pendingCount(), 2);

        QTRY_COMPARE_WITH_TIMEOUT(receiver.records.size(), 2, kWaitMs);
        const FrameData& data = receiver.records.first();
        QCOMPARE(data.image, first);
        QCOMPARE(data.frame, qint64(7));
        QCOMPARE(data.flags, 0x2);
        QCOMPARE(data.scale, 0.25);
        QCOMPARE(data.region, QRect(1, 2, 3, 4));
        QCOMPARE(data.tag, 9);
        QCOMPARE(first->getSize(), QSize(4, 3));
        QCOMPARE(int(first->getScanLine(2)[9]), 255);
        QCOMPARE(receiver.records.at(1).image, second);
        QCOMPARE(pipe->pendingCount(), 0);
    }

    // Bounded: a full pipe refuses and the caller keeps the picture; a refused or empty push
    // changes nothing. Pictures nobody receives are freed (the test runs under the address
    // sanitizer in the sanitizer build, which reports a leak).
    void aFullPipeRefusesAndUnreceivedPicturesAreFreed()
    {
        ZuImageFilterPipe pipe;
        QVERIFY(!pipe.pushImageToInput(FrameData()));
        for (int i = 0; i < ZuImageFilterPipe::kMaxPending; ++i)
            QVERIFY(pipe.pushImageToInput(FrameData(new ZuImage(2, 2, 3, ZuImage::Depth8), i, 0, 1.0, QRect(), 0)));
        QVERIFY(!pipe.canProcess());
        ZuImage kept(2, 2, 3, ZuImage::Depth8);
        QVERIFY(!pipe.pushImageToInput(FrameData(&kept, 0, 0, 1.0, QRect(), 0)));
        QTRY_COMPARE_WITH_TIMEOUT(pipe.pendingCount(), 0, kWaitMs);
        QVERIFY(pipe.canProcess());

        // Pictures still on their way go with the pipe.
        auto pending = std::make_unique<ZuImageFilterPipe>();
        QVERIFY(pending->pushImageToInput(FrameData(new ZuImage(2, 2, 3, ZuImage::Depth8), 0, 0, 1.0, QRect(), 0)));
        pending.reset();
        QCoreApplication::processEvents();
    }

    void filterManipulatorsByObjectType()
    {
        ZuKernelData* kernel = ZuKernelData::getInstance();
        QStringList log;
        RecordingManipulator owner(QStringLiteral("owner"), log);
        QVERIFY(!kernel->getFilterManipulator(4100));
        QVERIFY(!kernel->registerFilterManipulator(nullptr, 4100));
        QVERIFY(kernel->registerFilterManipulator(&owner, 4100));
        QVERIFY(kernel->registerFilterManipulator(&owner, 4100));
        QCOMPARE(kernel->getFilterManipulator(4100), &owner);
        QVERIFY(!kernel->getGsManipulator(4100)); // filtering does not make it the type's owner
        {
            RecordingManipulator other(QStringLiteral("other"), log);
            QVERIFY(!kernel->registerFilterManipulator(&other, 4100));
            QVERIFY(kernel->registerFilterManipulator(&other, 4101));
        }
        QVERIFY(!kernel->getFilterManipulator(4101)); // gone with its manipulator
    }
};

QTEST_MAIN(TestZuImageFilterPipe)
#include "tst_ZuImageFilterPipe.moc"
