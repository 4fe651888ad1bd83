/*
 * Drives the XY driver through its parameters, activateDevice() and stop(), and compares its
 * signals and values with what the simulated controller and stage recorded. Activation is
 * asynchronous: activateDevice(true) answers "pending", a wait runs on the global thread pool, and
 * signalDeviceActivated brings the result. Tests that need a ready stage get one from activated(),
 * which is at (0, 0) after its home run. The home run time-out is static, so a test that changes
 * it sets it back. cleanup() lets the thread pool run empty before it checks that no driver kept
 * its use of the connection.
 */
#include "HalvecTestRig.h"
#include "SimStage.h"
#include "TaPriorScanDevice.h"
#include "TaPriorXYDevice.h"

#include <QDialog>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

// The Prior XY driver on the simulated controller: its home run, its moves and their reports,
// reversal, break and stop, and a controller that goes away.
class TestTaPriorXYDevice : public QObject
{
    Q_OBJECT

private:
    static constexpr int kWaitMs = HalvecTestRig::kSignalWaitMs;
    HalvecTestRig m_rig;

    // Reaches the stage without going through the driver: placeAt() changes a position without
    // adding to the counted move calls.
    static SimStage& stage() { return SimStage::instance(); }
    int calls(const char* call) const { return m_rig.controller().callCount(QString::fromLatin1(call)); }

    // A driver activated with the stored answer, its home run over.
    static std::unique_ptr<TaPriorXYDevice> activated()
    {
        // The stored answer has to be in place before activateDevice(), or the activation question
        // would come up.
        HalvecTestRig::storeAnswer(QStringLiteral("PriorXYActivation"));
        auto xy = std::make_unique<TaPriorXYDevice>();
        // Created before the activation starts, so that the report cannot be missed.
        QSignalSpy done(xy.get(), &ZuAccessoryDriver::signalDeviceActivated);
        // The signal also reports a home run that failed, so its arrival is not enough and the
        // state is checked as well. A failure gives null, which callers have to test before they
        // use the driver.
        if (xy->activateDevice(true) != ZuAccessoryDriver::AccessoryActivationPending || !done.wait(kWaitMs)
            || !xy->isDeviceActivated())
            return nullptr;
        return xy;
    }

    static QPoint finishedAt(const QSignalSpy& spy, int index = 0)
    {
        // The first two arguments are the end position in the driver's coordinates. The third,
        // whether the move was broken off, is read by the tests themselves.
        return QPoint(spy.at(index).at(0).toInt(), spy.at(index).at(1).toInt());
    }

private slots:
    void initTestCase() { QVERIFY(m_rig.isValid()); }
    void init() { m_rig.renew(); }
    void cleanup()
    {
        // The wait for a home run can outlast its driver, so it has to be over before the next
        // test sets up its own controller state.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(kWaitMs));
        QCOMPARE(TaPriorScanDevice::getUseCount(), 0);
    }

    void constructionDescribesTheStage()
    {
        TaPriorXYDevice xy;
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamType).toInt(), int(ZuAccessoryDriver::AccTypeXY));
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamName).toString(), QStringLiteral("Simulated XY stage"));
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamCapabilities).toInt(), 0);
        // The controller gives a size of 100 and the driver's limit is 100000, a factor of 1000.
        QCOMPARE(xy.getParamMinMax(ZuAccessoryDriver::AccParamXYPos).second, QVariant(QVariantList{100000, 100000}));
        // A distance may cross the whole stage either way, so the lower limit is the negative size
        // and not 0.
        QCOMPARE(xy.getParamMinMax(ZuAccessoryDriver::AccParamXYRel).first, QVariant(QVariantList{-100000, -100000}));
        QCOMPARE(xy.getParamMinMax(ZuAccessoryDriver::AccParamXSpeed).second.toDouble(), SimStage::kDefaultXYSpeedUmPerS);
        for (int id : {208, 209, 212, 213, 214, 215, 216, 227})
            QVERIFY2(!xy.hasParam(id), qPrintable(QString::number(id)));
        QVERIFY(xy.isDeviceConnected());
        QVERIFY(!xy.isDeviceActivated());
        // The moves below depend on this value: a target no farther than 2 from the current
        // position causes no motion.
        QCOMPARE(xy.getPosTolerance(), 2u);
        QCOMPARE(m_rig.logWith(QStringLiteral("XSize: 100 YSize: 100 Res: 1")).size(), 1);
    }

    void homeRun_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("stuck");
        QTest::addColumn<bool>("stopWhileRunning");
        // 2 means pending, with the result still to come by signal; 1 means refused, which is
        // known at once.
        QTest::addColumn<int>("returned");
        // Empty for an activation that ends well.
        QTest::addColumn<QString>("failure");

        QTest::newRow("answered Ok") << int(QDialog::Accepted) << false << false << false << 2 << QString();
        // The rig would answer Rejected, which returns 1. Getting 2 therefore shows that the
        // stored answer was used and no question asked.
        QTest::newRow("stored answer: no question") << int(QDialog::Rejected) << true << false << false << 2 << QString();
        QTest::newRow("cancelled") << int(QDialog::Rejected) << false << false << false << 1 << QString();
        QTest::newRow("still moving at the time-out") << int(QDialog::Accepted) << false << true << false << 2
                                                      << QStringLiteral("Timeout");
        // The home run must be stuck here too, or it could end well before stop() is called.
        QTest::newRow("stopped while running") << int(QDialog::Accepted) << false << true << true << 2
                                               << QStringLiteral("Stopped");
    }

    void homeRun()
    {
        QFETCH(int, answer);
        QFETCH(bool, stored);
        QFETCH(bool, stuck);
        QFETCH(bool, stopWhileRunning);
        QFETCH(int, returned);
        QFETCH(QString, failure);
        if (stored)
            HalvecTestRig::storeAnswer(QStringLiteral("PriorXYActivation"));
        m_rig.answer = answer;
        // Set before the activation, which starts the home run.
        m_rig.controller().setHomeRunStuck(stuck);
        TaPriorXYDevice xy;
        // Starts away from the origin, so that (0, 0) at the end is the result of the home run and
        // not of the starting place.
        stage().placeAt(SimAxis::X, 800);
        stage().placeAt(SimAxis::Y, 300);
        QSignalSpy done(&xy, &ZuAccessoryDriver::signalDeviceActivated);

        QCOMPARE(xy.activateDevice(true), returned);
        QCOMPARE(m_rig.dialogTitles, stored ? QStringList() : QStringList{QStringLiteral("Initializing stage")});
        if (returned == 1) {
            // Nothing was touched: no encoder switched, no direction sent, no home run.
            QCOMPARE(calls("Encoders.SetXInUse") + calls("Stage.SetXDirection") + calls("Stage.SetReference"), 0);
            QVERIFY(!xy.isActivationPending());
            return;
        }
        QVERIFY(xy.isActivationPending());
        QCOMPARE(m_rig.controller().homePreset(), 0);
        // The X encoder is off from the start of the home run. The checks after the signal tell
        // whether it came back on.
        QVERIFY(!m_rig.controller().encoderInUse(SimAxis::X));
        // -1 is the direction of an axis that is not reversed; a reversed one gets 1.
        QCOMPARE(m_rig.controller().direction(SimAxis::X), -1);
        // Ends the stuck run early, and the report then says "Stopped" where waiting would have
        // given "Timeout".
        if (stopWhileRunning)
            QVERIFY(xy.stop());
        QVERIFY(done.wait(kWaitMs));
        // The signal's first argument carries the outcome, with an empty message after a good run.
        const ZuAppStatus status = done.at(0).at(0).value<ZuAppStatus>();
        QCOMPARE(status.getMessage(), failure.isEmpty() ? QString() : failure);
        QCOMPARE(status.isError(), !failure.isEmpty());
        QVERIFY(!xy.isActivationPending());
        QCOMPARE(xy.isDeviceActivated(), failure.isEmpty());
        // The encoders come back on only after a home run that ended well.
        QCOMPARE(m_rig.controller().encoderInUse(SimAxis::X), failure.isEmpty());
        QCOMPARE(m_rig.controller().encoderInUse(SimAxis::Y), failure.isEmpty());
        if (failure.isEmpty())
            QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamXYPos), QVariant(QVariantList{0, 0}));
    }

    // A late result never activates a driver that was switched off meanwhile, and a second
    // activation while the home run runs starts nothing.
    void deactivatedWhilePendingStaysOff()
    {
        m_rig.controller().setHomeRunStuck(true);
        // Keeps the time-out from ending the run while the calls below still need it pending.
        TaPriorXYDevice::setHomeRunTimeoutMs(kWaitMs);
        TaPriorXYDevice xy;
        QSignalSpy done(&xy, &ZuAccessoryDriver::signalDeviceActivated);
        QCOMPARE(xy.activateDevice(true), 2);
        // The second call answers "pending" like the first, but SetReference and the question each
        // happen once.
        QCOMPARE(xy.activateDevice(true), 2);
        QCOMPARE(calls("Stage.SetReference"), 1);
        QCOMPARE(m_rig.dialogTitles.size(), 1);

        // Switching off returns 0 at once, and the pending activation is still reported, as an
        // error.
        QCOMPARE(xy.activateDevice(false), 0);
        QVERIFY(done.wait(kWaitMs));
        TaPriorXYDevice::setHomeRunTimeoutMs(HalvecTestRig::kHomeRunTimeoutMs);
        QVERIFY(done.at(0).at(0).value<ZuAppStatus>().isError());
        QVERIFY(!xy.isDeviceActivated());
        QVERIFY(!m_rig.controller().encoderInUse(SimAxis::X));
        // Two poll intervals leave time for a late second report or a late activation to show
        // itself.
        QTest::qWait(2 * TaPriorScanDevice::kPollIntervalMs);
        QCOMPARE(done.size(), 1);
        QVERIFY(!xy.isDeviceActivated());
    }

    void destroyedWhilePending()
    {
        m_rig.controller().setHomeRunStuck(true);
        // Far beyond the test's own wait below: a wait that ran to its time-out would fail it.
        TaPriorXYDevice::setHomeRunTimeoutMs(10 * kWaitMs);
        {
            // The inner scope destroys the driver while its home run is still pending.
            TaPriorXYDevice xy;
            QCOMPARE(xy.activateDevice(true), 2);
        }
        // The wait ends by itself, without the driver and without its connection.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(kWaitMs));
        TaPriorXYDevice::setHomeRunTimeoutMs(HalvecTestRig::kHomeRunTimeoutMs);
        // Deletions requested with deleteLater() wait for an event loop, and none runs here.
        // Carrying them out now puts them before the use count in cleanup().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A reference run from the reference has nowhere to go and still ends with a report, as every
    // move does: whoever waits for its end (the stage panel, before it sends anything typed) is
    // not left waiting.
    void aReferenceRunFromTheReferenceEnds()
    {
        auto xy = activated();
        QVERIFY(xy);
        QCOMPARE(xy->getParamValue(ZuAccessoryDriver::AccParamXYPos), QVariant(QVariantList{0, 0}));
        QSignalSpy finished(xy.get(), &ZuXYDriver::signalXYMoveFinished);
        xy->moveToReference();
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finishedAt(finished), QPoint(0, 0));
        // Further polls get the chance to report the same end again; one run must give one report.
        QVERIFY(m_rig.waitForCalls("Stage.GetPosition", 2));
        QCOMPARE(finished.size(), 1);
    }

    void moves_data()
    {
        // 204 sets an absolute position and 205 a distance.
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariantList>("value");
        QTest::addColumn<bool>("noInterrupt");
        // The position reported at the end, also in rows without motion, where it is the unchanged
        // (0, 0).
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("interrupts");

        QTest::newRow("absolute") << 204 << QVariantList{300, 200} << false << QPoint(300, 200) << 1 << 1;
        // The flag saves the InterruptAllMotion call, while the move itself is sent as before.
        QTest::newRow("absolute, not interrupting") << 204 << QVariantList{300, 200} << true << QPoint(300, 200) << 1 << 0;
        // From (0, 0) the target (1, 1) lies within the tolerance of 2 on both axes, so nothing is
        // sent to the controller, but the finished report still comes.
        QTest::newRow("absolute within 2: no motion") << 204 << QVariantList{1, 1} << false << QPoint(0, 0) << 0 << 0;
        QTest::newRow("relative") << 205 << QVariantList{40, 60} << false << QPoint(40, 60) << 1 << 1;
        // The flag affects absolute moves only: a distance is sent after an interrupt even when
        // the flag is set.
        QTest::newRow("relative always interrupts") << 205 << QVariantList{40, 60} << true << QPoint(40, 60) << 1 << 1;
        // The tolerance is applied to the size of the distance, so -1 counts as within 2 just as 1
        // does.
        QTest::newRow("relative within 2: no motion") << 205 << QVariantList{1, -1} << false << QPoint(0, 0) << 0 << 0;
    }

    void moves()
    {
        QFETCH(int, id);
        QFETCH(QVariantList, value);
        QFETCH(bool, noInterrupt);
        QFETCH(QPoint, end);
        QFETCH(int, moves);
        QFETCH(int, interrupts);
        auto xy = activated();
        QVERIFY(xy);
        QVERIFY(xy->setParamValue(ZuAccessoryDriver::AccParamXYNoInterrupt, noInterrupt).isOk());
        QSignalSpy finished(xy.get(), &ZuXYDriver::signalXYMoveFinished);
        // The activation may have interrupted motion already, so only the difference counts. The
        // two move calls are compared with absolute counts, because the home run uses neither.
        const int interruptsBefore = calls("Scan.InterruptAllMotion");

        QVERIFY(xy->setParamValue(id, value).isOk());
        QCOMPARE(calls("Stage.MoveToAbsolute") + calls("Stage.MoveRelative"), moves);
        QCOMPARE(calls("Scan.InterruptAllMotion") - interruptsBefore, interrupts);
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finishedAt(finished), end);
        QCOMPARE(finished.at(0).at(2).toBool(), false);
        QCOMPARE(xy->getParamValue(ZuAccessoryDriver::AccParamXYPos), QVariant(QVariantList{end.x(), end.y()}));
        QVERIFY(m_rig.waitForCalls("Stage.GetPosition", 2));
        QCOMPARE(finished.size(), 1);
    }

    void positionsPassTheMatrix()
    {
        auto xy = activated();
        QVERIFY(xy);
        // The driver's origin lies at (100, 50) of the stage.
        QVERIFY(xy->setCoordinateMatrix(QMatrix(1, 0, 0, 1, 100, 50)));
        QSignalSpy finished(xy.get(), &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(xy->setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{300, 200}).isOk());
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finishedAt(finished), QPoint(300, 200));
        // The stage gets the target plus the origin, 300 + 100 = 400 and 200 + 50 = 250, while the
        // report is mapped back to (300, 200).
        QCOMPARE(stage().position(SimAxis::X), 400.0);
        QCOMPARE(stage().position(SimAxis::Y), 250.0);
        // A relative move is a distance: the origin does not move it.
        QVERIFY(xy->setParamValue(ZuAccessoryDriver::AccParamXYRel, QVariantList{-20, 10}).isOk());
        QVERIFY(finished.wait(kWaitMs));
        // The second report is at index 1, because the spy keeps the first: 300 - 20 = 280 and 200
        // + 10 = 210. Adding the origin to the distance would end elsewhere.
        QCOMPARE(finishedAt(finished, 1), QPoint(280, 210));
    }

    void speeds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QMatrix>("matrix");
        QTest::addColumn<QPointF>("sent");

        QTest::newRow("X at 5") << 206 << 5 << QMatrix() << QPointF(5, 0);
        QTest::newRow("X at -5") << 206 << -5 << QMatrix() << QPointF(-5, 0);
        QTest::newRow("Y at -5") << 207 << -5 << QMatrix() << QPointF(0, -5);
        // The matrix doubles X, so 5 is sent as 10 and Y stays 0. With the translation included,
        // the speeds would be 110 and 100.
        QTest::newRow("a translation is no speed") << 206 << 5 << QMatrix(2, 0, 0, 1, 100, 100) << QPointF(10, 0);
    }

    void speeds()
    {
        QFETCH(int, id);
        QFETCH(int, speed);
        QFETCH(QMatrix, matrix);
        QFETCH(QPointF, sent);
        auto xy = activated();
        QVERIFY(xy);
        // The home run left the stage at (0, 0); from 500 it has room to move in either direction.
        stage().placeAt(SimAxis::X, 500);
        stage().placeAt(SimAxis::Y, 500);
        QVERIFY(xy->setCoordinateMatrix(matrix));
        QVERIFY(xy->setParamValue(id, speed).isOk());
        // One call carries the speeds of both axes, with 0 for the axis that was not set.
        QCOMPARE(calls("Stage.MoveAtVelocity"), 1);
        QCOMPARE(QPointF(m_rig.controller().lastXSpeed(), m_rig.controller().lastYSpeed()), sent);
        QTRY_VERIFY_WITH_TIMEOUT(stage().isBusy(id == 206 ? SimAxis::X : SimAxis::Y), kWaitMs);

        // Speed 0 stops all motion and polls once.
        QSignalSpy positions(xy.get(), &ZuXYDriver::signalXYPosition);
        QVERIFY(xy->setParamValue(id, 0).isOk());
        QVERIFY(!stage().isBusy());
        // The count stays at 1, so the stop is not sent as a velocity of 0.
        QCOMPARE(calls("Stage.MoveAtVelocity"), 1);
        QCOMPARE(xy->getParamValue(id).toInt(), 0);
    }

    void reverseNudgesAndIsStored()
    {
        auto xy = activated();
        QVERIFY(xy);
        stage().placeAt(SimAxis::X, 500);
        // Changing the reversal also sends one small relative move, which takes the stage from 500
        // to 499.
        QVERIFY(xy->setParamValue(ZuAccessoryDriver::AccParamXReverse, true).isOk());
        QCOMPARE(m_rig.controller().direction(SimAxis::X), 1);
        QCOMPARE(calls("Stage.MoveRelative"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(stage().position(SimAxis::X), 499.0, kWaitMs);
        QCOMPARE(xy->getParamValue(ZuAccessoryDriver::AccParamXReverse).toBool(), true);
        QCOMPARE(xy->activateDevice(false), 0);
        QCOMPARE(HalvecTestRig::setting(TaPriorScanDevice::kSettingsGroup, QStringLiteral("XReverse")).toBool(), true);
        QCOMPARE(HalvecTestRig::setting(TaPriorScanDevice::kSettingsGroup, QStringLiteral("YReverse")).toBool(), false);
        // The stage stands at 499, and seen through the reversed axis that is -499. The Y axis was
        // not touched and keeps its false.
        QCOMPARE(HalvecTestRig::setting(TaPriorScanDevice::kSettingsGroup, QStringLiteral("LastXPos")).toInt(), -499);

        // A new driver starts reversed and sends that direction with its home run.
        xy.reset();
        TaPriorXYDevice again;
        // Already true before the activation, so the stored reversal is read when the driver is
        // constructed.
        QCOMPARE(again.getParamValue(ZuAccessoryDriver::AccParamXReverse).toBool(), true);
        QCOMPARE(again.activateDevice(true), 2);
        QCOMPARE(m_rig.controller().direction(SimAxis::X), 1);
        QCOMPARE(m_rig.controller().direction(SimAxis::Y), -1);
        // Lets this home run end while its driver still exists; destruction during a run is tested
        // separately.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(kWaitMs));
    }

    void breakEndsTheMoveAndIsReported()
    {
        // Slows the stage so that a move to 20000 is still under way when the break is set.
        stage().setSpeed(SimAxis::X, 1000);
        auto xy = activated();
        QVERIFY(xy);
        QSignalSpy positions(xy.get(), &ZuXYDriver::signalXYPosition);
        QSignalSpy finished(xy.get(), &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(xy->setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{20000, 0}).isOk());
        // The first reported position shows that the move is running, so the break has something
        // to end.
        QVERIFY(positions.wait(kWaitMs));
        QVERIFY(xy->setParamValue(ZuAccessoryDriver::AccParamBreak, true).isOk());
        // A break uses Halt, whereas stop() goes through InterruptAllMotion.
        QCOMPARE(calls("Scan.Halt"), 1);
        QVERIFY(!stage().isBusy());
        QVERIFY(finished.wait(kWaitMs));
        // The third argument is true for a move that was broken off, and the position is then
        // short of the target.
        QCOMPARE(finished.at(0).at(2).toBool(), true);
        QVERIFY(finishedAt(finished).x() < 20000);
        // The break resets itself. If it stayed set, the next move would be reported as broken
        // too.
        QCOMPARE(xy->getParamValue(ZuAccessoryDriver::AccParamBreak).toBool(), false);
        // The next move ends unbroken.
        QVERIFY(xy->setParamValue(ZuAccessoryDriver::AccParamXYRel, QVariantList{100, 0}).isOk());
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.at(1).at(2).toBool(), false);
    }

    void unknownIdsAnswerAsTheDriverAlwaysHas_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("Z height") << 214;
        // An id that belongs to another kind of value is refused just like 999, which belongs to
        // none.
        QTest::newRow("X velocity") << 208;
        QTest::newRow("no id at all") << 999;
    }

    void unknownIdsAnswerAsTheDriverAlwaysHas()
    {
        QFETCH(int, id);
        TaPriorXYDevice xy;
        const ZuAppStatus status = xy.setParamValue(id, 1);
        QCOMPARE(status.getCategory(), ZuAppStatus::Error);
        QCOMPARE(status.getCode(), 0);
        QCOMPARE(status.getMessage(), QStringLiteral("Unknown parameter"));
        QCOMPARE(status.getSource(), QStringLiteral("TaPriorXYDevice::setParamValue"));
        // The error goes to the caller alone and is not logged.
        QVERIFY(m_rig.logWith(QStringLiteral("Unknown parameter")).isEmpty());
    }

    void controllerFailuresAreTheMovesStatus()
    {
        auto xy = activated();
        QVERIFY(xy);
        m_rig.controller().setCallResult(QStringLiteral("Stage.MoveToAbsolute"), -3);
        ZuAppStatus status = xy->setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{500, 500});
        // The message names the call that failed and the code keeps the controller's own answer,
        // so both reach the caller of setParamValue().
        QCOMPARE(status.getMessage(), QStringLiteral("MoveToAbsolute() failed"));
        QCOMPARE(status.getCode(), -3);
        QCOMPARE(m_rig.logWith(QStringLiteral("MoveToAbsolute() failed")).size(), 1);
        m_rig.controller().setCallResult(QStringLiteral("Scan.InterruptAllMotion"), -4);
        // stop() has no status to return: the caller gets false, and the reason is found only in
        // the log.
        QVERIFY(!xy->stop());
        QCOMPARE(m_rig.logWith(QStringLiteral("InterruptAllMotion() failed")).size(), 1);
    }

    // A refused GetPosition gives no position: the poll waits for the next one.
    void refusedPositionIsNoPosition()
    {
        auto xy = activated();
        QVERIFY(xy);
        QSignalSpy finished(xy.get(), &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(xy->setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{500, 400}).isOk());
        // The move has to be over first, so that (500, 400) is the last good position and differs
        // from the (0, 0) of the home run.
        QVERIFY(finished.wait(kWaitMs));
        QSignalSpy positions(xy.get(), &ZuXYDriver::signalXYPosition);
        m_rig.controller().setCallResult(QStringLiteral("Stage.GetPosition"), -4);
        QVERIFY(m_rig.waitForCalls("Stage.GetPosition", 2));
        QCOMPARE(positions.size(), 0);
        QCOMPARE(finished.size(), 1);
        // The last good position is kept when a reading is refused, instead of being cleared or
        // replaced.
        QCOMPARE(xy->getParamValue(ZuAccessoryDriver::AccParamXYPos), QVariant(QVariantList{500, 400}));
        // Several polls fail in a row, but the log gets a single line, since a line per poll would
        // flood it.
        QCOMPARE(m_rig.logWith(QStringLiteral("GetPosition() failed")).size(), 1);
    }

    void unpluggedWhileInUse()
    {
        auto xy = activated();
        QVERIFY(xy);
        QSignalSpy positions(xy.get(), &ZuXYDriver::signalXYPosition);
        QSignalSpy finished(xy.get(), &ZuXYDriver::signalXYMoveFinished);
        m_rig.controller().setUnplugged(true);
        // The polls skip what they cannot read and say so once.
        QVERIFY(m_rig.waitForCalls("Stage.GetPosition", 3));
        QCOMPARE(positions.size() + finished.size(), 0);
        QCOMPARE(m_rig.logWith(QStringLiteral("slotTimerElapsed")).size(), 1);

        const ZuAppStatus status = xy->setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{500, 500});
        QVERIFY(status.isError());
        // An absolute move reads the position first, to compare it with the tolerance, so
        // GetPosition fails before MoveToAbsolute is tried.
        QCOMPARE(status.getMessage(), QStringLiteral("GetPosition() failed"));
        QCOMPARE(status.getCode(), prior::RPC_E_DISCONNECTED);
        QVERIFY(!xy->stop());
        // Switching off still succeeds without a controller, so a driver can be put away after the
        // loss.
        QCOMPARE(xy->activateDevice(false), 0);
        // No position could be read, so none is stored; the setting stays absent instead of
        // holding an old value.
        QVERIFY(!HalvecTestRig::setting(TaPriorScanDevice::kSettingsGroup, QStringLiteral("LastXPos")).isValid());
        // Destroying the driver with the controller gone is part of the test, and cleanup() then
        // expects its use to be given back.
        xy.reset();
    }
};

// The macro supplies main() and the application object. Nothing here measures text, so no display
// scaling has to come first.
QTEST_MAIN(TestTaPriorXYDevice)
#include "tst_TaPriorXYDevice.moc"
