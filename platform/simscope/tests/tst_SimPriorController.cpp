/*
 * Calls the simulated Prior controller directly and compares its answers with what the virtual
 * stage beneath it does. A call answers twice: the return value is the call's status, and a result
 * argument carries the controller's own answer. Each test gets a new stage and controller, while
 * one manual clock serves the whole run. The motion tests connect, start a move, advance the clock
 * and then read the controller and the stage.
 */
#include "PriorAutomation.h"
#include "SimClock.h"
#include "SimPriorController.h"
#include "SimStageChoice.h"
#include "ZuAppSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The simulated Prior controller on a stage of its own with a manual clock: its ports, its
// travel, directions, the home run and its fault switches.
class TestSimPriorController : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    std::shared_ptr<SimManualClock> m_clock = std::make_shared<SimManualClock>();
    std::unique_ptr<SimStage> m_stage;
    std::unique_ptr<SimPriorController> m_controller;

    void connectOnPortOne()
    {
        int port = 1;
        // -99 is none of the expected answers, so a connect that leaves the result unwritten fails
        // the check.
        int result = -99;
        QCOMPARE(m_controller->connect(port, result), prior::S_OK);
        QCOMPARE(result, 0);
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
        // connectAnswersPerPort leaves other choices in the settings, so Prior is chosen again
        // before each test; without this a later connect would answer -2.
        SimStageChoice::choose(SimStageChoice::Controller::Prior);
        m_stage = std::make_unique<SimStage>(m_clock);
        m_controller = std::make_unique<SimPriorController>(m_stage.get());
    }

    void cleanup()
    {
        // The controller was built on a plain pointer to the stage, so it has to go first.
        m_controller.reset();
        m_stage.reset();
    }

    void connectAnswersPerPort_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("portAfter");
        // The port is input and output: 1 and 2 come back unchanged, while port 0 asks where the
        // controller is and comes back as its port with a minus sign, here -1 for port 1.
        QTest::newRow("the controller's port") << "Prior" << 1 << 0 << 1;
        QTest::newRow("another port cannot be opened") << "Prior" << 2 << -1 << 2;
        QTest::newRow("port 0 tells where the controller is") << "Prior" << 0 << -1 << -1;
        QTest::newRow("not chosen: no controller") << "" << 1 << -2 << 1;
        QTest::newRow("not chosen: nothing found on port 0") << "" << 0 << -2 << 0;
        QTest::newRow("the other vendor chosen") << "Tango" << 1 << -2 << 1;
    }

    void connectAnswersPerPort()
    {
        QFETCH(QString, choice);
        QFETCH(int, port);
        QFETCH(int, result);
        QFETCH(int, portAfter);
        // The choice changes after init has built the controller, so connect has to go by the
        // choice in force at the call. It is stored as text because one row needs an empty choice.
        ZuAppSettings::beginGroupAbsolute(SimStageChoice::kGroup);
        ZuAppSettings::setValue(SimStageChoice::kKey, choice);
        ZuAppSettings::endGroup();
        int answer = -99;
        QCOMPARE(m_controller->connect(port, answer), prior::S_OK);
        QCOMPARE(answer, result);
        QCOMPARE(port, portAfter);
        QCOMPARE(m_controller->isConnected(), result == 0);
    }

    void secondConnectAndFixedAnswers()
    {
        connectOnPortOne();
        int port = 1;
        int result = 0;
        m_controller->connect(port, result);
        QCOMPARE(result, -5);
        m_controller->disconnect(result);
        QVERIFY(!m_controller->isConnected());

        // The answer for port 0 is set by hand: result -1 and port -5, which matches the
        // controller port 5 set next.
        m_controller->setPortAnswer(0, -1, -5);
        m_controller->setControllerPort(5);
        port = 0;
        m_controller->connect(port, result);
        QCOMPARE(port, -5);
        port = 5;
        m_controller->connect(port, result);
        QCOMPARE(result, 0);
        QCOMPARE(m_controller->connectedPort(), 5);
    }

    // A Prior stage counts from its home corner; the travel keeps its length.
    void connectionStartsTheTravelAtHome()
    {
        connectOnPortOne();
        QCOMPARE(m_stage->travelLimits(SimAxis::X).minUm, 0.0);
        QCOMPARE(m_stage->travelLimits(SimAxis::X).maxUm, 2 * SimStage::kDefaultXYHalfTravelUm);
        QString name;
        int xSize = 0;
        int ySize = 0;
        int resolution = 0;
        int result = -1;
        QCOMPARE(m_controller->getParams(name, xSize, ySize, resolution, result), prior::S_OK);
        QCOMPARE(result, 0);
        QCOMPARE(xSize, 100);
        QCOMPARE(ySize, 100);
        QVERIFY(!name.isEmpty());
    }

    // -1 (not reversed) runs with the virtual stage, 1 against it.
    void directionsGiveTheSense()
    {
        connectOnPortOne();
        int result = -1;
        m_controller->moveToAbsolute(300, 200, result);
        QCOMPARE(result, 0);
        m_clock->advanceMs(1000);
        QCOMPARE(m_stage->position(SimAxis::X), 300.0);
        // Reversing Y changes only the sign of the reading: the stage still stands at 200 and now
        // reads -200.
        QCOMPARE(m_controller->setDirection(SimAxis::Y, 1), prior::S_OK);
        double y = 0;
        m_controller->position(SimAxis::Y, y);
        QCOMPARE(y, -200.0);
        // Against the stage's sense a step of -50 adds 50, so Y goes from 200 to 250.
        m_controller->moveRelative(0, -50, result);
        m_clock->advanceMs(1000);
        QCOMPARE(m_stage->position(SimAxis::Y), 250.0);
    }

    void homeRunReportsMotionUntilItEnds()
    {
        connectOnPortOne();
        int result = -1;
        m_controller->moveToAbsolute(1000, 1000, result);
        m_clock->advanceMs(1000);
        int bits = 0;
        m_controller->setReference(result);
        m_controller->motionStatus(bits, result);
        // Motion is reported as bits: the home run of X and Y gives 3, while a moving focus gives
        // 4.
        QCOMPARE(bits, 3);
        m_clock->advanceMs(1000);
        m_controller->motionStatus(bits, result);
        QCOMPARE(bits, 0);
        QCOMPARE(m_stage->position(SimAxis::X), 0.0);

        // A stuck home run moves nothing and reports motion until motion is interrupted.
        m_controller->setHomeRunStuck(true);
        m_controller->setReference(result);
        // A minute of simulated time is far more than the second that ended the ordinary run, so
        // only the stuck switch can keep the bits set.
        m_clock->advanceMs(60000);
        m_controller->motionStatus(bits, result);
        QCOMPARE(bits, 3);
        m_controller->interruptAllMotion(result);
        m_controller->motionStatus(bits, result);
        QCOMPARE(bits, 0);
    }

    void interruptStopsTheFocusToo()
    {
        connectOnPortOne();
        int result = -1;
        m_controller->zMoveAtVelocity(100, result);
        // At 100 um/s, half a second puts the focus at 50, the height checked after the halt.
        m_clock->advanceMs(500);
        int bits = 0;
        m_controller->motionStatus(bits, result);
        QCOMPARE(bits, 4);
        m_controller->halt(result);
        m_controller->motionStatus(bits, result);
        QCOMPARE(bits, 0);
        QCOMPARE(m_stage->position(SimAxis::Z), 50.0);
        // The height counts from the zero that SetPosition moves.
        m_controller->setZPosition(0.0);
        double z = 1;
        m_controller->zPosition(z);
        QCOMPARE(z, 0.0);
        // The zero now lies at stage height 50, so a target of -20 is stage height 30.
        m_controller->zMoveToAbsolute(-20, result);
        m_clock->advanceMs(1000);
        QCOMPARE(m_stage->position(SimAxis::Z), 30.0);
    }

    void faultsFailTheirCalls()
    {
        connectOnPortOne();
        double x = 0;
        double y = 0;
        int result = 0;
        m_controller->setCallFailing(QStringLiteral("Stage.GetPosition"), true);
        QCOMPARE(m_controller->getPosition(x, y, result), prior::E_FAIL);
        QString description;
        prior::GetErrorInfo(description);
        QVERIFY(description.contains(QStringLiteral("Stage.GetPosition")));
        // Unlike a failing call, a forced result leaves the status at S_OK and puts its number in
        // the result; the move is not carried out, so the stage stays idle.
        m_controller->setCallResult(QStringLiteral("Stage.MoveToAbsolute"), -3);
        QCOMPARE(m_controller->moveToAbsolute(10, 10, result), prior::S_OK);
        QCOMPARE(result, -3);
        QVERIFY(!m_stage->isBusy());

        // Once unplugged, a call on the connection fails by its status, but connect still returns
        // S_OK and reports -2, the same answer as when Prior is not chosen.
        m_controller->setUnplugged(true);
        QCOMPARE(m_controller->interruptAllMotion(result), prior::RPC_E_DISCONNECTED);
        int port = 1;
        QCOMPARE(m_controller->connect(port, result), prior::S_OK);
        QCOMPARE(result, -2);
        QCOMPARE(m_controller->callCount(QStringLiteral("Scan.InterruptAllMotion")), 1);
    }
};

QTEST_GUILESS_MAIN(TestSimPriorController)
#include "tst_SimPriorController.moc"
