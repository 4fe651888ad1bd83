// A new profile on a computer where a camera server answers on the loopback network: the program
// starts on the camera of its own computer, also when it has heard the server before it starts
// its cameras, and lists the network camera for the operator to choose.
#include "DvServerProcess.h"
#include "SimProgramEnvironment.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuLocalPipeline.h"
#include "ZuPhotoDevice.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kNetworkCamera = QStringLiteral("NetworkCam:127.0.0.1");
const QString kLocalCamera = QStringLiteral("Simulated Camera");
// Discovery hears a server within about a second.
constexpr int kFoundMs = 30000;

} // namespace

class TestNewProfileCamera : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    DvServerProcess m_server{QStringLiteral(ORVANTA_SERVER)};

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

    void cleanupTestCase() { m_server.stop(); }

    void localCameraComesFirst()
    {
        QVERIFY(ZuAppSettings::value(QStringLiteral("Active_device_set")).toString().isEmpty());
        TaGuiMainWindow window(nullptr, nullptr, Qt::Window);
        // The network camera is known before the window starts its cameras at the first show:
        // the order in which chance used to make it the camera of a new profile.
        ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
        QTRY_VERIFY_WITH_TIMEOUT(director->getPhotoDevice(kNetworkCamera), kFoundMs);
        const QString foreign = ZuForeignServers::onDiscovery(ZuLocalPipeline::getInstance()->findRemotePipelines(),
                                                              {{QStringLiteral("127.0.0.1"), 64200}});
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign));

        window.resize(1280, 800);
        window.show();
        const ZuPhotoDevice* camera = TaDeviceSetManager::getInstance()->getActiveCamera();
        QVERIFY(camera);
        QCOMPARE(camera->getName(), kLocalCamera);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Active_device_set")).toString(), kLocalCamera);
        QVERIFY(director->getPhotoDevice(kNetworkCamera));
        QVERIFY(!director->getPhotoDevice(kNetworkCamera)->isActivated());
        QVERIFY(window.close());
    }
};

QTEST_MAIN(TestNewProfileCamera)
#include "tst_NewProfileCamera.moc"
