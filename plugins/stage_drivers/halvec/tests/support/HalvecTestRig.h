#pragma once

#include "SimPriorController.h"
#include "ZuAppStatus.h"

#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QDialog;

// The Prior drivers' world for one test executable: a data folder and a working profile of its
// own with the Prior controller chosen, the simulated controller and stage back at their start
// for every test, short waits, and every dialog answered by the test (by default with Ok). The
// log is collected from warnings on.
class HalvecTestRig
{
public:
    // The waits of the drivers, shortened so that a time-out costs little.
    static constexpr int kHomeRunTimeoutMs = 400;
    static constexpr int kZWaitTimeoutMs = 400;
    // How long a test waits for a signal or a poll before it counts as missing: as long as a busy
    // computer may take, which a passing test never waits out.
    static constexpr int kSignalWaitMs = 60000;

    HalvecTestRig();
    ~HalvecTestRig();
    HalvecTestRig(const HalvecTestRig&) = delete;
    HalvecTestRig& operator=(const HalvecTestRig&) = delete;

    bool isValid() const { return m_dataDir.isValid(); }
    // A fresh profile with Prior chosen, controller and stage at their start, nothing asked yet,
    // the log emptied, no close requested.
    void renew();

    SimPriorController& controller() const { return SimPriorController::instance(); }

    // Every dialog passes here: the titles are recorded, then the handler (if any) sees the dialog,
    // then `answer` ends it.
    int answer;
    std::function<void(QDialog&)> handler;
    QStringList dialogTitles;
    QStringList dialogTexts;

    // Stores the "don't display again" answer of a question.
    static void storeAnswer(const QString& key);
    static QVariant setting(const QString& group, const QString& key);
    static void setSetting(const QString& group, const QString& key, const QVariant& value);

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
