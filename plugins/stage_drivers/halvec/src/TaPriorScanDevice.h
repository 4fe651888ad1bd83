#pragma once

#include <QCoreApplication>

#include "PriorAutomation.h"
#include "TaDriverPollTimer.h"
#include "ZuAppStatus.h"
#include "ZuSettingRule.h"

#include <memory>

class QObject;

// The one connection of the process to the Prior controller: the Scan object, connected on a
// numbered port, shared by the Prior XY and Z drivers, and the 300 ms timer on which every
// activated Prior driver polls its position.
//
// getInstance hands out the shared connection and counts one use per call, also when it could not
// connect; the drivers give their use back (releaseInstance, through TaPriorScanUse), and the last
// one deletes the connection. When the controller does not answer on the stored port
// ("PriorDevices/ScanPort", default 1), the operator is asked for another port and the connection
// is tried again. GUI thread; the Scan object itself may also be called from the home-run wait's
// pool thread.
class TaPriorScanDevice
{
    Q_DECLARE_TR_FUNCTIONS(TaPriorScanDevice)

public:
    static constexpr int kPollIntervalMs = 300;
    // The highest port the controller can sit on: a stored "ScanPort" above it counts as none, and
    // the port question offers no higher one. Port 0 (stored only) lets the controller search.
    static constexpr int kMaxPort = 255;
    static const QString kSettingsGroup;

    // What the Prior drivers' settings may hold: the port and the focus drive's pitch (outside
    // their ranges the defaults apply), the axes' reversal and the focus drive's stored heights.
    static QList<ZuSettingRule> settingRules();
    // What the port question tells of a port the controller was not found on.
    static QString portMessage(int failedPort);

    // The shared connection, made now when there is none; null when none could be made.
    static TaPriorScanDevice* getInstance();
    // One use back; the last use deletes the connection.
    static void releaseInstance();
    static int getUseCount();
    // Why the last getInstance found no connection; Ok when it found one.
    static ZuAppStatus getLastFailure();

    // Creates the Scan object and connects it; throws the logged ZuAppStatus when it cannot.
    explicit TaPriorScanDevice(int port);
    ~TaPriorScanDevice();
    TaPriorScanDevice(const TaPriorScanDevice&) = delete;
    TaPriorScanDevice& operator=(const TaPriorScanDevice&) = delete;

    int getPort() const { return m_port; }
    double getMicrometresPerRevolution() const { return m_micrometresPerRevolution; }
    const std::shared_ptr<prior::Scan>& getScan() const { return m_scan; }

    // The client's slotTimerElapsed() runs on every tick while it is a client. Adding a client
    // twice, or removing one that is none, changes nothing.
    void addTimerClient(QObject* client);
    void removeTimerClient(QObject* client);
    bool isTimerRunning() const { return m_pollTimer.isRunning(); }
    int getTimerClientCount() const { return m_pollTimer.getClientCount(); }

    // The cause of a failed connection, from the last answer of Connect.
    static ZuAppStatus connectionCause(int result, int port);

private:
    // Connects as the controller expects: the stored port, then a search from port 0, then the
    // port the search named. True when connected; result is the last answer.
    bool connectController(int& result, ZuAppStatus& callFailure);
    static int readStoredPort();
    // Asks the operator for the port to try after the one that failed; false for Abort.
    static bool askForPort(int failedPort, int& nextPort);

    int m_port;
    double m_micrometresPerRevolution = 100.0;
    std::shared_ptr<prior::Scan> m_scan;
    TaDriverPollTimer m_pollTimer{kPollIntervalMs};
};

// One use of the shared connection, taken at construction and given back at destruction, so that a
// driver whose constructor fails halfway still gives its use back.
class TaPriorScanUse
{
public:
    TaPriorScanUse() : m_device(TaPriorScanDevice::getInstance()) {}
    ~TaPriorScanUse() { TaPriorScanDevice::releaseInstance(); }
    TaPriorScanUse(const TaPriorScanUse&) = delete;
    TaPriorScanUse& operator=(const TaPriorScanUse&) = delete;

    TaPriorScanDevice* get() const { return m_device; }
    TaPriorScanDevice* operator->() const { return m_device; }
    explicit operator bool() const { return m_device != nullptr; }

private:
    TaPriorScanDevice* m_device;
};
