#include "TestMainWindow.h"
#include "DvGroupSettings.h"
#include "DvServerProcess.h"
#include "TestProfile.h"
#include "ZuAccessoryDriver.h"
#include "ZuDeviceDirector.h"
#include "ZuLocalPipeline.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuSignalCenter.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kDeviceName = QStringLiteral("NetworkCam:127.0.0.1");
constexpr int kDeviceId = 1;
constexpr quint16 kStreamPort = 49681;
// Discovery hears a server within about a second and misses a silent one after five; a busy
// computer may take far longer, which a passing test never waits out.
constexpr int kFoundMs = 60000;

// A stream writer listens on the server's stream port while it exists.
bool streamWriterListens()
{
    QTcpSocket probe;
    probe.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), kStreamPort);
    const bool connected = probe.waitForConnected(kFoundMs);
    probe.abort();
    return connected;
}

} // namespace

// The network camera as the desktop program uses it: the plug-in file loaded by the device
// library, discovery started by its preferences page on "lo", and the camera server program
// serving the simulated microscope on 127.0.0.1.
class TestNetworkCamera : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;
    QTemporaryDir m_pluginFolder;
    DvServerProcess m_server{QStringLiteral(ORVANTA_SERVER)};
    std::unique_ptr<TestMainWindow> m_window;

    QString serverLog() const { return m_server.log(); }

    static ZuDeviceDirector* director() { return ZuDeviceDirector::getInstance(); }
    static ZuPhotoDevice* camera() { return director()->getPhotoDevice(kDeviceName); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid() && m_pluginFolder.isValid() && m_server.isValid());
        m_profile.renew();
        QVERIFY(QFile::copy(QStringLiteral(PICTAVO_PLUGIN_FILE), m_pluginFolder.filePath(QStringLiteral("libPictavo.so"))));
        qputenv(ZuDeviceDirector::kPluginPathVariable, m_pluginFolder.path().toUtf8());
        DvGroupSettings::setValue(QStringLiteral("NetworkCamera"), QStringLiteral("Network"), QStringLiteral("lo"));
        QVERIFY2(m_server.start(), qPrintable(m_server.failure()));

        // As in the program: the main window first, then the tool plug-ins, then the devices.
        m_window = std::make_unique<TestMainWindow>();
        ZuDeviceDirector::setMainWindow(m_window.get(), nullptr);
        QCOMPARE(director()->getPhotoDeviceDrivers().size(), 1);
        QCOMPARE(director()->getPhotoDeviceDrivers().first()->getDriverName(), QStringLiteral("Remote camera"));
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        // The device library's "Device Configuration" and this plug-in's page.
        QCOMPARE(m_window->getPreferencesPageList()->count(), 2);
        QVERIFY(director()->createPhotoDevices().isOk());
    }

    void cleanupTestCase()
    {
        ZuDeviceDirector::release();
        ZuDeviceDirector::setMainWindow(nullptr, nullptr);
        m_window.reset();
        m_server.stop();
    }

    void discoveryListsTheServer()
    {
        QTRY_VERIFY2_WITH_TIMEOUT(camera(), qPrintable(QStringLiteral("%1 servers heard")
                                                           .arg(ZuLocalPipeline::getInstance()->findRemotePipelines().size())),
                                  kFoundMs);
        const QString foreign = ZuForeignServers::onDiscovery(ZuLocalPipeline::getInstance()->findRemotePipelines(),
                                                              {{QStringLiteral("127.0.0.1"), 64200}});
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign));
        QCOMPARE(camera()->getDeviceId(), kDeviceId);
        QCOMPARE(camera()->getCameraParam(0).toString(), kDeviceName);
        QCOMPARE(camera()->getCameraParam(2).toString(), kDeviceName);
        QCOMPARE(camera()->getCameraParam(1).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(camera()->getCameraParam(3).toInt(), 0x40);
        QCOMPARE(camera()->getCameraParam(45).toInt(), 15);
        QVERIFY(!camera()->hasParam(8));
    }

    // Activation builds the camera and its stream writer on the server and takes the camera's
    // settings; a new exposure goes to the server and comes back as the camera's.
    void activationMirrorsTheServersCamera()
    {
        QVERIFY(camera());
        QVERIFY(!streamWriterListens());
        QVERIFY(camera()->activateDevice(true, kDeviceName));
        QVERIFY(ZuLocalPipeline::getInstance()->hasControlSessionWith(QHostAddress(QStringLiteral("127.0.0.1"))));
        QVERIFY(streamWriterListens());
        QTRY_COMPARE_WITH_TIMEOUT(serverLog().count(QStringLiteral("Camera Simulated Camera found")), 1, kFoundMs);
        // The server's stage and illumination come with its camera.
        const QMap<int, ZuAccessoryDriver*>& remote = director()->getRemoteAccessoryDrivers();
        QCOMPARE(remote.keys(), (QList<int>{1, 2, 6}));
        for (ZuAccessoryDriver* driver : remote)
            QVERIFY(driver->isDeviceConnected());
        QVERIFY(camera()->getCameraParam(3).toInt() & 0x40);
        const double exposureMs = camera()->getCameraParam(8).toDouble();
        QVERIFY(exposureMs > 0.0);

        const double changedMs = exposureMs + 7.0;
        QSignalSpy exposure(camera(), &ZuPhotoDevice::signalPhotoDeviceExposureChanged);
        QVERIFY(camera()->setCameraParam(8, changedMs).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(!exposure.isEmpty(), kFoundMs);
        QCOMPARE(exposure.last().first().toDouble(), changedMs);
        QCOMPARE(camera()->getCameraParam(8).toDouble(), changedMs);
    }

    void deactivationRemovesTheNodes()
    {
        QVERIFY(camera() && camera()->isActivated());
        QVERIFY(camera()->activateDevice(false, QString()));
        QVERIFY(!ZuLocalPipeline::getInstance()->hasControlSessionWith(QHostAddress(QStringLiteral("127.0.0.1"))));
        QTRY_VERIFY_WITH_TIMEOUT(!streamWriterListens(), kFoundMs);
    }

    // A server that stops takes its inactive device and its parameters with it at the next
    // enumeration; started again, it is found and works again.
    void stoppedServerGoesAndComesBack()
    {
        QVERIFY(camera());
        ZuPhotoDeviceDriver* driver = camera()->getDriver();
        QVERIFY(m_server.stop());
        QTRY_VERIFY_WITH_TIMEOUT(!camera(), kFoundMs);
        QVERIFY(!driver->hasParam(kDeviceId, 0));
        QVERIFY(!driver->getDevicesWithParams().contains(kDeviceId));

        QVERIFY2(m_server.start(), qPrintable(m_server.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(camera(), kFoundMs);
        QVERIFY(camera()->activateDevice(true, kDeviceName));
        QVERIFY(camera()->getCameraParam(8).toDouble() > 0.0);
        QVERIFY(streamWriterListens());
        QVERIFY(camera()->activateDevice(false, QString()));
    }
};

QTEST_MAIN(TestNetworkCamera)
#include "tst_NetworkCamera.moc"
