#include "FakeCameraDriver.h"
#include "FakeDriverPlugin.h"
#include "LogCapture.h"
#include "PostedEvents.h"
#include "TestProfile.h"
#include "ZuAccessoryDriver.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"

#include <QPointer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using PostedEvents::kWaitMs;

// How the director finds driver plug-ins and what it builds from them.
class TestZuDeviceDirector : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;

    static QStringList accessoryNames(const QMap<int, ZuAccessoryDriver*>& drivers)
    {
        QStringList names;
        for (ZuAccessoryDriver* driver : drivers)
            names.append(driver->getParamValue(ZuAccessoryDriver::AccParamName).toString());
        return names;
    }

private slots:
    void initTestCase() { QVERIFY(m_profile.isValid()); }

    void init() { m_profile.renew(); }

    void cleanup()
    {
        ZuDeviceDirector::release();
        qunsetenv(ZuDeviceDirector::kPluginPathVariable);
    }

    // A folder with a driver plug-in, a plug-in of another interface and a file that only looks
    // like a library: only the driver plug-in is taken, the other two are logged and counted.
    void pluginFolderIsReadByInterfaceIdentifier()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(QStringLiteral(FAKE_DRIVER_PLUGIN_FILE), folder.filePath(QStringLiteral("libdrivers.so"))));
        QVERIFY(QFile::copy(QStringLiteral(FOREIGN_PLUGIN_FILE), folder.filePath(QStringLiteral("libforeign.so"))));
        QFile broken(folder.filePath(QStringLiteral("libbroken.so")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("no library at all");
        broken.close();
        qputenv(ZuDeviceDirector::kPluginPathVariable, folder.path().toUtf8());

        LogCapture log;
        ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
        const ZuAppStatus status = director->createPhotoDevices();
        QCOMPARE(status.getCategory(), ZuAppStatus::Warning);
        QCOMPARE(status.getCode(), 2);
        QCOMPARE(log.linesWith({QStringLiteral("libbroken.so"), QStringLiteral("skipped")}).size(), 1);
        QCOMPARE(log.linesWith({QStringLiteral("libforeign.so"), QStringLiteral("does not offer")}).size(), 1);
        QVERIFY(log.linesWith({QStringLiteral("libdrivers.so")}).isEmpty());

        QCOMPARE(director->getPhotoDevices().keys(), QStringList({QStringLiteral("Fake A"), QStringLiteral("Fake B")}));
        QCOMPARE(director->getPhotoDevices().value(QStringLiteral("Fake B"))->getDeviceId(), FakeCameraDriver::kDeviceB);
        QCOMPARE(accessoryNames(director->getLocalAccessoryDrivers()), QStringList{QStringLiteral("Fake XY")});
        QCOMPARE(accessoryNames(director->getRemoteAccessoryDrivers()), QStringList{QStringLiteral("Fake remote XY")});
        QVERIFY(director->getLocalAccessoryDrivers().contains(ZuAccessoryDriver::AccTypeXY));

        // A second call takes nothing twice and keeps the cameras it made.
        ZuPhotoDevice* cameraA = director->getPhotoDevice(QStringLiteral("Fake A"));
        const int linesBefore = log.lines().size();
        QVERIFY(director->createPhotoDevices().isOk());
        QCOMPARE(director->getPhotoDevice(QStringLiteral("Fake A")), cameraA);
        QCOMPARE(director->getPhotoDeviceDrivers().size(), 1);
        QCOMPARE(director->getLocalAccessoryDrivers().size(), 1);
        QCOMPARE(log.lines().size(), linesBefore);
    }

    // In-process plug-ins need no file; they get the main window whenever it comes, and a driver
    // they cannot create is logged with their reason and left out.
    void inProcessPluginGetsMainWindowAndLosesItsDriversAtRelease()
    {
        FakeDriverPlugin plugin;
        plugin.listBrokenAccessory = true;
        QVERIFY(ZuDeviceDirector::registerPlugin(&plugin));
        QObject notAPlugin;
        QVERIFY(!ZuDeviceDirector::registerPlugin(&notAPlugin));

        QObject windowStandIn;
        auto* window = reinterpret_cast<TaGuiMainWindowBase*>(&windowStandIn);
        LogCapture log;
        ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
        QVERIFY(director->createPhotoDevices().isOk());
        QCOMPARE(plugin.mainWindow, nullptr);
        ZuDeviceDirector::setMainWindow(window, nullptr);
        QCOMPARE(plugin.mainWindow, window);
        QCOMPARE(log.linesWith({QStringLiteral("Fake missing"), QStringLiteral("No driver named")}).size(), 1);

        QPointer<ZuAccessoryDriver> xy = director->getLocalAccessoryDrivers().value(ZuAccessoryDriver::AccTypeXY);
        QPointer<ZuPhotoDevice> camera = director->getPhotoDevice(QStringLiteral("Fake A"));
        QVERIFY(xy && camera);
        QCOMPARE(xy->activateDevice(true), int(ZuAccessoryDriver::AccessoryActivationDone));
        ZuDeviceDirector::release();
        QVERIFY(!xy);
        QVERIFY(!camera);
        ZuDeviceDirector::unregisterPlugin(&plugin);
        ZuDeviceDirector::setMainWindow(nullptr, nullptr);
    }

    // The main window arrives before the tool plug-ins load: it loads the driver plug-ins and
    // creates their drivers, so that they can take part in loading; the cameras are enumerated
    // only by createPhotoDevices, which also reports the files skipped meanwhile.
    void mainWindowCreatesDriversAndDevicesEnumerateLater()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(QStringLiteral(FAKE_DRIVER_PLUGIN_FILE), folder.filePath(QStringLiteral("libdrivers.so"))));
        QFile broken(folder.filePath(QStringLiteral("libbroken.so")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("no library at all");
        broken.close();
        qputenv(ZuDeviceDirector::kPluginPathVariable, folder.path().toUtf8());
        FakeDriverPlugin plugin;
        QVERIFY(ZuDeviceDirector::registerPlugin(&plugin));

        QObject windowStandIn;
        auto* window = reinterpret_cast<TaGuiMainWindowBase*>(&windowStandIn);
        ZuDeviceDirector::setMainWindow(window, nullptr);
        ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
        QCOMPARE(plugin.mainWindow, window);
        QCOMPARE(director->getPhotoDeviceDrivers().size(), 2);
        QCOMPARE(director->getLocalAccessoryDrivers().size(), 2);
        QVERIFY(director->getPhotoDevices().isEmpty());

        const ZuAppStatus status = director->createPhotoDevices();
        QCOMPARE(status.getCategory(), ZuAppStatus::Warning);
        QCOMPARE(status.getCode(), 1);
        QCOMPARE(director->getPhotoDevices().keys(), QStringList({QStringLiteral("Fake A"), QStringLiteral("Fake B")}));
        QCOMPARE(director->getPhotoDeviceDrivers().size(), 2);
        QVERIFY(director->createPhotoDevices().isOk());

        ZuDeviceDirector::unregisterPlugin(&plugin);
        ZuDeviceDirector::setMainWindow(nullptr, nullptr);
    }

    // A new profile names the first camera as the set to activate; a profile that names one keeps it.
    void freshProfileGetsAnActiveDeviceSet()
    {
        FakeDriverPlugin plugin;
        ZuDeviceDirector::registerPlugin(&plugin);
        ZuDeviceDirector::getInstance()->createPhotoDevices();
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Active_device_set")).toString(), QStringLiteral("Fake A"));
        ZuDeviceDirector::release();

        ZuAppSettings::setValue(QStringLiteral("Active_device_set"), QStringLiteral("Bench"));
        ZuDeviceDirector::getInstance()->createPhotoDevices();
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Active_device_set")).toString(), QStringLiteral("Bench"));
        ZuDeviceDirector::unregisterPlugin(&plugin);
    }

    // Which camera a new profile gets does not hang on which camera was found first: a camera
    // behind a camera server is never proposed, even when it comes first; with no camera of this
    // computer the profile names none and the operator chooses.
    void freshProfileGetsNoCameraOfTheNetwork_data()
    {
        QTest::addColumn<QList<int>>("remoteCameras");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("first camera remote") << QList<int>{FakeCameraDriver::kDeviceA} << QStringLiteral("Fake B");
        QTest::newRow("second camera remote") << QList<int>{FakeCameraDriver::kDeviceB} << QStringLiteral("Fake A");
        QTest::newRow("both remote") << QList<int>{FakeCameraDriver::kDeviceA, FakeCameraDriver::kDeviceB} << QString();
    }

    void freshProfileGetsNoCameraOfTheNetwork()
    {
        QFETCH(QList<int>, remoteCameras);
        QFETCH(QString, proposed);
        FakeDriverPlugin plugin;
        plugin.remoteCameras = remoteCameras;
        ZuDeviceDirector::registerPlugin(&plugin);
        ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
        director->createPhotoDevices();
        QCOMPARE(director->getPhotoDevices().size(), 2);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Active_device_set")).toString(), proposed);
        ZuDeviceDirector::unregisterPlugin(&plugin);
    }

    // A camera that leaves the device library is gone from its map at once, but the object is
    // deleted only once the event that told of its leaving has been handled: whoever handles it (a
    // receiver of signalPhotoDevicesChanged, a caller of createPhotoDevices) may still hold the
    // camera, also across an event loop of its own (a box) that it runs meanwhile.
    void leavingCameraOutlivesTheEventThatToldOfIt_data()
    {
        QTest::addColumn<bool>("byCreatePhotoDevices");
        QTest::addColumn<bool>("boxInTheReceiver");
        QTest::newRow("the driver's notice") << false << false;
        QTest::newRow("the driver's notice, a box in its receiver") << false << true;
        QTest::newRow("createPhotoDevices") << true << false;
    }
    void leavingCameraOutlivesTheEventThatToldOfIt()
    {
        QFETCH(bool, byCreatePhotoDevices);
        QFETCH(bool, boxInTheReceiver);
        FakeDriverPlugin plugin;
        ZuDeviceDirector::registerPlugin(&plugin);
        ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
        director->createPhotoDevices();
        const QString name = QStringLiteral("Fake A");
        QPointer<ZuPhotoDevice> camera = director->getPhotoDevice(name);
        QVERIFY(camera);
        auto* driver = static_cast<FakeCameraDriver*>(camera->getDriver());

        int told = 0;
        QString heldWhenTold;
        bool heldAfterTheBox = false;
        QObject receiver;
        connect(director, &ZuDeviceDirector::signalPhotoDevicesChanged, &receiver, [&] {
            ++told;
            if (!camera || director->getPhotoDevice(name))
                return;
            heldWhenTold = camera->getName();
            if (boxInTheReceiver) {
                QEventLoop box;
                QTimer::singleShot(0, &box, &QEventLoop::quit);
                box.exec();
                heldAfterTheBox = !camera.isNull();
            }
        });
        driver->unplug(FakeCameraDriver::kDeviceA);
        if (byCreatePhotoDevices) {
            QVERIFY(director->createPhotoDevices().isOk());
            QCOMPARE(told, 1);
            QVERIFY(camera);
            QCOMPARE(camera->getName(), name);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(told, 1, kWaitMs);
        }
        QCOMPARE(heldWhenTold, name);
        QCOMPARE(heldAfterTheBox, boxInTheReceiver);
        QTRY_VERIFY_WITH_TIMEOUT(camera.isNull(), kWaitMs);
        QVERIFY(!director->getPhotoDevice(name));
        ZuDeviceDirector::unregisterPlugin(&plugin);
    }
};

QTEST_MAIN(TestZuDeviceDirector)
#include "tst_ZuDeviceDirector.moc"
