#pragma once

#include "SimClock.h"
#include "SimStage.h"
#include "SimTangoController.h"

#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

// The Tango drivers' world for one test executable: a data folder and a working profile of its own
// with the Tango controller chosen, the simulated controller and stage back at their start and no
// connection for every test, a short XY travel so that a calibration takes a moment, a shortened
// calibration time-out, and the log collected from warnings on.
class TessaryTestRig
{
public:
    // The XY travel, 0 to this, as a Tango stage counts it: a calibration at 30 mm/s runs 3 mm up
    // and 3 mm down.
    static constexpr double kXYTravelUm = 3000.0;
    // The calibration's wait, and how long a test waits for a signal or a poll before it counts as
    // missing: as long as a busy computer may take, which a passing test never waits out.
    static constexpr int kCalibrationTimeoutMs = 60000;
    static constexpr int kSignalWaitMs = 60000;

    TessaryTestRig();
    ~TessaryTestRig();
    TessaryTestRig(const TessaryTestRig&) = delete;
    TessaryTestRig& operator=(const TessaryTestRig&) = delete;

    bool isValid() const { return m_dataDir.isValid(); }
    // No connection, a fresh profile with Tango chosen, controller and stage at their start, the
    // log emptied, no close requested. Every driver of the previous test must be gone.
    void renew();
    // Lets a calibration still running end, then closes the connection.
    void finish();

    SimTangoController& controller() const { return SimTangoController::instance(); }

    static QVariant setting(const QString& key);
    static void setSetting(const QString& key, const QVariant& value);

    QStringList log() const;
    QStringList logWith(const QString& text) const;
    // Waits until the controller has taken `more` calls of that name: a poll is counted by the calls
    // it makes, whatever it then makes of their answers.
    bool waitForCalls(const char* call, int more) const;

private:
    QTemporaryDir m_dataDir;
    mutable QMutex m_logMutex;
    QStringList m_log;
};

// Time stands still for the stage while this lives, but for the steps the test lets pass: a move
// started meanwhile is under way for as long as the test needs it, however long a busy computer
// takes between two of its steps. The stage's own clock is back at the end.
class StageTimeStandsStill
{
public:
    StageTimeStandsStill() : m_clock(std::make_shared<SimManualClock>(SimSteadyClock().nowNs()))
    {
        SimStage::instance().setClock(m_clock);
    }
    ~StageTimeStandsStill() { SimStage::instance().setClock(nullptr); }
    StageTimeStandsStill(const StageTimeStandsStill&) = delete;
    StageTimeStandsStill& operator=(const StageTimeStandsStill&) = delete;

    void letPassMs(double ms) { m_clock->advanceMs(ms); }

private:
    std::shared_ptr<SimManualClock> m_clock;
};
