/*
 * Drives the simulated XY, focus and light drivers against SimStage::instance(), the one virtual
 * stage they all act on. A typical test activates a driver, sets a parameter, waits in the event
 * loop for the finished signal and compares its arguments with the driver's read-back or with the
 * stage itself. Since the stage outlives the drivers that a test creates on its own stack, it is
 * reset before and after each test. The settings are pointed at a temporary directory before any
 * test runs, because the last test stores a stage choice in them.
 */
#include "SimDevicePlugin.h"
#include "SimLightDriver.h"
#include "SimStage.h"
#include "SimStageChoice.h"
#include "SimXYDriver.h"
#include "SimZDriver.h"
#include "ZuAppSettings.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The simulated stage, focus and illumination drivers over the process-wide virtual stage.
class TestSimStageDrivers : public QObject
{
    Q_OBJECT

private:
    // As long as a busy computer may take to end a move: a passing test never waits it out.
    static constexpr int kWaitMs = 60000;
    QTemporaryDir m_dataDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid());
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("SimStageDriversTest"), 2, 3, 0, 1,
                                  QString(), false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath(QStringLiteral("current.ini")), QSettings::IniFormat));
    }
    // Takes the profile away while m_dataDir, which holds its ini file, still exists: the
    // directory goes only with the test object.
    void cleanupTestCase() { ZuAppSettings::setProfile(nullptr); }
    // Positions, speeds and LEDs live in the stage and not in the drivers. The rows below count on
    // a start at 0, 0: "relative" by 40, 60 must end at 40, 60.
    void init() { SimStage::instance().reset(); }
    void cleanup() { SimStage::instance().reset(); }

    // Every move ends with one report from the event loop, also one that has nowhere to go.
    void xyMoveEndsFromTheEventLoop_data()
    {
        QTest::addColumn<int>("param");
        QTest::addColumn<QVariantList>("value");
        QTest::addColumn<int>("offTargetUm");
        QTest::addColumn<int>("category");
        QTest::addColumn<QPoint>("end");

        QTest::newRow("absolute") << int(ZuAccessoryDriver::AccParamXYPos) << QVariantList{300, -200} << 0
                                  << int(ZuAppStatus::Ok) << QPoint(300, -200);
        // No way to go, yet the end must still come as a signal, so that a caller can wait for it
        // as for any other move.
        QTest::newRow("already there") << int(ZuAccessoryDriver::AccParamXYPos) << QVariantList{0, 0} << 0
                                       << int(ZuAppStatus::Ok) << QPoint(0, 0);
        QTest::newRow("relative") << int(ZuAccessoryDriver::AccParamXYRel) << QVariantList{40, 60} << 0
                                  << int(ZuAppStatus::Ok) << QPoint(40, 60);
        // From 0 a step of 60000 is cut to the end of the travel at 50000. The setter answers with
        // a warning, not an error: the move still runs and reports 50000.
        QTest::newRow("beyond the travel") << int(ZuAccessoryDriver::AccParamXYRel) << QVariantList{60000, 0} << 0
                                           << int(ZuAppStatus::Warning) << QPoint(50000, 0);
        // The switch shifts both axes by 5, so a target of 100, 100 ends at 105, 105. The status
        // stays Ok, and only the reported position tells of the miss.
        QTest::newRow("off target") << int(ZuAccessoryDriver::AccParamXYPos) << QVariantList{100, 100} << 5
                                    << int(ZuAppStatus::Ok) << QPoint(105, 105);
    }

    void xyMoveEndsFromTheEventLoop()
    {
        QFETCH(int, param);
        QFETCH(QVariantList, value);
        QFETCH(int, offTargetUm);
        QFETCH(int, category);
        QFETCH(QPoint, end);
        SimXYDriver xy;
        QCOMPARE(xy.activateDevice(true), int(ZuAccessoryDriver::AccessoryActivationDone));
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXVelocity, SimXYDriver::kMaxVelocityUmPerS).isOk());
        QVERIFY(xy.setSwitch(QStringLiteral("OffTargetUm"), offTargetUm).isOk());
        // The spy has to exist before the move is set, or a signal sent from within setParamValue
        // would go unseen.
        QSignalSpy finished(&xy, &ZuXYDriver::signalXYMoveFinished);

        const ZuAppStatus status = xy.setParamValue(param, value);
        QCOMPARE(int(status.getCategory()), category);
        // Nothing may have been reported yet, as the event loop has not run since the move was
        // set.
        QCOMPARE(finished.size(), 0);
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(QPoint(finished.at(0).at(0).toInt(), finished.at(0).at(1).toInt()), end);
        // The third argument tells whether a break ended the move.
        QCOMPARE(finished.at(0).at(2).toBool(), false);
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamXYPos), QVariant(QVariantList{end.x(), end.y()}));
        // Three more polls of the motion follower give it the chance to report the same end twice,
        // which the count then shows.
        QTest::qWait(3 * SimMotionFollower::kPollIntervalMs);
        QCOMPARE(finished.size(), 1);
    }

    // A stage that lags its reports: the end of a move is reported, at the target, while the stage
    // is still on its way there; the next position it reads is short of the target.
    void aStageThatLagsItsReportsEndsItsMovesEarly()
    {
        SimXYDriver xy;
        QCOMPARE(xy.activateDevice(true), int(ZuAccessoryDriver::AccessoryActivationDone));
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXVelocity, 100).isOk());
        // Eight seconds of lag leave room for a report that a loaded computer delivers late: the
        // stage must still be moving when the slot runs.
        QVERIFY(xy.setSwitch(QStringLiteral("StandsLateMs"), 8000).isOk());
        // One above the range is refused, and the 8000 set before must stay in force for the
        // checks below.
        QVERIFY(xy.setSwitch(QStringLiteral("StandsLateMs"), 60001).isError());
        bool movingAtTheReport = false;
        double reachedAtTheReportUm = 0.0;
        // Reads the stage inside the slot, at the moment of the report. Read after wait() has
        // returned, the stage would have moved on.
        connect(&xy, &ZuXYDriver::signalXYMoveFinished, this, [&] {
            movingAtTheReport = SimStage::instance().isBusy(SimAxis::X);
            reachedAtTheReportUm = SimStage::instance().position(SimAxis::X);
        });
        QSignalSpy finished(&xy, &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{1000, 0}).isOk());
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(QPoint(finished.at(0).at(0).toInt(), finished.at(0).at(1).toInt()), QPoint(1000, 0));
        QVERIFY(movingAtTheReport);
        QVERIFY2(reachedAtTheReportUm < 1000.0, qPrintable(QString::number(reachedAtTheReportUm)));
    }

    void breakEndsTheMoveAndIsReported()
    {
        SimXYDriver xy;
        QCOMPARE(xy.activateDevice(true), 0);
        // At 500 µm/s the 5000 µm take about ten seconds, so the break finds the stage well short
        // of the target.
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXVelocity, 500).isOk());
        QSignalSpy positions(&xy, &ZuXYDriver::signalXYPosition);
        QSignalSpy finished(&xy, &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{5000, 0}).isOk());
        // A position report shows that the move is under way before it is broken.
        QVERIFY(positions.wait(kWaitMs));
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamBreak, true).isOk());
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.at(0).at(2).toBool(), true);
        QVERIFY(finished.at(0).at(0).toInt() < 5000);
        // The break does not stay set: it reads false again once the move has ended.
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamBreak).toBool(), false);

        // The break applied to that move only.
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXYRel, QVariantList{1, 0}).isOk());
        QVERIFY(finished.wait(kWaitMs));
        // The spy keeps the broken move at index 0, so the new one is at index 1.
        QCOMPARE(finished.at(1).at(2).toBool(), false);
    }

    void focusMovesJogsAndStops()
    {
        SimZDriver z;
        QCOMPARE(z.activateDevice(true), 0);
        QSignalSpy finished(&z, &ZuZDriver::signalZMoveFinished);
        QSignalSpy positions(&z, &ZuZDriver::signalZPosition);
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZPos, 30).isOk());
        QCOMPARE(finished.size(), 0);
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.at(0).at(0).toInt(), 30);
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamZPos).toInt(), 30);

        // A speed starts a jog without a target, here downwards from 30. It is ended by stop(),
        // and the position must then lie below 30.
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZSpeed, -400).isOk());
        QVERIFY(positions.wait(kWaitMs));
        QVERIFY(z.stop());
        QVERIFY(finished.wait(kWaitMs));
        // A stop is a regular end, unlike a break, so the flag stays false.
        QCOMPARE(finished.at(1).at(1).toBool(), false);
        QVERIFY(finished.at(1).at(0).toInt() < 30);
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamZSpeed).toInt(), 0);
        // An absolute focus target beyond the travel is refused outright, whereas the XY step
        // beyond the travel above is shortened with a warning.
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZPos, 6000).isError());
    }

    // A reset stops the axes where they are and sets the speeds back, as activation left them.
    void resetGoesBackToTheActivatedState()
    {
        SimXYDriver xy;
        SimZDriver z;
        // Switched off, a reset does nothing.
        xy.resetDevice();
        QVERIFY(!xy.isDeviceActivated());
        QCOMPARE(xy.activateDevice(true), 0);
        QCOMPARE(z.activateDevice(true), 0);
        // The defaults are read after activation and before the changes, as the state that the
        // reset has to bring back.
        const QVariant xyDefault = xy.getParamValue(ZuAccessoryDriver::AccParamXVelocity);
        const QVariant zDefault = z.getParamValue(ZuAccessoryDriver::AccParamZVelocity);
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXVelocity, 700).isOk());
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZVelocity, 70).isOk());
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamYSpeed, 900).isOk());
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZPos, 400).isOk());
        QSignalSpy xyFinished(&xy, &ZuXYDriver::signalXYMoveFinished);
        QSignalSpy zFinished(&z, &ZuZDriver::signalZMoveFinished);
        // Y must have left 0 before the reset, or the check below that it stopped above 0 would
        // prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(SimStage::instance().position(SimAxis::Y) > 10, kWaitMs);

        xy.resetDevice();
        z.resetDevice();
        // The axes stand as soon as resetDevice() returns. No event loop has run in between, so
        // the finished signals are still to come.
        QVERIFY(!SimStage::instance().axisState(SimAxis::Y).busy);
        QVERIFY(!SimStage::instance().axisState(SimAxis::Z).busy);
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamXVelocity), xyDefault);
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamZVelocity), zDefault);
        // The stage keeps speeds of its own, so they are checked besides the values that the
        // drivers report.
        QCOMPARE(SimStage::instance().speed(SimAxis::X), SimStage::kDefaultXYSpeedUmPerS);
        QCOMPARE(SimStage::instance().speed(SimAxis::Z), SimStage::kDefaultZSpeedUmPerS);
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamYSpeed).toInt(), 0);
        // The moves that were running end as moves do, where the stage stopped.
        QVERIFY(xyFinished.wait(kWaitMs));
        // The focus signal may already have come while the XY one was awaited. QSignalSpy::wait()
        // counts new signals only and would then run into its timeout.
        QVERIFY(zFinished.size() == 1 || zFinished.wait(kWaitMs));
        const int y = xyFinished.at(0).at(1).toInt();
        QVERIFY(y > 0);
        QCOMPARE(qRound(SimStage::instance().position(SimAxis::Y)), y);
        QVERIFY(zFinished.at(0).at(0).toInt() < 400);
        // A reset leaves the device activated: it takes the next move at once.
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXYRel, QVariantList{10, 0}).isOk());
    }

    // Covers a device never activated, one unplugged while active (XY) and two unplugged before
    // activation (focus and light).
    void unpluggedDevicesRefuse()
    {
        SimXYDriver xy;
        SimZDriver z;
        SimLightDriver light;
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{1, 1}).isError());
        QCOMPARE(xy.activateDevice(true), 0);
        QVERIFY(xy.setSwitch(QStringLiteral("Unplug"), true).isOk());
        QVERIFY(z.setSwitch(QStringLiteral("Unplug"), true).isOk());
        QVERIFY(light.setSwitch(QStringLiteral("Unplug"), true).isOk());
        QVERIFY(!xy.isDeviceConnected());
        const ZuAppStatus refused = xy.setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{1, 1});
        QVERIFY(refused.isError());
        QCOMPARE(refused.getSource(), QStringLiteral("SimXYDriver::setParamValue"));
        QVERIFY(!xy.stop());
        QCOMPARE(z.activateDevice(true), int(ZuAccessoryDriver::AccessoryActivationFailed));
        QCOMPARE(light.activateDevice(true), int(ZuAccessoryDriver::AccessoryActivationFailed));
        QVERIFY(!z.isDeviceActivated());
        // The type can be asked for without activation, the position cannot.
        QVERIFY(z.hasParam(ZuAccessoryDriver::AccParamType));
        QVERIFY(!z.hasParam(ZuAccessoryDriver::AccParamZPos));
    }

    void illuminationSetsTheStageLeds()
    {
        QVERIFY(SimStage::instance().setLedCount(2).isOk());
        SimLightDriver light;
        QCOMPARE(light.activateDevice(true), 0);
        // The index counts from 0, so two LEDs give a highest index of 1, and 2 is refused below.
        QCOMPARE(light.getParamMinMax(ZuAccessoryDriver::AccParamLedIndex).second.toInt(), 1);
        QCOMPARE(light.getParamValue(ZuAccessoryDriver::AccParamLightIntensity).toInt(), 100);
        // The index selects the LED that the intensity and colour set afterwards apply to. The
        // first LED starts at 100, the second at 0.
        QVERIFY(light.setParamValue(ZuAccessoryDriver::AccParamLedIndex, 1).isOk());
        QCOMPARE(light.getParamValue(ZuAccessoryDriver::AccParamLightIntensity).toInt(), 0);
        QVERIFY(light.setParamValue(ZuAccessoryDriver::AccParamLightIntensity, 40).isOk());
        QVERIFY(light.setParamValue(ZuAccessoryDriver::AccParamSourceColor, 1).isOk());
        QVERIFY(light.setParamValue(ZuAccessoryDriver::AccParamLedIndex, 2).isError());
        const SimIllumination illumination = SimStage::instance().illumination();
        QVERIFY(illumination.leds.at(1).on);
        // The driver counts in percent and the stage in fractions: 40 becomes 0.4. The first LED
        // keeps its 1.0, as it was not selected.
        QCOMPARE(illumination.leds.at(1).intensity, 0.4);
        QCOMPARE(illumination.leds.at(1).color, QColor(255, 0, 0));
        QCOMPARE(illumination.leds.at(0).intensity, 1.0);
        QCOMPARE(light.activateDevice(false), 0);
        QVERIFY(!light.hasParam(ZuAccessoryDriver::AccParamLightIntensity));
    }

    // With a vendor's controller chosen the program sees that controller's stage only; the
    // illumination stays the microscope's.
    void offeredDriversFollowTheStageChoice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("names");
        const QStringList own{SimXYDriver::kDriverName, SimZDriver::kDriverName, SimLightDriver::kDriverName};
        QTest::newRow("the microscope's own stage") << "" << own;
        QTest::newRow("Prior") << "Prior" << QStringList{SimLightDriver::kDriverName};
        QTest::newRow("Tango") << "Tango" << QStringList{SimLightDriver::kDriverName};
        // A part of a controller's name does not match, and an unknown name leaves the
        // microscope's own drivers on offer.
        QTest::newRow("a name of no controller") << "Prio" << own;
    }

    void offeredDriversFollowTheStageChoice()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, names);
        ZuAppSettings::beginGroupAbsolute(SimStageChoice::kGroup);
        // Written as plain text and not through choose(), which takes a Controller and could not
        // store an unknown name.
        ZuAppSettings::setValue(SimStageChoice::kKey, choice);
        ZuAppSettings::endGroup();
        QCOMPARE(SimDevicePlugin().getAccessoryDriverNames(), names);
        // The settings outlive the row, so the microscope's own stage is chosen again.
        SimStageChoice::choose(SimStageChoice::Controller::Own);
    }
};

QTEST_MAIN(TestSimStageDrivers)
#include "tst_SimStageDrivers.moc"
