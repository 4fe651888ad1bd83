// The simulated camera's recordings through the device library: what setRenderFile accepts, a
// live recording and a slow-motion recording read back by libavformat and ffprobe, a slow-motion
// recording cut short, and failing or slow writers that must not give a silent short file.
#include "PostedEvents.h"
#include "SimCameraDriver.h"
#include "SimTestRig.h"
#include "SimVideoRecorder.h"
#include "TaDeviceSetManager.h"
#include "VideoFixtures.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"

#include <algorithm>
#include <atomic>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QScopeGuard>
#include <QtTest>

using namespace VideoFixtures;

namespace {

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

int cameraState()
{
    return manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt();
}

// A writer of its own suffix ("mkv") that fails at a chosen frame or stalls until let go.
class TestWriter : public iZuVideoWriter
{
public:
    int failAtFrame = -1;
    std::atomic<bool> stalled{false};
    std::atomic<int> frames{0};

    ZuAppStatus open(const QString&, const QSize&, const QPair<int, int>&, quint64, FourCC, int,
                     const QString&) override
    {
        return ZuAppStatus();
    }
    FormatTable getFormats() const override { return {{QStringLiteral("mkv"), {{QStringLiteral("Test"), FourCC("TEST")}}}}; }
    bool isFormatSupported(const QString& suffix, FourCC) const override { return suffix == QLatin1String("mkv"); }
    ZuAppStatus start() override { return ZuAppStatus(); }
    ZuAppStatus finish(int) override { return ZuAppStatus(); }
    ZuAppStatus addFrame(ZuImage*, qint64, qint64) override
    {
        if (frames++ == failAtFrame)
            return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("disk full"), QStringLiteral("TestWriter"));
        while (stalled)
            QThread::msleep(5);
        return ZuAppStatus();
    }
};

} // namespace

class TestSimRecording : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::shared_ptr<TestWriter> m_testWriter;
    QList<ZuAppStatus> m_log;

    void startLive()
    {
        QVERIFY(manager()->startLiveVideo(true).isOk());
        // The measured frame rate caps the recording's: wait until it is known.
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamFrameRate).toDouble() > 0,
                                 60000);
    }

    QStringList dialogMessages() const
    {
        QStringList messages;
        for (const ZuAppStatus& status : m_log) {
            if (status.getPreferredDestination() & ZuAppStatus::DestDialog)
                messages << status.getMessage();
        }
        return messages;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<ZuAppStatus>();
        ZuAppStatus::setLogCB([this](ZuAppStatus status) { m_log << status; });
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalVideoWriterRequest, this,
                [this](const QString& file, QList<std::shared_ptr<iZuVideoWriter>>& writers) {
                    if (m_testWriter && file.endsWith(QLatin1String(".mkv")))
                        writers.append(m_testWriter);
                });
    }

    void init()
    {
        m_log.clear();
        m_testWriter.reset();
    }

    void renderFileRefusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("codec");
        QTest::newRow("no file") << "" << "0";
        QTest::newRow("a still format") << "a.jpg" << "0";
        QTest::newRow("a video nobody writes") << "a.avi" << "0";
        QTest::newRow("a compressor the writer lacks") << "a.mp4" << "MJPG";
    }

    void renderFileRefusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, codec);
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        startLive();
        const QString path = file.isEmpty() ? file : m_dir.filePath(file);
        QVERIFY(!manager()->setRenderFile(path, 25, FourCC::fromString(codec)).isOk());
        // Nothing chosen: a recording cannot start and the camera goes on as it was.
        QVERIFY(!manager()->startVideoRecording(false).isOk());
        QCOMPARE(cameraState(), int(ZuPhotoDeviceDriver::CamStateLive));
    }

    void recordingNeedsItsLiveState()
    {
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        const QString file = m_dir.filePath("needs.mp4");
        QVERIFY(manager()->setRenderFile(file, 25, "0"_4cc).isOk());
        // A video records live frames: not without live video. Slow motion runs with it off.
        QVERIFY(!manager()->startVideoRecording(false).isOk());
        startLive();
        QVERIFY(!manager()->startVideoRecording(true).isOk());
        QCOMPARE(cameraState(), int(ZuPhotoDeviceDriver::CamStateLive));
        QVERIFY(!QFile::exists(file));
    }

    void videoRecordsWhatTheCameraShows()
    {
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        // The smallest live frames: a loaded machine must still encode every one, as no frame may
        // be dropped here.
        const QList<QPair<QSize, int>> sizes = manager()->getResolutionSizes(ZuPhotoDevice::ResModeLive);
        QVERIFY(!sizes.isEmpty());
        const auto smallest = std::min_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
            return a.first.width() * a.first.height() < b.first.width() * b.first.height();
        });
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamLiveResolution, smallest->second).isOk());
        startLive();
        const QString file = m_dir.filePath("two_seconds.mp4");
        QVERIFY(manager()->setRenderFile(file, 25, "0"_4cc).isOk());
        // Timed from before the start, so that a start that a busy computer draws out, with frames
        // recorded during it, is within the time that bounds them.
        QElapsedTimer recorded;
        recorded.start();
        QVERIFY(manager()->startVideoRecording(false).isOk());
        QCOMPARE(cameraState(), int(ZuPhotoDeviceDriver::CamStateLive | ZuPhotoDeviceDriver::CamStateTransfer));
        // Two seconds at least, and ten frames at least: a busy computer forms fewer in two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(recorded.elapsed() >= 2000 && rig.camera()->runningRecording().taken >= 10, 60000);
        // Live video off ends the recording and returns once the file is complete.
        QVERIFY(manager()->startLiveVideo(false).isOk());
        QCOMPARE(cameraState(), 0);

        const SimCameraDriver::RecordingCounts counts = rig.camera()->lastRecording();
        QCOMPARE(counts.framesPerSecond, 25.0);
        QCOMPARE(counts.dropped, quint64(0));
        QCOMPARE(counts.written, counts.taken);
        // How many frames the recording brings depends on the machine's load; what matters is that
        // every frame taken is in the file and that none came faster than the rate allows.
        const double seconds = recorded.elapsed() / 1000.0;
        QVERIFY2(counts.written >= 10 && counts.written <= 25 * seconds + 5,
                 qPrintable(QStringLiteral("%1 frames in %2 s").arg(counts.written).arg(seconds)));
        const QSize size = manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamImageSize).toSize();
        const ReadBack back = readBack(file);
        QVERIFY(back.ok);
        QCOMPARE(back.packets, int(counts.written));
        QCOMPARE(back.size, size);
        QVERIFY(probe(file).startsWith(QStringLiteral("%1,%2,%3,").arg(counts.written).arg(size.width()).arg(size.height())));
        // Each frame at its capture time: the file plays from the first frame's capture to the
        // end of the last one's slot, however fast the loaded camera delivered.
        const QString played = playsFor(file, counts.recordedSeconds + 1.0 / 25);
        QVERIFY2(played.isEmpty(), qPrintable(played));
        QVERIFY(dialogMessages().isEmpty());
    }

    void slowMotionRunsInTheBackground()
    {
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamSlowMotionFrames, 36).isOk());
        const QString file = m_dir.filePath("slow.mp4");
        // Highest rate 120, slowed down three times: 40 frames per second in the file.
        QCOMPARE(manager()->getActiveCamera()->getParamMinMax(ZuPhotoDeviceDriver::CamParamFpsLimit).second.toInt(), 120);
        QVERIFY(manager()->setRenderFile(file, 40, "0"_4cc).isOk());
        QSignalSpy status(manager()->getActiveCamera(), &ZuPhotoDevice::signalPhotoDeviceBckgrRecStatus);
        QVERIFY(manager()->startVideoRecording(true).isOk());
        QCOMPARE(cameraState(), int(ZuPhotoDeviceDriver::CamStateTransfer));
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty() && status.last().at(0).toInt() == 100, SimTestRig::kWaitMs);
        int previous = -1;
        for (const QList<QVariant>& report : status) {
            QVERIFY(report.at(0).toInt() >= previous);
            QVERIFY(report.at(2).value<ZuAppStatus>().isOk());
            previous = report.at(0).toInt();
        }
        QCOMPARE(cameraState(), 0);
        const SimCameraDriver::RecordingCounts counts = rig.camera()->lastRecording();
        QCOMPARE(counts.framesPerSecond, 40.0);
        const ReadBack back = readBack(file);
        QCOMPARE(quint64(back.packets), counts.written);
        QCOMPARE(counts.written + counts.inTakenSlots, quint64(36));
        const QSize size = manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamImageSize).toSize();
        QVERIFY(probe(file).startsWith(QStringLiteral("%1,%2,%3,").arg(back.packets).arg(size.width()).arg(size.height())));
        // Three times as long as the camera took, however fast a loaded computer let it take them.
        const QString played = playsFor(file, 3 * (counts.recordedSeconds + 1.0 / 120));
        QVERIFY2(played.isEmpty(), qPrintable(played));
    }

    void slowMotionCutShort()
    {
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamSlowMotionFrames, 3000).isOk());
        const QString file = m_dir.filePath("cut.mp4");
        QVERIFY(manager()->setRenderFile(file, 40, "0"_4cc).isOk());
        QSignalSpy status(manager()->getActiveCamera(), &ZuPhotoDevice::signalPhotoDeviceBckgrRecStatus);
        QVERIFY(manager()->startVideoRecording(true).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(status.size() >= 2, 60000);
        QVERIFY(manager()->startLiveVideo(false).isOk());
        QCOMPARE(cameraState(), 0);
        const int reports = status.size();
        const quint64 written = rig.camera()->lastRecording().written;
        QVERIFY(written > 0 && written < 3000);
        QCOMPARE(readBack(file).packets, int(written));
        // Cut short, it reports no end of its own afterwards: its recording has ended with the live
        // video, and what it posted before is delivered before an event posted now.
        QVERIFY(PostedEvents::runThoseSoFar());
        QCOMPARE(status.size(), reports);
    }

    // The recorder between the camera and the writer, fed by a camera stand-in whose frames carry
    // capture times of the test's own clock (the machine's load changes nothing): the file plays
    // as long as the camera recorded, a slow-motion file that many times longer. A camera slower
    // than the file leaves gaps; a faster one has frames left out and counted, never lost.
    void filmPlaysAsLongAsRecorded_data()
    {
        QTest::addColumn<QList<CameraPace>>("pace");
        QTest::addColumn<int>("fileRate");
        QTest::addColumn<double>("slowDown");
        QTest::addColumn<int>("inFile");
        QTest::newRow("7 into 25") << QList<CameraPace>{{7, 10}} << 25 << 1.0 << 70;
        QTest::newRow("40 into 25") << QList<CameraPace>{{40, 10}} << 25 << 1.0 << 250;
        QTest::newRow("exposure longer mid-way: 40 then 7") << QList<CameraPace>{{40, 5}, {7, 5}} << 25 << 1.0 << 160;
        QTest::newRow("exposure shorter mid-way: 7 then 40") << QList<CameraPace>{{7, 5}, {40, 5}} << 25 << 1.0 << 160;
        // Up to 30 ms late, unevenly: some slots get two frames, some none (-1: not counted here).
        QTest::newRow("25 on a busy computer") << QList<CameraPace>{{25, 10, 30}} << 25 << 1.0 << -1;
        // Taken at 120 per second, shown at 40: three times slower than life.
        QTest::newRow("slow motion x3") << QList<CameraPace>{{120, 2}} << 40 << 3.0 << 240;
        // A camera that takes only 50 of its 120 frames a second still plays three times slower.
        QTest::newRow("slow motion x3, camera behind") << QList<CameraPace>{{50, 2}} << 40 << 3.0 << 100;
    }

    void filmPlaysAsLongAsRecorded()
    {
        QFETCH(QList<CameraPace>, pace);
        QFETCH(int, fileRate);
        QFETCH(double, slowDown);
        QFETCH(int, inFile);
        const QString file = m_dir.filePath(QStringLiteral("paced_%1.mp4").arg(QTest::currentDataTag()).replace(' ', '_'));
        const std::shared_ptr<iZuVideoWriter> writer = requestWriter(file);
        const QSize size(32, 24);
        QVERIFY(writer->open(file, size, qMakePair(fileRate, 1), 1000000, FourCC(), 0, QString()).isOk());
        QVERIFY(writer->start().isOk());
        SimVideoRecorder recorder(writer, file, fileRate, slowDown);
        // The stand-in's clock runs from a start of its own, as the camera's does.
        const std::vector<qint64> times = captureTimesUs(pace, 123456789);
        const bool slowMotion = slowDown != 1.0;
        for (size_t k = 0; k < times.size(); ++k) {
            ZuImage frame = greyFrame(size, 3, ZuImage::Depth8, levelOfFrame(int(k)));
            frame.setTimestampUs(times[k]);
            if (slowMotion) {
                recorder.offerInOrder(std::make_unique<ZuImage>(frame), times[k]);
                continue;
            }
            // A live frame that finds the writer behind is lost (not what is measured here): each
            // waits until the writer has the frames before it.
            QDeadlineTimer deadline(SimTestRig::kWaitMs);
            while (recorder.framesWritten() < recorder.framesTaken() && !deadline.hasExpired())
                QThread::usleep(200);
            recorder.offerLive(frame, times[k]);
        }
        QVERIFY(recorder.finish().isOk());
        QCOMPARE(recorder.framesDropped(), quint64(0));
        const QString played = playsFor(file, recordedSeconds(pace) * slowDown);
        QVERIFY2(played.isEmpty(), qPrintable(played));
        const int packets = readBack(file).packets;
        QCOMPARE(quint64(packets), recorder.framesWritten());
        if (inFile >= 0)
            QCOMPARE(packets, inFile);
        QCOMPARE(recorder.framesInTakenSlots(), quint64(times.size() - size_t(packets)));
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<int>("failAtFrame");
        QTest::addColumn<bool>("stalls");
        QTest::addColumn<QString>("message");
        QTest::newRow("a frame that cannot be written") << 3 << false << "failed";
        QTest::newRow("a writer that cannot keep up") << -1 << true << "lost";
    }

    void failuresAreReported()
    {
        QFETCH(int, failAtFrame);
        QFETCH(bool, stalls);
        QFETCH(QString, message);
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        m_testWriter = std::make_shared<TestWriter>();
        m_testWriter->failAtFrame = failAtFrame;
        m_testWriter->stalled = stalls;
        // A failed check leaves the function: the writer is let go before the rig stops it.
        const auto letGo = qScopeGuard([writer = m_testWriter] { writer->stalled = false; });
        startLive();
        QVERIFY(manager()->setRenderFile(m_dir.filePath("test.mkv"), 25, "0"_4cc).isOk());
        QVERIFY(manager()->startVideoRecording(false).isOk());
        // A writer stalled behind the recording fills the queue, sooner or later as the
        // machine's load lets the camera run (a writer that is merely slow may keep up with a
        // camera slowed down as much), and is let go once frames were lost.
        QTRY_VERIFY_WITH_TIMEOUT(m_testWriter->frames > (stalls ? 0 : 3), 60000);
        if (stalls) {
            QTRY_VERIFY_WITH_TIMEOUT(rig.camera()->runningRecording().dropped > 0, 60000);
            m_testWriter->stalled = false;
        }
        QVERIFY(manager()->startLiveVideo(false).isOk());
        const QStringList shown = dialogMessages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(message), qPrintable(shown.first()));
    }
};

QTEST_MAIN(TestSimRecording)
#include "tst_SimRecording.moc"
