#include "LogCapture.h"
#include "DvPlineCamera.h"
#include "DvRemotePipelineHolder.h"
#include "DvTestCameraNode.h"
#include "DvGroupSettings.h"
#include "TestProfile.h"
#include "DvTestServer.h"
#include "TransferCompleteEvent.h"
#include "TransferData.h"
#include "ZuImage.h"
#include "ZuLocalPipeline.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kDiscoveryPort = 45454;
constexpr int kFoundMs = 10000;
// 127.0.0.1 and 127.0.0.2.
constexpr int kCamera = 1;
constexpr int kFailingCamera = 2;

} // namespace

// The network camera against test camera servers on the loopback network: one whose camera
// works, one whose camera cannot be opened.
class TestDvPlineCameraRemote : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;
    DvTestServer m_server;
    DvTestServer m_failingServer;
    std::unique_ptr<DvRemotePipelineHolder> m_holder;
    std::unique_ptr<DvPlineCamera> m_camera;

    void activate()
    {
        if (m_camera->getActiveDevice() != kCamera)
            QVERIFY(m_camera->activateDevice(kCamera, true));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        m_profile.renew();
        QVERIFY(m_server.start(QStringLiteral("127.0.0.1"), kDiscoveryPort));
        QVERIFY(m_failingServer.start(QStringLiteral("127.0.0.2"), kDiscoveryPort, {QStringLiteral("--camera-fails")}));
        QVERIFY(ZuLocalPipeline::getInstance()->monitorRemotePipelines(true, QStringLiteral("lo"), kDiscoveryPort).isOk());
        m_holder = std::make_unique<DvRemotePipelineHolder>();
        m_camera = std::make_unique<DvPlineCamera>(m_holder.get());
        QTRY_COMPARE_WITH_TIMEOUT(m_camera->enumerateDevices().size(), 2, kFoundMs);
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
    }

    // Each server with a camera is a device with its identity; what the operator renamed stays.
    void enumerationListsTheServers()
    {
        const QMap<QString, int> devices = m_camera->enumerateDevices();
        QCOMPARE(devices, (QMap<QString, int>{{QStringLiteral("NetworkCam:127.0.0.1"), kCamera},
                                              {QStringLiteral("NetworkCam:127.0.0.2"), kFailingCamera}}));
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

        QVERIFY(m_camera->activateDevice(kCamera, false));
        QCOMPARE(m_camera->getActiveDevice(), -1);
        QVERIFY(m_camera->getCameraNode().expired());
        QVERIFY(m_holder->getRemotePipeline().expired());
        QCOMPARE(m_server.nodeCount(), 0);
        QVERIFY(m_camera->hasParam(kCamera, 8));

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

    // Pausing twice changes the state once; a still that arrives ends the transfer.
    void pauseAndTransferState()
    {
        activate();
        QCOMPARE(m_camera->getCameraParam(kCamera, 4).toInt(), 1);
        QSignalSpy states(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceStateChanged);
        QVERIFY(m_camera->pauseLiveVideo(kCamera, true));
        QVERIFY(m_camera->pauseLiveVideo(kCamera, true));
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.takeFirst().first().toInt(), 5);
        QVERIFY(m_camera->pauseLiveVideo(kCamera, false));
        QCOMPARE(states.takeFirst().first().toInt(), 1);

        m_camera->slotCameraParamChanged(4, 3);
        ZuImage* taken = nullptr;
        QVector<QVariant> params;
        connect(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceTransferComplete, this,
                [&](TransferData* data, const QVector<QVariant>& cameraParams, int result) {
                    QCOMPARE(result, 0);
                    params = cameraParams;
                    taken = data->takeImage();
                });
        auto* image = new ZuImage(64, 48, 3, ZuImage::Depth8);
        auto* event = new TransferCompleteEvent(new TransferData(image), false);
        event->setCameraParams({QVariant(QStringLiteral("still"))});
        QCoreApplication::postEvent(m_camera.get(), event);
        QTRY_VERIFY(taken);
        QCOMPARE(taken, image);
        delete taken;
        QCOMPARE(params.value(0).toString(), QStringLiteral("still"));
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().first().toInt(), 1);
        disconnect(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceTransferComplete, this, nullptr);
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
            QCOMPARE(arguments.first().toInt(), kFailingCamera);

        QVERIFY(local->monitorRemotePipelines(true, QStringLiteral("lo"), kDiscoveryPort).isOk());
        QTRY_COMPARE_WITH_TIMEOUT(m_camera->enumerateDevices().size(), 2, kFoundMs);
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

    // Losing the active server ends its state, reports it disconnected and leaves no active
    // device. (Last: the server is gone afterwards.)
    void activeServerLost()
    {
        activate();
        QSignalSpy states(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceStateChanged);
        QSignalSpy lost(m_camera.get(), &ZuPhotoDeviceDriver::signalPhotoDeviceDisconnected);
        m_server.kill();
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, kFoundMs);
        QCOMPARE(lost.first().first().toInt(), kCamera);
        QCOMPARE(m_camera->getActiveDevice(), -1);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().first().toInt(), 0);
        QVERIFY(m_holder->getRemotePipeline().expired());
    }
};

QTEST_MAIN(TestDvPlineCameraRemote)
#include "tst_DvPlineCameraRemote.moc"
