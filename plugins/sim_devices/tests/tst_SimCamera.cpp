/*
 * Checks the simulated camera from the rendered specimen to the delivered still or live frame. The
 * cases that use the device-set manager each build their own SimTestRig and stop if it reports a
 * failure, while the seed comparison works on bare drivers over the shared stage. One case needs
 * an application to end, so it starts this same executable again with kLiveAtExitOption; main()
 * then runs runLiveAtExit() in place of the test class, and the exit code carries the verdict
 * back.
 */
#include "SimCameraDriver.h"
#include "SimCameraOptics.h"
#include "SimClock.h"
#include "SimStage.h"
#include "SimTestRig.h"
#include "TaDeviceSetManager.h"
#include "ZuAccessoryDriver.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

const char kLiveAtExitOption[] = "--live-at-exit";

// Counts the readings of the stage: the camera reads it once for every frame it forms.
class CountingClock : public SimSteadyClock
{
public:
    qint64 nowNs() const override
    {
        // The counter is mutable because nowNs() is const, and atomic so that one thread can poll
        // readings() while another reads the clock.
        ++m_readings;
        return SimSteadyClock::nowNs();
    }
    quint64 readings() const { return m_readings.load(); }

private:
    mutable std::atomic<quint64> m_readings{0};
};

// The child: a camera in live video whose driver and frame receiver nobody deletes (the owner of
// the devices went without releasing them), then the end of the application and of the process,
// whose stage and tables the camera reads. Exit code 0 when the camera formed no frame after the
// application had ended.
int runLiveAtExit(int argc, char** argv)
{
    // Held outside the inner block, so the count can still be read once the application is gone.
    const auto clock = std::make_shared<CountingClock>();
    SimStage::instance().setClock(clock);
    {
        // Destroyed at the closing brace of this block, which is the event under test; all that
        // follows the block runs without an application.
        QCoreApplication application(argc, argv);
        auto* camera = new SimCameraDriver;
        auto* receiver = new QObject;
        const int device = SimCameraDriver::kDeviceId;
        // The steps run in this order and stop at the first failure. Waiting for three readings
        // proves that frames are really being formed; without it, a camera that never started
        // would look like one that stopped correctly.
        if (!camera->activateDevice(device, true)
            || !camera->setCameraParam(device, ZuPhotoDeviceDriver::CamParamLiveResolution, 4).isOk()
            || !camera->setLiveVideo(device, true, receiver, nullptr)
            || !QTest::qWaitFor([&clock] { return clock->readings() >= 3; }, SimTestRig::kWaitMs)) {
            std::fputs("The camera did not go live\n", stderr);
            return 2;
        }
    }
    // A camera still running forms its next frame within a thirtieth of a second.
    const quint64 readingsAtEnd = clock->readings();
    // Polls for at most 50 x 20 ms = 1 s, about thirty frame periods at thirty frames a second,
    // and leaves early at the first new reading.
    for (int k = 0; k < 50 && clock->readings() == readingsAtEnd; ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (clock->readings() != readingsAtEnd) {
        std::fputs("The camera still forms frames after the application has ended\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

// The simulated camera through the device library: what it shows of the virtual specimen, its
// resolutions, its stills and faults, and its live frames.
class TestSimCamera : public QObject
{
    Q_OBJECT

private:
    static TaDeviceSetManager* manager() { return TaDeviceSetManager::getInstance(); }

    static bool sameImages(const ZuImage& first, const ZuImage& second)
    {
        // memcmp() runs over the byte size of the first image, so dimensions and step must agree
        // before the two buffers can be compared.
        if (first.getSize() != second.getSize() || first.getStep() != second.getStep())
            return false;
        return std::memcmp(first.getData(), second.getData(), size_t(first.getByteSize())) == 0;
    }

private slots:
    void resolutionListsPerMode_data()
    {
        // modes is a bit mask. A combined mask expects the union of the lists without duplicates:
        // still {0, 1} and live {1, 2, 3, 4} give index 1 only once.
        QTest::addColumn<int>("modes");
        QTest::addColumn<QList<int>>("indexes");
        QTest::newRow("still") << int(ZuPhotoDevice::ResModeStill) << QList<int>{0, 1};
        QTest::newRow("live") << int(ZuPhotoDevice::ResModeLive) << QList<int>{1, 2, 3, 4};
        QTest::newRow("video") << int(ZuPhotoDevice::ResModeVideo) << QList<int>{1, 2, 3, 4};
        QTest::newRow("full screen") << int(ZuPhotoDevice::ResModeFullScreen) << QList<int>{1};
        QTest::newRow("still and live") << int(ZuPhotoDevice::ResModeStill | ZuPhotoDevice::ResModeLive)
                                        << QList<int>{0, 1, 2, 3, 4};
    }

    void resolutionListsPerMode()
    {
        QFETCH(int, modes);
        QFETCH(QList<int>, indexes);
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        QList<int> found;
        for (const auto& entry : manager()->getResolutionSizes(modes)) {
            // Each entry pairs a size with its resolution index. The size is checked against the
            // camera's own table here, and the collected indexes are compared afterwards, order
            // included.
            found.append(entry.second);
            QCOMPARE(entry.first, SimCameraOptics::resolution(entry.second)->size);
        }
        QCOMPARE(found, indexes);
        // Live pixels map onto still pixels by the ratio of the widths.
        const QTransform live = manager()->getActiveCamera()->getPixelTransform(3);
        const QTransform still = manager()->getActiveCamera()->getPixelTransform(0);
        // The product applies the live transform first and then the inverse of the still one, so
        // m11 is the horizontal scale from live to still pixels: x = 10 at index 3 lands on x = 40
        // at index 0.
        QCOMPARE((live * still.inverted()).m11(), 4.0);
    }

    // The image content moves against the stage: a feature at p is found at p - (dx, dy) / um per
    // pixel after the move, within a pixel, at the calibration the device set reports.
    void stageMoveShiftsTheImage_data()
    {
        QTest::addColumn<QString>("objective");
        QTest::addColumn<int>("dxUm");
        QTest::addColumn<int>("dyUm");
        QTest::newRow("10x right and up") << "10x" << 50 << -30;
        QTest::newRow("40x left and down") << "40x" << -7 << 12;
    }

    void stageMoveShiftsTheImage()
    {
        QFETCH(QString, objective);
        QFETCH(int, dxUm);
        QFETCH(int, dyUm);
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        QVERIFY(manager()->setCurrentObjective(objective).isOk());
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamStillResolution, 1).isOk());
        // Both moves wait for their end before the next still is taken, so neither image is formed
        // while the stage is under way.
        QVERIFY(rig.moveXY(ZuAccessoryDriver::AccParamXYPos, {1200, -800}));
        SimTestRig::Still before = rig.takeStill();
        QVERIFY(before.image);
        QVERIFY(rig.moveXY(ZuAccessoryDriver::AccParamXYRel, {dxUm, dyUm}));
        SimTestRig::Still after = rig.takeStill();
        QVERIFY(after.image);

        const double umPerPixel = manager()->getMeasurementCalibration(objective, 1);
        // The calibration is asked for resolution index 1, the one set for the stills above; the
        // manager and the driver must agree on it before it is used to predict the shift.
        QCOMPARE(umPerPixel, rig.camera()->stillUmPerPixel());
        // At 0.5 um per pixel, for example, a move of (50, -30) um would give an expected shift of
        // (-100, 60) pixels.
        const QPointF expected(-dxUm / umPerPixel, -dyUm / umPerPixel);
        // The search reaches 12 pixels to each side while the check allows only 1, so a shift that
        // is a few pixels off is found as such and fails with its real value in the message. The
        // comparison uses the unrounded expectation.
        const QPoint found =
            SimImageMeasures::findShift(*before.image, *after.image, expected.toPoint(), 12);
        QVERIFY2(std::abs(found.x() - expected.x()) <= 1.0 && std::abs(found.y() - expected.y()) <= 1.0,
                 qPrintable(QStringLiteral("expected %1, %2, found %3, %4")
                                .arg(expected.x()).arg(expected.y()).arg(found.x()).arg(found.y())));
    }

    void defocusBlurs()
    {
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        QVERIFY(manager()->setCurrentObjective(QStringLiteral("20x")).isOk());
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamStillResolution, 1).isOk());
        // Taken before any move, with the stage as the rig's reset left it. Objective, resolution
        // and XY position stay the same for all three stills, so only the Z position can change
        // the sharpness.
        SimTestRig::Still focused = rig.takeStill();
        QVERIFY(rig.moveZ(25));
        SimTestRig::Still slightly = rig.takeStill();
        QVERIFY(rig.moveZ(100));
        SimTestRig::Still far = rig.takeStill();
        QVERIFY(focused.image && slightly.image && far.image);
        const double sharp = SimImageMeasures::sharpness(*focused.image);
        const double blurred = SimImageMeasures::sharpness(*slightly.image);
        const double blurredMore = SimImageMeasures::sharpness(*far.image);
        // The first step must cost more than half of the sharpness, the second only has to lower
        // it further: 100, 40, 10 passes, while 100, 60, 10 fails.
        QVERIFY2(blurred < 0.5 * sharp && blurredMore < blurred,
                 qPrintable(QStringLiteral("%1, %2, %3").arg(sharp).arg(blurred).arg(blurredMore)));
    }

    // Two cameras with the same seeds over the same stage take the same first still; another noise
    // seed gives another one.
    void sameSeedRendersTheSameImage()
    {
        // There is no rig here to reset the stage, so the test does it once; all three cameras
        // then look at the same stage state.
        SimStage::instance().reset();
        std::unique_ptr<ZuImage> images[3];
        const quint64 noiseSeeds[3] = {7, 7, 8};
        for (int i = 0; i < 3; ++i) {
            // A new driver for each pass, so each image is the first still of its camera. It is
            // destroyed at the end of the pass, which also drops the connection made below.
            SimCameraDriver driver;
            QVERIFY(driver.setSwitch(QStringLiteral("NoiseSeed"), noiseSeeds[i]).isOk());
            QVERIFY(driver.setSwitch(QStringLiteral("NoiseStdDev"), 0.02).isOk());
            QVERIFY(driver.activateDevice(SimCameraDriver::kDeviceId, true));
            driver.setCurrentObjective(SimCameraDriver::kDeviceId, QStringLiteral("10x"), -1.0);
            QVERIFY(driver.setCameraParam(SimCameraDriver::kDeviceId, ZuPhotoDeviceDriver::CamParamStillResolution, 1)
                        .isOk());
            QObject::connect(&driver, &ZuPhotoDeviceDriver::signalPhotoDeviceTransferComplete,
                             [&images, i](TransferData* data, const QVector<QVariant>&, int) {
                                 // takeImage() hands the image over to the unique_ptr. A transfer
                                 // without data leaves the slot null, and the wait below then runs
                                 // out and fails the test.
                                 images[i].reset(data ? data->takeImage() : nullptr);
                             });
            QVERIFY(driver.snapshotPicture(SimCameraDriver::kDeviceId));
            QTRY_VERIFY_WITH_TIMEOUT(images[i] != nullptr, SimTestRig::kWaitMs);
        }
        QVERIFY(sameImages(*images[0], *images[1]));
        // Passes 0 and 2 differ in nothing but the noise seed, 7 against 8.
        QVERIFY(!sameImages(*images[0], *images[2]));
    }

    void stillOutcomes_data()
    {
        // An empty fault leaves the switches alone, and a bitDepth of 0 stands for no image. A
        // refused still never arrives, so it keeps the -1 that Still starts with. An unknown
        // format still delivers an image: result 0 and 8 bits, with only formatKnown false.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("formatKnown");
        QTest::addColumn<int>("bitDepth");

        QTest::newRow("no fault") << QString() << QVariant() << true << 0 << true << 8;
        QTest::newRow("16 bits") << "StillBitsPerChannel" << QVariant(16) << true << 0 << true << 16;
        QTest::newRow("cancelled") << "CancelTransfer" << QVariant(true) << true << 1 << false << 0;
        QTest::newRow("failed") << "FailTransfer" << QVariant(true) << true << 2 << false << 0;
        QTest::newRow("unknown format") << "UnknownFormat" << QVariant(true) << true << 0 << false << 8;
        QTest::newRow("slow") << "SlowTransferMs" << QVariant(300) << true << 0 << true << 8;
        QTest::newRow("refused") << "RefuseStart" << QVariant(true) << false << -1 << false << 0;
    }

    void stillOutcomes()
    {
        QFETCH(QString, fault);
        QFETCH(QVariant, value);
        QFETCH(bool, started);
        QFETCH(int, result);
        QFETCH(bool, formatKnown);
        QFETCH(int, bitDepth);
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        if (!fault.isEmpty())
            QVERIFY(rig.camera()->setSwitch(fault, value).isOk());
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamStillResolution, 1).isOk());
        // Listens before the still is started, so that the first progress report is counted too.
        QSignalSpy progress(manager()->getActiveCamera(), &ZuPhotoDevice::signalPhotoDeviceTransferProgress);

        SimTestRig::Still still = rig.takeStill();
        QCOMPARE(still.arrived, started);
        QCOMPARE(still.result, result);
        QCOMPARE(still.formatKnown, formatKnown);
        QCOMPARE(still.image ? int(still.image->getBitDepth()) : 0, bitDepth);
        // Checked for every row: the camera must be back in state 0 whether the still was
        // delivered, cancelled, failed or refused.
        QCOMPARE(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt(), 0);
        if (bitDepth) {
            QCOMPARE(still.image->getSize(), QSize(1920, 1080));
            // The parameters delivered with the still are indexed by parameter id, so this entry
            // is the resolution index set above.
            QCOMPARE(still.cameraParams.at(ZuPhotoDeviceDriver::CamParamStillResolution).toInt(), 1);
        }
        if (fault == QLatin1String("SlowTransferMs")) {
            // The number of reports is exact, so a change to the progress steps of the driver has
            // to be followed here.
            QCOMPARE(progress.size(), 11);
            QCOMPARE(progress.last().at(0).toInt(), 100);
        }
    }

    void breakingASlowStill()
    {
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        // Twenty seconds leave ample time for the break to come before the transfer could finish
        // by itself.
        QVERIFY(rig.camera()->setSwitch(QStringLiteral("SlowTransferMs"), 20000).isOk());
        QSignalSpy completed(manager(), &TaDeviceSetManager::signalSnapshotTransferCompleted);
        QVERIFY(manager()->snapshotPicture().isOk());
        QVERIFY(manager()->breakSnapshot().isOk());
        // The program hears of it from the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, SimTestRig::kWaitMs);
        // The signal's arguments are image, camera parameters, formatKnown and result, so index 3
        // is the result.
        QCOMPARE(completed.at(0).at(3).toInt(), int(ZuPhotoDeviceDriver::TransferCancelled));
        QCOMPARE(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt(), 0);
        // The camera is free again at once.
        QVERIFY(rig.camera()->setSwitch(QStringLiteral("SlowTransferMs"), 0).isOk());
        SimTestRig::Still still = rig.takeStill();
        QCOMPARE(still.result, 0);
        // One completion for the cancelled still and one for this one. A late second report of the
        // cancelled transfer arriving by now would make it three.
        QCOMPARE(completed.size(), 2);
    }

    void liveFramesThroughTheDeviceLibrary()
    {
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamLiveResolution, 4).isOk());
        QCOMPARE(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamImageSize).toSize(), QSize(640, 360));
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamFpsLimit, 60).isOk());
        QSignalSpy frames(manager(), &TaDeviceSetManager::signalLiveFrameReady);
        QList<QSize> sizes;
        // The size is copied while the signal is being delivered; the spy keeps only the frame
        // pointer, which is not dereferenced later.
        connect(manager(), &TaDeviceSetManager::signalLiveFrameReady,
                [&sizes](ZuImage* frame, qulonglong) { sizes.append(frame->getSize()); });
        QVERIFY(manager()->startLiveVideo(true).isOk());
        // The wait may end with more than 15 frames, so the loop below goes by the actual number.
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 15, SimTestRig::kWaitMs);
        QVERIFY(manager()->liveFrameRate() > 0.0);
        QVERIFY(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamFrameRate).toDouble() > 0.0);
        QVERIFY(manager()->startLiveVideo(false).isOk());
        QCOMPARE(sizes.first(), QSize(640, 360));
        // The frame number must rise strictly but may skip: 3, 4, 7 passes, 3, 3 fails. Dropped
        // frames are therefore allowed, repeated or reordered ones are not.
        for (int i = 1; i < frames.size(); ++i)
            QVERIFY(frames.at(i).at(1).toULongLong() > frames.at(i - 1).at(1).toULongLong());

        // Refused while the fault is on.
        QVERIFY(rig.camera()->setSwitch(QStringLiteral("RefuseStart"), true).isOk());
        QVERIFY(manager()->startLiveVideo(true).isError());
        // A refused start must not leave the camera marked as busy.
        QCOMPARE(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt(), 0);
    }

    void readOnlyAndOutOfRangeParameters()
    {
        SimTestRig rig;
        QVERIFY2(rig.failure().isEmpty(), qPrintable(rig.failure()));
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamState, 1).isError());
        // Index 0 is a still resolution only; the live list runs from 1 to 4.
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamLiveResolution, 0).isError());
        // A single component out of range is enough to refuse the whole list, here 101 in the
        // middle.
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamColorBalance, QVariantList{0, 101, 0}).isError());
        QVERIFY(manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamColorBalance, QVariantList{20, -10, 5}).isOk());
        // The switch takes 16, as the still outcomes show, but not 12, and an unknown switch name
        // is an error rather than being ignored.
        QVERIFY(rig.camera()->setSwitch(QStringLiteral("StillBitsPerChannel"), 12).isError());
        QVERIFY(rig.camera()->setSwitch(QStringLiteral("NoSuchSwitch"), 1).isError());
        // The capabilities are a bit mask, so the flag is masked out and compared with itself.
        QCOMPARE(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamCapabilities).toInt()
                     & ZuPhotoDeviceDriver::CamCapSlowMotion,
                 int(ZuPhotoDeviceDriver::CamCapSlowMotion));
        QVERIFY(manager()->getActiveCamera()->getParamMinMax(ZuPhotoDeviceDriver::CamParamFpsLimit).second.toInt() > 25);
    }

    // A live camera that outlives the application (a main window deleted after a refused close
    // leaves the devices to the end of the process) stops forming frames when the application ends.
    // In a child process, since it ends an application.
    void liveCameraStopsWithTheApplication()
    {
        QProcess child;
        // Lets the child's messages on stderr appear in the output of this test, where they
        // explain a nonzero exit code.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kLiveAtExitOption)});
        // The child may itself use up to kWaitMs to go live and then polls for about a second
        // more, so a single kWaitMs here could run out before the child has given its answer.
        QVERIFY(child.waitForFinished(SimTestRig::kWaitMs * 2));
        // A crash is told apart first, since the exit code means something only after a normal
        // exit.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    // Decided before the test macro, which creates an application of its own; the child has to
    // create and end its application itself.
    if (argc == 2 && qstrcmp(argv[1], kLiveAtExitOption) == 0)
        return runLiveAtExit(argc, argv);
    // Expands to the application, the test object and the return of the test result, so no return
    // follows.
    QTEST_MAIN_IMPL(TestSimCamera)
}

#include "tst_SimCamera.moc"
