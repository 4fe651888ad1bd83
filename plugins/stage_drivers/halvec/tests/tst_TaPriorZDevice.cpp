/*
 * Drives TaPriorZDevice against a simulated controller and stage, then checks the driver's answers
 * together with the controller's call counts, the log and the stored settings. The rig is renewed
 * before each test function and data row, and the simulation and settings are prepared before the
 * driver is activated. Two heights are kept apart: stage().position() is where the simulated
 * mechanics stand, while height() is the controller's reading, which counts from the zero that was
 * last set. Moves end through the driver's polling, so the tests wait for signals or retry a
 * comparison instead of checking at once.
 */
#include "HalvecTestRig.h"
#include "SimStage.h"
#include "TaPriorScanDevice.h"
#include "TaPriorZDevice.h"
#include "TaProgressIndicator.h"
#include "ZuCloseRequest.h"

#include <QDialog>
#include <QSignalSpy>
#include <QtTest>

// The Prior Z driver on the simulated controller: its activation with and without an encoder,
// the range search and its failures, moves and their reports, and the return to the reference.
class TestTaPriorZDevice : public QObject
{
    Q_OBJECT

private:
    static constexpr int kWaitMs = HalvecTestRig::kSignalWaitMs;
    // At this speed the 10000 micrometres between the stops at -5000 and 5000 take about 10 ms, so
    // a range search reaches them before its wait times out. At the default speed it does not,
    // which missingStopsAreWarnings() relies on.
    static constexpr double kFastUmPerS = 1.0e6;
    HalvecTestRig m_rig;

    static SimStage& stage() { return SimStage::instance(); }
    int calls(const char* call) const { return m_rig.controller().callCount(QString::fromLatin1(call)); }
    // The last part is the drive name that constructionNamesTheDrive() expects. MinZPos, MaxZPos
    // and LastZPos are seeded and read back in this group.
    static QString driveGroup() { return TaPriorScanDevice::kSettingsGroup + QStringLiteral("/Simulated focus drive"); }
    // Asks the controller itself, so that a check does not rest on the driver's own report of its
    // height.
    static double height(const TaPriorZDevice&)
    {
        double z = 0.0;
        SimPriorController::instance().zPosition(z);
        return z;
    }
    // A missing limit would read as 0, since toInt() of an invalid QVariant gives 0; the expected
    // ranges are therefore never (0, 0).
    static QPair<int, int> range(const TaPriorZDevice& z)
    {
        const auto minMax = z.getParamMinMax(ZuAccessoryDriver::AccParamZPos);
        return qMakePair(minMax.first.toInt(), minMax.second.toInt());
    }
    // Call this before the driver is constructed: the constructor already looks for the encoders
    // and logs when there is none for Z.
    void withEncoder(double speedUmPerS)
    {
        m_rig.controller().setEncodersFitted(true, true, true);
        stage().setSpeed(SimAxis::Z, speedUmPerS);
    }

private slots:
    void initTestCase() { QVERIFY(m_rig.isValid()); }
    void init() { m_rig.renew(); }
    // The drivers are locals of the test functions and are destroyed before this runs. A count
    // other than 0 means that a driver, or a constructor that threw, has kept its use of the
    // shared scan device.
    void cleanup()
    {
        QCOMPARE(TaPriorScanDevice::getUseCount(), 0);
        QVERIFY(!TaProgressIndicator::getInstance()->isRunning());
    }

    void constructionFailures_data()
    {
        QTest::addColumn<QString>("focusDrive");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("failure");
        QTest::newRow("no focus drive answers") << "Simulated focus drive" << false << "Failed to get focus stage params.";
        QTest::newRow("none fitted") << "None" << true << "Focus stage not detected.";
    }

    void constructionFailures()
    {
        QFETCH(QString, focusDrive);
        QFETCH(bool, answers);
        QFETCH(QString, failure);
        m_rig.controller().setFocusDrive(focusDrive, answers);
        // The constructor reports failure by throwing a ZuAppStatus. QFAIL ends the test, so the
        // log check below is reached only after the catch.
        try {
            TaPriorZDevice z;
            QFAIL("constructed");
        } catch (const ZuAppStatus& status) {
            QCOMPARE(status.getMessage(), failure);
            QCOMPARE(status.getSource(), QStringLiteral("TaPriorZDevice::TaPriorZDevice"));
        }
        // The test only catches the status, so this one line was logged on the way to the throw.
        QCOMPARE(m_rig.logWith(failure).size(), 1);
    }

    void constructionNamesTheDrive()
    {
        TaPriorZDevice z;
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamType).toInt(), int(ZuAccessoryDriver::AccTypeZ));
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamName).toString(), QStringLiteral("Simulated focus drive"));
        // The height becomes a parameter only with the activation; a driver that is merely
        // constructed does not offer it.
        QVERIFY(!z.hasParam(ZuAccessoryDriver::AccParamZPos));
        QVERIFY(z.isDeviceConnected());
        QCOMPARE(z.getPosTolerance(), 2u);
        QCOMPARE(m_rig.log().filter(QStringLiteral("Z encoders not found for Prior device.")).size(), 1);
        // The connection is asked for afresh: the same driver object answers differently once the
        // controller is unplugged.
        m_rig.controller().setUnplugged(true);
        QVERIFY(!z.isDeviceConnected());
    }

    // Without an encoder the present height becomes neutral zero, whatever the operator answers.
    void withoutEncoderTheHeightBecomesZero_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Ok") << int(QDialog::Accepted);
        QTest::newRow("Cancel") << int(QDialog::Rejected);
    }

    void withoutEncoderTheHeightBecomesZero()
    {
        QFETCH(int, answer);
        m_rig.answer = answer;
        // A start away from 0 makes the difference visible: afterwards the controller must read 0
        // while the mechanics still stand at 700.
        stage().placeAt(SimAxis::Z, 700);
        TaPriorZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QVERIFY(z.isDeviceActivated());
        QCOMPARE(m_rig.dialogTitles, QStringList{QStringLiteral("Initializing Z")});
        QVERIFY(m_rig.dialogTexts.first().contains(QStringLiteral("will be used as neutral (zero)")));
        // No search run takes place without an encoder; the limits below are a fixed 5000 to
        // either side of the new zero.
        QCOMPARE(calls("Z.MoveAtVelocity"), 0);
        QCOMPARE(range(z), qMakePair(-5000, 5000));
        QCOMPARE(height(z), 0.0);
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamZPos).toInt(), 0);
        // The zero was set by renaming the present height, not by moving the drive.
        QCOMPARE(stage().position(SimAxis::Z), 700.0);
        const int speed = int(SimStage::kDefaultZSpeedUmPerS);
        QCOMPARE(z.getParamMinMax(ZuAccessoryDriver::AccParamZSpeed), qMakePair(QVariant(-speed), QVariant(speed)));
        QVERIFY(z.hasParam(ZuAccessoryDriver::AccParamBreak));
        QVERIFY(z.hasParam(ZuAccessoryDriver::AccParamZNoInterrupt));
        QVERIFY(m_rig.controller().isZEnabled());
        QCOMPARE(m_rig.controller().micrometresPerRevolution(), 100.0);
        // Activating a driver that is already active succeeds without asking the operator a second
        // time.
        QCOMPARE(z.activateDevice(true), 0);
        QCOMPARE(m_rig.dialogTitles.size(), 1);
    }

    void withEncoderTheRangeIsSearched()
    {
        withEncoder(kFastUmPerS);
        // The mark lies away from both the stops and 0, so arriving at 100 at the end can only
        // come from the move to the mark.
        m_rig.controller().setReferenceMark(true, 100);
        TaPriorZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QVERIFY(m_rig.dialogTexts.first().contains(QStringLiteral("about to do the home run")));
        QCOMPARE(range(z), qMakePair(-5000, 5000));
        QVERIFY(m_rig.controller().encoderInUse(SimAxis::Z));
        // Only "MinZPos" is written, last with the upper stop, so the next activation searches again.
        QCOMPARE(HalvecTestRig::setting(driveGroup(), QStringLiteral("MinZPos")).toInt(), 5000);
        QVERIFY(!HalvecTestRig::setting(driveGroup(), QStringLiteral("MaxZPos")).isValid());
        QCOMPARE(m_rig.log().filter(QStringLiteral("... finished finding Z range. Min:-5000, Max:5000")).size(), 1);
        // No last height stored: the drive goes to its reference mark.
        QTRY_COMPARE_WITH_TIMEOUT(stage().position(SimAxis::Z), 100.0, kWaitMs);
    }

    void withEncoderCancelledNothingMoves()
    {
        withEncoder(kFastUmPerS);
        m_rig.answer = QDialog::Rejected;
        TaPriorZDevice z;
        QCOMPARE(z.activateDevice(true), 1);
        // Call counts are not negative, so a sum of 0 proves that neither a search run nor a new
        // zero took place.
        QCOMPARE(calls("Z.MoveAtVelocity") + calls("Z.SetPosition"), 0);
        QVERIFY(!z.isDeviceActivated());
    }

    void missingStopsAreWarnings()
    {
        // The default speed is too slow to reach a stop before the wait times out, so both
        // directions end with a warning instead of a failed activation.
        withEncoder(SimStage::kDefaultZSpeedUmPerS);
        m_rig.controller().setReferenceMark(false, 0);
        TaPriorZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QCOMPARE(m_rig.logWith(QStringLiteral("No upper Z stop detected.")).size(), 1);
        QCOMPARE(m_rig.logWith(QStringLiteral("No lower Z stop detected.")).size(), 1);
        // The activation goes on with the heights reached; without a mark nothing is stored.
        QVERIFY(range(z).second > 0);
        QVERIFY(range(z).second < 5000);
        QVERIFY(!HalvecTestRig::setting(driveGroup(), QStringLiteral("MinZPos")).isValid());
    }

    void failedReferenceMarkFailsTheActivation()
    {
        withEncoder(kFastUmPerS);
        // The setup is that of a successful search except for this one forced result, so the
        // failure must come from the reference mark call.
        m_rig.controller().setCallResult(QStringLiteral("Z.ReferenceMark"), -1);
        TaPriorZDevice z;
        QCOMPARE(z.activateDevice(true), 1);
        QVERIFY(!z.isDeviceActivated());
        QCOMPARE(m_rig.logWith(QStringLiteral("ReferenceMark() failed.")).size(), 1);
    }

    void storedRangeDecidesTheSearch_data()
    {
        QTest::addColumn<QVariant>("minZ");
        QTest::addColumn<QVariant>("maxZ");
        QTest::addColumn<bool>("searched");
        // The width decides: 5000 - 0 is enough to skip the search, while 999 - 0 in the third row
        // falls short of 1000. An invalid QVariant stands for a key that is not stored.
        QTest::newRow("a range of 5000 stored") << QVariant(0) << QVariant(5000) << false;
        QTest::newRow("only MinZPos stored") << QVariant(300) << QVariant() << true;
        QTest::newRow("a range narrower than 1000") << QVariant(0) << QVariant(999) << true;
        QTest::newRow("a stored value that is no number") << QVariant(QStringLiteral("x")) << QVariant(5000) << true;
    }

    void storedRangeDecidesTheSearch()
    {
        QFETCH(QVariant, minZ);
        QFETCH(QVariant, maxZ);
        QFETCH(bool, searched);
        withEncoder(kFastUmPerS);
        HalvecTestRig::setSetting(driveGroup(), QStringLiteral("MinZPos"), minZ);
        // Writing an invalid value could still create the key, and the row is about a missing one.
        if (maxZ.isValid())
            HalvecTestRig::setSetting(driveGroup(), QStringLiteral("MaxZPos"), maxZ);
        stage().placeAt(SimAxis::Z, 250);
        TaPriorZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QCOMPARE(calls("Z.MoveAtVelocity") > 0, searched);
        // The stored pair decides only whether to search. With 0 and 5000 stored, the range is
        // still -5000 to 5000 around the new zero, not 0 to 5000.
        QCOMPARE(range(z), qMakePair(-5000, 5000));
        // Without a search the present height is made neutral zero.
        QCOMPARE(calls("Z.SetPosition"), searched ? 0 : 1);
    }

    void lastHeightIsBroughtIntoTheRange_data()
    {
        QTest::addColumn<int>("lastHeight");
        QTest::addColumn<double>("reached");
        QTest::newRow("within") << 300 << 300.0;
        QTest::newRow("below the lower stop") << -9000 << -5000.0;
        QTest::newRow("above the upper stop") << 9000 << 5000.0;
    }

    // There is no encoder here, so the activation sets the zero first and then goes to the stored
    // height, cut to the range: 9000 ends at 5000 and -9000 at -5000.
    void lastHeightIsBroughtIntoTheRange()
    {
        QFETCH(int, lastHeight);
        QFETCH(double, reached);
        stage().setSpeed(SimAxis::Z, kFastUmPerS);
        // A travel wider than the drive's range, so that only the driver can keep it inside.
        QVERIFY(stage().setTravelLimits(SimAxis::Z, -20000, 20000).isOk());
        HalvecTestRig::setSetting(driveGroup(), QStringLiteral("LastZPos"), lastHeight);
        TaPriorZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QTRY_COMPARE_WITH_TIMEOUT(height(z), reached, kWaitMs);
        QCOMPARE(z.activateDevice(false), 0);
        // Deactivation stores the height reached, not the one asked for, so 9000 is replaced by
        // 5000.
        QCOMPARE(HalvecTestRig::setting(driveGroup(), QStringLiteral("LastZPos")).toInt(), int(reached));
    }

    void movesAndTheirReports()
    {
        HalvecTestRig::storeAnswer(QStringLiteral("PriorZActivation"));
        stage().setSpeed(SimAxis::Z, 5000);
        TaPriorZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QSignalSpy finished(&z, &ZuZDriver::signalZMoveFinished);
        // Activation may make such calls too, so the moves below are counted from here.
        const int interrupts = calls("Scan.InterruptAllMotion");
        const int moves = calls("Z.MoveToAbsolute");

        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZPos, 300).isOk());
        QCOMPARE(calls("Scan.InterruptAllMotion"), interrupts + 1);
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.at(0).at(0).toInt(), 300);
        QCOMPARE(finished.at(0).at(1).toBool(), false);

        // Within 2 of the height: no motion, and the next poll ends the move.
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZPos, 301).isOk());
        // The count is still that of the first move: 301 is 1 away from 300, inside the tolerance
        // of 2.
        QCOMPARE(calls("Z.MoveToAbsolute"), moves + 1);
        QVERIFY(finished.wait(kWaitMs));
        // The report carries the height where the drive stands, 300, and not the requested 301.
        QCOMPARE(finished.at(1).at(0).toInt(), 300);

        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZNoInterrupt, true).isOk());
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZPos, -200).isOk());
        // Still one more than at the start, so neither the request for 301 nor this move with the
        // no-interrupt parameter set has interrupted other motion.
        QCOMPARE(calls("Scan.InterruptAllMotion"), interrupts + 1);
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.at(2).at(0).toInt(), -200);

        // A speed starts a motion without a target, its sign giving the direction. It ends by
        // setting the speed to 0, which must have stopped the drive by the time the call returns.
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZSpeed, -100).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(stage().isBusy(SimAxis::Z), kWaitMs);
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZSpeed, 0).isOk());
        QVERIFY(!stage().isBusy(SimAxis::Z));

        const ZuAppStatus unknown = z.setParamValue(ZuAccessoryDriver::AccParamZReverse, true);
        QCOMPARE(unknown.getMessage(), QStringLiteral("Unknown parameter"));
        // The code is 0 even for a parameter the driver does not know, so a caller has to tell
        // this case by the message.
        QCOMPARE(unknown.getCode(), 0);
    }

    void breakEndsTheMoveAndIsReported()
    {
        HalvecTestRig::storeAnswer(QStringLiteral("PriorZActivation"));
        TaPriorZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QSignalSpy positions(&z, &ZuZDriver::signalZPosition);
        QSignalSpy finished(&z, &ZuZDriver::signalZMoveFinished);
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZPos, 4000).isOk());
        // A position report proves that the move is under way; a break before that might find
        // nothing to stop.
        QVERIFY(positions.wait(kWaitMs));
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamBreak, true).isOk());
        // The drive stops within the call, but the end is reported only by a later poll, hence the
        // wait below.
        QVERIFY(!stage().isBusy(SimAxis::Z));
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        // The flag is put back with the report, or the next move would be reported as broken too.
        QCOMPARE(z.getParamValue(ZuAccessoryDriver::AccParamBreak).toBool(), false);
    }

    // The height is not made 0 while the drive is still on its way there.
    void referenceWithoutEncoderEndsAtZero()
    {
        HalvecTestRig::storeAnswer(QStringLiteral("PriorZActivation"));
        stage().setSpeed(SimAxis::Z, 5000);
        TaPriorZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QSignalSpy finished(&z, &ZuZDriver::signalZMoveFinished);
        // Starting from 300 separates driving back from merely renaming the height: both give a
        // reading of 0, but only the drive brings the mechanics to 0 as well.
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZPos, 300).isOk());
        QVERIFY(finished.wait(kWaitMs));
        z.moveToReference();
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.at(1).at(0).toInt(), 0);
        QCOMPARE(height(z), 0.0);
        QCOMPARE(stage().position(SimAxis::Z), 0.0);
    }

    void closeDuringTheRangeSearchFailsTheActivation()
    {
        withEncoder(SimStage::kDefaultZSpeedUmPerS);
        // The longer wait keeps the search from timing out before the close request arrives after
        // 100 ms.
        TaPriorZDevice::setWaitTimeoutMs(kWaitMs);
        TaPriorZDevice z;
        // The timer can fire only if activateDevice() processes events while it waits for a stop.
        QTimer::singleShot(100, [] { ZuCloseRequest::request(); });
        const int result = z.activateDevice(true);
        // Put back before the checks: a failing check leaves the function at once, and the static
        // time-out would then stay changed for the later tests.
        TaPriorZDevice::setWaitTimeoutMs(HalvecTestRig::kZWaitTimeoutMs);
        // Ended by the close, not by the wait's time-out (which finds no upper stop, below).
        QCOMPARE(result, 1);
        QVERIFY(!stage().isBusy(SimAxis::Z));
        QVERIFY(!z.isDeviceActivated());
        QCOMPARE(m_rig.logWith(QStringLiteral("No upper Z stop detected.")).size(), 0);
    }

    void unpluggedWhileInUse()
    {
        HalvecTestRig::storeAnswer(QStringLiteral("PriorZActivation"));
        TaPriorZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        m_rig.controller().setUnplugged(true);
        // More than one position call is awaited, so that the single log line below shows that
        // repeated failing polls are not logged again.
        QVERIFY(m_rig.waitForCalls("Z.Position", 2));
        QCOMPARE(m_rig.logWith(QStringLiteral("TaPriorZDevice::slotTimerElapsed")).size(), 1);
        const ZuAppStatus status = z.setParamValue(ZuAccessoryDriver::AccParamZPos, 100);
        QCOMPARE(status.getMessage(), QStringLiteral("GetPosition() failed"));
        QCOMPARE(status.getCode(), prior::RPC_E_DISCONNECTED);
        QCOMPARE(z.activateDevice(false), 0);
        // Deactivation succeeds without the controller, but as no height can be read, none is
        // stored for the next activation.
        QVERIFY(!HalvecTestRig::setting(driveGroup(), QStringLiteral("LastZPos")).isValid());
    }
};

QTEST_MAIN(TestTaPriorZDevice)
#include "tst_TaPriorZDevice.moc"
