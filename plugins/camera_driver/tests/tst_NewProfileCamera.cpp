// A new profile on a computer where a camera server answers on the loopback network: the program
// starts on the camera of its own computer, also when it has heard the server before it starts
// its cameras, and lists the network camera for the operator to choose. Switching between the
// cameras and closing are ordinary work that the log does not call a fault. A profile that names
// the network camera keeps it, also when the server is heard only after start-up.
#include "DvServerProcess.h"
#include "LogCapture.h"
#include "SimProgramEnvironment.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuLocalPipeline.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const QString kNetworkCamera = QStringLiteral("NetworkCam:127.0.0.1");
const QString kLocalCamera = QStringLiteral("Simulated Camera");
// Discovery hears a server within about a second, but a busy computer may take far longer, which
// a passing test never waits out.
constexpr int kFoundMs = 60000;
constexpr int kFramesMs = 60000;

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

bool liveOn(const QString& cameraName)
{
    const ZuPhotoDevice* camera = manager()->getActiveCamera();
    return camera && camera->getName() == cameraName
           && (manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() & ZuPhotoDeviceDriver::CamStateLive);
}

QString storedCameraOf(const QString& setName)
{
    ZuAppSettings::beginGroupAbsolute(TaDeviceSetManager::kKeyDeviceSets);
    ZuAppSettings::beginGroup(setName);
    const QString camera = ZuAppSettings::value(QStringLiteral("Camera")).toString();
    ZuAppSettings::endGroup();
    ZuAppSettings::endGroup();
    return camera;
}

// The log's warnings and errors.
QStringList faultsIn(const LogCapture& log)
{
    QStringList faults;
    for (const QString& line : log.lines()) {
        if (!line.startsWith(QLatin1String("Info")) && !line.startsWith(QLatin1String("Ok")))
            faults << line;
    }
    return faults;
}

} // namespace

class TestNewProfileCamera : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    DvServerProcess m_server{QStringLiteral(ORVANTA_SERVER)};
    std::unique_ptr<TaGuiMainWindow> m_window;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid() && m_noTools.isValid() && m_server.isValid());
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        ZuAppSettings::beginGroup(QStringLiteral("NetworkCamera"));
        ZuAppSettings::setValue(QStringLiteral("Network"), QStringLiteral("lo"));
        ZuAppSettings::endGroup();
        TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });
        QVERIFY2(m_server.start(), qPrintable(m_server.failure()));
    }

    void cleanupTestCase()
    {
        if (m_window)
            m_window->close();
        m_window.reset();
        m_server.stop();
    }

    void localCameraComesFirst()
    {
        QVERIFY(ZuAppSettings::value(QStringLiteral("Active_device_set")).toString().isEmpty());
        m_window = std::make_unique<TaGuiMainWindow>(nullptr, nullptr, Qt::Window);
        // The network camera is known before the window starts its cameras at the first show:
        // the order in which chance used to make it the camera of a new profile.
        ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
        QTRY_VERIFY_WITH_TIMEOUT(director->getPhotoDevice(kNetworkCamera), kFoundMs);
        const QString foreign = ZuForeignServers::onDiscovery(ZuLocalPipeline::getInstance()->findRemotePipelines(),
                                                              {{QStringLiteral("127.0.0.1"), 64200}});
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign));

        m_window->resize(1280, 800);
        m_window->show();
        const ZuPhotoDevice* camera = manager()->getActiveCamera();
        QVERIFY(camera);
        QCOMPARE(camera->getName(), kLocalCamera);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Active_device_set")).toString(), kLocalCamera);
        QVERIFY(director->getPhotoDevice(kNetworkCamera));
        QVERIFY(!director->getPhotoDevice(kNetworkCamera)->isActivated());
    }

    // Device Configuration switches to the network camera, back to the simulated one and to the
    // network camera again, and the program closes: neither the streams this program ends nor the
    // settings it stores are a fault, also once the profile is read back from its file.
    void switchingCamerasAndClosingIsQuiet()
    {
        QVERIFY(m_window);
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(kLocalCamera), kFramesMs);
        const int logLimit = ZuAppStatus::getLogLimit();
        ZuAppStatus::setLogLimit(ZuAppStatus::Warning);
        auto log = std::make_unique<LogCapture>();
        for (const QString& camera : {kNetworkCamera, kLocalCamera, kNetworkCamera}) {
            // What the Device Configuration page does with the operator's choice.
            QVERIFY(manager()->activateDeviceSet(camera).isOk());
            QVERIFY(manager()->startLiveVideo(true).isOk());
            QTRY_VERIFY_WITH_TIMEOUT(liveOn(camera), kFramesMs);
        }
        QVERIFY(m_window->close());
        m_window.reset();
        // The next start reads the profile from its file (a copy: Qt would answer from what it
        // holds of this very file).
        ZuAppSettings::sync();
        const QString readBack = m_dataDir.filePath(QStringLiteral("read-back.ini"));
        QVERIFY(QFile::copy(ZuAppSettings::getProfile()->fileName(), readBack));
        ZuAppSettings::setProfile(new QSettings(readBack, QSettings::IniFormat));
        const QStringList faults = faultsIn(*log);
        log.reset();
        ZuAppStatus::setLogLimit(logLimit);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A profile names the network camera by its set alone, and its server is heard only after the
    // cameras have started (as the window starts them): the set waits for that camera, the
    // operator is told, and no other camera takes its place in the profile.
    void profileKeepsItsNetworkCamera()
    {
        QVERIFY(m_server.stop());
        ZuDeviceDirector::setMainWindow(nullptr, nullptr);
        ZuAppSettings::beginGroupAbsolute(TaDeviceSetManager::kKeyDeviceSets);
        ZuAppSettings::remove(kNetworkCamera);
        ZuAppSettings::endGroup();
        ZuAppSettings::setValue(QStringLiteral("Active_device_set"), kNetworkCamera);
        // What the window's network page does: discovery on the chosen interface.
        QVERIFY(ZuLocalPipeline::getInstance()->monitorRemotePipelines(true, QStringLiteral("lo"), 45454).isOk());

        const LogCapture log;
        ZuDeviceDirector::getInstance()->createPhotoDevices();
        QVERIFY(ZuDeviceDirector::getInstance()->getPhotoDevice(kLocalCamera));
        QVERIFY(!ZuDeviceDirector::getInstance()->getPhotoDevice(kNetworkCamera));
        QVERIFY(manager()->activateDeviceSet(kNetworkCamera).isError());
        QCOMPARE(manager()->getActiveCamera(), nullptr);
        QCOMPARE(manager()->getAwaitedDeviceSetName(), kNetworkCamera);
        QVERIFY(storedCameraOf(kNetworkCamera).isEmpty());
        QCOMPARE(log.linesWith({QStringLiteral("Camera \"%1\" is not connected").arg(kNetworkCamera)}).size(), 1);

        QVERIFY2(m_server.start(), qPrintable(m_server.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(kNetworkCamera), kFoundMs);
        QCOMPARE(storedCameraOf(kNetworkCamera), kNetworkCamera);
        TaDeviceSetManager::release();
        ZuDeviceDirector::release();
    }
};

QTEST_MAIN(TestNewProfileCamera)
#include "tst_NewProfileCamera.moc"
