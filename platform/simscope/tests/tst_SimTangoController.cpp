/*
 * Exercises the simulated Tango controller through the calls of its library interface and compares
 * the answers with the virtual stage beneath it. A caller first gets an id, then connects it, and
 * only then can it read or move axes; the tests follow that order and also break it on purpose.
 * Single-axis calls take an axis number from 1, while the calibration and stop calls take a bit
 * mask in which 3 means X and Y. Calibrations block their caller, so several tests run them on a
 * pool thread while the test's own thread advances the manual clock.
 */
#include "SimClock.h"
#include "SimStageChoice.h"
#include "SimTangoController.h"
#include "TangoLibrary.h"
#include "ZuAppSettings.h"

#include <QDeadlineTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

// The simulated Tango controller on a stage of its own with a manual clock: its ids and
// connection, units, directions and limits, motions, calibration and range measurement, and its
// fault switches.
class TestSimTangoController : public QObject
{
    Q_OBJECT

private:
    // As long as a busy computer may take to run a call on another thread: a passing test never
    // waits it out.
    static constexpr int kWaitMs = 60000;
    QTemporaryDir m_dataDir;
    // Made anew for each test, because some tests compare arrival times as absolute numbers
    // counted from the clock's start at 0.
    std::shared_ptr<SimManualClock> m_clock;
    std::unique_ptr<SimStage> m_stage;
    std::unique_ptr<SimTangoController> m_controller;

    // Writes the choice as text, so that a test can also store an empty one or the other vendor's
    // name.
    static void choose(const QString& choice)
    {
        ZuAppSettings::beginGroupAbsolute(SimStageChoice::kGroup);
        ZuAppSettings::setValue(SimStageChoice::kKey, choice);
        ZuAppSettings::endGroup();
    }

    // Allocates an id and connects it; gives -1 if either step fails. It needs Tango as the stored
    // choice and a port that no other id holds.
    int connected()
    {
        int id = 0;
        if (m_controller->createLSID(&id) != 0 || m_controller->connectSimple(id, -1, nullptr, 57600, 1) != 0)
            return -1;
        return id;
    }

    double position(int id, int axis)
    {
        // Stays NaN if the call fails, so a comparison with an expected position fails too instead
        // of matching a leftover number.
        double value = qQNaN();
        m_controller->getPosSingleAxis(id, axis, &value);
        return value;
    }

    // Advances the manual clock in small steps until the call running elsewhere has returned,
    // however long its thread waits for a processor.
    bool advanceUntilFinished(const QFuture<int>& call)
    {
        const QDeadlineTimer deadline(kWaitMs);
        while (!call.isFinished() && !deadline.hasExpired()) {
            // Each round adds 20 ms of simulated time and sleeps 1 ms of real time, which lets the
            // other thread run. The deadline counts real time, so a call that never returns ends
            // the loop with false.
            m_clock->advanceMs(20);
            QThread::msleep(1);
        }
        return call.isFinished();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid());
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("SimscopeTest"), 2, 3, 0, 1, QString(), false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath(QStringLiteral("current.ini")), QSettings::IniFormat));
    }

    void init()
    {
        choose(QStringLiteral("Tango"));
        m_clock = std::make_shared<SimManualClock>();
        m_stage = std::make_unique<SimStage>(m_clock);
        m_controller = std::make_unique<SimTangoController>(m_stage.get());
    }

    void cleanup()
    {
        // A test that fails midway can leave a calibration running on a pool thread. The
        // controller is reset first, then the global pool that QtConcurrent uses is waited for,
        // and only then are the controller and the stage beneath it destroyed.
        m_controller->reset();
        QThreadPool::globalInstance()->waitForDone();
        m_controller.reset();
        m_stage.reset();
    }

    // Ids go round, so a freed id is not handed out again at once; every id in use is the limit.
    void idsAreHandedOutInTurn()
    {
        QList<int> ids;
        for (int i = 0; i < SimTangoController::kMaxIds; ++i) {
            int id = 0;
            QCOMPARE(m_controller->createLSID(&id), 0);
            ids.append(id);
        }
        QCOMPARE(ids, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        // Starts at a value that is no id, to show that a refused call leaves the caller's
        // variable alone.
        int id = -5;
        QCOMPARE(m_controller->createLSID(&id), int(tango::kNoFreeId));
        QCOMPARE(id, -5);
        QCOMPARE(m_controller->freeLSID(3), 0);
        QCOMPARE(m_controller->freeLSID(3), int(tango::kUnknownId));
        QCOMPARE(m_controller->freeLSID(6), 0);
        // Id 8 was the last one given, so the search goes on from 1 and finds 3 and then 6, the
        // two that were freed.
        QCOMPARE(m_controller->createLSID(&id), 0);
        QCOMPARE(id, 3);
        QCOMPARE(m_controller->createLSID(&id), 0);
        QCOMPARE(id, 6);

        m_controller->reset();
        QCOMPARE(m_controller->createLSID(&id), 0);
        QCOMPARE(m_controller->freeLSID(id), 0);
        // The id freed just before is passed over, and the turn moves on to 2.
        QCOMPARE(m_controller->createLSID(&id), 0);
        QCOMPARE(id, 2);
    }

    void connectAnswers_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("unplugged");
        QTest::addColumn<bool>("otherConnected");
        QTest::addColumn<int>("result");
        QTest::newRow("chosen") << "Tango" << false << false << 0;
        QTest::newRow("the microscope's own stage") << "" << false << false << int(tango::kNoController);
        QTest::newRow("the other vendor") << "Prior" << false << false << int(tango::kNoController);
        QTest::newRow("unplugged") << "Tango" << true << false << int(tango::kNoController);
        QTest::newRow("another id holds the port") << "Tango" << false << true << int(tango::kNoController);
    }

    void connectAnswers()
    {
        QFETCH(QString, choice);
        QFETCH(bool, unplugged);
        QFETCH(bool, otherConnected);
        QFETCH(int, result);
        // The other id has to connect while init's choice of Tango still stands, before the row's
        // own choice and switch are applied.
        if (otherConnected)
            QVERIFY(connected() > 0);
        choose(choice);
        m_controller->setUnplugged(unplugged);
        int id = 0;
        QCOMPARE(m_controller->createLSID(&id), 0);
        QCOMPARE(m_controller->connectSimple(id, -1, nullptr, 57600, 1), result);
        QCOMPARE(m_controller->connectedId() == id, result == 0);
        // A connected Tango stage counts from its lower ends.
        const SimAxisRange travel = m_stage->travelLimits(SimAxis::Y);
        // A successful connect moves the travel from -half..+half to 0..2 * half. In the last row
        // the other id has already done so, hence the lower end is 0 there although this connect
        // is refused.
        QCOMPARE(travel.minUm, result == 0 || otherConnected ? 0.0 : -SimStage::kDefaultXYHalfTravelUm);
        QCOMPARE(travel.maxUm - travel.minUm, 2.0 * SimStage::kDefaultXYHalfTravelUm);
        // The arguments are recorded for refused connects as well, so they are checked in every
        // row.
        const SimTangoController::ConnectArguments arguments = m_controller->lastConnect();
        QCOMPARE(arguments.interfaceType, -1);
        QVERIFY(!arguments.portNamed);
        QCOMPARE(arguments.baudRate, 57600);
        QCOMPARE(arguments.showProtocol, 1);
        QCOMPARE(m_controller->connectSimple(99, -1, nullptr, 57600, 1), int(tango::kUnknownId));
    }

    // A call on the controller needs a connected id; a disconnected or freed one is refused.
    void callsNeedTheConnection()
    {
        const int id = connected();
        QVERIFY(id > 0);
        int other = 0;
        QCOMPARE(m_controller->createLSID(&other), 0);
        double value = 0.0;
        QCOMPARE(m_controller->getPosSingleAxis(id, 1, &value), 0);
        // An id that was created but not connected is told apart from one that was never handed
        // out, such as 42.
        QCOMPARE(m_controller->getPosSingleAxis(other, 1, &value), int(tango::kNotConnected));
        QCOMPARE(m_controller->getPosSingleAxis(42, 1, &value), int(tango::kUnknownId));
        QCOMPARE(m_controller->disconnect(id), 0);
        // Disconnecting keeps the id allocated, so the second call reports a missing connection
        // and not an unknown id. It also gives up the port, which lets the other id connect below.
        QCOMPARE(m_controller->disconnect(id), int(tango::kNotConnected));
        QCOMPARE(m_controller->stopAxes(id), int(tango::kNotConnected));
        QCOMPARE(m_controller->connectSimple(other, -1, nullptr, 57600, 1), 0);
        // Freeing a connected id ends its connection too, with no disconnect before it.
        QCOMPARE(m_controller->freeLSID(other), 0);
        QCOMPARE(m_controller->connectedId(), -1);
    }

    // Positions and limits in the axis's unit and sense; moves reach the stage the same way.
    void unitsAndDirections_data()
    {
        QTest::addColumn<int>("dimension");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("reading");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("stageTargetOfTwo");
        QTest::newRow("micrometres") << 1 << 0 << 1500.0 << -2500.0 << 3000.0 << 2.0;
        // Reversing changes the signs and therefore swaps the ends: the stage's -2500..3000 reads
        // as -3000..2500. Dimension 2 divides by 1000, so 1500 um read as 1.5, and a target of 2.0
        // becomes 2000 um on the stage.
        QTest::newRow("micrometres, reversed") << 1 << 1 << -1500.0 << -3000.0 << 2500.0 << -2.0;
        QTest::newRow("millimetres") << 2 << 0 << 1.5 << -2.5 << 3.0 << 2000.0;
        QTest::newRow("millimetres, reversed") << 2 << 1 << -1.5 << -3.0 << 2.5 << -2000.0;
    }

    void unitsAndDirections()
    {
        QFETCH(int, dimension);
        QFETCH(int, direction);
        QFETCH(double, reading);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, stageTargetOfTwo);
        const int id = connected();
        int x = 0, y = 0, z = 0, a = 0;
        QCOMPARE(m_controller->getDimensions(id, &x, &y, &z, &a), 0);
        QCOMPARE((QList<int>{x, y, z, a}), (QList<int>{2, 2, 2, 2}));
        QCOMPARE(m_controller->setDimensions(id, dimension, 2, 2, 2), 0);
        // One wrong value refuses the whole call. Had X taken its 1 from here, the millimetre rows
        // would read 1500 below instead of 1.5.
        QCOMPARE(m_controller->setDimensions(id, 1, 1, 7, 1), int(tango::kInvalidArgument));
        QCOMPARE(m_controller->setAxisDirection(id, direction, 0, 0, 0), 0);
        QCOMPARE(m_controller->setAxisDirection(id, 2, 0, 0, 0), int(tango::kInvalidArgument));
        QCOMPARE(m_controller->getAxisDirection(id, &x, &y, &z, &a), 0);
        QCOMPARE((QList<int>{x, y, z, a}), (QList<int>{direction, 0, 0, 0}));
        // The limits are set after connecting, because the connect itself moves the travel to
        // start at 0.
        QVERIFY(m_stage->setTravelLimits(SimAxis::X, -2500.0, 3000.0).isOk());
        m_stage->placeAt(SimAxis::X, 1500.0);

        QCOMPARE(position(id, 1), reading);
        double low = 0.0;
        double high = 0.0;
        QCOMPARE(m_controller->getLimit(id, 1, &low, &high), 0);
        QCOMPARE(low, minimum);
        QCOMPARE(high, maximum);
        // The last argument 0 asks the call not to wait: it returns while the clock stands still,
        // and the target can be read from the motion under way.
        QCOMPARE(m_controller->moveAbsSingleAxis(id, 1, 2.0, 0), 0);
        QCOMPARE(m_stage->axisState(SimAxis::X).targetUm, stageTargetOfTwo);
    }

    // One unit of velocity is a millimetre per second; the velocity is the next motion's.
    void velocityIsTheNextMotionsSpeed()
    {
        const int id = connected();
        QCOMPARE(m_controller->setDimensions(id, 1, 1, 1, 2), 0);
        QCOMPARE(m_controller->setVelSingleAxis(id, 2, 5.0), 0);
        QCOMPARE(m_controller->velocityMmPerS(2), 5.0);
        for (double refused : {0.0, -1.0, qInf(), 1.0e6})
            QCOMPARE(m_controller->setVelSingleAxis(id, 2, refused), int(tango::kInvalidArgument));
        // Axis 4 is a valid number without a fitted axis, while 0 is no axis number at all; the
        // two get different answers.
        QCOMPARE(m_controller->setVelSingleAxis(id, 4, 5.0), int(tango::kAxisNotActive));
        QCOMPARE(m_controller->setVelSingleAxis(id, 0, 5.0), int(tango::kInvalidArgument));
        // With positions in micrometres the velocity still counts in mm/s: 1000 um at 5 mm/s take
        // 0.2 s, which is 200000000 ns from the clock's start.
        QCOMPARE(m_controller->moveAbsSingleAxis(id, 2, 1000.0, 0), 0);
        QCOMPARE(m_stage->axisState(SimAxis::Y).arrivalNs, qint64(200000000));
        QCOMPARE(m_stage->speed(SimAxis::Y), 5000.0);
    }

    // A relative move leaves an axis whose distance is 0 alone; unfitted axes take no distance.
    void moveExMovesTheAxesGiven()
    {
        const int id = connected();
        QCOMPARE(m_controller->setDimensions(id, 1, 1, 1, 1), 0);
        // Z is under way when the relative move arrives. Its distance there is 0, so it must keep
        // running to 400 and neither stop nor start again.
        QCOMPARE(m_controller->moveAbsSingleAxis(id, 3, 400.0, 0), 0);
        const quint64 yCommands = m_stage->axisState(SimAxis::Y).commandCount;
        QCOMPARE(m_controller->moveEx(id, 100.0, 0.0, 0.0, 0.0, 1, 0, 2), 0);
        QCOMPARE(m_stage->axisState(SimAxis::X).targetUm, 100.0);
        QCOMPARE(m_stage->axisState(SimAxis::Y).commandCount, yCommands);
        QVERIFY(m_stage->axisState(SimAxis::Z).busy);
        QCOMPARE(m_stage->axisState(SimAxis::Z).targetUm, 400.0);
        const SimTangoController::MoveExArguments last = m_controller->lastMoveEx();
        QCOMPARE(last.values[0], 100.0);
        QCOMPARE(last.relative, 1);
        QCOMPARE(last.option, 2);

        QCOMPARE(m_controller->moveEx(id, 0.0, 0.0, 0.0, 1.0, 1, 0, 2), int(tango::kAxisNotActive));
        QCOMPARE(m_controller->moveEx(id, qQNaN(), 0.0, 0.0, 0.0, 1, 0, 2), int(tango::kInvalidArgument));
        // The value is a mask: 3 leaves X and Y active and takes Z away, so the distance for Z and
        // the reading of axis 3 are refused below.
        m_controller->setActiveAxes(3);
        QCOMPARE(m_controller->moveEx(id, 0.0, 0.0, 5.0, 0.0, 1, 0, 3), int(tango::kAxisNotActive));
        double value = 0.0;
        QCOMPARE(m_controller->getPosSingleAxis(id, 3, &value), int(tango::kAxisNotActive));
        int axes = 0;
        QCOMPARE(m_controller->getActiveAxes(id, &axes), 0);
        QCOMPARE(axes, 3);
    }

    // Range measurement runs to the upper ends, calibration to the lower ones (as the controller
    // counts them), each at the axis's velocity, and returns once the axes stand there.
    void calibrationRunsToTheEnds()
    {
        const int id = connected();
        QCOMPARE(m_controller->setDimensions(id, 1, 1, 1, 1), 0);
        // With Y reversed, its upper end as the controller counts is the stage's -3000 and its
        // lower end the stage's 3000.
        QCOMPARE(m_controller->setAxisDirection(id, 0, 1, 0, 0), 0);
        QVERIFY(m_stage->setTravelLimits(SimAxis::X, -3000.0, 3000.0).isOk());
        QVERIFY(m_stage->setTravelLimits(SimAxis::Y, -3000.0, 3000.0).isOk());
        QCOMPARE(m_controller->setVelSingleAxis(id, 1, 30.0), 0);
        QCOMPARE(m_controller->setVelSingleAxis(id, 2, 30.0), 0);

        // The call returns only when the axes have arrived, and they move only when this thread
        // advances the clock. Called directly here, it would wait for ever.
        QFuture<int> measure = QtConcurrent::run([&] { return m_controller->rMeasureEx(id, 3); });
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->runningCalibrations(), 1, kWaitMs);
        // The clock must not advance before the motion has begun: the arrival time checked next is
        // 3000 um at 30 mm/s, 0.1 s counted from 0.
        QTRY_VERIFY_WITH_TIMEOUT(m_stage->isBusy(SimAxis::X), kWaitMs);
        QCOMPARE(m_stage->axisState(SimAxis::X).arrivalNs, qint64(100000000));
        QVERIFY(!measure.isFinished());
        QVERIFY(advanceUntilFinished(measure));
        QCOMPARE(measure.result(), 0);
        QCOMPARE(position(id, 1), 3000.0);
        QCOMPARE(position(id, 2), 3000.0);
        QCOMPARE(m_stage->position(SimAxis::Y), -3000.0);

        QFuture<int> calibrate = QtConcurrent::run([&] { return m_controller->calibrateEx(id, 3); });
        QVERIFY(advanceUntilFinished(calibrate));
        QCOMPARE(calibrate.result(), 0);
        QCOMPARE(position(id, 1), -3000.0);
        QCOMPARE(position(id, 2), -3000.0);
        QCOMPARE(m_stage->position(SimAxis::Y), 3000.0);
        QCOMPARE(m_controller->runningCalibrations(), 0);
        // Mask 8 stands for the fourth axis, which is not fitted, and mask 0 names no axis.
        QCOMPARE(m_controller->calibrateEx(id, 8), int(tango::kAxisNotActive));
        QCOMPARE(m_controller->calibrateEx(id, 0), int(tango::kInvalidArgument));
    }

    // What cuts a calibration short, and what does not.
    void calibrationEndsEarly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("all axes stopped") << "stop" << int(tango::kStopped);
        QTest::newRow("its axes stopped") << "stop X" << int(tango::kStopped);
        QTest::newRow("unplugged") << "unplug" << int(tango::kStopped);
        QTest::newRow("freed") << "free" << int(tango::kStopped);
        QTest::newRow("the switch turned off: it runs as usual") << "switch off" << 0;
    }

    void calibrationEndsEarly()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        const int id = connected();
        // Without this switch the calibration could end by itself, and the result would not show
        // what had cut it short.
        m_controller->setCalibrationNeverEnds(true);
        QFuture<int> calibrate = QtConcurrent::run([&] { return m_controller->calibrateEx(id, 3); });
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->runningCalibrations(), 1, kWaitMs);
        // Mask 4 is Z, which is not part of the calibration of X and Y, so stopping it must not
        // end the call. The short wait after it gives a wrong ending time to show.
        QCOMPARE(m_controller->stopAxesEx(id, 4), 0);
        QTest::qWait(20);
        QVERIFY(!calibrate.isFinished());
        if (how == QLatin1String("stop"))
            QCOMPARE(m_controller->stopAxes(id), 0);
        else if (how == QLatin1String("stop X"))
            QCOMPARE(m_controller->stopAxesEx(id, 1), 0);
        else if (how == QLatin1String("unplug"))
            m_controller->setUnplugged(true);
        else if (how == QLatin1String("free"))
            QCOMPARE(m_controller->freeLSID(id), 0);
        else
            m_controller->setCalibrationNeverEnds(false);
        // Only the row that turns the switch off needs the clock here, because its axes still have
        // to travel to their ends before the call returns 0.
        QVERIFY(advanceUntilFinished(calibrate));
        QCOMPARE(calibrate.result(), result);
    }

    // A fixed duration ends with the axes placed at their ends; the clock plays no part.
    void calibrationOfAFixedDuration()
    {
        const int id = connected();
        // These are milliseconds of real time, which is why QElapsedTimer measures them and the
        // call can run on this thread.
        m_controller->setCalibrationDurationMs(30);
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(m_controller->rMeasureEx(id, 1), 0);
        QVERIFY(elapsed.elapsed() >= 30);
        QCOMPARE(m_stage->position(SimAxis::X), 2.0 * SimStage::kDefaultXYHalfTravelUm);
        // Mask 1 names X alone, so Y must stay where it was.
        QCOMPARE(m_stage->position(SimAxis::Y), 0.0);
    }

    void unpluggedAnswersNothing()
    {
        const int id = connected();
        m_controller->setUnplugged(true);
        double value = 0.0;
        QCOMPARE(m_controller->getPosSingleAxis(id, 1, &value), int(tango::kNoController));
        QCOMPARE(m_controller->stopAxes(id), int(tango::kNoController));
        QCOMPARE(m_controller->connectedId(), -1);
        int other = 0;
        // Ids are handed out and freed without a controller; only calls that have to reach it
        // fail.
        QCOMPARE(m_controller->createLSID(&other), 0);
        QCOMPARE(m_controller->freeLSID(other), 0);
        m_controller->setUnplugged(false);
        // Plugging in again does not bring the connection back: the id is still known but has to
        // connect once more.
        QCOMPARE(m_controller->getPosSingleAxis(id, 1, &value), int(tango::kNotConnected));
    }

    // A forced result is the answer and nothing is done; the single-axis calls take it per axis.
    void forcedResults()
    {
        const int id = connected();
        // The number after the slash is the axis, so reading axis 1 goes on as usual while axis 2
        // answers 9.
        m_controller->setCallResult(QStringLiteral("LSX_GetPosSingleAxis/2"), 9);
        m_controller->setCallResult(QStringLiteral("LSX_CalibrateEx"), 3);
        double value = 0.0;
        QCOMPARE(m_controller->getPosSingleAxis(id, 1, &value), 0);
        QCOMPARE(m_controller->getPosSingleAxis(id, 2, &value), 9);
        QCOMPARE(m_controller->calibrateEx(id, 3), 3);
        QVERIFY(!m_stage->isBusy());
        // Calls are counted under the plain name without the axis, and a call with a forced result
        // counts as well.
        QCOMPARE(m_controller->callCount(QStringLiteral("LSX_GetPosSingleAxis")), 2);
        QCOMPARE(m_controller->callCount(QStringLiteral("LSX_CalibrateEx")), 1);
        m_controller->setCallResult(QStringLiteral("LSX_CalibrateEx"), 0);
        // A duration of 0 needs no advance of the clock, so the call can be made on this thread.
        m_controller->setCalibrationDurationMs(0);
        QCOMPARE(m_controller->calibrateEx(id, 3), 0);
    }

    // The functions reach the installed implementation; null brings the simulated controller back.
    void functionsReachTheInstalledLibrary()
    {
        tango::Library* previous = tango::installLibrary(m_controller.get());
        // The previous library comes back to the caller, and before any installation it is the
        // process-wide simulated controller. The cast gives both pointers the same type for the
        // comparison.
        QCOMPARE(previous, static_cast<tango::Library*>(&SimTangoController::instance()));
        int id = 0;
        QCOMPARE(LSX_CreateLSID(&id), 0);
        QCOMPARE(LSX_ConnectSimple(id, -1, nullptr, 57600, 1), 0);
        QCOMPARE(m_controller->connectedId(), id);
        QCOMPARE(LSX_MoveEx(id, 1.0, 0.0, 0.0, 0.0, 1, 0, 2), 0);
        QCOMPARE(m_controller->callCount(QStringLiteral("LSX_MoveEx")), 1);
        // Has to happen before cleanup destroys m_controller, because the library was installed as
        // a plain pointer to it.
        QCOMPARE(tango::installLibrary(nullptr), static_cast<tango::Library*>(m_controller.get()));
        QCOMPARE(&tango::library(), static_cast<tango::Library*>(&SimTangoController::instance()));
        // The shared controller holds no id, which shows that the calls above went to the
        // installed one alone.
        QVERIFY(SimTangoController::instance().allocatedIds().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSimTangoController)
#include "tst_SimTangoController.moc"
