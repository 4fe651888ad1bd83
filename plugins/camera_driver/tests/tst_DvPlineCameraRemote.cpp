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
#include "PrefCameraPage.h"
#include "TransferCompleteEvent.h"
#include "TransferData.h"
#include "ZuImage.h"
#include "ZuLocalPipeline.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(TransferData*)

namespace {

constexpr int kDiscoveryPort = 45454;
constexpr int kFoundMs = 10000;
// 127.0.0.1, 127.0.0.2 and 127.0.0.3.
constexpr int kCamera = 1;
constexpr int kFailingCamera = 2;
constexpr int kDisplayCamera = 3;
// Long enough for a dozen of the test camera's live frames.
constexpr int kFramesMs = 5000;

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
        QTRY_COMPARE_WITH_TIMEOUT(m_camera->enumerateDevices().size(), 3, kFoundMs);
    }

    void cleanupTestCase()
    {
        m_camera.reset();
        m_holder.reset();
    }

    void cleanup()
    {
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
        QTRY_COMPARE(exposure.size(), 1);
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
        QTRY_VERIFY(writer->getNodeParameter(QStringLiteral("fps"), fps).isOk() && fps.toInt() == 20);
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

        QTRY_COMPARE(writerParam(*m_camera, QStringLiteral("max size")), QVariant(QPoint(2560, 1440)));
        QTRY_COMPARE(writerParam(*m_camera, QStringLiteral("codec")).toString(), QStringLiteral("raw"));
        QTRY_COMPARE(writerParam(*m_camera, QStringLiteral("fps")).toInt(), m_camera->getCameraParam(kCamera, 45).toInt());
        QTRY_COMPARE(writerParam(*m_camera, QStringLiteral("tcp_port")).toInt(), 49681);
        // No preferences page: the middle quality.
        QTRY_COMPARE(writerParam(*m_camera, QStringLiteral("bitrate")).toInt(), 6000000);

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
        QTRY_COMPARE(writerParam(*m_camera, QStringLiteral("bitrate")).toInt(), 10000000);
        emit page.theQualityCB->activated(0);
        QTRY_COMPARE(writerParam(*m_camera, QStringLiteral("bitrate")).toInt(), 3000000);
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
        m_server.skipPrinted();
        QCOMPARE(state(), 0);
        QSignalSpy states(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceStateChanged);
        DvEventCounter receiver(ZuEventType::PreviewReady);
        QVERIFY(m_camera->setLiveVideo(kCamera, false, nullptr, nullptr));
        QVERIFY(m_camera->setLiveVideo(kCamera, true, &receiver, nullptr));
        QCOMPARE(state(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(receiver.events >= 12, kFramesMs);
        QCOMPARE(receiver.frames.first()->getSize(), DvTestCameraNode::kLiveFrameSize);
        // Measured from the 12th frame on, at about the test camera's rate.
        QTRY_VERIFY(receiver.lastFrameRate > 0.0f);
        QVERIFY2(receiver.lastFrameRate > 5.0f && receiver.lastFrameRate < 40.0f,
                 qPrintable(QString::number(receiver.lastFrameRate)));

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
        QTRY_VERIFY(taken);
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

    // A still broken off is reported cancelled at once; if it comes after all, nobody hears of it.
    void brokenOffStill()
    {
        activate();
        m_server.send("stills off");
        m_server.skipPrinted();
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
        m_server.send("stills on");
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

    // Restarting discovery reports every server lost for a moment: the active camera's table
    // stays, the other device's goes.
    void enumerationKeepsTheActiveDevice()
    {
        activate();
        QSignalSpy lost(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceDisconnected);
        ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
        QVERIFY(local->monitorRemotePipelines(false).isOk());
        QTRY_VERIFY(!lost.isEmpty());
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
    void activeServerLost()
    {
        activate();
        m_server.send("stills off");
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
