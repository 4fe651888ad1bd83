#pragma once

#include "TaDriverPollTimer.h"
#include "ZuAppStatus.h"
#include "ZuSettingRule.h"

class QObject;

// The one connection of the process to the Tango controller: the connection id that the library
// hands out, connected to the controller and shared by the Tango XY and Z drivers, and the 300 ms
// timer on which every activated Tango driver polls its position.
//
// getInstance hands out the shared connection, connecting it when there is none, and counts one
// use per call. The uses are never given back: once made, the connection stays open for the rest
// of the process and later drivers share it. When it cannot be made, getInstance returns null and
// the next call tries again. GUI thread; the XY driver's calibration also uses the id from a pool
// thread, which the library allows.
class TaTangoDevice
{
public:
    static constexpr int kPollIntervalMs = 300;
    static const QString kSettingsGroup;

    // What the Tango drivers' settings may hold: the axes' reversal.
    static QList<ZuSettingRule> settingRules();

    // The shared connection, made now when there is none; null when none could be made.
    static TaTangoDevice* getInstance();
    static int getUseCount();
    // Why the last getInstance found no connection; Ok when it found one.
    static ZuAppStatus getLastFailure();
    // Closes the shared connection. Nothing in the program does: the connection lives as long as
    // the process. Tests start each case from no connection; no driver may be left.
    static void closeInstance();

    // Allocates the id and connects; throws the logged ZuAppStatus when it cannot.
    TaTangoDevice();
    // Disconnects and frees the id.
    ~TaTangoDevice();
    TaTangoDevice(const TaTangoDevice&) = delete;
    TaTangoDevice& operator=(const TaTangoDevice&) = delete;

    int getId() const { return m_id; }

    // The client's slotTimerElapsed() runs on every tick while it is a client (TaDriverPollTimer).
    void addTimerClient(QObject* client) { m_pollTimer.addClient(client); }
    void removeTimerClient(QObject* client) { m_pollTimer.removeClient(client); }
    bool isTimerRunning() const { return m_pollTimer.isRunning(); }
    int getTimerClientCount() const { return m_pollTimer.getClientCount(); }

private:
    int m_id = -1;
    TaDriverPollTimer m_pollTimer{kPollIntervalMs};
};
