/*
 * Tests the camera driver's parameter table with no server connected: filling it from a camera's
 * description, setting, resetting and reading values, and copying them into a picture's record.
 * TestCamera opens the protected table operations, and importedCamera gives most tests a fresh
 * camera filled from DvTestCameraNode, to which they add the ids they need. Every camera belongs
 * to one test but uses the same holder. Tests that count signals prepare the table first and
 * attach the spy afterwards. The last test leaves the table aside and lets an activation run into
 * its time limit.
 */
#include "LogCapture.h"
#include "DvPlineCamera.h"
#include "DvRemotePipelineHolder.h"
#include "DvTestCameraNode.h"
#include "DvGroupSettings.h"
#include "TestProfile.h"
#include "ZuAppSettings.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <ctime>

namespace {

// The table is kept per device id. This device is never activated here, so its settings take the
// path without a server, and kDevice + 1 serves as a device that holds nothing.
constexpr int kDevice = 7;

// The driver with its protected table operations open to the tests.
class TestCamera : public DvPlineCamera
{
public:
    using DvPlineCamera::DvPlineCamera;
    using DvPlineCamera::importCameraParams;
    using ZuPhotoDeviceDriver::setParamValueDirect;

    // Forwards to whichever form of addParam fits: without limits, with a MinMax, or with
    // NamedValues. The argument after the type is the default, which is also the value a new
    // parameter starts with.
    template <typename... Args>
    void add(Args&&... args)
    {
        addParam(std::forward<Args>(args)...);
    }
};

// Processor time used by the process so far, so only the difference of two calls means anything. A
// thread that sleeps adds next to nothing to it, while a polling loop adds its full running time.
double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

// The network camera's parameter table and its rules, without a camera server.
class TestDvPlineCamera : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;
    // Cameras get a plain pointer to it. As a member it outlives them all, since each camera is
    // local to a test.
    DvRemotePipelineHolder m_holder;

    // A camera whose device holds what the test camera node describes.
    std::unique_ptr<TestCamera> importedCamera()
    {
        // The node ends with this method, so the returned camera has to work from its own table
        // alone.
        auto camera = std::make_unique<TestCamera>(&m_holder);
        DvTestCameraNode node;
        camera->importCameraParams(kDevice, node);
        return camera;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        m_profile.renew();
        ZuAppStatus::setLogLimit(ZuAppStatus::Warning);
    }

    // What the server's camera describes becomes the device's; the driver's identity, the
    // streaming set-up's live resolution, the local frame-rate limit and ids beyond the camera's
    // stay as they are.
    void importTakesWhatTheServerDescribes()
    {
        // Starts from an empty table, unlike importedCamera, because these ids have to be there
        // before the import to show which of them it leaves alone.
        TestCamera camera(&m_holder);
        camera.add(kDevice, 0, QStringLiteral("type_name"), QVariant::String, QStringLiteral("NetworkCam:x"), -1);
        camera.add(kDevice, 1, QStringLiteral("serial_num"), QVariant::String, QStringLiteral("x"), -1);
        camera.add(kDevice, 3, QStringLiteral("capabilities"), QVariant::Int, 0, -1);
        camera.add(kDevice, 45, QStringLiteral("fps_limit"), QVariant::Int, 20, DeviceParamDescr::MinMax(10, 30), -1);
        // 15 differs from the default of 20, so the check below can tell a value that was kept
        // from one set back to its default.
        camera.setParamValueDirect(kDevice, 45, 15);
        DvTestCameraNode node;
        camera.importCameraParams(kDevice, node);

        QCOMPARE(camera.getCameraParam(kDevice, 0).toString(), QStringLiteral("NetworkCam:x"));
        QCOMPARE(camera.getCameraParam(kDevice, 1).toString(), QStringLiteral("x"));
        QCOMPARE(camera.getCameraParam(kDevice, 45).toInt(), 15);
        QCOMPARE(camera.getParamMinMax(kDevice, 45), DeviceParamDescr::MinMax(10, 30));
        // The import must not create ids 19 and 50 either; being absent before, they stay absent.
        QVERIFY(!camera.hasParam(kDevice, 19));
        QVERIFY(!camera.hasParam(kDevice, 50));
        // Of the four ids prepared above this is the one the import overwrites: 0 becomes 0xC0.
        QCOMPARE(camera.getCameraParam(kDevice, 3).toInt(), 0xC0);
        QCOMPARE(camera.getParamName(kDevice, 3), QStringLiteral("capabilities"));

        // Current value and default are taken separately, here 10 and 20.
        QCOMPARE(camera.getCameraParam(kDevice, 8).toDouble(), 10.0);
        QCOMPARE(camera.getParamDefault(kDevice, 8).toDouble(), 20.0);
        QCOMPARE(camera.getParamMinMax(kDevice, 8), DeviceParamDescr::MinMax(0.1, 1000.0));
        // A parameter has either limits or named values: id 8 has limits and an empty range, id 20
        // two named values and invalid limits.
        QVERIFY(camera.getParamRange(kDevice, 8).isEmpty());
        QCOMPARE(camera.getParamRange(kDevice, 20).size(), 2);
        QVERIFY(!camera.getParamMinMax(kDevice, 20).first.isValid());
        QCOMPARE(camera.getCameraParam(kDevice, 10), QVariant(false));
        // The server's camera runs live (state 1); this driver has started nothing yet.
        QVERIFY(camera.hasParam(kDevice, 4));
        QCOMPARE(camera.getCameraParam(kDevice, 4).toInt(), 0);
    }

    // Without a server a setting stays in the table, the pages hear of it, and it succeeds; a
    // value that equals the current one changes nothing and tells nobody, unless the parameter
    // is one whose setting is itself an action.
    void settingWithoutServer_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("heard");
        QTest::newRow("gain unchanged") << 24 << QVariant(5) << false;
        QTest::newRow("gain changed") << 24 << QVariant(6) << true;
        QTest::newRow("automatic exposure unchanged") << 10 << QVariant(false) << true;
        // The current exposure is 10.0. A step of 0.0005 counts as equal and is dropped, while
        // 0.002 is a change.
        QTest::newRow("exposure within 0.001") << 8 << QVariant(10.0005) << false;
        QTest::newRow("exposure beyond 0.001") << 8 << QVariant(10.002) << true;
        QTest::newRow("live resolution unchanged") << 19 << QVariant(1) << true;
        QTest::newRow("frame-rate limit") << 45 << QVariant(30) << true;
    }
    void settingWithoutServer()
    {
        QFETCH(int, id);
        QFETCH(QVariant, value);
        QFETCH(bool, heard);
        auto camera = importedCamera();
        // The import brings neither 19 nor 45, so both are added by hand. Making 1 the current
        // value of 19 lets its row set the very same value and still be heard.
        camera->add(kDevice, 19, QStringLiteral("Live res"), QVariant::Int, 0,
                         DeviceParamDescr::NamedValues{{QStringLiteral("a"), 0}, {QStringLiteral("b"), 1}}, -1);
        camera->setParamValueDirect(kDevice, 19, 1);
        camera->add(kDevice, 45, QStringLiteral("fps_limit"), QVariant::Int, 20, DeviceParamDescr::MinMax(10, 30), -1);
        // Attached after the preparations, so that it counts only what setCameraParam itself
        // causes.
        QSignalSpy settings(camera.get(), &DvPlineCamera::signalSettingsChanged);

        QVERIFY(camera->setCameraParam(kDevice, id, value).isOk());
        QCOMPARE(settings.size(), heard ? 1 : 0);
        // An unheard value may differ from the table's: after setting 10.0005 the exposure is
        // still 10.0, so comparing would fail.
        if (heard)
            QCOMPARE(camera->getCameraParam(kDevice, id), value);
    }

    void refusedValueChangesNothing()
    {
        auto camera = importedCamera();
        QSignalSpy settings(camera.get(), &DvPlineCamera::signalSettingsChanged);
        // The gain exists but does not accept 101; the next line tries an id instead of a value.
        // Both must fail before anything is stored or signalled, which leaves the imported 5.
        QVERIFY(camera->setCameraParam(kDevice, 24, 101).isError());
        QVERIFY(camera->setCameraParam(kDevice, 99, 1).isError());
        QCOMPARE(camera->getCameraParam(kDevice, 24).toInt(), 5);
        QCOMPARE(settings.size(), 0);
    }

    // Each group sets its parameters back to their defaults; colour leaves gamma and contrast
    // to a camera with dynamic range compression on, and the colour balance to automatic white
    // balance. The pages hear of it once.
    void resetGroups_data()
    {
        // Groups are bits of a mask, and each row sets a single one. The expected ids stand in
        // ascending order because the test compares them as a list.
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("dynamic");
        QTest::addColumn<bool>("autoWhite");
        QTest::addColumn<QList<int>>("reset");
        QTest::newRow("colour") << 1 << 0 << true << QList<int>{18, 25, 28, 33, 34};
        QTest::newRow("colour with dynamic") << 1 << 1 << true << QList<int>{25, 28, 33};
        QTest::newRow("exposure") << 2 << 0 << true << QList<int>{8, 10, 11, 24};
        QTest::newRow("intensity") << 16 << 0 << true << QList<int>{8, 11};
        // With automatic white balance on, this group has nothing to reset; the next row turns it
        // off and id 25 goes back to its default.
        QTest::newRow("white balance while automatic") << 8 << 0 << true << QList<int>{};
        QTest::newRow("white balance by hand") << 8 << 0 << false << QList<int>{25};
        QTest::newRow("black level") << 4 << 0 << true << QList<int>{35};
        QTest::newRow("effects") << 64 << 1 << true << QList<int>{27, 36, 37};
    }
    void resetGroups()
    {
        QFETCH(int, groups);
        QFETCH(int, dynamic);
        QFETCH(bool, autoWhite);
        QFETCH(QList<int>, reset);
        TestCamera camera(&m_holder);
        // Every parameter off its default (0 or false).
        const QList<int> ids{8, 10, 11, 18, 24, 25, 27, 28, 33, 34, 35, 36, 37};
        for (int id : ids) {
            // Ids 10 and 28 are switches; the others are numbers from 0 to 100.
            if (id == 10 || id == 28)
                camera.add(kDevice, id, QStringLiteral("p%1").arg(id), QVariant::Bool, false, -1);
            else
                camera.add(kDevice, id, QStringLiteral("p%1").arg(id), QVariant::Int, 0,
                                DeviceParamDescr::MinMax(0, 100), -1);
            camera.setParamValueDirect(kDevice, id, id == 10 || id == 28 ? QVariant(true) : QVariant(50));
        }
        // These two lines have to follow the loop, as they replace the 50 and the true it stored.
        // A row with dynamic 0 or autoWhite false thereby starts that id at its default, where a
        // reset of it could not be seen.
        camera.setParamValueDirect(kDevice, 37, dynamic);
        camera.setParamValueDirect(kDevice, 28, autoWhite);
        QSignalSpy settings(&camera, &DvPlineCamera::signalSettingsChanged);

        // The reset is judged by what differs from this snapshot, so an id counts only if its
        // value really moved.
        QVector<QVariant> before;
        for (int id : ids)
            before.append(camera.getCameraParam(kDevice, id));
        camera.resetDeviceSettings(kDevice, groups);
        QList<int> changed;
        // Walking ids in their own order makes the changed list ascend like the expected one.
        for (int i = 0; i < ids.size(); ++i) {
            if (camera.getCameraParam(kDevice, ids.at(i)) != before.at(i))
                changed.append(ids.at(i));
        }
        QCOMPARE(changed, reset);
        // One signal for each call, however many ids moved: five for colour, none for white
        // balance while automatic.
        QCOMPARE(settings.size(), 1);
    }

    // Some parameters are read with every frame: one that the device lacks is reported once
    // per device and id, not once per frame.
    void missingParameterIsReportedOnce()
    {
        LogCapture log;
        auto camera = importedCamera();
        for (int frame = 0; frame < 5; ++frame) {
            // Five rounds on two devices make ten failed reads but only two log lines. The good
            // read of the gain in between must not make a miss count as new.
            QVERIFY(!camera->getCameraParam(kDevice, 46).isValid());
            QVERIFY(!camera->getCameraParam(kDevice + 1, 46).isValid());
            QCOMPARE(camera->getCameraParam(kDevice, 24).toInt(), 5);
        }
        // The text stops before the device number, so it matches the lines of both devices.
        const QStringList lines = log.linesWith({QStringLiteral("Unsupported parameter type: 46 for device id: ")});
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.filter(QStringLiteral("DvPlineCamera::getCameraParam")).size() == 2);
    }

    void mediaInfoOrientation_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("orientation");
        // Only -90, 90 and 180 have a code of their own. Other angles fall back to 1, so 270 is
        // not treated as the equal turn of -90.
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("-90") << -90 << 8;
        QTest::newRow("90") << 90 << 6;
        QTest::newRow("180") << 180 << 3;
        QTest::newRow("270 is not mapped") << 270 << 1;
    }
    // A still's record gets the camera's identity and settings.
    void mediaInfoOrientation()
    {
        QFETCH(int, rotation);
        QFETCH(int, orientation);
        auto camera = importedCamera();
        // Ids 2, 1 and 12 are added by hand to give the record a name, a serial number and a mode
        // to draw on.
        camera->add(kDevice, 2, QStringLiteral("FriendlyName"), QVariant::String, QString(), -1);
        camera->setParamValueDirect(kDevice, 2, QStringLiteral("NetworkCam:10.0.0.5"));
        camera->add(kDevice, 1, QStringLiteral("serial_num"), QVariant::String, QString(), -1);
        camera->setParamValueDirect(kDevice, 1, QStringLiteral("10.0.0.5"));
        camera->add(kDevice, 12, QStringLiteral("mode"), QVariant::Int, 0,
                    DeviceParamDescr::NamedValues{{QStringLiteral("Fast"), 0}, {QStringLiteral("Fine"), 1}}, -1);
        // The record gets the name that belongs to the value: 1 is looked up in the named values
        // and gives "Fine".
        camera->setParamValueDirect(kDevice, 12, 1);
        camera->setParamValueDirect(kDevice, 15, rotation);
        ZuMediaInfo info;
        camera->updateMediaInfo(kDevice, info);

        QCOMPARE(info.getParameter(ZuMediaInfo::ParamOrientation).toInt(), orientation);
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamMaker).toString(), ZuAppSettings::getVendor());
        // The middle part is the value of id 2, set above.
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamModel).toString(), QStringLiteral("Marvedel NetworkCam:10.0.0.5 camera"));
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamExposureTime).toDouble(), 10.0);
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamExposureMode).toInt(), 1);
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamNamedValueText).toString(), QStringLiteral("Fine"));
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamGain).toInt(), 5);
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamGamma).toDouble(), 1.0);
        // A black level that the camera does not provide is left out of the record instead of
        // being written as 0.
        QVERIFY(!info.getParameter(ZuMediaInfo::ParamBlackLevel).isValid());
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamSerialNumber).toString(), QStringLiteral("10.0.0.5"));
        // The rotation goes into the orientation alone; the transform reads as identity in every
        // row, which is also what an unset parameter gives.
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamPixelTransform).value<QTransform>(), QTransform());
    }

    // No discovered server has the id: activation gives up after its search time, without
    // keeping the processor busy meanwhile, and changes nothing.
    void unknownDeviceIsNotFound()
    {
        LogCapture log;
        TestCamera camera(&m_holder);
        QElapsedTimer elapsed;
        elapsed.start();
        const double cpuBefore = cpuSeconds();
        // Blocks for the whole search. The processor time is read directly before and after it, so
        // the difference covers the wait and little else.
        QVERIFY(!camera.activateDevice(4242, true));
        const double cpuUsed = cpuSeconds() - cpuBefore;
        // Shows that the search used its full time; together with the next check it proves that
        // the wait sleeps instead of polling.
        QVERIFY(elapsed.elapsed() >= DvPlineCamera::kFindServerMs);
        QVERIFY2(cpuUsed < 1.0, qPrintable(QStringLiteral("%1 s of processor time").arg(cpuUsed)));
        QCOMPARE(log.linesWith({QStringLiteral("Can't find a remote host for the device id")}).size(), 1);
        // -1 stands for no active device, so the failed activation left none behind.
        QCOMPARE(camera.getActiveDevice(), -1);
        // Switching off or pausing a device that is not active is refused with false, not quietly
        // accepted.
        QVERIFY(!camera.activateDevice(4242, false));
        QVERIFY(!camera.pauseLiveVideo(4242, true));
    }
};

QTEST_MAIN(TestDvPlineCamera)
#include "tst_DvPlineCamera.moc"
