#include "TestMainWindow.h"
#include "DvGroupSettings.h"
#include "TestProfile.h"
#include "ZuDeviceDirector.h"
#include "ZuLocalPipeline.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuSignalCenter.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kDeviceName = QStringLiteral("NetworkCam:127.0.0.1");
constexpr int kDeviceId = 1;
constexpr quint16 kStreamPort = 49681;
// The server makes its first specimen tiles before it serves; discovery hears a server within
// about a second and misses a silent one after five.
constexpr int kStartMs = 30000;
constexpr int kFoundMs = 15000;
constexpr int kStopMs = 20000;

// A stream writer listens on the server's stream port while it exists.
bool streamWriterListens()
{
    QTcpSocket probe;
    probe.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), kStreamPort);
    const bool connected = probe.waitForConnected(2000);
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
    QTemporaryDir m_serverData;
    QProcess m_server;
    std::unique_ptr<TestMainWindow> m_window;

    void startServer()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), m_serverData.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_server.setProgram(QStringLiteral(ORVANTA_SERVER));
        m_server.setArguments({QStringLiteral("127.0.0.1"), QStringLiteral("64200")});
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start();
        QVERIFY(m_server.waitForStarted(kStartMs));
        QTRY_VERIFY_WITH_TIMEOUT(serverLog().contains(QStringLiteral("Serving on 127.0.0.1")), kStartMs);
    }

    QString serverLog() const
    {
        QFile log(m_serverData.filePath(QStringLiteral("errlog.txt")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    static ZuDeviceDirector* director() { return ZuDeviceDirector::getInstance(); }
    static ZuPhotoDevice* camera() { return director()->getPhotoDevice(kDeviceName); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid() && m_pluginFolder.isValid() && m_serverData.isValid());
        m_profile.renew();
        QVERIFY(QFile::copy(QStringLiteral(PICTAVO_PLUGIN_FILE), m_pluginFolder.filePath(QStringLiteral("libPictavo.so"))));
        qputenv(ZuDeviceDirector::kPluginPathVariable, m_pluginFolder.path().toUtf8());
        DvGroupSettings::setValue(QStringLiteral("NetworkCamera"), QStringLiteral("Network"), QStringLiteral("lo"));
        startServer();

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
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(kStopMs))
                m_server.kill();
        }
    }

    void discoveryListsTheServer()
    {
        QTRY_VERIFY2_WITH_TIMEOUT(camera(), qPrintable(QStringLiteral("%1 servers heard")
                                                           .arg(ZuLocalPipeline::getInstance()->findRemotePipelines().size())),
                                  kFoundMs);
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
        QTRY_COMPARE(serverLog().count(QStringLiteral("Camera Simulated Camera found")), 1);
        QVERIFY(camera()->getCameraParam(3).toInt() & 0x40);
        const double exposureMs = camera()->getCameraParam(8).toDouble();
        QVERIFY(exposureMs > 0.0);

        const double changedMs = exposureMs + 7.0;
        QSignalSpy exposure(camera(), &ZuPhotoDevice::signalPhotoDeviceExposureChanged);
        QVERIFY(camera()->setCameraParam(8, changedMs).isOk());
        QTRY_VERIFY(!exposure.isEmpty());
        QCOMPARE(exposure.last().first().toDouble(), changedMs);
        QCOMPARE(camera()->getCameraParam(8).toDouble(), changedMs);
    }

    void deactivationRemovesTheNodes()
    {
        QVERIFY(camera() && camera()->isActivated());
        QVERIFY(camera()->activateDevice(false, QString()));
        QVERIFY(!ZuLocalPipeline::getInstance()->hasControlSessionWith(QHostAddress(QStringLiteral("127.0.0.1"))));
        QTRY_VERIFY(!streamWriterListens());
    }

    // A server that stops takes its inactive device and its parameters with it at the next
    // enumeration; started again, it is found and works again.
    void stoppedServerGoesAndComesBack()
    {
        QVERIFY(camera());
        ZuPhotoDeviceDriver* driver = camera()->getDriver();
        m_server.terminate();
        QVERIFY(m_server.waitForFinished(kStopMs));
        QTRY_VERIFY_WITH_TIMEOUT(!camera(), kFoundMs);
        QVERIFY(!driver->hasParam(kDeviceId, 0));
        QVERIFY(!driver->getDevicesWithParams().contains(kDeviceId));

        startServer();
        QTRY_VERIFY_WITH_TIMEOUT(camera(), kFoundMs);
        QVERIFY(camera()->activateDevice(true, kDeviceName));
        QVERIFY(camera()->getCameraParam(8).toDouble() > 0.0);
        QVERIFY(streamWriterListens());
        QVERIFY(camera()->activateDevice(false, QString()));
    }
};

QTEST_MAIN(TestNetworkCamera)
#include "tst_NetworkCamera.moc"
