/*
 * Runs the XY driver against the simulated controller and compares three views of the result: the
 * driver's parameters and signals, the library calls counted, and the simulated stage itself.
 * Activation blocks until the calibration is over but processes events meanwhile, so timers set up
 * beforehand act during it. Ends of moves come from the poll, which is why tests create their
 * signal spies before the request and then wait. Results forced on the controller and a changed
 * calibration time-out are undone by renew in init, so cases do not influence one another.
 */
#include "SimStage.h"
#include "TaTangoDevice.h"
#include "TaTangoXYDevice.h"
#include "TaTangoZDevice.h"
#include "TessaryTestRig.h"
#include "ZuCloseRequest.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>

using Directions = std::array<int, 4>;
// QTest columns carry their values through Qt's meta-type system, which needs std::array<int, 4>
// declared. The alias is there because the comma in the type would split the macro's argument.
Q_DECLARE_METATYPE(Directions)

// The Tango XY driver on the simulated controller: its construction, the calibration that
// activates it and everything that can happen during it, moves, speeds and their reports, the
// coordinate matrix, reversal, break, deactivation and an unplugged controller.
class TestTaTangoXYDevice : public QObject
{
    Q_OBJECT

private:
    static constexpr int kWaitMs = TessaryTestRig::kSignalWaitMs;
    // The travel as a whole number, 3000: position parameters and signals carry ints, while the
    // stage takes doubles.
    static constexpr int kEnd = int(TessaryTestRig::kXYTravelUm);
    TessaryTestRig m_rig;

    static SimStage& stage() { return SimStage::instance(); }
    int calls(const char* call) const { return m_rig.controller().callCount(QString::fromLatin1(call)); }
    // Holds the next calibration until `step` has run in the driver's wait for it (the ticker
    // turns there), then lets it go on.
    void duringTheCalibration(QTimer& ticker, const std::function<void()>& step)
    {
        // Set before the activation starts, so the calibration cannot be over before a tick has
        // seen it.
        m_rig.controller().setCalibrationNeverEnds(true);
        // The lambda copies step: callers pass a temporary std::function that is gone before the
        // timer first fires.
        connect(&ticker, &QTimer::timeout, &ticker, [this, &ticker, step] {
            if (m_rig.controller().runningCalibrations() == 0)
                return;
            // Stopped before the step runs. A step that itself processes events would otherwise be
            // entered again by the next tick.
            ticker.stop();
            step();
            m_rig.controller().setCalibrationNeverEnds(false);
        });
        // An interval of 0 fires at each turn of the event loop, so the step runs soon after the
        // calibration has started.
        ticker.start(0);
    }
    static QVariantList point(int x, int y) { return QVariantList{x, y}; }
    static int connectionId() { return TaTangoDevice::getInstance()->getId(); }

private slots:
    void initTestCase() { QVERIFY(m_rig.isValid()); }
    void init() { m_rig.renew(); }
    // Runs after each test, so activations that fail, time out or are cut short must take their
    // wait cursor back too.
    void cleanup() { QVERIFY(!QGuiApplication::overrideCursor()); }

    void constructionSetsUpXAndY()
    {
        TaTangoXYDevice xy;
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamType).toInt(), int(ZuAccessoryDriver::AccTypeXY));
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamName).toString(), QStringLiteral("Tango XY"));
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamCapabilities).toInt(), 0);
        // Positions have no range before the calibration, so the parameter does not exist yet.
        QVERIFY(!xy.hasParam(ZuAccessoryDriver::AccParamXYPos));
        QVERIFY(xy.isDeviceConnected());
        QVERIFY(!xy.isDeviceActivated());
        QCOMPARE(xy.getPosTolerance(), 2u);
        QCOMPARE(m_rig.controller().dimensions(), (std::array<int, 4>{1, 1, 2, 2}));
        QCOMPARE(m_rig.controller().resolution(), 3);
        QCOMPARE(m_rig.controller().pitch(), (std::array<double, 4>{1.0, 1.0, 1.0, 1.0}));
    }

    void constructionNeedsXOrY_data()
    {
        QTest::addColumn<int>("activeAxes");
        QTest::addColumn<bool>("constructed");
        // The values are a bit mask: 1 is X, 2 is Y, 4 is Z. One of the first two is enough for
        // the driver.
        QTest::newRow("X only") << 1 << true;
        QTest::newRow("Y only") << 2 << true;
        QTest::newRow("Z only") << 4 << false;
    }

    void constructionNeedsXOrY()
    {
        QFETCH(int, activeAxes);
        QFETCH(bool, constructed);
        m_rig.controller().setActiveAxes(activeAxes);
        try {
            TaTangoXYDevice xy;
            // Reached when the constructor did not throw; the row says whether that was right.
            QVERIFY(constructed);
        } catch (const ZuAppStatus& status) {
            QVERIFY(!constructed);
            QCOMPARE(status.getMessage(), QStringLiteral("X or Y not active"));
            QCOMPARE(m_rig.logWith(QStringLiteral("X or Y not active")).size(), 1);
        }
    }

    // The stage runs to its upper ends and back to its lower ones at three times the standard
    // speed, under a wait cursor; only then do the parameters exist, built from the travel.
    void calibrationActivates()
    {
        // Stored before the driver exists, so the reversal comes from the profile and not from a
        // parameter set later.
        m_rig.setSetting(QStringLiteral("YReverse"), true);
        TaTangoXYDevice xy;
        double speedDuringCalibration = 0.0;
        Qt::CursorShape cursorDuringCalibration = Qt::ArrowCursor;
        QTimer ticker;
        duringTheCalibration(ticker, [&] {
            speedDuringCalibration = m_rig.controller().velocityMmPerS(1);
            if (const QCursor* cursor = QGuiApplication::overrideCursor())
                cursorDuringCalibration = cursor->shape();
        });
        QCOMPARE(xy.activateDevice(true), 0);
        QVERIFY(xy.isDeviceActivated());
        // Three times the standard 10 mm/s. Further down both axes have to be back at 10.
        QCOMPARE(speedDuringCalibration, 30.0);
        QCOMPARE(cursorDuringCalibration, Qt::WaitCursor);
        QCOMPARE(calls("LSX_RMeasureEx"), 1);
        QCOMPARE(calls("LSX_CalibrateEx"), 1);
        QCOMPARE(m_rig.controller().velocityMmPerS(1), 10.0);
        QCOMPARE(m_rig.controller().velocityMmPerS(2), 10.0);
        // Y is reversed: it counts against the stage, and its lower end is the stage's upper one.
        QCOMPARE(stage().position(SimAxis::X), 0.0);
        QCOMPARE(stage().position(SimAxis::Y), double(kEnd));
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamXYPos).toList(), point(0, -kEnd));
        QCOMPARE(xy.getParamDefault(ZuAccessoryDriver::AccParamXYPos).toList(), point(0, -kEnd));
        // With Y reversed the corners are (0, -3000) and (3000, 0): X counts 0 to 3000, Y counts
        // -3000 to 0.
        QCOMPARE(xy.getParamMinMax(ZuAccessoryDriver::AccParamXYPos),
                 qMakePair(QVariant(point(0, -kEnd)), QVariant(point(kEnd, 0))));
        // A step may be as long as the whole travel in either direction. Y's range from -3000 to 0
        // is 3000 wide, which gives -3000 to 3000 as for X.
        QCOMPARE(xy.getParamMinMax(ZuAccessoryDriver::AccParamXYRel),
                 qMakePair(QVariant(point(-kEnd, -kEnd)), QVariant(point(kEnd, kEnd))));
        QCOMPARE(xy.getParamMinMax(ZuAccessoryDriver::AccParamXSpeed), qMakePair(QVariant(-20), QVariant(20)));
        QCOMPARE(xy.getParamName(ZuAccessoryDriver::AccParamYSpeed), QStringLiteral("Y Speed"));
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamXReverse).toBool(), false);
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamYReverse).toBool(), true);
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamBreak).toBool(), false);
        for (int absent : {208, 209, 212, 213, 214, 215, 216, 226})
            QVERIFY2(!xy.hasParam(absent), qPrintable(QString::number(absent)));
        QVERIFY(TaTangoDevice::getInstance()->isTimerRunning());
        // An active driver answers at once: the call count below shows that the stage was not
        // measured a second time.
        QCOMPARE(xy.activateDevice(true), 0);
        QCOMPARE(calls("LSX_RMeasureEx"), 1);
    }

    // The GUI thread goes on with its timers while the calibration runs: the Z driver's poll
    // reports the focus drive's move, and a fast timer keeps its pace.
    void otherTimersKeepTheirCadence()
    {
        constexpr int kCalibrationMs = 600;
        constexpr int kTickMs = 20;
        m_rig.controller().setCalibrationDurationMs(kCalibrationMs);
        TaTangoXYDevice xy;
        TaTangoZDevice z;
        QCOMPARE(z.activateDevice(true), 0);
        QSignalSpy heights(&z, &ZuZDriver::signalZPosition);
        // 2000 um at the focus drive's standard 5 mm/s take about 400 ms. That outlasts one poll
        // interval of 300 ms and ends well inside the 1200 ms of calibration, so the poll has at
        // least two new heights to report.
        QVERIFY(z.setParamValue(ZuAccessoryDriver::AccParamZPos, 2000).isOk());
        // Counted in the first and in the second of the two calibrations: timers ran throughout,
        // however busy the computer (which may stretch the gaps between them).
        int ticks = 0;
        int ticksInTheSecond = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] {
            ++ticks;
            // The activation makes one call of each of the two functions. Once their sum is 2, the
            // second one has begun.
            if (calls("LSX_CalibrateEx") + calls("LSX_RMeasureEx") >= 2)
                ++ticksInTheSecond;
        });
        ticker.start(kTickMs);
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(xy.activateDevice(true), 0);
        // Two runs of 600 ms follow one another, so the activation cannot return in less than 1200
        // ms.
        QVERIFY(elapsed.elapsed() >= 2 * kCalibrationMs);
        // At 20 ms a run of 600 ms has room for about 30 ticks; asking for 3 leaves a tenfold
        // margin.
        QVERIFY2(ticks - ticksInTheSecond >= 3 && ticksInTheSecond >= 3,
                 qPrintable(QStringLiteral("%1 ticks, %2 in the second").arg(ticks).arg(ticksInTheSecond)));
        QVERIFY(heights.size() >= 2);
    }

    void calibrationFailures_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("calibrations");
        // The last column counts the LSX_CalibrateEx calls. The range measurement comes first:
        // refused, it leaves the calibration untried, so 0; a refused calibration was itself
        // called once, so 1.
        QTest::newRow("range measurement refused") << "LSX_RMeasureEx" << 3 << 0;
        QTest::newRow("calibration refused") << "LSX_CalibrateEx" << 5 << 1;
    }

    void calibrationFailures()
    {
        QFETCH(QString, call);
        QFETCH(int, result);
        QFETCH(int, calibrations);
        m_rig.controller().setCallResult(call, result);
        TaTangoXYDevice xy;
        QCOMPARE(xy.activateDevice(true), 1);
        QVERIFY(!xy.isDeviceActivated());
        QVERIFY(!xy.hasParam(ZuAccessoryDriver::AccParamXYPos));
        QCOMPARE(calls("LSX_CalibrateEx"), calibrations);
        // A failed activation must not leave the driver in the poll, which would read for
        // parameters that do not exist.
        QVERIFY(!TaTangoDevice::getInstance()->isTimerRunning());
        const QStringList failures = m_rig.logWith(QStringLiteral("calibrate() finished with error"));
        QCOMPARE(failures.size(), 1);
        // Both parts have to stand in the same log line: the failed result and, with the library's
        // number, the cause from the pool task.
        for (const QString& part : {QStringLiteral("Calibrate result failed"),
                                    QStringLiteral("Error %1 in TaTangoXYDevice::calibrateInThreadPool: Calibrate() failed.")
                                        .arg(result)})
            QVERIFY2(failures.first().contains(part), qPrintable(failures.first()));
    }

    // A calibration that takes too long fails the activation, but runs on: until it has ended no
    // further activation starts a second one.
    void timeOutKeepsFurtherActivationsOut()
    {
        m_rig.controller().setCalibrationNeverEnds(true);
        // The time-out is static and outlives this driver; renew sets it back for the next test.
        TaTangoXYDevice::setCalibrationTimeoutMs(300);
        TaTangoXYDevice xy;
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(xy.activateDevice(true), 1);
        QVERIFY(elapsed.elapsed() >= 300);
        QCOMPARE(m_rig.logWith(QStringLiteral("Timeout waiting for calibrate() to finish")).size(), 1);
        QVERIFY(xy.isCalibrationRunning());

        // Refused by the driver itself, because the first task still runs: the number of range
        // measurements stays at 1.
        QCOMPARE(xy.activateDevice(true), 1);
        QCOMPARE(m_rig.logWith(QStringLiteral("still running")).size(), 1);
        QCOMPARE(calls("LSX_RMeasureEx"), 1);

        m_rig.controller().setCalibrationNeverEnds(false);
        // The end of the task is noticed while events are processed, hence a wait and not a plain
        // check.
        QTRY_VERIFY_WITH_TIMEOUT(!xy.isCalibrationRunning(), kWaitMs);
        QCOMPARE(xy.activateDevice(true), 0);
        QCOMPARE(calls("LSX_RMeasureEx"), 2);
    }

    // An activation that arrives while the calibration's wait processes events is refused.
    void activationDuringTheWaitIsRefused()
    {
        TaTangoXYDevice xy;
        // Starts at -1, so a step that never ran cannot pass for a refusal, which is 1.
        int inner = -1;
        QTimer ticker;
        duringTheCalibration(ticker, [&] { inner = xy.activateDevice(true); });
        // The outer activation still succeeds: the refused inner one leaves the running
        // calibration alone.
        QCOMPARE(xy.activateDevice(true), 0);
        QCOMPARE(inner, 1);
        QCOMPARE(m_rig.logWith(QStringLiteral("still running")).size(), 1);
        QCOMPARE(calls("LSX_RMeasureEx"), 1);
    }

    // A close asked for during the calibration stops the stage and ends the wait at once.
    void closeDuringTheCalibration()
    {
        m_rig.controller().setCalibrationNeverEnds(true);
        TaTangoXYDevice xy;
        // Queued before the blocking call and fired by the event processing inside its wait.
        QTimer::singleShot(50, [] { ZuCloseRequest::request(); });
        // Ended by the close (its line below), not by the calibration's time-out.
        QCOMPARE(xy.activateDevice(true), 1);
        QCOMPARE(calls("LSX_StopAxes"), 1);
        QCOMPARE(m_rig.logWith(QStringLiteral("the program is closing")).size(), 1);
        // The hold on the calibration is not lifted in this test, so it is the stop that lets the
        // task end.
        QTRY_VERIFY_WITH_TIMEOUT(!xy.isCalibrationRunning(), kWaitMs);
        QVERIFY(!xy.isDeviceActivated());
    }

    // The task holds nothing of the driver: it may end after the driver is gone.
    void destroyedWhileTheTaskRuns()
    {
        m_rig.controller().setCalibrationNeverEnds(true);
        TaTangoXYDevice::setCalibrationTimeoutMs(100);
        {
            // The block ends the driver's life while the controller still counts one running
            // calibration.
            TaTangoXYDevice xy;
            QCOMPARE(xy.activateDevice(true), 1);
            QCOMPARE(m_rig.controller().runningCalibrations(), 1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.controller().runningCalibrations(), 0, kWaitMs);
        // Gives late events of the task a chance to arrive, which would show if they still pointed
        // to the destroyed driver.
        QTest::qWait(20);
    }

    void movesAndTheirEnds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariantList>("value");
        QTest::addColumn<QVariantList>("end");
        QTest::addColumn<int>("stops");
        QTest::addColumn<int>("xyStops");
        QTest::addColumn<QList<double>>("move");
        const QList<double> none;
        // A move of no distance sends nothing to the controller and stops nothing, yet has to be
        // reported as finished.
        QTest::newRow("to where it stands") << 204 << point(0, 0) << point(0, 0) << 0 << 0 << none;
        // The place is sent as a distance: from (0, 0) to (500, 700) gives 500 and 700 with the
        // relative flag 1. The list holds the four axis values, then relative, wait and option. A
        // place is preceded by LSX_StopAxes, a step by LSX_StopAxesEx.
        QTest::newRow("to a place") << 204 << point(500, 700) << point(500, 700) << 1 << 0
                                    << QList<double>{500.0, 700.0, 0.0, 0.0, 1, 0, 2};
        QTest::newRow("by a step") << 205 << point(300, 200) << point(300, 200) << 0 << 1
                                   << QList<double>{300.0, 200.0, 0.0, 0.0, 1, 0, 2};
        QTest::newRow("by nothing") << 205 << point(0, 0) << point(0, 0) << 0 << 0 << none;
    }

    void movesAndTheirEnds()
    {
        QFETCH(int, id);
        QFETCH(QVariantList, value);
        QFETCH(QVariantList, end);
        QFETCH(int, stops);
        QFETCH(int, xyStops);
        QFETCH(QList<double>, move);
        TaTangoXYDevice xy;
        QCOMPARE(xy.activateDevice(true), 0);
        // Taken after the activation, so stops made until then do not count towards the move.
        const int stopsBefore = calls("LSX_StopAxes");
        QSignalSpy finished(&xy, &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(xy.setParamValue(id, value).isOk());
        QCOMPARE(calls("LSX_StopAxes") - stopsBefore, stops);
        QCOMPARE(calls("LSX_StopAxesEx"), xyStops);
        QCOMPARE(calls("LSX_MoveEx"), move.isEmpty() ? 0 : 1);
        if (!move.isEmpty()) {
            const SimTangoController::MoveExArguments sent = m_rig.controller().lastMoveEx();
            QCOMPARE((QList<double>{sent.values[0], sent.values[1], sent.values[2], sent.values[3], double(sent.relative),
                                    double(sent.wait), double(sent.option)}),
                     move);
        }
        // QSignalSpy::wait looks for a new emission, so this also requires that the end is not
        // reported from within setParamValue.
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.size(), 1);
        // The last value tells whether the move was broken off; here it ran to its end.
        QCOMPARE(finished.first(), (QVariantList{end.at(0), end.at(1), false}));
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamXYPos).toList(), end);
    }

    // A move to where the stage stands, asked for by the end report of the move before, has an
    // end of its own.
    void moveAskedForAtTheEndOfAMoveEnds()
    {
        TaTangoXYDevice xy;
        QCOMPARE(xy.activateDevice(true), 0);
        QSignalSpy finished(&xy, &ZuXYDriver::signalXYMoveFinished);
        bool asked = false;
        connect(&xy, &ZuXYDriver::signalXYMoveFinished, &xy, [&](int x, int y, bool) {
            // Asked once only: without the flag the end of the second move would start a third,
            // and so on. The request is made while the first end is still being reported, which
            // must not swallow the second one.
            if (!asked)
                asked = xy.setParamValue(ZuAccessoryDriver::AccParamXYPos, point(x, y)).isOk();
        });
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXYPos, point(40, 30)).isOk());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, kWaitMs);
        QVERIFY(asked);
        QCOMPARE(finished.at(1), (QVariantList{40, 30, false}));
    }

    // A speed runs its axis towards the end of the range in its direction; 0 stops and brings the
    // standard speed back.
    void speeds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("axis");
        QTest::addColumn<double>("goal");
        // Axis numbers are the library's and start at 1, while SimAxis starts at 0; hence axis - 1
        // in the test.
        QTest::newRow("X up") << 206 << 5 << 1 << double(kEnd);
        QTest::newRow("X down") << 206 << -5 << 1 << 0.0;
        QTest::newRow("Y up") << 207 << 5 << 2 << double(kEnd);
        QTest::newRow("Y down, fast") << 207 << -20 << 2 << 0.0;
    }

    void speeds()
    {
        QFETCH(int, id);
        QFETCH(int, speed);
        QFETCH(int, axis);
        QFETCH(double, goal);
        TaTangoXYDevice xy;
        QCOMPARE(xy.activateDevice(true), 0);
        // The middle of the travel, 1500, leaves room in both directions. At the lower end a
        // negative speed would have nowhere to go.
        stage().placeAt(SimAxis(axis - 1), kEnd / 2.0);
        QVERIFY(xy.setParamValue(id, speed).isOk());
        QCOMPARE(m_rig.controller().velocityMmPerS(axis), double(qAbs(speed)));
        QCOMPARE(calls("LSX_MoveAbsSingleAxis"), 1);
        const SimAxisState moving = stage().axisState(SimAxis(axis - 1));
        QVERIFY(moving.busy);
        QCOMPARE(moving.targetUm, goal);
        // The stage counts in um/s, the controller in mm/s: speed 5 is 5000.
        QCOMPARE(stage().speed(SimAxis(axis - 1)), qAbs(speed) * 1000.0);
        // The product is positive when both have the same sign, so one check covers both
        // directions.
        QVERIFY(moving.velocityUmPerS * speed > 0.0);

        const int stopsBefore = calls("LSX_StopAxes");
        QVERIFY(xy.setParamValue(id, 0).isOk());
        // Stopping by speed 0 takes exactly one further stop call, and the velocity is back at 10
        // without a new activation.
        QCOMPARE(calls("LSX_StopAxes"), stopsBefore + 1);
        QVERIFY(!stage().isBusy());
        QCOMPARE(m_rig.controller().velocityMmPerS(axis), 10.0);
        QCOMPARE(xy.getParamValue(id).toInt(), 0);
    }

    // Ids the driver does not act on answer with the check's status and reach nothing.
    void otherIdsOnlyCheck_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("the focus drive's height") << 214 << QVariant(5) << false;
        // One beyond the limit of 20.
        QTest::newRow("an X speed out of range") << 206 << QVariant(21) << false;
        // Passes the check but is not acted on: the last line of the test finds the type still 1,
        // not 2.
        QTest::newRow("the type") << 201 << QVariant(2) << true;
    }

    void otherIdsOnlyCheck()
    {
        QFETCH(int, id);
        QFETCH(QVariant, value);
        QFETCH(bool, ok);
        TaTangoXYDevice xy;
        QCOMPARE(xy.activateDevice(true), 0);
        // No events are processed between the two counts, so the poll cannot add calls of its own.
        const int callsBefore = m_rig.controller().totalCalls();
        const ZuAppStatus status = xy.setParamValue(id, value);
        QCOMPARE(status.isOk(), ok);
        if (!ok) {
            QCOMPARE(status.getCode(), -1);
            QCOMPARE(status.getSource(), QStringLiteral("TaTangoXYDevice::setParamValue"));
        }
        QCOMPARE(m_rig.controller().totalCalls(), callsBefore);
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamType).toInt(), 1);
    }

    // Places pass the whole matrix, speeds and steps only its linear part; read positions the
    // inverse.
    void matrixMapsPlacesAndVectors()
    {
        TaTangoXYDevice xy;
        // Maps a place p to the stage as 2 * p + (100, 50). The stage stands at (0, 0) after the
        // calibration, so the driver reports (0 - 100) / 2 = -50 and (0 - 50) / 2 = -25.
        QVERIFY(xy.setCoordinateMatrix(QMatrix(2.0, 0.0, 0.0, 2.0, 100.0, 50.0)));
        QCOMPARE(xy.activateDevice(true), 0);
        QSignalSpy positions(&xy, &ZuXYDriver::signalXYPosition);
        QVERIFY(positions.wait(kWaitMs));
        QCOMPARE(positions.first(), (QVariantList{-50, -25}));

        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXYRel, point(10, 20)).isOk());
        SimTangoController::MoveExArguments sent = m_rig.controller().lastMoveEx();
        // 10 * 2 and 20 * 2: a step leaves the offset out.
        QCOMPARE(sent.values[0], 20.0);
        QCOMPARE(sent.values[1], 40.0);

        // Back to (0, 0), so that the distance sent below equals the mapped place.
        stage().placeAt(SimAxis::X, 0.0);
        stage().placeAt(SimAxis::Y, 0.0);
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXYPos, point(200, 300)).isOk());
        sent = m_rig.controller().lastMoveEx();
        // 200 * 2 + 100 = 500 and 300 * 2 + 50 = 650, here with the offset.
        QCOMPARE(sent.values[0], 500.0);
        QCOMPARE(sent.values[1], 650.0);

        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXSpeed, -3).isOk());
        // -3 * 2 = -6. The velocity takes the amount, and the sign picks the end of the range to
        // run to.
        QCOMPARE(m_rig.controller().velocityMmPerS(1), 6.0);
        // The lower end of the range as the driver counts, taken to the stage.
        QCOMPARE(m_rig.controller().lastMoveAbs().axis, 1);
        // 0 is the lower end, and 0 * 2 + 100 = 100 on the stage.
        QCOMPARE(m_rig.controller().lastMoveAbs().position, 100.0);
        QCOMPARE(calls("LSX_MoveAbsSingleAxis"), 1);
        QVERIFY(xy.stop());
    }

    // A reversal changes the direction of its own axis only and nudges the stage.
    void reversalReplacesItsAxisOnly_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Directions>("directions");
        QTest::addColumn<double>("nudgeX");
        // In the directions the first entry is X, the second Y, the third Z. The 1 at Z has to
        // survive in both rows. nudgeX is 1 when X itself is nudged and 0 when it is Y.
        QTest::newRow("X") << 210 << "XReverse" << Directions{1, 0, 1, 0} << 1.0;
        QTest::newRow("Y") << 211 << "YReverse" << Directions{0, 1, 1, 0} << 0.0;
    }

    void reversalReplacesItsAxisOnly()
    {
        QFETCH(int, id);
        QFETCH(QString, key);
        QFETCH(Directions, directions);
        QFETCH(double, nudgeX);
        TaTangoXYDevice xy;
        QCOMPARE(xy.activateDevice(true), 0);
        // Z is reversed past the driver, straight through the library, so a driver that rewrote
        // all axes would be caught clearing it.
        QCOMPARE(LSX_SetAxisDirection(connectionId(), 0, 0, 1, 0), 0);
        QVERIFY(xy.setParamValue(id, true).isOk());
        QCOMPARE(m_rig.controller().directions(), directions);
        QVERIFY(xy.getParamValue(id).toBool());
        const SimTangoController::MoveExArguments nudge = m_rig.controller().lastMoveEx();
        QCOMPARE(nudge.values[0], nudgeX);
        // The axis that is not reversed must not move: the two nudges add up to 1.
        QCOMPARE(nudge.values[1], 1.0 - nudgeX);
        // The reversal reaches the settings at deactivation.
        QCOMPARE(xy.activateDevice(false), 0);
        QCOMPARE(m_rig.setting(key).toBool(), true);
    }

    void breakEndsTheMoveAsBroken()
    {
        TaTangoXYDevice xy;
        QCOMPARE(xy.activateDevice(true), 0);
        QSignalSpy finished(&xy, &ZuXYDriver::signalXYMoveFinished);
        QSignalSpy positions(&xy, &ZuXYDriver::signalXYPosition);
        {
            // A tenth of a second of the move, which the poll reports: the move is under way.
            StageTimeStandsStill still;
            QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXYPos, point(kEnd, kEnd)).isOk());
            // 100 ms at the standard 10 mm/s cover at most 1000 of the 3000 um, so the move cannot
            // have ended when it is broken.
            still.letPassMs(100);
            QTRY_VERIFY_WITH_TIMEOUT(!positions.isEmpty(), kWaitMs);
            QVERIFY(stage().isBusy());
            // Sent while time still stands still, so the stop cannot come after the move's own
            // end.
            QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamBreak, true).isOk());
        }
        QVERIFY(!stage().isBusy());
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.first().at(2).toBool(), true);
        // Break falls back to false with the report; left set, it would mark the next move as
        // broken too.
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamBreak).toBool(), false);
    }

    void deactivationRemovesTheParameters()
    {
        TaTangoXYDevice xy;
        QCOMPARE(xy.activateDevice(true), 0);
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamYReverse, true).isOk());
        // Stored as 321 below: the fraction is dropped, not rounded.
        stage().placeAt(SimAxis::X, 321.7);
        QCOMPARE(xy.activateDevice(false), 0);
        QVERIFY(!xy.isDeviceActivated());
        // Covers all the ids from the position on; the name, which the driver has from
        // construction, stays.
        for (int id = 204; id <= 227; ++id)
            QVERIFY2(!xy.hasParam(id), qPrintable(QString::number(id)));
        QVERIFY(xy.hasParam(ZuAccessoryDriver::AccParamName));
        QVERIFY(!TaTangoDevice::getInstance()->isTimerRunning());
        QCOMPARE(m_rig.setting(QStringLiteral("LastXPos")).toInt(), 321);
        // Both reversals are written, also the one that was never changed.
        QCOMPARE(m_rig.setting(QStringLiteral("XReverse")).toBool(), false);
        QCOMPARE(m_rig.setting(QStringLiteral("YReverse")).toBool(), true);
        // A removed parameter answers with an invalid range and does not keep the old one.
        QCOMPARE(xy.getParamMinMax(ZuAccessoryDriver::AccParamXYPos).first.isValid(), false);
    }

    // A driver that never held the reversal has none to store: the operator's stays.
    void deactivationBeforeActivationKeepsTheStoredReversal()
    {
        m_rig.setSetting(QStringLiteral("XReverse"), true);
        m_rig.setSetting(QStringLiteral("YReverse"), true);
        {
            TaTangoXYDevice xy;
            // Returns success although there was nothing to deactivate.
            QCOMPARE(xy.activateDevice(false), 0);
        }
        QCOMPARE(m_rig.setting(QStringLiteral("XReverse")).toBool(), true);
        QCOMPARE(m_rig.setting(QStringLiteral("YReverse")).toBool(), true);
    }

    // Without answers the poll waits, moves and stops fail with the library's result, and nothing
    // unknown is stored.
    void unpluggedWhileInUse()
    {
        TaTangoXYDevice xy;
        QCOMPARE(xy.activateDevice(true), 0);
        // Unplugged after the activation, so the parameters exist and the driver goes on polling
        // without answers.
        m_rig.controller().setUnplugged(true);
        QSignalSpy positions(&xy, &ZuXYDriver::signalXYPosition);
        QSignalSpy finished(&xy, &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(m_rig.waitForCalls("LSX_GetPosSingleAxis", 4));
        QCOMPARE(positions.size() + finished.size(), 0);
        // Several failed reads leave a single line: the poll does not log at each tick.
        QCOMPARE(m_rig.logWith(QStringLiteral("TaTangoXYDevice::slotTimerElapsed")).size(), 1);

        // The stage already stands at (0, 0), but the read fails before that can be found out, so
        // this is an error and not a finished move.
        const ZuAppStatus moved = xy.setParamValue(ZuAccessoryDriver::AccParamXYPos, point(0, 0));
        QCOMPARE(moved.getMessage(), QStringLiteral("GetPosSingleAxis() failed"));
        QCOMPARE(moved.getCode(), int(tango::kNoController));
        QVERIFY(xy.setParamValue(ZuAccessoryDriver::AccParamXSpeed, 4).isError());
        QVERIFY(!xy.stop());
        QCOMPARE(m_rig.logWith(QStringLiteral("StopAxes() failed")).size(), 1);
        QCOMPARE(xy.activateDevice(false), 0);
        // The profile was empty at the start, so an invalid value shows that no made-up position
        // was written.
        QVERIFY(!m_rig.setting(QStringLiteral("LastXPos")).isValid());
    }

    // A place is reached by a distance from where the stage stands: no distance without both axes.
    void unreadableYRefusesTheMove()
    {
        TaTangoXYDevice xy;
        QCOMPARE(xy.activateDevice(true), 0);
        // The suffix /2 limits the result to axis 2, so X is still read and Y alone fails.
        m_rig.controller().setCallResult(QStringLiteral("LSX_GetPosSingleAxis/2"), 8);
        const ZuAppStatus status = xy.setParamValue(ZuAccessoryDriver::AccParamXYPos, point(100, 100));
        QVERIFY(status.isError());
        QCOMPARE(status.getCode(), 8);
        QCOMPARE(status.getMessage(), QStringLiteral("GetPosSingleAxis() failed"));
        QCOMPARE(calls("LSX_MoveEx"), 0);
        QVERIFY(!stage().isBusy());
    }

    // A reference run from the lower ends has nowhere to go and still ends with a report, as every
    // move does: whoever waits for its end is not left waiting.
    void aReferenceRunFromTheLowerEndsEnds()
    {
        stage().placeAt(SimAxis::X, 0.0);
        stage().placeAt(SimAxis::Y, 0.0);
        TaTangoXYDevice xy;
        QCOMPARE(xy.activateDevice(true), 0);
        // The polls after the activation find the stage standing there.
        QVERIFY(m_rig.waitForCalls("LSX_GetPosSingleAxis", 4));
        QSignalSpy finished(&xy, &ZuXYDriver::signalXYMoveFinished);
        xy.moveToReference();
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.first(), (QVariantList{0, 0, false}));
        QCOMPARE(xy.getParamValue(ZuAccessoryDriver::AccParamXYPos).toList(), (QVariantList{0, 0}));
    }

    void referenceRunsToTheLowerEnds()
    {
        TaTangoXYDevice xy;
        // Before activation there is no range and so no target: the call has to pass without
        // moving.
        xy.moveToReference();
        QCOMPARE(calls("LSX_MoveAbsSingleAxis"), 0);
        QCOMPARE(xy.activateDevice(true), 0);
        // Away from both ends, so that the targets checked below belong to the run and not to
        // where the stage stood.
        stage().placeAt(SimAxis::X, 1500.0);
        stage().placeAt(SimAxis::Y, 1500.0);
        xy.moveToReference();
        QCOMPARE(stage().axisState(SimAxis::X).targetUm, 0.0);
        QCOMPARE(stage().axisState(SimAxis::Y).targetUm, 0.0);
        QVERIFY(xy.stop());

        // Refuses axis 1 alone. The count of 3 is the two calls of the first run and the refused X
        // of this one: Y is not sent after X has failed.
        m_rig.controller().setCallResult(QStringLiteral("LSX_MoveAbsSingleAxis/1"), 4);
        xy.moveToReference();
        QCOMPARE(calls("LSX_MoveAbsSingleAxis"), 3);
        QCOMPARE(m_rig.logWith(QStringLiteral("Error 0 in TaTangoXYDevice::moveToReference: GoEx() failed.")).size(), 1);
    }
};

QTEST_MAIN(TestTaTangoXYDevice)
#include "tst_TaTangoXYDevice.moc"
