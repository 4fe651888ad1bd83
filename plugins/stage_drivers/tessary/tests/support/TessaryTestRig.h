#pragma once

#include "SimTangoController.h"

#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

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
    static constexpr int kCalibrationTimeoutMs = 5000;
    // How long a test waits for a signal before it counts as missing.
    static constexpr int kSignalWaitMs = 5000;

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

private:
    QTemporaryDir m_dataDir;
    mutable QMutex m_logMutex;
    QStringList m_log;
};
