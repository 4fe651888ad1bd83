#include "FakeCameraDriver.h"
#include "FakeDeviceLibrary.h"
#include "LogCapture.h"
#include "PostedEvents.h"
#include "TaDeviceSetManager.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuSignalCenter.h"
#include "ZuPhotoDevice.h"
#include "ZuProfileSettings.h"
#include "iZUKernelImage.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(ZuImage*)

using PostedEvents::kWaitMs;

// Device sets over the fake cameras: activation, stored settings, calibrations, stills, live frames.
class TestTaDeviceSetManager : public QObject
{
    Q_OBJECT

private:
    FakeDeviceLibrary m_library;

    static TaDeviceSetManager* manager() { return TaDeviceSetManager::getInstance(); }

    static FakeCameraDriver* activeDriver()
    {
        ZuPhotoDevice* camera = manager()->getActiveCamera();
        return camera ? static_cast<FakeCameraDriver*>(camera->getDriver()) : nullptr;
    }

    static FakeCameraDriver* fakeDriver()
    {
        return static_cast<FakeCameraDriver*>(ZuDeviceDirector::getInstance()->getPhotoDeviceDrivers().first());
    }

    static bool liveOn(const QString& cameraName)
    {
        const ZuPhotoDevice* camera = manager()->getActiveCamera();
        return camera && camera->getName() == cameraName
               && (manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() & ZuPhotoDeviceDriver::CamStateLive);
    }

    // The camera the profile binds to the set; none for an empty name.
    static void storeCamera(const QString& setName, const QString& cameraName)
    {
        if (cameraName.isEmpty())
            return;
        ZuAppSettings::beginGroupAbsolute(TaDeviceSetManager::kKeyDeviceSets);
        ZuAppSettings::beginGroup(setName);
        ZuAppSettings::setValue(QStringLiteral("Camera"), cameraName);
        ZuAppSettings::endGroup();
        ZuAppSettings::endGroup();
    }

    static QList<int> flagsOf(const QSignalSpy& spy)
    {
        QList<int> flags;
        for (const QList<QVariant>& call : spy)
            flags.append(call.at(0).toInt());
        return flags;
    }

private slots:
    void initTestCase() { QVERIFY(m_library.isValid()); }

    void init()
    {
        m_library.start();
    }

    void cleanup() { m_library.stop(); }

    void activationChoosesCameraAndSignals_data()
    {
        QTest::addColumn<QString>("setName");
        QTest::addColumn<QString>("storedCamera");
        QTest::addColumn<QString>("camera");

        QTest::newRow("new set takes the first camera") << "Bench" << QString() << "Fake A";
        QTest::newRow("new set named after a camera") << "Fake B" << QString() << "Fake B";
        QTest::newRow("stored camera") << "Bench" << "Fake B" << "Fake B";
        QTest::newRow("stored camera not connected") << "Bench" << "Gone" << QString();
        QTest::newRow("name with a path separator") << "Bench/2" << QString() << QString();
    }

    void activationChoosesCameraAndSignals()
    {
        QFETCH(QString, setName);
        QFETCH(QString, storedCamera);
        QFETCH(QString, camera);
        storeCamera(setName, storedCamera);

        QSignalSpy modified(manager(), &TaDeviceSetManager::signalDeviceSetModified);
        const ZuAppStatus status = manager()->activateDeviceSet(setName);
        if (camera.isEmpty()) {
            QVERIFY(status.isError());
            QCOMPARE(manager()->getActiveCamera(), nullptr);
            QVERIFY(manager()->getActiveDeviceSetName().isEmpty());
            QVERIFY(flagsOf(modified).isEmpty());
            return;
        }
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        QCOMPARE(manager()->getActiveCamera()->getName(), camera);
        QVERIFY(manager()->getActiveCamera()->isActivated());
        QCOMPARE(manager()->getActiveDeviceSetName(), setName);
        QCOMPARE(flagsOf(modified), QList<int>{TaDeviceSetManager::DeviceSetActivated});
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Active_device_set")).toString(), setName);

        // Activating it again changes nothing; another set ends this one first.
        QVERIFY(manager()->activateDeviceSet(setName).isOk());
        QCOMPARE(modified.size(), 1);
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Other")).isOk());
        QCOMPARE(flagsOf(modified), (QList<int>{TaDeviceSetManager::DeviceSetActivated,
                                                TaDeviceSetManager::DeviceSetDeactivated,
                                                TaDeviceSetManager::DeviceSetActivated}));
    }

    void refusingCameraLeavesNothingActive()
    {
        auto* driver = static_cast<FakeCameraDriver*>(ZuDeviceDirector::getInstance()->getPhotoDeviceDrivers().first());
        driver->refuseActivation = true;
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isError());
        QCOMPARE(manager()->getActiveCamera(), nullptr);
        QVERIFY(manager()->startLiveVideo(true).isError());
        QVERIFY(!manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).isValid());
    }

    void cameraGoingAwayDuringActivation_data()
    {
        QTest::addColumn<bool>("releaseLibrary");
        QTest::newRow("camera unplugged") << false;
        QTest::newRow("device library released") << true;
    }
    // The camera's activation waits, and what happens meanwhile may take the camera away: the
    // activation fails cleanly and the set is awaited.
    void cameraGoingAwayDuringActivation()
    {
        QFETCH(bool, releaseLibrary);
        QPointer<ZuPhotoDevice> camera = ZuDeviceDirector::getInstance()->getPhotoDevice(QStringLiteral("Fake A"));
        QVERIFY(camera);
        bool cameraKeptMeanwhile = false;
        fakeDriver()->duringActivation = [&](int device) {
            if (releaseLibrary) {
                ZuDeviceDirector::release();
                return;
            }
            fakeDriver()->unplug(device);
            // The library learns of it from the event loop, as during a real wait.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            cameraKeptMeanwhile = !camera.isNull();
        };
        QSignalSpy modified(manager(), &TaDeviceSetManager::signalDeviceSetModified);
        const ZuAppStatus status = manager()->activateDeviceSet(QStringLiteral("Bench"));
        QVERIFY(status.isError());
        QCOMPARE(manager()->getActiveCamera(), nullptr);
        QVERIFY(manager()->getActiveDeviceSetName().isEmpty());
        QCOMPARE(manager()->getAwaitedDeviceSetName(), QStringLiteral("Bench"));
        QVERIFY(!modified.contains({int(TaDeviceSetManager::DeviceSetActivated)}));
        if (releaseLibrary) {
            QVERIFY(!camera);
            QVERIFY2(status.getMessage().contains(QStringLiteral("\"Fake A\" went away")), qPrintable(status.getMessage()));
        } else {
            // A camera being switched on stays in the library until its activation has returned.
            QVERIFY(cameraKeptMeanwhile);
            QVERIFY2(status.getMessage().contains(QStringLiteral("\"Fake A\"")), qPrintable(status.getMessage()));
        }
    }

    void cameraGoingAwayWhileStoredSettingsApply_data()
    {
        QTest::addColumn<bool>("releaseLibrary");
        QTest::newRow("camera unplugged") << false;
        QTest::newRow("device library released") << true;
    }
    // The set's stored settings wait for the camera as well, once it is switched on: a camera
    // gone meanwhile leaves no set active, and no activation is announced.
    void cameraGoingAwayWhileStoredSettingsApply()
    {
        QFETCH(bool, releaseLibrary);
        QVERIFY(manager()->setOverrideParameter(ZuPhotoDeviceDriver::CamParamExposureTime, true).isOk());
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamExposureTime, 42.5).isOk());
        QVERIFY(manager()->deactivateDeviceSet().isOk());

        fakeDriver()->duringParameter = [releaseLibrary](int device) {
            if (releaseLibrary) {
                ZuDeviceDirector::release();
                return;
            }
            fakeDriver()->unplug(device);
            QVERIFY(PostedEvents::runThoseSoFar());
        };
        QSignalSpy modified(manager(), &TaDeviceSetManager::signalDeviceSetModified);
        const ZuAppStatus status = manager()->activateDeviceSet(QStringLiteral("Bench"));
        QVERIFY(status.isError());
        QVERIFY2(status.getMessage().contains(QStringLiteral("\"Fake A\" went away")), qPrintable(status.getMessage()));
        QCOMPARE(manager()->getActiveCamera(), nullptr);
        QVERIFY(manager()->getActiveDeviceSetName().isEmpty());
        QVERIFY(!modified.contains({int(TaDeviceSetManager::DeviceSetActivated)}));
    }

    // Overridden parameters come back with the set; others stay with the camera.
    void overriddenParametersSurviveReactivation()
    {
        QVERIFY(manager()->setOverrideParameter(ZuPhotoDeviceDriver::CamParamExposureTime, true).isOk());
        QVERIFY(manager()->setOverrideParameter(49, true).isError());
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamExposureTime, 42.5).isOk());
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamGain, 3.0).isOk());
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamGain, 99.0).isError());
        ZuPhotoDevice* camera = manager()->getActiveCamera();
        QVERIFY(manager()->deactivateDeviceSet().isOk());

        camera->setCameraParam(ZuPhotoDeviceDriver::CamParamExposureTime, 10.0);
        camera->setCameraParam(ZuPhotoDeviceDriver::CamParamGain, 5.0);
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
        QCOMPARE(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamExposureTime).toDouble(), 42.5);
        QCOMPARE(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamGain).toDouble(), 5.0);
    }

    // Calibrations are kept for the largest resolution (3840 wide) and scale with the resolution.
    void calibrationFollowsResolutionAndObjective()
    {
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
        FakeCameraDriver* driver = activeDriver();
        QCOMPARE(manager()->getCalibratedObjectiveNames(), (QStringList{QStringLiteral("4x"), QStringLiteral("10x")}));
        QCOMPARE(manager()->getCurrentObjective(), QStringLiteral("4x"));
        QCOMPARE(driver->objectiveSeen, QStringLiteral("4x"));
        QCOMPARE(manager()->getMeasurementCalibration(QStringLiteral("4x"), 0), 0.6);
        QCOMPARE(manager()->getMeasurementCalibration(QStringLiteral("4x"), 1), 1.2);
        QCOMPARE(manager()->getMeasurementCalibration(QStringLiteral("4x"), -1), 1.2);
        QVERIFY(manager()->getMeasurementCalibration(QStringLiteral("dust"), 0) < 0.0001);
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamLiveResolution, 2).isOk());
        QCOMPARE(manager()->getUmForPixels(100.0), 240.0);

        QSignalSpy modified(manager(), &TaDeviceSetManager::signalDeviceSetModified);
        QVERIFY(manager()->setMeasurementCalibration(QStringLiteral("63x"), 0.1).isOk());
        QCOMPARE(manager()->getMeasurementCalibration(QStringLiteral("63x"), 0), 0.025);
        QVERIFY(manager()->setCurrentObjective(QStringLiteral("63x")).isOk());
        QVERIFY(manager()->setCurrentObjective(QStringLiteral("63x")).isOk());
        QVERIFY(manager()->setCurrentObjective(QStringLiteral("none")).isError());
        QVERIFY(manager()->setMeasurementCalibration(QStringLiteral("63x"), qQNaN()).isError());
        QCOMPARE(flagsOf(modified),
                 (QList<int>{TaDeviceSetManager::CalibrationChanged, TaDeviceSetManager::ObjectiveChanged}));
        QCOMPARE(driver->objectiveSeen, QStringLiteral("63x"));
        QCOMPARE(driver->objectiveUmPerPixelSeen, 0.025);

        QVERIFY(manager()->deactivateDeviceSet().isOk());
        QVERIFY(manager()->getCalibratedObjectiveNames().isEmpty());
        QVERIFY(manager()->getUmForPixels(1.0) < 0.0);
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
        QCOMPARE(manager()->getCurrentObjective(), QStringLiteral("63x"));
        QCOMPARE(manager()->getCalibratedObjectiveNames().last(), QStringLiteral("63x"));
    }

    // A device set with a single objective: its calibrations, a list of one number, were written
    // as a variant of a list, which no profile may hold, and the whole profile was refused at the
    // next start. They are written as texts and come back.
    void aSingleObjectiveKeepsTheProfileReadable()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("current.ini"));
        ZuAppSettings::setProfile(new ZuProfileSettings(file));
        const QString set = TaDeviceSetManager::kKeyDeviceSets + QStringLiteral("/Solo/");
        ZuAppSettings::setValue(set + QStringLiteral("ObjectiveNames"), QStringList{QStringLiteral("10x")});
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Solo")).isOk());
        QCOMPARE(manager()->getCalibratedObjectiveNames(), QStringList());
        QVERIFY(manager()->setMeasurementCalibration(QStringLiteral("10x"), 0.4321).isOk());
        const double calibration = manager()->getMeasurementCalibration(QStringLiteral("10x"), -1);
        QVERIFY(manager()->deactivateDeviceSet().isOk());
        QVERIFY(qobject_cast<ZuProfileSettings*>(ZuAppSettings::getProfile())->commit().isOk());

        const ZuAppStatus checked = ZuProfileSettings::checkFile(file);
        QVERIFY2(checked.isOk(), qPrintable(checked.getMessage()));
        auto* next = new ZuProfileSettings(folder.filePath(QStringLiteral("next.ini")));
        QVERIFY(next->loadFrom(file).isOk());
        ZuAppSettings::setProfile(next);
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Solo")).isOk());
        QCOMPARE(manager()->getCalibratedObjectiveNames(), QStringList{QStringLiteral("10x")});
        QCOMPARE(manager()->getMeasurementCalibration(QStringLiteral("10x"), -1), calibration);
    }

    void snapshotRoundTrip_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<bool>("hasImage");

        QTest::newRow("done") << int(ZuPhotoDeviceDriver::TransferDone) << false << true;
        QTest::newRow("cancelled by the camera") << int(ZuPhotoDeviceDriver::TransferCancelled) << false << false;
        QTest::newRow("failed") << int(ZuPhotoDeviceDriver::TransferFailed) << false << false;
        QTest::newRow("broken off") << int(ZuPhotoDeviceDriver::TransferCancelled) << true << false;
    }

    void snapshotRoundTrip()
    {
        QFETCH(int, result);
        QFETCH(bool, broken);
        QFETCH(bool, hasImage);
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamExposureTime, 33.0).isOk());
        QVERIFY(manager()->startLiveVideo(true).isOk());
        QCOMPARE(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt(),
                 int(ZuPhotoDeviceDriver::CamStateLive));

        QSignalSpy completed(manager(), &TaDeviceSetManager::signalSnapshotTransferCompleted);
        QVERIFY(manager()->snapshotPicture().isOk());
        QCOMPARE(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt(),
                 int(ZuPhotoDeviceDriver::CamStateTransfer));
        if (broken)
            QVERIFY(manager()->breakSnapshot().isOk());
        else
            activeDriver()->finishSnapshot(result);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, kWaitMs);

        std::unique_ptr<ZuImage> image(completed.at(0).at(0).value<ZuImage*>());
        const QVector<QVariant> params = completed.at(0).at(1).value<QVector<QVariant>>();
        QCOMPARE(completed.at(0).at(2).toBool(), hasImage);
        QCOMPARE(completed.at(0).at(3).toInt(), result);
        QCOMPARE(image != nullptr, hasImage);
        if (hasImage) {
            QCOMPARE(image->getSize(), QSize(16, 8));
            QCOMPARE(params.size(), int(ZuPhotoDeviceDriver::CamParamCount));
            QCOMPARE(params.at(ZuPhotoDeviceDriver::CamParamExposureTime).toDouble(), 33.0);
        }
        QCOMPARE(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt(), 0);
    }

    void cameraLeavesWhileItsStillsFailureBoxIsOpen_data()
    {
        QTest::addColumn<bool>("onTheCamera");
        QTest::newRow("box of the program") << false;
        QTest::newRow("box of a receiver on the camera") << true;
    }
    // A still fails and its receiver tells the operator in a box, which runs an event loop of its
    // own; meanwhile the camera is lost and leaves the device library. The program's box comes
    // once the driver has returned from its report, and nothing of the camera is used after it
    // went. The receiver on the camera waits inside the camera's own report of the still: the
    // camera is deleted in that wait, and whatever of it the report touched afterwards would crash
    // this program (freed memory is poisoned here, support/PoisonedFreedMemory.cpp).
    void cameraLeavesWhileItsStillsFailureBoxIsOpen()
    {
        QFETCH(bool, onTheCamera);
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
        QVERIFY(manager()->startLiveVideo(true).isOk());
        QPointer<ZuPhotoDevice> camera = manager()->getActiveCamera();
        QVERIFY(manager()->snapshotPicture().isOk());

        int boxes = 0;
        bool driverReturned = false;
        bool cameraGoneMeanwhile = false;
        const auto box = [&](ZuImage* image) {
            delete image;
            ++boxes;
            driverReturned = !fakeDriver()->isReportingStill();
            fakeDriver()->unplug(FakeCameraDriver::kDeviceA);
            cameraGoneMeanwhile = QTest::qWaitFor([&camera] { return camera.isNull(); }, kWaitMs);
        };
        QObject receiver;
        if (onTheCamera)
            connect(camera.data(), &ZuPhotoDevice::signalPhotoDeviceTransferComplete, &receiver,
                    [&box](ZuImage* image) { box(image); });
        else
            connect(manager(), &TaDeviceSetManager::signalSnapshotTransferCompleted, &receiver,
                    [&box](ZuImage* image) { box(image); });
        activeDriver()->finishSnapshot(ZuPhotoDeviceDriver::TransferFailed);
        QTRY_COMPARE_WITH_TIMEOUT(boxes, 1, kWaitMs);
        QVERIFY(cameraGoneMeanwhile);
        if (!onTheCamera)
            QVERIFY(driverReturned);
        QCOMPARE(manager()->getActiveCamera(), nullptr);
        QCOMPARE(manager()->getAwaitedDeviceSetName(), QStringLiteral("Bench"));
        QVERIFY(!ZuDeviceDirector::getInstance()->getPhotoDevice(QStringLiteral("Fake A")));
    }

    // Live frames become the kernel's live medium, calibrated; a new objective announces a new one.
    void liveFramesBecomeTheLiveMedium()
    {
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
        QSignalSpy frames(manager(), &TaDeviceSetManager::signalLiveFrameReady);
        QSignalSpy newMedia(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalNewMediaReady);
        QSignalSpy playedOut(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameReadyPlayout);
        QVERIFY(manager()->startLiveVideo(true).isOk());
        for (int i = 0; i < 3; ++i)
            activeDriver()->postLiveFrame(24.5f);
        QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 3, kWaitMs);
        QCOMPARE(frames.at(2).at(1).toULongLong(), 3ull);
        QCOMPARE(playedOut.size(), 3);
        QCOMPARE(newMedia.size(), 1);
        const ZuMediaInfo live = ZuKernelData::getInstance()->getMediaInfo();
        QCOMPARE(live.getMediaKind(), int(ZuMediaInfo::MediaLiveFrame));
        QCOMPARE(live.getUmPerPixel().width(), 1.2);
        QCOMPARE(live.getParameter(ZuMediaInfo::ParamObjective).toString(), QStringLiteral("4x"));
        QCOMPARE(manager()->liveFrameRate(), 24.5);

        QVERIFY(manager()->setCurrentObjective(QStringLiteral("10x")).isOk());
        activeDriver()->postLiveFrame(24.5f);
        QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 4, kWaitMs);
        QCOMPARE(newMedia.size(), 2);
        QCOMPARE(ZuKernelData::getInstance()->getMediaInfo().getUmPerPixel().width(), 0.48);

        QVERIFY(manager()->startLiveVideo(false).isOk());
        QCOMPARE(manager()->liveFrameRate(), 0.0);
        activeDriver()->postLiveFrame(24.5f);
        QCoreApplication::processEvents();
        QCOMPARE(frames.size(), 4);
    }

    // A camera that the driver reports lost ends its set, from the event loop; once it is back,
    // the set comes back by itself, with live video. Another camera coming is no reason.
    void lostCameraComesBackWithItsSet()
    {
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Fake B")).isOk());
        QVERIFY(manager()->startLiveVideo(true).isOk());
        QSignalSpy modified(manager(), &TaDeviceSetManager::signalDeviceSetModified);
        fakeDriver()->unplug(FakeCameraDriver::kDeviceB);
        QTRY_COMPARE_WITH_TIMEOUT(manager()->getActiveCamera(), nullptr, kWaitMs);
        QCOMPARE(flagsOf(modified), QList<int>{TaDeviceSetManager::DeviceSetDeactivated});
        QCOMPARE(fakeDriver()->activeDevice(), -1);
        QCOMPARE(manager()->getAwaitedDeviceSetName(), QStringLiteral("Fake B"));
        QTRY_VERIFY_WITH_TIMEOUT(!ZuDeviceDirector::getInstance()->getPhotoDevice(QStringLiteral("Fake B")), kWaitMs);

        fakeDriver()->plugIn(FakeCameraDriver::kDeviceA);
        QVERIFY(PostedEvents::runThoseSoFar());
        QCOMPARE(manager()->getActiveCamera(), nullptr);

        fakeDriver()->plugIn(FakeCameraDriver::kDeviceB);
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(QStringLiteral("Fake B")), kWaitMs);
        QCOMPARE(manager()->getActiveDeviceSetName(), QStringLiteral("Fake B"));
        QVERIFY(manager()->getAwaitedDeviceSetName().isEmpty());
    }

    // A camera that the driver reports lost while it still lists it (a camera server still heard,
    // which ended the session of a program held longer than it waits) never appears again: it is
    // sought again at once and comes back with its set and live video. One that refuses then is
    // awaited, not asked again and again.
    void lostCameraStillListedIsSoughtAgain_data()
    {
        QTest::addColumn<bool>("refuses");
        QTest::newRow("comes back") << false;
        QTest::newRow("refuses") << true;
    }

    void lostCameraStillListedIsSoughtAgain()
    {
        QFETCH(bool, refuses);
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Fake B")).isOk());
        QVERIFY(manager()->startLiveVideo(true).isOk());
        QSignalSpy modified(manager(), &TaDeviceSetManager::signalDeviceSetModified);
        const LogCapture log;
        fakeDriver()->refuseActivation = refuses;
        emit fakeDriver()->signalPhotoDeviceDisconnected(FakeCameraDriver::kDeviceB);
        if (!refuses) {
            QTRY_COMPARE_WITH_TIMEOUT(flagsOf(modified),
                                      (QList<int>{TaDeviceSetManager::DeviceSetDeactivated,
                                                  TaDeviceSetManager::DeviceSetActivated}),
                                      kWaitMs);
            QVERIFY(liveOn(QStringLiteral("Fake B")));
            QVERIFY(manager()->getAwaitedDeviceSetName().isEmpty());
            // Lost again before a frame came: awaited, not taken and lost in a loop.
            modified.clear();
            emit fakeDriver()->signalPhotoDeviceDisconnected(FakeCameraDriver::kDeviceB);
            QTRY_COMPARE_WITH_TIMEOUT(manager()->getAwaitedDeviceSetName(), QStringLiteral("Fake B"), kWaitMs);
            QVERIFY(PostedEvents::runThoseSoFar());
            QCOMPARE(flagsOf(modified), QList<int>{TaDeviceSetManager::DeviceSetDeactivated});
            QCOMPARE(manager()->getActiveCamera(), nullptr);
            // Once it is heard again it comes back; a frame makes the next loss sought again at once.
            fakeDriver()->plugIn(FakeCameraDriver::kDeviceB);
            QTRY_VERIFY_WITH_TIMEOUT(liveOn(QStringLiteral("Fake B")), kWaitMs);
            QSignalSpy frames(manager(), &TaDeviceSetManager::signalLiveFrameReady);
            activeDriver()->postLiveFrame(24.5f);
            QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, kWaitMs);
            modified.clear();
            emit fakeDriver()->signalPhotoDeviceDisconnected(FakeCameraDriver::kDeviceB);
            QTRY_COMPARE_WITH_TIMEOUT(flagsOf(modified),
                                      (QList<int>{TaDeviceSetManager::DeviceSetDeactivated,
                                                  TaDeviceSetManager::DeviceSetActivated}),
                                      kWaitMs);
            return;
        }
        const QStringList refused = {QStringLiteral("Camera \"Fake B\" could not be activated")};
        QTRY_COMPARE_WITH_TIMEOUT(log.linesWith(refused).size(), 1, kWaitMs);
        QVERIFY(PostedEvents::runThoseSoFar());
        QCOMPARE(log.linesWith(refused).size(), 1);
        QCOMPARE(manager()->getActiveCamera(), nullptr);
        QCOMPARE(manager()->getAwaitedDeviceSetName(), QStringLiteral("Fake B"));
        fakeDriver()->refuseActivation = false;
        fakeDriver()->plugIn(FakeCameraDriver::kDeviceB);
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(QStringLiteral("Fake B")), kWaitMs);
    }

    // A camera lost while the program closes (announced on the bus, whose handlers wait for their
    // work and run events meanwhile) is not sought again: nothing activates it inside the close.
    void cameraLostDuringTheCloseIsNotSoughtAgain()
    {
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Fake B")).isOk());
        QVERIFY(manager()->startLiveVideo(true).isOk());
        QSignalSpy modified(manager(), &TaDeviceSetManager::signalDeviceSetModified);
        const QMetaObject::Connection closing =
            connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToClose, this, [] {
                emit fakeDriver()->signalPhotoDeviceDisconnected(FakeCameraDriver::kDeviceB);
                // The close's wait: events run until the camera's loss has been handled, and what
                // that handling posted after it, as a writer that finishes its file takes its time.
                QTRY_COMPARE_WITH_TIMEOUT(manager()->getActiveCamera(), nullptr, kWaitMs);
                QVERIFY(PostedEvents::runThoseSoFar());
            });
        emit ZuSignalCenter::getInstance()->signalAppAboutToClose();
        disconnect(closing);
        QCOMPARE(flagsOf(modified), QList<int>{TaDeviceSetManager::DeviceSetDeactivated});
        QCOMPARE(manager()->getActiveCamera(), nullptr);
        QVERIFY(manager()->getAwaitedDeviceSetName().isEmpty());
        QCOMPARE(fakeDriver()->activeDevice(), -1);
    }

    void missingCameraIsAwaited_data()
    {
        QTest::addColumn<QString>("setName");
        QTest::addColumn<QString>("storedCamera");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("activeAtTheEnd");
        QTest::newRow("nothing else") << "Bench" << "Fake A" << QString() << "Fake A";
        QTest::newRow("another set chosen") << "Bench" << "Fake A" << "Fake B" << "Fake B";
        // The profile named the camera by its set alone: no other camera takes its place.
        QTest::newRow("set named after its camera, none stored") << "Fake A" << QString() << QString() << "Fake A";
    }
    // A set that the profile names, whose camera is not there at its activation, comes once the
    // camera does, unless another set was chosen meanwhile. The operator is told what it waits for.
    void missingCameraIsAwaited()
    {
        QFETCH(QString, setName);
        QFETCH(QString, storedCamera);
        QFETCH(QString, meanwhile);
        QFETCH(QString, activeAtTheEnd);
        fakeDriver()->unplug(FakeCameraDriver::kDeviceA);
        QTRY_VERIFY_WITH_TIMEOUT(!ZuDeviceDirector::getInstance()->getPhotoDevice(QStringLiteral("Fake A")), kWaitMs);
        ZuAppSettings::setValue(QStringLiteral("Active_device_set"), setName);
        storeCamera(setName, storedCamera);

        const LogCapture log;
        QSignalSpy told(manager(), &TaDeviceSetManager::signalCameraAwaited);
        QVERIFY(manager()->activateDeviceSet(setName).isError());
        QCOMPARE(manager()->getAwaitedDeviceSetName(), setName);
        QCOMPARE(log.linesWith({QStringLiteral("Camera \"Fake A\" is not connected")}).size(), 1);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).toString(), QStringLiteral("Fake A"));
        if (!meanwhile.isEmpty())
            QVERIFY(manager()->activateDeviceSet(meanwhile).isOk());
        fakeDriver()->plugIn(FakeCameraDriver::kDeviceA);
        QTRY_VERIFY_WITH_TIMEOUT(ZuDeviceDirector::getInstance()->getPhotoDevice(QStringLiteral("Fake A")), kWaitMs);
        if (meanwhile.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(liveOn(activeAtTheEnd), kWaitMs);
        QVERIFY(PostedEvents::runThoseSoFar());
        QCOMPARE(manager()->getActiveCamera()->getName(), activeAtTheEnd);
        // The wait is over, whichever way it ended: what showed it goes.
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.at(1).at(0).toString(), QString());
    }

    // The kernel image shows a live frame's own pixels. A handler that keeps them (as the signal
    // allows) owns them from then on: what it writes later must not reach the kernel image.
    void pixelsKeptByAHandlerLeaveTheLiveImageAlone()
    {
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
        ZuImage kept;
        const QMetaObject::Connection keeper = connect(manager(), &TaDeviceSetManager::signalLiveFrameReady, this,
                                                       [&kept](ZuImage* frame, qulonglong) { frame->swapData(kept); });
        QSignalSpy frames(manager(), &TaDeviceSetManager::signalLiveFrameReady);
        QVERIFY(manager()->startLiveVideo(true).isOk());
        activeDriver()->postLiveFrame(24.5f);
        QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, kWaitMs);
        disconnect(keeper);
        QCOMPARE(kept.getSize(), QSize(8, 4));
        kept.fillColor(1.0f, 1.0f, 1.0f);

        const iZUKernelImage::ProxyData shown = ZuKernelData::getInstance()->getImage()->getCurrentImage(false);
        QVERIFY(shown.image);
        QVERIFY(shown.image->getData() != kept.getData());
        float red = 1, green = 1, blue = 1;
        QVERIFY(shown.image->getDataAt(3, 2, red, green, blue));
        QCOMPARE(red + green + blue, 0.0f);
        QVERIFY(manager()->startLiveVideo(false).isOk());
    }

    // With a notification delay, the states a still passes through are not announced as lasting.
    void notificationDelayAnnouncesOnlyLastingStates()
    {
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
        QSignalSpy states(manager(), &TaDeviceSetManager::signalCameraStateChanged);
        QSignalSpy lasting(manager(), &TaDeviceSetManager::signalCameraStatePermanentlyChanged);
        QVERIFY(manager()->startLiveVideo(true).isOk());
        QCOMPARE(lasting.size(), 1);

        TaDeviceSetManager::setCameraNotificationDelay(50);
        QVERIFY(manager()->snapshotPicture().isOk());
        QVERIFY(manager()->breakSnapshot().isOk());
        QCOMPARE(states.size(), 4);
        QCOMPARE(lasting.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(lasting.size(), 2, kWaitMs);
        QCOMPARE(lasting.last().at(0).toInt(), 0);

        // The delay applied once: the next change is announced at once.
        QVERIFY(manager()->startLiveVideo(true).isOk());
        QCOMPARE(lasting.size(), 3);
        QCOMPARE(lasting.last().at(0).toInt(), int(ZuPhotoDeviceDriver::CamStateLive));
    }
};

QTEST_MAIN(TestTaDeviceSetManager)
#include "tst_TaDeviceSetManager.moc"
