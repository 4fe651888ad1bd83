/*
 * Runs the Z driver against a simulated controller and stage and checks each step from several
 * sides: the driver's parameters and return status, the calls the controller counted, the
 * simulated axis, the log and the stored settings. A test stores settings and places the stage
 * first, then activates the driver, since activation reads both. Heights and ends of moves come
 * back as signals from the driver's polling, so tests that need them must let the event loop run.
 * The controller's call counts accumulate, which is why many checks compare against a count taken
 * just before the step.
 */
#include "SimStage.h"
#include "TaTangoDevice.h"
#include "TaTangoXYDevice.h"
#include "TaTangoZDevice.h"
#include "TessaryTestRig.h"

#include <QSignalSpy>
#include <QtTest>

// The Tango Z driver on the simulated controller: construction, activation, moves and continuous
// motion with their reports, break, reference, deactivation, an unplugged controller, and the axis
// directions that the XY and Z activations leave.
class TestTaTangoZDevice : public QObject
{
    Q_OBJECT

private:
    static constexpr int kWaitMs = TessaryTestRig::kSignalWaitMs;
    // The travel is symmetric about 0, so the axis ends lie at plus and minus this height.
    static constexpr double kZEnd = SimStage::kDefaultZHalfTravelUm;
    TessaryTestRig m_rig;

    static SimStage& stage() { return SimStage::instance(); }
    int calls(const char* call) const { return m_rig.controller().callCount(QString::fromLatin1(call)); }

    // Activated and standing, with the first poll's report of the height behind it.
    static void activateAt(TaTangoZDevice& z, double heightUm)
    {
        // A start height other than 0 makes the first poll send signalZMoveFinished. It is waited
        // for here so that a spy created later sees only the test's own move. At 0 nothing is
        // awaited.
        stage().placeAt(SimAxis::Z, heightUm);
        QCOMPARE(z.activateDevice(true), 0);
        QSignalSpy finished(&z, &ZuZDriver::signalZMoveFinished);
        if (heightUm != 0.0)
            QVERIFY(finished.wait(kWaitMs));
    }

private slots:
    // If this fails, Qt Test runs none of the tests.
    void initTestCase() { QVERIFY(m_rig.isValid()); }
    // Qt Test calls this before every test function and again before every data row, so rows do
    // not build on each other.
    void init() { m_rig.renew(); }

    void constructionSetsUpZ()
    {
        TaTangoZDevice z;
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamType).toInt(), int(ZuAccessoryDriver::AccTypeZ));
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamName).toString(), QStringLiteral("Tango Z"));
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamCapabilities).toInt(), 0);
        // The height parameter exists only while the driver is activated; construction alone must
        // not offer it.
        QVERIFY(!z.hasParam(ZuAccessoryDriver::AccParamZPos));
        QVERIFY(z.isDeviceConnected());
        QCOMPARE(z.getPosTolerance(), 100u);
        QCOMPARE(m_rig.controller().dimensions(), (std::array<int, 4>{2, 2, 1, 2}));
        QCOMPARE(m_rig.controller().resolution(), 3);
    }

    void constructionNeedsZ()
    {
        // With this setting the constructor finds no Z axis and must throw, so no half-made driver
        // is left behind.
        m_rig.controller().setActiveAxes(3);
        try {
            TaTangoZDevice z;
            QFAIL("constructed");
        } catch (const ZuAppStatus& status) {
            QCOMPARE(status.getMessage(), QStringLiteral("Z not active"));
            QCOMPARE(status.getSource(), QStringLiteral("TaTangoZDevice::TaTangoZDevice"));
        }
        // The failure is thrown and also logged, but logged only once.
        QCOMPARE(m_rig.logWith(QStringLiteral("Z not active")).size(), 1);
    }

    void activationBuildsTheParameters()
    {
        m_rig.setSetting(QStringLiteral("ZReverse"), true);
        // The fraction tells truncation from rounding: -1234.7 reversed is 1234.7, which must read
        // as 1234 and not 1235.
        stage().placeAt(SimAxis::Z, -1234.7);
        TaTangoZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QVERIFY(z.isDeviceActivated());
        QCOMPARE(m_rig.controller().velocityMmPerS(3), 5.0);
        // Reversed, the height reads with the other sign.
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamZPos).toInt(), 1234);
        // Reversal swaps the sign of heights but leaves the limits alone, because they are
        // symmetric.
        QCOMPARE(z.getParamMinMax(ZuAccessoryDriver::AccParamZPos),
                 qMakePair(QVariant(-int(kZEnd)), QVariant(int(kZEnd))));
        QCOMPARE(z.getParamDefault(ZuAccessoryDriver::AccParamZPos).toInt(), 0);
        QCOMPARE(z.getParamMinMax(ZuAccessoryDriver::AccParamZSpeed), qMakePair(QVariant(-5), QVariant(5)));
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamZReverse).toBool(), true);
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamBreak).toBool(), false);
        // 204 is the XY position's id, as otherIdsOnlyCheck_data() shows; activating Z must add
        // nothing in this range.
        for (int absent = 204; absent <= 213; ++absent)
            QVERIFY2(!z.hasParam(absent), qPrintable(QString::number(absent)));
        QVERIFY(!z.hasParam(227));
        QVERIFY(TaTangoDevice::getInstance()->isTimerRunning());

        // A second activation succeeds without touching the controller. The event loop does not
        // run between the two counts, so polling cannot add calls of its own.
        const int callsBefore = m_rig.controller().totalCalls();
        QCOMPARE(z.activateDevice(true), 0);
        QCOMPARE(m_rig.controller().totalCalls(), callsBefore);
    }

    void movesAndTheirEnds_data()
    {
        QTest::addColumn<int>("target");
        // Expected number of extra stop calls and also of MoveEx calls: a real move costs one of
        // each, a move to the present height neither.
        QTest::addColumn<int>("stops");
        // Target minus the start height of 700: 1100 gives 400, -300 gives -1000.
        QTest::addColumn<double>("distance");
        QTest::newRow("to where it stands") << 700 << 0 << 0.0;
        QTest::newRow("up") << 1100 << 1 << 400.0;
        QTest::newRow("down") << -300 << 1 << -1000.0;
    }

    void movesAndTheirEnds()
    {
        QFETCH(int, target);
        QFETCH(int, stops);
        QFETCH(double, distance);
        TaTangoZDevice z;
        activateAt(z, 700.0);
        // Taken after activation, so that stops made up to here do not count.
        const int stopsBefore = calls("LSX_StopAxes");
        QSignalSpy finished(&z, &ZuZDriver::signalZMoveFinished);
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZPos, target).isOk());
        QCOMPARE(calls("LSX_StopAxes") - stopsBefore, stops);
        QCOMPARE(calls("LSX_MoveEx"), stops);
        if (stops) {
            // Only the Z entry, index 2, may differ from 0, otherwise the XY stage would move
            // along. The target is sent as a relative distance, not as a height.
            const SimTangoController::MoveExArguments sent = m_rig.controller().lastMoveEx();
            QCOMPARE((QList<double>{sent.values[0], sent.values[1], sent.values[2], sent.values[3]}),
                     (QList<double>{0.0, 0.0, distance, 0.0}));
            QCOMPARE(sent.relative, 1);
            QCOMPARE(sent.wait, 0);
            QCOMPARE(sent.option, 3);
        }
        // wait() sees only signals sent from now on, so the end is reported through the event loop
        // and not from inside setParamValue(). This holds for the zero-distance row too.
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.size(), 1);
        // The second argument tells whether the move was broken off; breakEndsTheMoveAsBroken()
        // expects true there.
        QCOMPARE(finished.first(), (QVariantList{target, false}));
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamZPos).toInt(), target);
    }

    // A speed runs a long relative move at that speed; 0 stops every axis and brings the standard
    // speed back.
    void continuousMotion_data()
    {
        QTest::addColumn<int>("speed");
        // Far more than the travel, so the axis keeps running until stopped or until it reaches
        // the end; the simulated stage cuts the target to stageEnd.
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("stageEnd");
        QTest::newRow("up") << 3 << 100000.0 << kZEnd;
        QTest::newRow("down") << -3 << -100000.0 << -kZEnd;
        QTest::newRow("down, fastest") << -5 << -100000.0 << -kZEnd;
    }

    void continuousMotion()
    {
        QFETCH(int, speed);
        QFETCH(double, distance);
        QFETCH(double, stageEnd);
        TaTangoZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZSpeed, speed).isOk());
        // The velocity carries only the magnitude and the distance carries the direction: a speed
        // of -3 gives 3 mm/s and -100000.
        QCOMPARE(m_rig.controller().velocityMmPerS(3), double(qAbs(speed)));
        QCOMPARE(m_rig.controller().lastMoveEx().values[2], distance);
        const SimAxisState moving = stage().axisState(SimAxis::Z);
        QVERIFY(moving.busy);
        QCOMPARE(moving.targetUm, stageEnd);
        // The stage counts in micrometres per second, so 3 mm/s becomes 3000.
        QCOMPARE(stage().speed(SimAxis::Z), qAbs(speed) * 1000.0);
        // The product is positive only if the axis runs in the direction of the requested sign.
        QVERIFY(moving.velocityUmPerS * speed > 0.0);

        const int stopsBefore = calls("LSX_StopAxes");
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZSpeed, 0).isOk());
        QCOMPARE(calls("LSX_StopAxes"), stopsBefore + 1);
        QVERIFY(!stage().isBusy());
        // Without this the speed of the last continuous motion would linger in the controller.
        QCOMPARE(m_rig.controller().velocityMmPerS(3), 5.0);
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamZSpeed).toInt(), 0);
    }

    // A continuous motion the controller refuses leaves every axis stopped.
    void refusedMotionStopsTheAxes()
    {
        TaTangoZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        // Set after activation, so that only the start of the motion fails. The controller's code
        // must reach the caller unchanged.
        m_rig.controller().setCallResult(QStringLiteral("LSX_MoveEx"), 6);
        const int stopsBefore = calls("LSX_StopAxes");
        const ZuAppStatus status = z.setParamValue(ZuAccessoryDriver::AccParamZSpeed, 2);
        QCOMPARE(status.getMessage(), QStringLiteral("MoveEx() failed"));
        QCOMPARE(status.getCode(), 6);
        QCOMPARE(status.getSource(), QStringLiteral("TaTangoZDevice::setParamValue"));
        // One refused start costs two stops, where a speed of 0 in continuousMotion() costs one.
        QCOMPARE(calls("LSX_StopAxes"), stopsBefore + 2);
        QCOMPARE(m_rig.logWith(QStringLiteral("MoveEx() failed")).size(), 1);
    }

    // The reversal is only read from the settings; setting it, or an id the driver does not have,
    // answers with the check's status and reaches nothing.
    void otherIdsOnlyCheck_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("the reversal") << 216 << QVariant(true) << true;
        QTest::newRow("the XY position") << 204 << QVariant(QVariantList{1, 2}) << false;
        // The ids 214, 215 and 216 are the height, speed and reversal. 6000 lies outside the
        // travel, and 6 is just past the speed limit of 5.
        QTest::newRow("a height beyond the travel") << 214 << QVariant(6000) << false;
        QTest::newRow("a speed out of range") << 215 << QVariant(6) << false;
    }

    void otherIdsOnlyCheck()
    {
        QFETCH(int, id);
        QFETCH(QVariant, value);
        QFETCH(bool, ok);
        TaTangoZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        const std::array<int, 4> directions = m_rig.controller().directions();
        const int callsBefore = m_rig.controller().totalCalls();
        QCOMPARE(z.setParamValue(id, value).isOk(), ok);
        QCOMPARE(m_rig.controller().totalCalls(), callsBefore);
        // Even the accepted row leaves the value false: setting the reversal answers ok but stores
        // nothing.
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamZReverse).toBool(), false);
        QCOMPARE(m_rig.controller().directions(), directions);
    }

    void breakEndsTheMoveAsBroken()
    {
        TaTangoZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QSignalSpy finished(&z, &ZuZDriver::signalZMoveFinished);
        QSignalSpy heights(&z, &ZuZDriver::signalZPosition);
        {
            // A tenth of a second of the move, which the poll reports: the move is under way.
            StageTimeStandsStill still;
            // Stage time is held so that a slow test run cannot let the move finish before the
            // break. At the standard 5 mm/s, 100 ms cover at most 500 of the 3000 micrometres.
            QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZPos, 3000).isOk());
            still.letPassMs(100);
            // The poll still runs while stage time is held, so a height report can arrive here.
            QTRY_VERIFY_WITH_TIMEOUT(!heights.isEmpty(), kWaitMs);
            QVERIFY(stage().isBusy());
            QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamBreak, true).isOk());
        }
        QVERIFY(!stage().isBusy());
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.first().at(1).toBool(), true);
        QVERIFY(finished.first().at(0).toInt() < 3000);
        // The break acts as a trigger and reads false again afterwards.
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamBreak).toBool(), false);
    }

    void referenceRunsToTheLowerEnd()
    {
        TaTangoZDevice z;
        // Before activation the call must not reach the controller.
        z.moveToReference();
        QCOMPARE(calls("LSX_MoveAbsSingleAxis"), 0);
        QCOMPARE(z.activateDevice(true), 0);
        z.moveToReference();
        QCOMPARE(stage().axisState(SimAxis::Z).targetUm, -kZEnd);
        QVERIFY(z.stop());
        // The refusal is looked for in the log, since the test gets no status from
        // moveToReference().
        m_rig.controller().setCallResult(QStringLiteral("LSX_MoveAbsSingleAxis"), 4);
        z.moveToReference();
        QCOMPARE(m_rig.logWith(QStringLiteral("Error 0 in TaTangoZDevice::moveToReference: MoveAbsSingleAxis() failed."))
                     .size(),
                 1);
    }

    void deactivationRemovesTheParameters()
    {
        m_rig.setSetting(QStringLiteral("ZReverse"), true);
        TaTangoZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        // Moved after activation with no event loop run in between, so the stored height must be
        // read during deactivation. Reversed and truncated, 456.9 is stored as -456.
        stage().placeAt(SimAxis::Z, 456.9);
        QCOMPARE(z.activateDevice(false), 0);
        QVERIFY(!z.isDeviceActivated());
        for (int id = 204; id <= 227; ++id)
            QVERIFY2(!z.hasParam(id), qPrintable(QString::number(id)));
        // Parameters set up by the constructor outlive deactivation.
        QVERIFY(z.hasParam(ZuAccessoryDriver::AccParamType));
        QVERIFY(!TaTangoDevice::getInstance()->isTimerRunning());
        QCOMPARE(m_rig.setting(QStringLiteral("LastZPos")).toInt(), -456);
        QCOMPARE(m_rig.setting(QStringLiteral("ZReverse")).toBool(), true);
    }

    void unpluggedWhileInUse()
    {
        TaTangoZDevice z;
        activateAt(z, 100.0);
        m_rig.controller().setUnplugged(true);
        QSignalSpy positions(&z, &ZuZDriver::signalZPosition);
        QSignalSpy finished(&z, &ZuZDriver::signalZMoveFinished);
        // Waits for repeated position reads: polling goes on after a failure, yet the failure is
        // logged once and no height or end is reported.
        QVERIFY(m_rig.waitForCalls("LSX_GetPosSingleAxis", 2));
        QCOMPARE(positions.size() + finished.size(), 0);
        QCOMPARE(m_rig.logWith(QStringLiteral("TaTangoZDevice::slotTimerElapsed")).size(), 1);
        // A move starts by reading the present height, so it already fails there and carries the
        // controller's code.
        const ZuAppStatus moved = z.setParamValue(ZuAccessoryDriver::AccParamZPos, 0);
        QCOMPARE(moved.getMessage(), QStringLiteral("GetPosSingleAxis() failed"));
        QCOMPARE(moved.getCode(), int(tango::kNoController));
        QVERIFY(!z.stop());
        // Deactivation succeeds without a controller, but stores no height because none could be
        // read.
        QCOMPARE(z.activateDevice(false), 0);
        QVERIFY(!m_rig.setting(QStringLiteral("LastZPos")).isValid());
    }

    // Each activation sets its own axes' directions from the stored reversals and leaves the other
    // driver's as they are, in whichever order the two are activated.
    void directionsAcrossBothActivations_data()
    {
        QTest::addColumn<bool>("xReversed");
        QTest::addColumn<bool>("yReversed");
        QTest::addColumn<bool>("zReversed");
        // The order matters because both drivers write to the same set of four directions; the
        // later activation must not reset the earlier one's.
        QTest::addColumn<bool>("zFirst");
        QTest::newRow("none reversed") << false << false << false << false;
        QTest::newRow("X and Z, XY first") << true << false << true << false;
        QTest::newRow("X and Z, Z first") << true << false << true << true;
        QTest::newRow("Y only, Z first") << false << true << false << true;
        QTest::newRow("Z only, XY first") << false << false << true << false;
    }

    void directionsAcrossBothActivations()
    {
        QFETCH(bool, xReversed);
        QFETCH(bool, yReversed);
        QFETCH(bool, zReversed);
        QFETCH(bool, zFirst);
        m_rig.setSetting(QStringLiteral("XReverse"), xReversed);
        m_rig.setSetting(QStringLiteral("YReverse"), yReversed);
        m_rig.setSetting(QStringLiteral("ZReverse"), zReversed);
        TaTangoXYDevice xy;
        TaTangoZDevice z;
        if (zFirst)
            QCOMPARE(z.activateDevice(true), 0);
        QCOMPARE(xy.activateDevice(true), 0);
        if (!zFirst)
            QCOMPARE(z.activateDevice(true), 0);
        // The entries are X, Y, Z and a fourth axis that stays 0. X and Z reversed gives {1, 0, 1,
        // 0} in either order.
        QCOMPARE(m_rig.controller().directions(),
                 (std::array<int, 4>{int(xReversed), int(yReversed), int(zReversed), 0}));
    }

    // A reversal switched on the XY stage survives a later activation of the focus drive.
    void zActivationKeepsTheXYReversal()
    {
        TaTangoXYDevice xy;
        TaTangoZDevice z;
        QCOMPARE(xy.activateDevice(true), 0);
        // Unlike the Z reversal, this one takes effect when set, so it is changed on the running
        // driver instead of being stored beforehand. Were the Z activation to write defaults for
        // all axes, the leading 1 would be lost.
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXReverse, true).isOk());
        QCOMPARE(z.activateDevice(true), 0);
        QCOMPARE(m_rig.controller().directions(), (std::array<int, 4>{1, 0, 0, 0}));
    }
};

// Supplies the application object whose event loop the polling and the signal waits need.
QTEST_MAIN(TestTaTangoZDevice)
#include "tst_TaTangoZDevice.moc"
