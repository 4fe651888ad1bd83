#include "TaDeviceSetManager.h"
#include "ZuAccessoryDriver.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// As long as a busy computer may take to load the plug-in file and take a still: a passing test
// never waits it out.
constexpr int kWaitMs = 60000;

Q_DECLARE_METATYPE(ZuImage*)

// The plug-in file as the program finds it: loaded from a plug-in folder by the device library,
// it gives the simulated camera and its stage, and the camera takes a still.
class TestSimDevicePluginFile : public QObject
{
    Q_OBJECT

private slots:
    void pluginFileGivesTheSimulatedMicroscope()
    {
        QTemporaryDir dataDir;
        QVERIFY(dataDir.isValid());
        qputenv("ORVANTA_DATA_DIR", dataDir.path().toUtf8());
        ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("SimPluginTest"), 2, 3, 0, 1,
                                  QStringLiteral("SIM PLUGIN TEST"), false);
        ZuAppSettings::setProfile(new QSettings(dataDir.filePath(QStringLiteral("current.ini")), QSettings::IniFormat));
        qputenv(ZuDeviceDirector::kPluginPathVariable, QByteArrayLiteral(SIM_DEVICES_PLUGIN_DIR));

        ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
        const ZuAppStatus loaded = director->createPhotoDevices();
        QVERIFY2(loaded.isOk(), qPrintable(loaded.getMessage()));
        QVERIFY(director->getPhotoDevice(QStringLiteral("Simulated Camera")));
        // The simulated stage and light are local; remote drivers come from the network camera's plug-in.
        for (int type : {ZuAccessoryDriver::AccTypeXY, ZuAccessoryDriver::AccTypeZ, ZuAccessoryDriver::AccTypeLight}) {
            QVERIFY2(director->getLocalAccessoryDrivers().contains(type), qPrintable(QString::number(type)));
            QVERIFY(!director->getLocalAccessoryDrivers().value(type)->isRemote());
        }

        // The profile names the simulated camera's set, as a new installation's does.
        const QString setName = ZuAppSettings::value(QStringLiteral("Active_device_set")).toString();
        TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
        QVERIFY(manager->activateDeviceSet(setName).isOk());
        QCOMPARE(manager->getCalibratedObjectiveNames().size(), 4);
        QVERIFY(manager->getUmForPixels(1.0) > 0.0);
        QSignalSpy completed(manager, &TaDeviceSetManager::signalSnapshotTransferCompleted);
        QVERIFY(manager->snapshotPicture().isOk());
        QVERIFY(completed.wait(kWaitMs));
        std::unique_ptr<ZuImage> still(completed.at(0).at(0).value<ZuImage*>());
        QVERIFY(still);
        QCOMPARE(still->getSize(), QSize(3840, 2160));

        TaDeviceSetManager::release();
        ZuDeviceDirector::release();
        ZuAppSettings::setProfile(nullptr);
    }
};

QTEST_MAIN(TestSimDevicePluginFile)
#include "tst_SimDevicePluginFile.moc"
