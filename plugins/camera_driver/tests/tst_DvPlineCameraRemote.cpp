#include "LogCapture.h"
#include "DvDiscoveryControl.h"
#include "DvEventCounter.h"
#include "DvImgDispatcher.h"
#include "DvPlineCamera.h"
#include "DvRemotePipelineHolder.h"
#include "DvTestCameraNode.h"
#include "DvGroupSettings.h"
#include "TestProfile.h"
#include "DvTestServer.h"
#include "ZuForeignServers.h"
#include "PrefCameraPage.h"
#include "TransferCompleteEvent.h"
#include "TransferData.h"
#include "ZuImage.h"
#include "ZuLocalPipeline.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"
#include "ZuAppSettings.h"
#include "ZuMediaInfo.h"
#include "ZuPendingWrite.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMutex>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <cmath>

Q_DECLARE_METATYPE(TransferData*)

namespace {

constexpr int kDiscoveryPort = 45454;
// 127.0.0.1, 127.0.0.2 and 127.0.0.3.
constexpr int kCamera = 1;
constexpr int kFailingCamera = 2;
constexpr int kDisplayCamera = 3;
// As long as a busy computer may take to find the server, to have a dozen of its frames or its
// answer to a change: a passing test never waits it out.
constexpr int kFoundMs = 60000;
constexpr int kFramesMs = 60000;
// The first frame after live view starts may take this long on a busy computer.
constexpr int kBusyFramesMs = 60000;

// The page's network, without the computer's.
class NoDiscovery : public DvDiscoveryControl
{
public:
    QList<Interface> interfaces() const override { return {}; }
    ZuAppStatus monitor(bool, const QString&) override { return ZuAppStatus(); }
};

QVariant writerParam(DvPlineCamera& camera, const QString& name)
{
    QVariant value;
    if (const std::shared_ptr<ZuRemoteNode> writer = camera.getWriterNode().lock())
        writer->getNodeParameter(name, value);
    return value;
}

const FourCC kTestCodec("TEST");

// A video writer for "mkv" files that notes what it is given, on any thread, and can be slow to
// finish or refuse to open.
class NotingWriter : public iZuVideoWriter
{
public:
    QString file;
    QSize size;
    QPair<int, int> rate;
    quint64 bitRate = 0;
    FourCC codec;
    bool opens = true;
    int finishMs = 0;
    std::atomic<int> frames{0};
    std::atomic<qint64> lastDurationUs{0};
    std::atomic<bool> finishing{false};
    std::atomic<bool> finished{false};
    std::atomic<int> finishes{0};
    std::atomic<int> framesWhileFinishing{0};

    ZuAppStatus open(const QString& aFile, const QSize& aSize, const QPair<int, int>& aRate, quint64 aBitRate,
                     FourCC aCodec, int, const QString&) override
    {
        file = aFile;
        size = aSize;
        rate = aRate;
        bitRate = aBitRate;
        codec = aCodec;
        return opens ? ZuAppStatus() : ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("disk full"), QStringLiteral("test"));
    }
    FormatTable getFormats() const override { return {{QStringLiteral("mkv"), {{QStringLiteral("Test"), kTestCodec}}}}; }
    bool isFormatSupported(const QString& suffix, FourCC aCodec) const override
    {
        return suffix.toLower() == QLatin1String("mkv") && (aCodec.isNull() || aCodec == kTestCodec);
    }
    ZuAppStatus start() override { return ZuAppStatus(); }
    ZuAppStatus finish(int) override
    {
        finishing = true;
        ++finishes;
        QThread::msleep(finishMs);
        finished = true;
        return ZuAppStatus();
    }
    ZuAppStatus addFrame(ZuImage*, qint64, qint64 durationUs) override
    {
        if (finishing)
            ++framesWhileFinishing;
        lastDurationUs = durationUs;
        ++frames;
        return ZuAppStatus();
    }
};

} // namespace

// The network camera against test camera servers on the loopback network: one whose camera
// works, one whose camera cannot be opened, one that also offers a display node.
class TestDvPlineCameraRemote : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;
    DvTestServer m_server;
    DvTestServer m_failingServer;
    DvTestServer m_displayServer;
    std::unique_ptr<DvRemotePipelineHolder> m_holder;
    std::unique_ptr<DvPlineCamera> m_camera;

    void activate(int device = kCamera)
    {
        if (m_camera->getActiveDevice() != device)
            QVERIFY(m_camera->activateDevice(device, true));
    }

    int state() const { return m_camera->getCameraParam(m_camera->getActiveDevice(), 4).toInt(); }

    // The writer that the test's provider offers for "mkv" files; none while null.
    std::shared_ptr<NotingWriter> m_offered;
    DvEventCounter m_liveFrames{ZuEventType::PreviewReady};

    // Live on the test camera, with a render file of the test's writer and a live record that
    // carries the frame rate (0: none).
    std::shared_ptr<NotingWriter> prepareRecording(double exposureMs, double askedFps, float mediaFps)
    {
        activate();
        m_offered = std::make_shared<NotingWriter>();
        if (exposureMs > 0.0 && !m_camera->setCameraParam(kCamera, 8, exposureMs).isOk())
            return nullptr;
        if (!(state() & 1) && !m_camera->setLiveVideo(kCamera, true, &m_liveFrames, nullptr))
            return nullptr;
        // The first live frame brings the camera's record; the test's record comes after it.
        const int seen = m_liveFrames.events;
        if (!QTest::qWaitFor([&] { return m_liveFrames.events > seen; }, kBusyFramesMs))
            return nullptr;
        auto record = std::make_shared<ZuMediaInfo>();
        record->setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaLiveFrame));
        if (mediaFps > 0.0f)
            record->setParameter(ZuMediaInfo::ParamFrameRate, mediaFps);
        m_camera->getDispatcher()->setImageData(nullptr, record);
        if (!m_camera->setRenderFile(QStringLiteral("/tmp/clip.mkv"), askedFps, FourCC()).isOk())
            return nullptr;
        return m_offered;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        m_profile.renew();
        QVERIFY(m_server.start(QStringLiteral("127.0.0.1"), kDiscoveryPort));
        QVERIFY(m_failingServer.start(QStringLiteral("127.0.0.2"), kDiscoveryPort, {QStringLiteral("--camera-fails")}));
        QVERIFY(m_displayServer.start(QStringLiteral("127.0.0.3"), kDiscoveryPort, {QStringLiteral("--display")}));
        QVERIFY(ZuLocalPipeline::getInstance()->monitorRemotePipelines(true, QStringLiteral("lo"), kDiscoveryPort).isOk());
        m_holder = std::make_unique<DvRemotePipelineHolder>();
        m_camera = std::make_unique<DvPlineCamera>(m_holder.get());
        QTRY_VERIFY_WITH_TIMEOUT(m_camera->enumerateDevices().size() >= 3, kFoundMs);
        const QString foreign = ZuForeignServers::onDiscovery(
            ZuLocalPipeline::getInstance()->findRemotePipelines(),
            {{QStringLiteral("127.0.0.1"), m_server.port()},
             {QStringLiteral("127.0.0.2"), m_failingServer.port()},
             {QStringLiteral("127.0.0.3"), m_displayServer.port()}});
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign));
        QCOMPARE(m_camera->enumerateDevices().size(), 3);
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalVideoWriterRequest, this,
                [this](const QString&, QList<std::shared_ptr<iZuVideoWriter>>& writers) {
                    if (m_offered)
                        writers.append(m_offered);
                });
    }

    void cleanupTestCase()
    {
        m_camera.reset();
        m_holder.reset();
    }

    void cleanup()
    {
        m_offered.reset();
        if (m_camera->getActiveDevice() >= 0)
            m_camera->activateDevice(m_camera->getActiveDevice(), false);
        m_camera->setPreferencesPage(nullptr);
    }

    // Each server with a camera is a device with its identity; what the operator renamed stays.
    void enumerationListsTheServers()
    {
        const QMap<QString, int> devices = m_camera->enumerateDevices();
        QCOMPARE(devices, (QMap<QString, int>{{QStringLiteral("NetworkCam:127.0.0.1"), kCamera},
                                              {QStringLiteral("NetworkCam:127.0.0.2"), kFailingCamera},
                                              {QStringLiteral("NetworkCam:127.0.0.3"), kDisplayCamera}}));
        QCOMPARE(m_camera->getCameraParam(kCamera, 0).toString(), QStringLiteral("NetworkCam:127.0.0.1"));
        QCOMPARE(m_camera->getCameraParam(kCamera, 2).toString(), QStringLiteral("NetworkCam:127.0.0.1"));
        QCOMPARE(m_camera->getCameraParam(kCamera, 1).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(m_camera->getCameraParam(kCamera, 3).toInt(), 0x40);
        QCOMPARE(m_camera->getCameraParam(kCamera, 45).toInt(), 15);
        QCOMPARE(m_camera->getParamDefault(kCamera, 45).toInt(), 20);
        QCOMPARE(m_camera->getParamMinMax(kCamera, 45), DeviceParamDescr::MinMax(10, 30));

        QVERIFY(m_camera->setCameraParam(kFailingCamera, 2, QStringLiteral("Bench")).isOk());
        m_camera->enumerateDevices();
        QCOMPARE(m_camera->getCameraParam(kFailingCamera, 2).toString(), QStringLiteral("Bench"));
    }

    // Activation builds camera and stream writer on the server and takes the camera's
    // parameters; one device at a time; deactivation removes the nodes, and the device can be
    // activated again.
    void activationAndDeactivation()
    {
        activate();
        QCOMPARE(m_server.nodeCount(), 2);
        QVERIFY(!m_camera->getCameraNode().expired());
        QVERIFY(!m_camera->getWriterNode().expired());
        QVERIFY(m_camera->getDisplayNode().expired());
        QCOMPARE(m_camera->getCameraParam(kCamera, 8).toDouble(), 10.0);
        QCOMPARE(m_camera->getCameraParam(kCamera, 3).toInt(), 0xC0);
        QCOMPARE(m_camera->getCameraParam(kCamera, 0).toString(), QStringLiteral("NetworkCam:127.0.0.1"));
        QCOMPARE(m_camera->getCameraParam(kCamera, 45).toInt(), 15);
        QVERIFY(!m_camera->hasParam(kCamera, 50));

        QVERIFY(!m_camera->activateDevice(kFailingCamera, true));
        QVERIFY(!m_camera->activateDevice(kFailingCamera, false));
        QCOMPARE(m_camera->getActiveDevice(), kCamera);

        // Deactivated while frames flow: the dispatcher leaves the reader and goes, and the
        // receiver hears of no frame after.
        DvEventCounter receiver(ZuEventType::PreviewReady);
        QVERIFY(m_camera->setLiveVideo(kCamera, true, &receiver, nullptr));
        QTRY_VERIFY_WITH_TIMEOUT(receiver.events >= 2, kFramesMs);
        QVERIFY(m_camera->activateDevice(kCamera, false));
        QCOMPARE(m_camera->getActiveDevice(), -1);
        QVERIFY(m_camera->getCameraNode().expired());
        QVERIFY(m_camera->getReaderNode().expired());
        QVERIFY(!m_camera->getDispatcher());
        QVERIFY(m_holder->getRemotePipeline().expired());
        QCOMPARE(m_server.nodeCount(), 0);
        QVERIFY(m_camera->hasParam(kCamera, 8));
        QCoreApplication::sendPostedEvents();
        const int events = receiver.events;
        QTest::qWait(3 * DvTestCameraNode::kLiveFrameMs);
        QCOMPARE(receiver.events, events);

        QVERIFY(m_camera->activateDevice(kCamera, true));
        QCOMPARE(m_server.nodeCount(), 2);
    }

    // A second desktop program on the same server: its stream writer is refused, since the first
    // one's holds the stream port. It builds nothing, and its window says why there is no live
    // image, in a box that comes once the activation has returned (a box inside it would hold the
    // activation open under it); the first one streams on.
    void aSecondProgramIsToldWhyItGetsNoLiveImage()
    {
        activate();
        auto otherHolder = std::make_unique<DvRemotePipelineHolder>();
        auto other = std::make_unique<DvPlineCamera>(otherHolder.get());
        QTRY_VERIFY_WITH_TIMEOUT(other->enumerateDevices().contains(QStringLiteral("NetworkCam:127.0.0.1")), kFoundMs);
        // What the program's window would show (the statuses meant for a dialog) and its log file.
        const QString why = QStringLiteral("The camera server 127.0.0.1 sends its live image to another desktop program");
        QMutex loggedMutex;
        QList<ZuAppStatus> forTheWindow;
        QList<ZuAppStatus> forTheLog;
        ZuAppStatus::setLogCB([&](ZuAppStatus status) {
            QMutexLocker locker(&loggedMutex);
            if (status.getPreferredDestination() & ZuAppStatus::DestDialog)
                forTheWindow << status;
            if ((status.getPreferredDestination() & ZuAppStatus::DestLogFile) && status.getMessage().startsWith(why))
                forTheLog << status;
        });
        // Whichever way the test leaves, nothing logs into this frame afterwards.
        const auto stopCapture = qScopeGuard([] { ZuAppStatus::setLogCB(nullptr); });
        const bool activated = other->activateDevice(kCamera, true);
        QVERIFY(!activated);
        QCOMPARE(other->getActiveDevice(), -1);
        QVERIFY(otherHolder->getRemotePipeline().expired());
        QCOMPARE(forTheLog.size(), 1);
        QVERIFY(forTheWindow.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(forTheWindow.size(), 1, kFramesMs);
        ZuAppStatus::setLogCB(nullptr);
        const ZuAppStatus told = forTheWindow.first();
        QVERIFY(told.isError());
        QVERIFY2(told.getMessage().startsWith(why), qPrintable(told.getMessage()));
        QVERIFY(!(told.getPreferredDestination() & ZuAppStatus::DestLogFile));
        QVERIFY2(told.fullStatusMsg().contains(QStringLiteral("49681")), qPrintable(told.fullStatusMsg()));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.nodeCount(), 2, kFramesMs);

        DvEventCounter receiver(ZuEventType::PreviewReady);
        QVERIFY(m_camera->setLiveVideo(kCamera, true, &receiver, nullptr));
        QTRY_VERIFY_WITH_TIMEOUT(receiver.events >= 2, kFramesMs);
        QVERIFY(m_camera->setLiveVideo(kCamera, false, nullptr, nullptr));

        // One process plays both programs here: the other driver's end stops the process's
        // discovery, which this one needs again.
        other.reset();
        otherHolder.reset();
        QVERIFY(ZuLocalPipeline::getInstance()->monitorRemotePipelines(true, QStringLiteral("lo"), kDiscoveryPort).isOk());
        QTRY_COMPARE_WITH_TIMEOUT(m_camera->enumerateDevices().size(), 3, kFoundMs);
    }

    // Settings reach the server's camera unless they change nothing; what the camera reports
    // back comes to the driver.
    void settingsReachTheServer()
    {
        activate();
        QSignalSpy exposure(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceExposureChanged);
        QVERIFY(m_camera->setCameraParam(kCamera, 24, 5).isOk());
        QVERIFY(m_camera->setCameraParam(kCamera, 10, false).isOk());
        QVERIFY(m_camera->setCameraParam(kCamera, 8, 10.0005).isOk());
        QVERIFY(m_camera->setCameraParam(kCamera, 8, 10.002).isOk());
        QVERIFY(m_camera->setCameraParam(kCamera, 18, 1.5).isOk());
        QCOMPARE(m_server.setsUntil("set 18 "),
                 QByteArrayList({"set 10 false", "set 8 10.002", "set 18 1.5"}));
        QTRY_COMPARE_WITH_TIMEOUT(exposure.size(), 1, kFramesMs);
        QCOMPARE(exposure.first().first().toDouble(), 10.002);
    }

    // The frame-rate limit is the stream's: it goes to the stream writer, not to the camera.
    void frameRateLimitGoesToTheWriter()
    {
        activate();
        QVERIFY(m_camera->setCameraParam(kCamera, 45, 20).isOk());
        const std::shared_ptr<ZuRemoteNode> writer = m_camera->getWriterNode().lock();
        QVERIFY(writer);
        QVariant fps;
        QTRY_VERIFY_WITH_TIMEOUT(writer->getNodeParameter(QStringLiteral("fps"), fps).isOk() && fps.toInt() == 20,
                                 kFramesMs);
        QVERIFY(m_camera->setCameraParam(kCamera, 18, 2.5).isOk());
        QCOMPARE(m_server.setsUntil("set 18 "), QByteArrayList({"set 18 2.5"}));
    }

    // A rotation the server does not confirm is taken back, and the caller is told.
    void unconfirmedRotationIsTakenBack()
    {
        activate();
        QSignalSpy settings(m_camera.get(), &DvPlineCamera::signalSettingsChanged);
        const ZuAppStatus status = m_camera->setCameraParam(kCamera, 15, 90);
        QCOMPARE(status.getCategory(), ZuAppStatus::Warning);
        QCOMPARE(status.getMessage(), QStringLiteral("No server response after changing rotation or size"));
        QCOMPARE(status.getCause().getMessage(), QStringLiteral("Rotation is fixed"));
        QCOMPARE(m_camera->getCameraParam(kCamera, 15).toInt(), 0);
        QCOMPARE(settings.size(), 0);
    }

    // The stream: live resolutions the stream can carry and the server names, the writer set
    // up for them, the local reader attached with the dispatcher behind it.
    void streamingIsSetUp()
    {
        activate();
        QCOMPARE(m_camera->getParamName(kCamera, 19), QStringLiteral("Live res"));
        QCOMPARE(m_camera->getParamValueType(kCamera, 19), int(QVariant::Int));
        // 3840 x 2160 is more than the stream carries; 640 x 360 has no name on the server.
        QCOMPARE(m_camera->getParamRange(kCamera, 19),
                 (DeviceParamDescr::NamedValues{{QStringLiteral("1920 x 1080"), 0}, {QStringLiteral("1280 x 720"), 1}}));
        QCOMPARE(m_camera->getCameraParam(kCamera, 19).toInt(), 1);
        QCOMPARE(m_camera->getCameraParam(kCamera, 23).toSize(), QSize(1280, 720));
        QCOMPARE(m_camera->getResolutionSizes(kCamera, ZuPhotoDevice::ResModeLive),
                 (ZuPhotoDeviceDriver::ResolutionSizes{{QSize(1920, 1080), 0}, {QSize(1280, 720), 1}}));

        QTRY_COMPARE_WITH_TIMEOUT(writerParam(*m_camera, QStringLiteral("max size")), QVariant(QPoint(2560, 1440)),
                                  kFramesMs);
        QTRY_COMPARE_WITH_TIMEOUT(writerParam(*m_camera, QStringLiteral("codec")).toString(), QStringLiteral("raw"),
                                  kFramesMs);
        QTRY_COMPARE_WITH_TIMEOUT(writerParam(*m_camera, QStringLiteral("fps")).toInt(),
                                  m_camera->getCameraParam(kCamera, 45).toInt(), kFramesMs);
        QTRY_COMPARE_WITH_TIMEOUT(writerParam(*m_camera, QStringLiteral("tcp_port")).toInt(), 49681, kFramesMs);
        // No preferences page: the middle quality.
        QTRY_COMPARE_WITH_TIMEOUT(writerParam(*m_camera, QStringLiteral("bitrate")).toInt(), 6000000, kFramesMs);

        const std::shared_ptr<ZuPipelineNode> reader = m_camera->getReaderNode().lock();
        QVERIFY(reader);
        QVariant connected;
        QVERIFY(reader->getNodeParameter(QStringLiteral("connected"), connected).isOk());
        QVERIFY(connected.toBool());
        QCOMPARE(reader->getOutputNodes().size(), 1);
        QCOMPARE(reader->getOutputNodes().first().lock(), std::static_pointer_cast<ZuPipelineNode>(m_camera->getDispatcher()));

        // Set up again within the activation: the same reader and dispatcher, connected once.
        const std::shared_ptr<DvImgDispatcher> dispatcher = m_camera->getDispatcher();
        QVERIFY(m_camera->setupStreaming().isOk());
        QCOMPARE(m_camera->getReaderNode().lock(), reader);
        QCOMPARE(m_camera->getDispatcher(), dispatcher);
        QCOMPARE(reader->getOutputNodes().size(), 1);

        // The quality chosen on the page sets the stream's bit rate.
        NoDiscovery discovery;
        PrefCameraPage page(nullptr, nullptr, &discovery);
        m_camera->setPreferencesPage(&page);
        emit page.theQualityCB->activated(2);
        QTRY_COMPARE_WITH_TIMEOUT(writerParam(*m_camera, QStringLiteral("bitrate")).toInt(), 10000000, kFramesMs);
        emit page.theQualityCB->activated(0);
        QTRY_COMPARE_WITH_TIMEOUT(writerParam(*m_camera, QStringLiteral("bitrate")).toInt(), 3000000, kFramesMs);
        m_camera->setPreferencesPage(nullptr);
    }

    void streamNeedsTheWriter()
    {
        activate();
        const std::shared_ptr<ZuRemotePipeline> pipeline = m_holder->getRemotePipeline().lock();
        QVERIFY(pipeline->removeNode(m_camera->getWriterNode()).isOk());
        const ZuAppStatus status = m_camera->setupStreaming();
        QCOMPARE(status.getMessage(), QStringLiteral("Camera or writer node not found"));
        QCOMPARE(status.getSource(), QStringLiteral("DvPlineCamera::setupStreaming"));
    }

    // A new live resolution gives the image size of its frames; one the server does not confirm
    // is taken back.
    void liveResolutionAndImageSize()
    {
        activate();
        QVERIFY(m_camera->setCameraParam(kCamera, 19, 0).isOk());
        QCOMPARE(m_camera->getCameraParam(kCamera, 23).toSize(), QSize(1920, 1080));
        QVERIFY(m_camera->setCameraParam(kCamera, 19, 1).isOk());
        QCOMPARE(m_camera->getCameraParam(kCamera, 23).toSize(), QSize(1280, 720));

        QSignalSpy settings(m_camera.get(), &DvPlineCamera::signalSettingsChanged);
        m_server.pause();
        QElapsedTimer waited;
        waited.start();
        const ZuAppStatus status = m_camera->setCameraParam(kCamera, 19, 0);
        m_server.resume();
        QVERIFY(waited.elapsed() >= DvPlineCamera::kConfirmMs - 100);
        QCOMPARE(status.getCategory(), ZuAppStatus::Warning);
        QCOMPARE(status.getMessage(), QStringLiteral("No server response after changing rotation or size"));
        QCOMPARE(m_camera->getCameraParam(kCamera, 19).toInt(), 1);
        QCOMPARE(m_camera->getCameraParam(kCamera, 23).toSize(), QSize(1280, 720));
        QCOMPARE(settings.size(), 0);
    }

    // Live video on and off, pause, and a still taken while live; each command once, and the
    // state is this driver's whatever the server's camera reports.
    void liveVideoPauseAndStill()
    {
        activate();
        QVERIFY(m_server.skipPrinted());
        QCOMPARE(state(), 0);
        QSignalSpy states(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceStateChanged);
        DvEventCounter receiver(ZuEventType::PreviewReady);
        QVERIFY(m_camera->setLiveVideo(kCamera, false, nullptr, nullptr));
        QVERIFY(m_camera->setLiveVideo(kCamera, true, &receiver, nullptr));
        QCOMPARE(state(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(receiver.events >= 12, kFramesMs);
        QCOMPARE(receiver.frames.first()->getSize(), DvTestCameraNode::kLiveFrameSize);
        // Measured from the 12th frame on. What it reads hangs on when the frames arrived, which a
        // busy computer bunches up or spreads out: the meter's arithmetic is tested on a clock of
        // its own (tst_DvFrameRateMeter).
        QTRY_VERIFY_WITH_TIMEOUT(receiver.lastFrameRate > 0.0f, kFramesMs);
        QVERIFY2(std::isfinite(receiver.lastFrameRate), qPrintable(QString::number(receiver.lastFrameRate)));

        DvEventCounter other(ZuEventType::PreviewReady);
        QVERIFY(m_camera->setLiveVideo(kCamera, true, &other, nullptr));
        QCOMPARE(m_camera->getDispatcher()->getPreviewReceiver(), &receiver);
        m_camera->slotCameraParamChanged(4, 0);
        QCOMPARE(state(), 1);

        QVERIFY(m_camera->pauseLiveVideo(kCamera, true));
        QVERIFY(m_camera->pauseLiveVideo(kCamera, true));
        QVERIFY(m_camera->getDispatcher()->isPaused());
        QVERIFY(m_camera->pauseLiveVideo(kCamera, false));
        QVERIFY(!m_camera->getDispatcher()->isPaused());

        // A still taken while paused: live video stops first, and the pause with it.
        QVERIFY(m_camera->pauseLiveVideo(kCamera, true));
        ZuImage* taken = nullptr;
        int result = -1;
        connect(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceTransferComplete, this,
                [&](TransferData* data, const QVector<QVariant>&, int code) {
                    result = code;
                    taken = data ? data->takeImage() : nullptr;
                });
        QVERIFY(m_camera->snapshotPicture(kCamera));
        QCOMPARE(m_camera->getDispatcher()->getPreviewReceiver(), nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(taken, kFramesMs);
        std::unique_ptr<ZuImage> still(taken);
        QCOMPARE(result, 0);
        QCOMPARE(still->getSize(), DvTestCameraNode::kStillSize);
        QCOMPARE(state(), 0);
        disconnect(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceTransferComplete, this, nullptr);

        // Live again: the frames flow, nothing of the pause is left.
        QCoreApplication::sendPostedEvents();
        const int before = receiver.events;
        QVERIFY(m_camera->setLiveVideo(kCamera, true, &receiver, nullptr));
        QTRY_VERIFY_WITH_TIMEOUT(receiver.events >= before + 3, kFramesMs);
        // The receiver goes with this test: live video ends first.
        QVERIFY(m_camera->setLiveVideo(kCamera, false, nullptr, nullptr));

        QList<int> seen;
        for (const QList<QVariant>& arguments : qAsConst(states))
            seen.append(arguments.first().toInt());
        QCOMPARE(seen, (QList<int>{1, 5, 1, 5, 0, 2, 0, 1, 0}));
        QCOMPARE(m_server.commandsUntil("command shot"),
                 (QByteArrayList{"command play", "command stop", "command shot"}));
    }

    // Commands need the camera node: without it live video, the still and its cancel fail and
    // say why.
    void commandsNeedTheCameraNode()
    {
        activate();
        const std::shared_ptr<ZuRemotePipeline> pipeline = m_holder->getRemotePipeline().lock();
        QVERIFY(pipeline->removeNode(m_camera->getCameraNode()).isOk());
        LogCapture log;
        QSignalSpy transfers(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceTransferComplete);
        DvEventCounter receiver(ZuEventType::PreviewReady);
        QVERIFY(!m_camera->setLiveVideo(kCamera, true, &receiver, nullptr));
        QVERIFY(!m_camera->snapshotPicture(kCamera));
        m_camera->breakSnapshot(kCamera);
        QCOMPARE(transfers.size(), 0);
        QCOMPARE(state(), 0);
        QCOMPARE(log.linesWith({QStringLiteral("No active camera")}).size(), 3);
    }

    // A still whose first step, stopping live video, fails is refused, and the refusal names that
    // step with the server's reason alone (not the request the server echoes with it); it is given
    // once. A still taken after it has no reason left.
    void stillRefusedWhenLiveVideoDoesNotStop()
    {
        activate();
        DvEventCounter receiver(ZuEventType::PreviewReady);
        QVERIFY(m_camera->setLiveVideo(kCamera, true, &receiver, nullptr));
        QVERIFY(m_server.sendAndWaitRead("stops refused"));
        const auto allowStops = [this] { return m_server.sendAndWaitRead("stops allowed"); };
        auto stopsBack = qScopeGuard(allowStops);

        QVERIFY(!m_camera->snapshotPicture(kCamera));
        const ZuAppStatus refusal = m_camera->takeRefusal();
        QVERIFY(refusal.isError());
        QCOMPARE(refusal.getMessage(), QStringLiteral("Cannot stop live video"));
        QStringList causes;
        for (ZuAppStatus cause = refusal.getCause(); !cause.isOk(); cause = cause.getCause())
            causes << cause.getMessage();
        QCOMPARE(causes, QStringList{QStringLiteral("The test camera keeps its live video")});
        QVERIFY(m_camera->takeRefusal().isOk());
        QCOMPARE(state(), 1);

        stopsBack.dismiss();
        QVERIFY(allowStops());
        QSignalSpy transfers(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceTransferComplete);
        QVERIFY(m_camera->snapshotPicture(kCamera));
        QVERIFY(m_camera->takeRefusal().isOk());
        QTRY_COMPARE_WITH_TIMEOUT(transfers.size(), 1, kFramesMs);
    }

    // A still the camera refuses fails at once with the camera's reason instead of staying
    // awaited with nobody told; the still after it is taken as usual.
    void stillRefusedByTheCamera()
    {
        activate();
        QVERIFY(m_server.sendAndWaitRead("shots refused"));
        const auto allowShots = [this] { return m_server.sendAndWaitRead("shots allowed"); };
        auto shotsBack = qScopeGuard(allowShots);
        QSignalSpy transfers(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceTransferComplete);

        QVERIFY(!m_camera->snapshotPicture(kCamera));
        const ZuAppStatus refusal = m_camera->takeRefusal();
        QVERIFY(refusal.isError());
        QCOMPARE(refusal.getMessage(), QStringLiteral("The camera refused the still"));
        QStringList causes;
        for (ZuAppStatus cause = refusal.getCause(); !cause.isOk(); cause = cause.getCause())
            causes << cause.getMessage();
        QVERIFY2(causes.contains(QStringLiteral("The test camera refuses 'shot'")), qPrintable(causes.join(" | ")));
        QCOMPARE(state(), 0);
        QCOMPARE(transfers.size(), 0);

        shotsBack.dismiss();
        QVERIFY(allowShots());
        QVERIFY(m_camera->snapshotPicture(kCamera));
        QVERIFY(m_camera->takeRefusal().isOk());
        QTRY_COMPARE_WITH_TIMEOUT(transfers.size(), 1, kBusyFramesMs);
        QCOMPARE(transfers.first().at(2).toInt(), int(ZuPhotoDeviceDriver::TransferDone));
    }

    // A still broken off is reported cancelled at once; if it comes after all, nobody hears of it.
    void brokenOffStill()
    {
        activate();
        QVERIFY(m_server.sendAndWaitRead("stills off"));
        QVERIFY(m_server.skipPrinted());
        QSignalSpy transfers(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceTransferComplete);
        QVERIFY(m_camera->snapshotPicture(kCamera));
        QCOMPARE(state(), 2);
        m_camera->breakSnapshot(kCamera);
        QCOMPARE(state(), 0);
        QCOMPARE(transfers.size(), 1);
        QCOMPARE(transfers.first().at(0).value<TransferData*>(), nullptr);
        QCOMPARE(transfers.first().at(2).toInt(), 1);
        QCOMPARE(m_server.commandsUntil("command break_shot"), (QByteArrayList{"command shot", "command break_shot"}));

        QCoreApplication::postEvent(m_camera.get(),
                                    new TransferCompleteEvent(new TransferData(new ZuImage(8, 8, 3, ZuImage::Depth8)), false));
        QCoreApplication::sendPostedEvents(m_camera.get());
        QCOMPARE(transfers.size(), 1);
        QCOMPARE(state(), 0);
        QVERIFY(m_server.sendAndWaitRead("stills on"));
    }

    // The remote display follows the page's check box while the camera is active.
    void remoteDisplayFollowsThePage()
    {
        NoDiscovery discovery;
        PrefCameraPage page(nullptr, nullptr, &discovery);
        m_camera->setPreferencesPage(&page);
        activate(kDisplayCamera);
        QCOMPARE(m_displayServer.nodeCount(), 2);
        QVERIFY(m_camera->getDisplayNode().expired());

        page.theRemoteDisplayChB->setChecked(true);
        QVERIFY(!m_camera->getDisplayNode().expired());
        QVERIFY(!m_displayServer.waitForLine("display created").isEmpty());
        QCOMPARE(m_displayServer.waitForLine("display fullscreen"), QByteArray("display fullscreen true"));
        QCOMPARE(m_displayServer.waitForLine("output Test display"), QByteArray("output Test display"));
        QCOMPARE(m_displayServer.nodeCount(), 3);

        page.theRemoteDisplayChB->setChecked(false);
        QVERIFY(!m_displayServer.waitForLine("display gone").isEmpty());
        QCOMPARE(m_displayServer.nodeCount(), 2);

        // Checked at activation: the display comes with the camera.
        QVERIFY(m_camera->activateDevice(kDisplayCamera, false));
        page.theRemoteDisplayChB->setChecked(true);
        QVERIFY(m_camera->getDisplayNode().expired());
        activate(kDisplayCamera);
        QVERIFY(!m_displayServer.waitForLine("display created").isEmpty());
        QCOMPARE(m_displayServer.nodeCount(), 3);
        m_camera->setPreferencesPage(nullptr);
    }

    // A server without a screen refuses the remote display: the camera works all the same, and the
    // operator is told why in a box (the camera server's reason, in the program's language), an
    // information, since nothing failed. A screen that ends under a shown display is told too, and
    // a window that ends while its screen stays in words of its own.
    void remoteDisplayWithoutAScreenIsTold()
    {
        NoDiscovery discovery;
        PrefCameraPage page(nullptr, nullptr, &discovery);
        m_camera->setPreferencesPage(&page);
        const auto restore = qScopeGuard([&] {
            m_camera->setPreferencesPage(nullptr);
            m_displayServer.sendAndWaitRead("screen back");
        });
        QVERIFY(m_displayServer.sendAndWaitRead("no screen"));
        page.theRemoteDisplayChB->setChecked(true);
        if (m_camera->getActiveDevice() == kDisplayCamera)
            QVERIFY(m_camera->activateDevice(kDisplayCamera, false));
        LogCapture log;
        activate(kDisplayCamera);
        QCOMPARE(m_camera->getActiveDevice(), kDisplayCamera);
        QVERIFY(m_camera->getDisplayNode().expired());
        QVERIFY(!m_camera->getCameraNode().expired());
        const QStringList told{QStringLiteral("Info 0 in DvPlineCamera::createDisplayNode: The camera server 127.0.0.3 "
                                              "has no screen to show the picture on")};
        QTRY_COMPARE_WITH_TIMEOUT(log.linesWith(told).size(), 1, kFoundMs);
        QCOMPARE(log.linesWith({QStringLiteral("has no screen")}).size(), 1);

        // The box of the check box's own request likewise; then a screen, and its end.
        page.theRemoteDisplayChB->setChecked(false);
        page.theRemoteDisplayChB->setChecked(true);
        QTRY_COMPARE_WITH_TIMEOUT(log.linesWith(told).size(), 2, kFoundMs);
        QVERIFY(m_displayServer.sendAndWaitRead("screen back"));
        page.theRemoteDisplayChB->setChecked(false);
        page.theRemoteDisplayChB->setChecked(true);
        QVERIFY(!m_camera->getDisplayNode().expired());
        const QStringList screenEnded{QStringLiteral("The screen of the camera server 127.0.0.3 ended")};
        const QStringList windowEnded{
            QStringLiteral("The window that showed the picture on the screen of the camera server 127.0.0.3 ended")};
        QVERIFY(m_displayServer.sendAndWaitRead("screen ended"));
        QTRY_COMPARE_WITH_TIMEOUT(log.linesWith(screenEnded).size(), 1, kFoundMs);
        QVERIFY(log.linesWith(windowEnded).isEmpty());
        QVERIFY(m_displayServer.sendAndWaitRead("window ended"));
        QTRY_COMPARE_WITH_TIMEOUT(log.linesWith(windowEnded).size(), 1, kFoundMs);
        QCOMPARE(log.linesWith(screenEnded).size(), 1);
        QCOMPARE(m_camera->getActiveDevice(), kDisplayCamera);
    }

    // Restarting discovery reports every server lost for a moment: the active camera's table
    // stays, the other device's goes.
    void enumerationKeepsTheActiveDevice()
    {
        activate();
        QSignalSpy lost(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceDisconnected);
        ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
        QVERIFY(local->monitorRemotePipelines(false).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(!lost.isEmpty(), kFramesMs);
        QVERIFY(m_camera->enumerateDevices().isEmpty());
        QVERIFY(m_camera->hasParam(kCamera, 8));
        QVERIFY(!m_camera->hasParam(kFailingCamera, 0));
        for (const QList<QVariant>& arguments : qAsConst(lost))
            QVERIFY(arguments.first().toInt() == kFailingCamera || arguments.first().toInt() == kDisplayCamera);

        QVERIFY(local->monitorRemotePipelines(true, QStringLiteral("lo"), kDiscoveryPort).isOk());
        QTRY_COMPARE_WITH_TIMEOUT(m_camera->enumerateDevices().size(), 3, kFoundMs);
        QCOMPARE(m_camera->getCameraParam(kCamera, 8).toDouble(), 10.0);
    }

    // A server whose camera cannot be opened: activation fails and leaves nothing behind, no
    // connection, no active device, no handler of the connection's end.
    void failedSetUpLeavesNothing()
    {
        LogCapture log;
        QSignalSpy lost(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceDisconnected);
        QVERIFY(!m_camera->activateDevice(kFailingCamera, true));
        QCOMPARE(log.linesWith({QStringLiteral("No camera is connected")}).size(), 1);
        QCOMPARE(m_camera->getActiveDevice(), -1);
        QVERIFY(m_holder->getRemotePipeline().expired());
        QCOMPARE(m_failingServer.nodeCount(), 0);
        emit m_holder->signalPipelineDisconnected();
        QCOMPARE(lost.size(), 0);
        activate();
    }

    // The holder keeps a connection to the same host, whatever the port, and replaces one to
    // another host after resetting it.
    void holderConnectsByHost()
    {
        DvRemotePipelineHolder holder;
        const QHostAddress first(QStringLiteral("127.0.0.1"));
        QVERIFY(holder.connectToHost(first, m_server.port()).isOk());
        const std::weak_ptr<ZuRemotePipeline> firstPipeline = holder.getRemotePipeline();
        std::weak_ptr<ZuRemoteNode> node;
        QVERIFY(firstPipeline.lock()->createNode(DvTestCameraNode::kClassId, node).isOk());
        QCOMPARE(m_server.nodeCount(), 1);

        QVERIFY(holder.connectToHost(first, 1).isOk());
        QCOMPARE(holder.getRemotePipeline().lock(), firstPipeline.lock());

        QVERIFY(holder.connectToHost(QHostAddress(QStringLiteral("127.0.0.2")), m_failingServer.port()).isOk());
        QVERIFY(firstPipeline.expired());
        QCOMPARE(holder.getRemotePipeline().lock()->getHostAddress(), QHostAddress(QStringLiteral("127.0.0.2")));
        QCOMPARE(m_server.nodeCount(), 0);

        holder.disconnectFromHost();
        QVERIFY(holder.getRemotePipeline().expired());
        QVERIFY(holder.connectToHost(QHostAddress(QStringLiteral("127.0.0.3")), m_server.port()).isError());
        QVERIFY(holder.getRemotePipeline().expired());
    }

    // The end of a session is handled once for each activation, however often the camera was
    // activated before.
    void lossHandledOncePerActivation()
    {
        QSignalSpy lost(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceDisconnected);
        for (int round = 0; round < 2; ++round) {
            activate();
            emit m_holder->signalPipelineDisconnected();
            QCOMPARE(m_camera->getActiveDevice(), -1);
        }
        QCOMPARE(lost.size(), 2);
        for (const QList<QVariant>& arguments : qAsConst(lost))
            QCOMPARE(arguments.first().toInt(), kCamera);
    }

    // Losing the active server while a still is awaited: the still fails, the state ends, the
    // camera is reported disconnected, nothing of the stream stays, and deactivating the device
    // is still Ok. (Last: the server is gone afterwards.)
    // A render file that cannot be recorded leaves no recording chosen, so none can start.
    void renderFileRefusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("codec");
        QTest::newRow("still format") << "/tmp/clip.tif" << true << "";
        QTest::newRow("unknown suffix") << "/tmp/clip.xyz" << true << "";
        QTest::newRow("no provider") << "/tmp/clip.mkv" << false << "";
        QTest::newRow("compressor not offered") << "/tmp/clip.mkv" << true << "ABCD";
    }
    void renderFileRefusals()
    {
        QFETCH(QString, file);
        QFETCH(bool, offered);
        QFETCH(QString, codec);
        QVERIFY(prepareRecording(0.0, 0.0, 0.0f));
        QCOMPARE(m_camera->getRecordingMode(), 1);
        if (!offered)
            m_offered.reset();
        const ZuAppStatus status = m_camera->setRenderFile(file, 25.0, FourCC::fromString(codec));
        QVERIFY(status.isError());
        QCOMPARE(status.getSource(), QStringLiteral("DvPlineCamera::setRenderFile"));
        QCOMPARE(m_camera->getRecordingMode(), 0);
        QVERIFY(!m_camera->startVideoRecording(kCamera));
        QCOMPARE(state(), 1);
    }

    // While a still is on its way, or without a name, the render file stays as it was.
    void renderFileRefusalsChangeNothing()
    {
        const std::shared_ptr<NotingWriter> chosen = prepareRecording(0.0, 0.0, 0.0f);
        QVERIFY(chosen);
        m_offered = std::make_shared<NotingWriter>();
        QVERIFY(m_camera->setRenderFile(QString(), 25.0, FourCC()).isError());
        QCOMPARE(m_camera->getVideoWriter(), chosen);
        QVERIFY(m_server.sendAndWaitRead("stills off"));
        QVERIFY(m_camera->snapshotPicture(kCamera));
        QCOMPARE(state(), 2);
        QVERIFY(m_camera->setRenderFile(QStringLiteral("/tmp/other.mkv"), 25.0, FourCC()).isError());
        QCOMPARE(m_camera->getVideoWriter(), chosen);
        QCOMPARE(m_camera->getRecordingMode(), 1);
        m_camera->breakSnapshot(kCamera);
        QVERIFY(m_server.sendAndWaitRead("stills on"));
    }

    // The writer opens with the rate that exposure, request and stream allow, in whole frames
    // per second, the live size, the compressor it offers and the default bit rate; the frames
    // last as long as that rate says, truncated to microseconds.
    void recordingRates_data()
    {
        QTest::addColumn<double>("exposureMs");
        QTest::addColumn<double>("asked");
        QTest::addColumn<float>("media");
        QTest::addColumn<int>("opened");
        QTest::addColumn<qint64>("durationUs");
        QTest::newRow("exposure limits") << 50.0 << 30.0 << 0.0f << 20 << qint64(50000);
        QTest::newRow("request limits") << 10.0 << 25.0 << 0.0f << 25 << qint64(40000);
        QTest::newRow("stream limits") << 10.0 << 25.0 << 15.0f << 15 << qint64(66666);
        QTest::newRow("fraction") << 10.0 << 14.9 << 0.0f << 14 << qint64(67114);
    }
    void recordingRates()
    {
        QFETCH(double, exposureMs);
        QFETCH(double, asked);
        QFETCH(float, media);
        QFETCH(int, opened);
        QFETCH(qint64, durationUs);
        ZuAppSettings::remove(QStringLiteral("ST_VidBitrate"));
        const std::shared_ptr<NotingWriter> writer = prepareRecording(exposureMs, asked, media);
        QVERIFY(writer);
        QVERIFY(m_camera->startVideoRecording(kCamera));
        QCOMPARE(state(), 3);
        QCOMPARE(writer->file, QStringLiteral("/tmp/clip.mkv"));
        QCOMPARE(writer->rate, qMakePair(opened, 1));
        QCOMPARE(writer->bitRate, quint64(4000000));
        QCOMPARE(writer->codec, kTestCodec);
        QCOMPARE(writer->size, m_camera->getCameraParam(kCamera, 23).toSize());
        QTRY_VERIFY_WITH_TIMEOUT(writer->frames >= 2, kFramesMs);
        QCOMPARE(writer->lastDurationUs.load(), durationUs);
        QVERIFY(m_camera->setLiveVideo(kCamera, false, nullptr, nullptr));
        QVERIFY(writer->finished);
    }

    // Stopping live video ends the feed before the file is finished on the pool, and returns
    // once it is complete; the program's timers go on meanwhile.
    void stoppingFinishesTheFile()
    {
        const std::shared_ptr<NotingWriter> writer = prepareRecording(10.0, 0.0, 0.0f);
        QVERIFY(writer);
        writer->finishMs = 500;
        QVERIFY(m_camera->startVideoRecording(kCamera));
        QTRY_VERIFY_WITH_TIMEOUT(writer->frames >= 2, kFramesMs);
        QSignalSpy states(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceStateChanged);
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        timer.start(20);
        QVERIFY(m_camera->setLiveVideo(kCamera, false, nullptr, nullptr));
        QVERIFY(writer->finished);
        QCOMPARE(writer->framesWhileFinishing.load(), 0);
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        QCOMPARE(state(), 0);
        QCOMPARE(m_camera->getRecordingMode(), 0);
        QVERIFY(!m_camera->getVideoWriter());
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().first().toInt(), 0);
    }

    // The driver goes while its camera records (unloaded under the recording, nobody having ended
    // it): the feed stops, the file is finished once with what it has, and the log names it.
    void aDriverGoneDuringARecordingKeepsItsFile()
    {
        const std::shared_ptr<NotingWriter> writer = prepareRecording(10.0, 0.0, 0.0f);
        QVERIFY(writer);
        QVERIFY(m_camera->startVideoRecording(kCamera));
        QTRY_VERIFY_WITH_TIMEOUT(writer->frames >= 2, kFramesMs);
        LogCapture log;
        m_camera.reset();
        QCOMPARE(writer->finishes.load(), 1);
        QVERIFY(writer->finished);
        QCOMPARE(writer->framesWhileFinishing.load(), 0);
        QCOMPARE(log.linesWith({QStringLiteral("kept"), QStringLiteral("/tmp/clip.mkv")}).size(), 1);

        // A driver for the tests that follow, with a connection of its own, which looks for the
        // servers again.
        m_holder = std::make_unique<DvRemotePipelineHolder>();
        m_camera = std::make_unique<DvPlineCamera>(m_holder.get());
        QVERIFY(ZuLocalPipeline::getInstance()->monitorRemotePipelines(true, QStringLiteral("lo"), kDiscoveryPort).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(m_camera->enumerateDevices().size() >= 3, kFoundMs);
    }

    // The program ends at once (its screen gone) while the camera records: the recording's file is
    // finished on the completion's own thread, after the feed has stopped, and named as kept;
    // stopping live video afterwards finishes nothing twice. Once per process, as the end is.
    void theProgramsAbruptEndFinishesTheRecording()
    {
        const std::shared_ptr<NotingWriter> writer = prepareRecording(10.0, 0.0, 0.0f);
        QVERIFY(writer);
        QVERIFY(m_camera->startVideoRecording(kCamera));
        QTRY_VERIFY_WITH_TIMEOUT(writer->frames >= 2, kFramesMs);
        const ZuPendingWrite::Outcome outcome = ZuPendingWrite::completeAll(kBusyFramesMs);
        QCOMPARE(outcome.kept, QStringList{QStringLiteral("/tmp/clip.mkv")});
        QVERIFY(outcome.lost.isEmpty());
        QVERIFY(writer->finished);
        QCOMPARE(writer->framesWhileFinishing.load(), 0);
        QVERIFY(m_camera->setLiveVideo(kCamera, false, nullptr, nullptr));
        QCOMPARE(writer->finishes.load(), 1);
        QCOMPARE(state(), 0);
    }

    // A writer that cannot open fails the start, which says why and leaves live video as it was.
    void failedStartIsLogged()
    {
        const std::shared_ptr<NotingWriter> writer = prepareRecording(10.0, 0.0, 0.0f);
        QVERIFY(writer);
        writer->opens = false;
        LogCapture log;
        QVERIFY(!m_camera->startVideoRecording(kCamera));
        QCOMPARE(state(), 1);
        QCOMPARE(m_camera->getRecordingMode(), 0);
        QCOMPARE(log.linesWith({QStringLiteral("Cannot start recording"), QStringLiteral("Video writer initialization failed"),
                                QStringLiteral("disk full")})
                     .size(),
                 1);
        QVERIFY(!m_camera->startVideoRecording(kCamera));
    }

    void activeServerLost()
    {
        activate();
        QVERIFY(m_server.sendAndWaitRead("stills off"));
        QVERIFY(m_camera->snapshotPicture(kCamera));
        QSignalSpy states(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceStateChanged);
        QSignalSpy lost(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceDisconnected);
        QSignalSpy transfers(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceTransferComplete);
        m_server.kill();
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, kFoundMs);
        QCOMPARE(lost.first().first().toInt(), kCamera);
        QCOMPARE(transfers.size(), 1);
        QCOMPARE(transfers.first().at(0).value<TransferData*>(), nullptr);
        QCOMPARE(transfers.first().at(2).toInt(), 2);
        QCOMPARE(m_camera->getActiveDevice(), -1);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().first().toInt(), 0);
        QVERIFY(m_holder->getRemotePipeline().expired());
        QVERIFY(!m_camera->getDispatcher());
        QVERIFY(m_camera->getReaderNode().expired());
        QVERIFY(m_camera->getCameraNode().expired());

        QVERIFY(m_camera->activateDevice(kCamera, false));
        QVERIFY(!m_camera->activateDevice(kCamera, false));
    }
};

QTEST_MAIN(TestDvPlineCameraRemote)
#include "tst_DvPlineCameraRemote.moc"
