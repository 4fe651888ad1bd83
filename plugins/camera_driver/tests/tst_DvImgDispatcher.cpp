#include "DvEventCounter.h"
#include "DvImgDispatcher.h"
#include "DvPlineCamera.h"
#include "DvRemotePipelineHolder.h"
#include "TestProfile.h"
#include "VideoFixtures.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "iZuVideoWriter.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

constexpr int kStill = ZuMediaInfo::MediaCameraStill;
constexpr int kLive = ZuMediaInfo::MediaLiveFrame;
constexpr int kNoMedia = ZuMediaInfo::MediaNone;

std::shared_ptr<ZuMediaInfo> record(int kind, const QSize& size = QSize(32, 24))
{
    auto info = std::make_shared<ZuMediaInfo>();
    info->setParameter(ZuMediaInfo::ParamMediaKind, kind);
    info->setParameter(ZuMediaInfo::ParamImageSize, size);
    return info;
}

std::shared_ptr<ZuImage> frame(qint64 timestampUs = 0, const QSize& size = QSize(32, 24))
{
    auto image = std::make_shared<ZuImage>(size.width(), size.height(), 3, ZuImage::Depth8);
    image->setTimestampUs(timestampUs);
    return image;
}

// A video writer that notes what it is given.
class NotingWriter : public iZuVideoWriter
{
public:
    QList<QPair<qint64, qint64>> frames;

    ZuAppStatus open(const QString&, const QSize&, const QPair<int, int>&, quint64, FourCC, int, const QString&) override
    {
        return ZuAppStatus();
    }
    FormatTable getFormats() const override { return {}; }
    bool isFormatSupported(const QString&, FourCC) const override { return true; }
    ZuAppStatus start() override { return ZuAppStatus(); }
    ZuAppStatus finish(int) override { return ZuAppStatus(); }
    ZuAppStatus addFrame(ZuImage*, qint64 timeUs, qint64 durationUs) override
    {
        frames.append({timeUs, durationUs});
        return ZuAppStatus();
    }
};

} // namespace

// The image dispatcher: which frames go where, what is dropped, the black placeholder, the
// frame rate and the recording feed; frames are given on the test's thread.
class TestDvImgDispatcher : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;
    DvRemotePipelineHolder m_holder;
    std::unique_ptr<DvPlineCamera> m_camera;
    std::unique_ptr<DvEventCounter> m_stills;
    std::unique_ptr<DvEventCounter> m_receiver;
    std::shared_ptr<DvImgDispatcher> m_dispatcher;

    void give(const std::shared_ptr<ZuImage>& image, const std::shared_ptr<ZuMediaInfo>& info = nullptr)
    {
        QVERIFY(m_dispatcher->setImageData(image, info).isOk());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        m_profile.renew();
        m_camera = std::make_unique<DvPlineCamera>(&m_holder);
    }

    void init()
    {
        m_stills = std::make_unique<DvEventCounter>(ZuEventType::TransferComplete);
        m_camera->installEventFilter(m_stills.get());
        m_receiver = std::make_unique<DvEventCounter>(ZuEventType::PreviewReady);
        m_dispatcher = std::make_shared<DvImgDispatcher>(m_camera.get());
        m_dispatcher->setPreviewTarget(m_receiver.get());
    }

    void cleanup()
    {
        m_dispatcher.reset();
        QCoreApplication::sendPostedEvents();
        m_camera->removeEventFilter(m_stills.get());
        m_stills.reset();
        m_receiver.reset();
    }

    void identity()
    {
        QCOMPARE(m_dispatcher->getClassId(), QUuid(QStringLiteral("{7729DC13-A601-4364-8EC9-D20BE07F5AC8}")));
        QCOMPARE(m_dispatcher->getDescription(), QStringLiteral("Image dispatcher for ORVANTA driver"));
        QCOMPARE(int(m_dispatcher->getNodeSubtype()), 2);
        QCOMPARE(int(m_dispatcher->getNodeType()), 2);
        const ZuAppStatus status = m_dispatcher->setNodeParamInternal({}, 1);
        QCOMPARE(status.getMessage(), QStringLiteral("Not implemented!"));
        QCOMPARE(status.getSource(), QStringLiteral("DvImgDispatcher::setNodeParamInternal"));
    }

    // Live frames go to the receiver, stills to the camera, each without a copy of its pixels;
    // frames between records are sorted by the last record.
    void framesAreSortedByTheLastRecord()
    {
        const std::shared_ptr<ZuImage> first = frame();
        const uchar* pixels = first->getData();
        give(first, record(kLive));
        QVERIFY(first->isNull());
        give(frame());
        give(frame(0, QSize(40, 30)), record(kStill, QSize(40, 30)));
        give(frame(), record(kLive));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_receiver->events, 3);
        QCOMPARE(m_receiver->frames.first()->getData(), pixels);
        QCOMPARE(m_stills->events, 1);
        QCOMPARE(m_stills->frames.first()->getSize(), QSize(40, 30));
    }

    void frameBeforeAnyRecordIsDropped()
    {
        const std::shared_ptr<ZuImage> image = frame();
        give(image);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_receiver->events + m_stills->events, 0);
        QVERIFY(m_dispatcher->getMediaRecord() == nullptr);
    }

    // A record of no media neither replaces the stored one nor resets the measurement.
    void recordOfNoMediaIsIgnored()
    {
        give(frame(), record(kLive));
        give(frame(), record(kNoMedia));
        QCOMPARE(m_dispatcher->getMediaRecord()->getMediaKind(), kLive);
        give(frame());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_receiver->events, 3);
        QCOMPARE(m_stills->events, 0);
    }

    void pausedFrameIsDropped()
    {
        give(frame(), record(kLive));
        m_dispatcher->setPaused(true);
        const std::shared_ptr<ZuImage> image = frame();
        give(image);
        QVERIFY(!image->isNull());
        m_dispatcher->setPaused(false);
        give(frame());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_receiver->events, 2);
    }

    // While the receiver does not take its frames, the sixth waiting one goes without an event;
    // a still among them still reaches the camera, once.
    void fullQueueDropsLiveFramesButNotStills()
    {
        for (int i = 0; i < 7; ++i)
            give(frame(), i == 0 ? record(kLive) : nullptr);
        give(frame(), record(kStill));
        for (int i = 0; i < 3; ++i)
            give(frame(), i == 0 ? record(kLive) : nullptr);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_receiver->events, DvImgDispatcher::kPreviewQueueCapacity);
        QCOMPARE(m_receiver->frames.size(), DvImgDispatcher::kPreviewQueueCapacity);
        QCOMPARE(m_stills->events, 1);
    }

    void blackFrame_data()
    {
        QTest::addColumn<bool>("recordBefore");
        QTest::addColumn<QSize>("incoming");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("live record with the frame") << true << QSize(1920, 1080) << QSize(1920, 1080);
        QTest::newRow("no record stored") << false << QSize(1920, 1080) << QSize(640, 480);
        QTest::newRow("size beyond the stream's limits") << true << QSize(20000, 10) << QSize(640, 480);
        QTest::newRow("empty size") << true << QSize(0, 480) << QSize(640, 480);
    }
    void blackFrame()
    {
        QFETCH(bool, recordBefore);
        QFETCH(QSize, incoming);
        QFETCH(QSize, expected);
        if (recordBefore)
            give(frame(), record(kLive));
        give(nullptr, recordBefore ? record(kLive, incoming) : record(kNoMedia, incoming));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_dispatcher->getBlackFrameSize(), expected);
        ZuImage* black = m_receiver->frames.last();
        QCOMPARE(black->getSize(), expected);
        QCOMPARE(black->getChannelNum(), 3);
        float red = 1, green = 1, blue = 1;
        QVERIFY(black->getDataAt(expected.width() / 2, expected.height() / 2, red, green, blue));
        QCOMPARE(red + green + blue, 0.0f);
    }

    // Without a receiver live frames are dropped, but a recording still gets every one of them,
    // timed from the first; stills are no part of it.
    void recordingFeedRunsWithoutReceiver()
    {
        auto writer = std::make_shared<NotingWriter>();
        m_dispatcher->setPreviewTarget(nullptr);
        m_dispatcher->setCameraState(ZuPhotoDeviceDriver::CamStateLive | ZuPhotoDeviceDriver::CamStateTransfer);
        m_dispatcher->setRecordingFeed({1, writer, 20.0f});
        give(frame(1000000), record(kLive));
        give(frame(1050000));
        give(frame(1100000));
        QCOMPARE(m_dispatcher->getRecordedFrameCount(), 3);
        QCOMPARE(writer->frames,
                 (QList<QPair<qint64, qint64>>{{0, 50000}, {50000, 50000}, {100000, 50000}}));

        // Without the transfer bit nothing is recorded.
        m_dispatcher->setCameraState(ZuPhotoDeviceDriver::CamStateLive);
        give(frame(1150000));
        QCOMPARE(m_dispatcher->getRecordedFrameCount(), 3);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_receiver->events, 0);
    }

    // The network camera's recording path, from the frames the stream brings to the kernel's mp4
    // writer, fed by a camera stand-in whose frames carry the server's capture times (a clock of
    // the test's: the machine's load changes nothing). The file of 25 frames per second plays as
    // long as the camera recorded, whatever its pace: a slower camera leaves gaps, a faster one
    // has frames left out and counted. A record that comes mid-way (the server's camera restarted)
    // and a placeholder for a missing frame change no frame's time.
    void filmPlaysAsLongAsRecorded_data()
    {
        QTest::addColumn<QList<VideoFixtures::CameraPace>>("pace");
        QTest::addColumn<bool>("interrupted");
        QTest::addColumn<int>("inFile");
        using Pace = QList<VideoFixtures::CameraPace>;
        QTest::newRow("7 into 25") << Pace{{7, 10}} << false << 70;
        QTest::newRow("40 into 25") << Pace{{40, 10}} << false << 250;
        QTest::newRow("exposure longer mid-way: 40 then 7") << Pace{{40, 5}, {7, 5}} << false << 160;
        QTest::newRow("exposure shorter mid-way: 7 then 40") << Pace{{7, 5}, {40, 5}} << false << 160;
        // Up to 30 ms late, unevenly: some slots get two frames, some none (-1: not counted here).
        QTest::newRow("25 on a busy computer") << Pace{{25, 10, 30}} << false << -1;
        QTest::newRow("a record and a missing frame mid-way") << Pace{{7, 10}} << true << 70;
    }

    void filmPlaysAsLongAsRecorded()
    {
        QFETCH(QList<VideoFixtures::CameraPace>, pace);
        QFETCH(bool, interrupted);
        QFETCH(int, inFile);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("network.mp4"));
        const std::shared_ptr<iZuVideoWriter> writer = VideoFixtures::requestWriter(file);
        QVERIFY(writer);
        const QSize size(32, 24);
        QVERIFY(writer->open(file, size, qMakePair(25, 1), 1000000, FourCC(), 0, QString()).isOk());
        QVERIFY(writer->start().isOk());
        m_dispatcher->setCameraState(ZuPhotoDeviceDriver::CamStateLive | ZuPhotoDeviceDriver::CamStateTransfer);
        m_dispatcher->setRecordingFeed({1, writer, 25.0f});
        // The server's clock has run for a while before the recording.
        const std::vector<qint64> times = VideoFixtures::captureTimesUs(pace, 86400000000);
        for (size_t k = 0; k < times.size(); ++k) {
            if (interrupted && k == times.size() / 2) {
                give(nullptr, record(kLive, size));
                give(frame(times[k], size), record(kLive, size));
                continue;
            }
            give(frame(times[k], size), k == 0 ? record(kLive, size) : nullptr);
        }
        m_dispatcher->setRecordingFeed({});
        QVERIFY(writer->finish(0).isOk());

        const QString played = VideoFixtures::playsFor(file, VideoFixtures::recordedSeconds(pace));
        QVERIFY2(played.isEmpty(), qPrintable(played));
        const int packets = VideoFixtures::readBack(file).packets;
        if (inFile >= 0)
            QCOMPARE(packets, inFile);
        QCOMPARE(writer->framesInTakenSlots(), quint64(times.size() - size_t(packets)));
    }

    // Frames handed to the driver's own queue go there without an event.
    void driverQueueTakesTheFrames()
    {
        auto queue = QSharedPointer<ZuFrameQueue>::create(2);
        m_dispatcher->setPreviewTarget(m_receiver.get(), queue);
        for (int i = 0; i < 3; ++i)
            give(frame(), i == 0 ? record(kLive) : nullptr);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(queue->size(), 2);
        QCOMPARE(m_receiver->events, 0);
    }
};

QTEST_MAIN(TestDvImgDispatcher)
#include "tst_DvImgDispatcher.moc"
