/*
 * Checks the arithmetic of the virtual stage: where an axis stands at a given time, when it
 * arrives, and how limits, stops, speed changes and a new clock alter a motion under way. The
 * motion tests set a speed, start a move or jog, advance the manual clock by a computed time and
 * read the state, which is busy up to the arrival and idle from then on. Light is checked as the
 * sum over the LEDs, and refused settings must leave the earlier values standing.
 */
#include "SimStage.h"

#include "SimClock.h"

#include <QtTest>

#include <memory>

// QtTest keeps the values of a data column as QVariant, which needs the enum to be a known
// metatype.
Q_DECLARE_METATYPE(SimAxis)

namespace {

// For positions read during a motion, which come out of floating-point arithmetic; an axis that
// has arrived is compared with its target by QCOMPARE instead.
constexpr double kToleranceUm = 1e-6;

} // namespace

// Every test drives a stage of its own through a manual clock, so time moves only when a test says so.
class TestSimStage : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<SimManualClock> m_clock;
    std::unique_ptr<SimStage> m_stage;

private slots:
    void init()
    {
        // Time does not start at 0, so an arrival time that left out the clock's reading at the
        // start of the move would be noticed.
        m_clock = std::make_shared<SimManualClock>(1000000000);
        m_stage = std::make_unique<SimStage>(m_clock);
    }

    void moveTakesDistanceOverSpeed_data()
    {
        QTest::addColumn<SimAxis>("axis");
        QTest::addColumn<double>("speedUmPerS");
        QTest::addColumn<double>("startUm");
        QTest::addColumn<double>("targetUm");
        // 1000 um at 500 um/s take 2000 ms; the rows below take 2500, 3000 and 500 ms.
        QTest::newRow("x forward") << SimAxis::X << 500.0 << 0.0 << 1000.0;
        QTest::newRow("y backward") << SimAxis::Y << 2000.0 << 300.0 << -4700.0;
        QTest::newRow("z slowly") << SimAxis::Z << 3.0 << -10.0 << -1.0;
        QTest::newRow("x a fraction of a micrometre") << SimAxis::X << 0.5 << 7.0 << 7.25;
    }

    void moveTakesDistanceOverSpeed()
    {
        QFETCH(SimAxis, axis);
        QFETCH(double, speedUmPerS);
        QFETCH(double, startUm);
        QFETCH(double, targetUm);
        QVERIFY(m_stage->placeAt(axis, startUm).isOk());
        QVERIFY(m_stage->setSpeed(axis, speedUmPerS).isOk());
        QVERIFY(m_stage->moveTo(axis, targetUm).isOk());
        const double durationMs = std::abs(targetUm - startUm) / speedUmPerS * 1000.0;

        SimAxisState state = m_stage->axisState(axis);
        QVERIFY(state.busy);
        QCOMPARE(state.targetUm, targetUm);
        QCOMPARE(state.arrivalNs, m_clock->nowNs() + qint64(std::llround(durationMs * 1e6)));
        QVERIFY(std::abs(state.velocityUmPerS - (targetUm > startUm ? speedUmPerS : -speedUmPerS))
                < 1e-9 * speedUmPerS);

        m_clock->advanceMs(durationMs / 4.0);
        QVERIFY(std::abs(m_stage->position(axis) - (startUm + (targetUm - startUm) / 4.0)) < kToleranceUm);
        // Ends one microsecond short of the arrival, so the axis must still be busy, and the next
        // step completes the time. In the first row the three steps are 500, 1499.999 and 0.001
        // ms.
        m_clock->advanceMs(durationMs * 3.0 / 4.0 - 0.001);
        QVERIFY(m_stage->isBusy(axis));
        QVERIFY(m_stage->isBusy());
        m_clock->advanceMs(0.001);
        state = m_stage->axisState(axis);
        QVERIFY(!state.busy);
        QCOMPARE(state.positionUm, targetUm);
        QCOMPARE(state.velocityUmPerS, 0.0);
        QVERIFY(!m_stage->isBusy());
        m_clock->advanceMs(1000.0);
        QCOMPARE(m_stage->position(axis), targetUm);
    }

    void xyMoveRunsBothAxesAtTheirOwnSpeed()
    {
        QVERIFY(m_stage->setSpeed(SimAxis::X, 100.0).isOk());
        QVERIFY(m_stage->setSpeed(SimAxis::Y, 400.0).isOk());
        // Both distances are 200 um, but X needs 2 s and Y only 0.5 s. At 500 ms Y has arrived
        // while X is at 50, and the stage as a whole still counts as busy.
        QVERIFY(m_stage->moveXYBy(200.0, -200.0).isOk());
        m_clock->advanceMs(500.0);
        SimStageSnapshot snapshot = m_stage->snapshot();
        QVERIFY(std::abs(snapshot.xUm - 50.0) < kToleranceUm);
        QCOMPARE(snapshot.yUm, -200.0);
        QVERIFY(snapshot.busy);
        QVERIFY(!m_stage->isBusy(SimAxis::Y));
        m_clock->advanceMs(1500.0);
        snapshot = m_stage->snapshot();
        QCOMPARE(snapshot.xUm, 200.0);
        QVERIFY(!snapshot.busy);
        QCOMPARE(snapshot.timeNs, m_clock->nowNs());
    }

    void stopHaltsWhereTheAxisIs()
    {
        QVERIFY(m_stage->setSpeed(SimAxis::X, 1000.0).isOk());
        QVERIFY(m_stage->moveTo(SimAxis::X, 5000.0).isOk());
        // Kept to show below that a stop raises the command count too.
        const quint64 moveCommand = m_stage->axisState(SimAxis::X).commandCount;
        m_clock->advanceMs(1234.0);
        m_stage->stop(SimAxis::X);
        const SimAxisState stopped = m_stage->axisState(SimAxis::X);
        QVERIFY(std::abs(stopped.positionUm - 1234.0) < kToleranceUm);
        QVERIFY(!stopped.busy);
        QCOMPARE(stopped.targetUm, stopped.positionUm);
        QVERIFY(stopped.commandCount > moveCommand);
        m_clock->advanceMs(10000.0);
        QCOMPARE(m_stage->position(SimAxis::X), stopped.positionUm);

        // stopAll ends a jog too.
        QVERIFY(m_stage->jog(SimAxis::Z, -50.0).isOk());
        // -50 um/s for 100 ms gives -5; the 100 ms after stopAll must add nothing to it.
        m_clock->advanceMs(100.0);
        m_stage->stopAll();
        m_clock->advanceMs(100.0);
        QVERIFY(std::abs(m_stage->position(SimAxis::Z) + 5.0) < kToleranceUm);
        QVERIFY(!m_stage->isBusy());
    }

    void speedChangeKeepsTheTarget()
    {
        QVERIFY(m_stage->setSpeed(SimAxis::Y, 100.0).isOk());
        QVERIFY(m_stage->moveTo(SimAxis::Y, 1000.0).isOk());
        m_clock->advanceMs(2000.0);
        // After 2 s at 100 um/s the axis stands at 200. The remaining 800 um take 2 s at 400 um/s,
        // so it is still busy after 1999 ms and arrives with the next one.
        QVERIFY(m_stage->setSpeed(SimAxis::Y, 400.0).isOk());
        m_clock->advanceMs(1999.0);
        QVERIFY(m_stage->isBusy(SimAxis::Y));
        m_clock->advanceMs(1.0);
        QCOMPARE(m_stage->position(SimAxis::Y), 1000.0);
        QVERIFY(!m_stage->isBusy(SimAxis::Y));
    }

    void travelLimitsClamp()
    {
        QVERIFY(m_stage->setTravelLimits(SimAxis::X, -100.0, 250.0).isOk());
        QVERIFY(m_stage->setSpeed(SimAxis::X, 100.0).isOk());

        // A target beyond a limit is clamped, with a warning.
        ZuAppStatus status = m_stage->moveTo(SimAxis::X, 1000.0);
        // The shortened move is still carried out, so the caller gets a warning and not an error;
        // the 250 um then take 2500 ms at 100 um/s.
        QVERIFY(status.isWarning() && !status.isError());
        QCOMPARE(status.getCode(), 1);
        QCOMPARE(m_stage->axisState(SimAxis::X).targetUm, 250.0);
        m_clock->advanceMs(2500.0);
        QCOMPARE(m_stage->position(SimAxis::X), 250.0);
        QVERIFY(!m_stage->isBusy(SimAxis::X));

        // A jog runs to the limit and stands there.
        QVERIFY(m_stage->jog(SimAxis::X, -70.0).isOk());
        QVERIFY(m_stage->axisState(SimAxis::X).jogging);
        // From 250 to -100 are 350 um, which take 5000 ms at 70 um/s.
        m_clock->advanceMs(4999.0);
        QVERIFY(m_stage->isBusy(SimAxis::X));
        m_clock->advanceMs(1.0);
        QCOMPARE(m_stage->position(SimAxis::X), -100.0);
        QVERIFY(!m_stage->axisState(SimAxis::X).jogging);

        // Limits that move past a standing axis take it along; limits that cut a move short end it there.
        QVERIFY(m_stage->setTravelLimits(SimAxis::X, -50.0, 250.0).isOk());
        QCOMPARE(m_stage->position(SimAxis::X), -50.0);
        QVERIFY(m_stage->moveTo(SimAxis::X, 200.0).isOk());
        // One second at 100 um/s brings X from -50 to 50. That is short of the new upper limit, so
        // the move goes on and ends at 80 instead of 200.
        m_clock->advanceMs(1000.0);
        QVERIFY(m_stage->setTravelLimits(SimAxis::X, -50.0, 80.0).isOk());
        m_clock->advanceMs(10000.0);
        QCOMPARE(m_stage->position(SimAxis::X), 80.0);

        // Wrong limits change nothing.
        QVERIFY(m_stage->setTravelLimits(SimAxis::X, 10.0, -10.0).isError());
        QVERIFY(m_stage->setTravelLimits(SimAxis::X, std::nan(""), 10.0).isError());
        QCOMPARE(m_stage->travelLimits(SimAxis::X).maxUm, 80.0);
        QVERIFY(m_stage->moveTo(SimAxis::X, std::nan("")).isError());
        // At a speed of 0 no target would be reached, so it is refused and the earlier 100 stays.
        QVERIFY(m_stage->setSpeed(SimAxis::X, 0.0).isError());
        QCOMPARE(m_stage->speed(SimAxis::X), 100.0);
    }

    void motionContinuesUnderAnotherClock()
    {
        QVERIFY(m_stage->setSpeed(SimAxis::Z, 10.0).isOk());
        QVERIFY(m_stage->moveTo(SimAxis::Z, 100.0).isOk());
        m_clock->advanceMs(3000.0);
        // Reads about 9.9e12 ns against 4e9 on the old clock. The progress of the move has to be
        // carried over: measured from the old start time, the axis would seem to have arrived long
        // ago.
        auto later = std::make_shared<SimManualClock>(qint64(9) << 40);
        m_stage->setClock(later);
        QVERIFY(std::abs(m_stage->position(SimAxis::Z) - 30.0) < kToleranceUm);
        later->advanceMs(7000.0);
        QCOMPARE(m_stage->position(SimAxis::Z), 100.0);
        QVERIFY(!m_stage->isBusy());
    }

    void illuminationAddsTheLedsThatAreOn()
    {
        QCOMPARE(m_stage->ledCount(), 1);
        QVERIFY(m_stage->setLedCount(3).isOk());
        QVERIFY(m_stage->setLedIntensity(0, 0.5).isOk());
        QVERIFY(m_stage->setLedColor(1, QColor(255, 0, 0)).isOk());
        QVERIFY(m_stage->setLedOn(1, true).isOk());
        // An intensity above 1 counts as 1: red is 0.5 from the white LED 0 plus 1.0 from LED 1,
        // which gives 1.5. LED 2 is still off and adds no blue.
        QVERIFY(m_stage->setLedIntensity(1, 7.0).isOk());
        QVERIFY(m_stage->setLedColor(2, QColor(0, 0, 255)).isOk());
        std::array<double, 3> light = m_stage->snapshot().illumination.lightRgb();
        QCOMPARE(light[0], 1.5);
        QCOMPARE(light[1], 0.5);
        QCOMPARE(light[2], 0.5);

        QVERIFY(m_stage->setLedOn(0, false).isOk());
        // LED 2 was given a colour but no intensity, so the blue of 1.0 below shows that an added
        // LED starts at full intensity.
        QVERIFY(m_stage->setLedOn(2, true).isOk());
        light = m_stage->illumination().lightRgb();
        QCOMPARE(light[0], 1.0);
        QCOMPARE(light[1], 0.0);
        QCOMPARE(light[2], 1.0);

        QVERIFY(m_stage->setLedIntensity(3, 1.0).isError());
        QVERIFY(m_stage->setLedOn(-1, true).isError());
        QVERIFY(m_stage->setLedCount(0).isError());
        QVERIFY(m_stage->setLedCount(SimStage::kMaxLedCount + 1).isError());
        QCOMPARE(m_stage->ledCount(), 3);

        // Goes back to a single white LED that is on at full intensity, which is why green reads
        // 1.0 again.
        m_stage->reset();
        QCOMPARE(m_stage->ledCount(), 1);
        QCOMPARE(m_stage->illumination().lightRgb()[1], 1.0);
    }

    void oneStagePerProcess()
    {
        SimStage& stage = SimStage::instance();
        QCOMPARE(&stage, &SimStage::instance());
        QCOMPARE(stage.travelLimits(SimAxis::Y).maxUm, SimStage::kDefaultXYHalfTravelUm);
    }
};

QTEST_GUILESS_MAIN(TestSimStage)
#include "tst_SimStage.moc"
