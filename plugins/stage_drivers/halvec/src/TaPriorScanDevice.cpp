/*
 * Makes, counts and deletes the one controller connection that the drivers share. getInstance()
 * reads the stored port and constructs the device, whose constructor throws when it cannot
 * connect; the failure is kept for getLastFailure(), and a port that would not open leads to a
 * question and another try. Each call of getInstance() needs one releaseInstance(), whether or not
 * it returned a device. The statics have no lock, so the calls belong on one thread.
 */
#include "TaPriorScanDevice.h"

#include "TaControllerAbsence.h"
#include "TaPriorAutomation.h"
#include "TaPriorPortDialogUi.h"
#include "TaPriorZDevice.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"

#include <QDialog>
#include <cstdlib>

const QString TaPriorScanDevice::kSettingsGroup = QStringLiteral("PriorDevices");

namespace {

const QString kSource = QStringLiteral("TaPriorScanDevice::TaPriorScanDevice");
constexpr int kDefaultPort = 1;
constexpr int kDefaultMicrometresPerRevolution = 100;
// The answer of Connect when no controller is found on any port.
constexpr int kNoController = -2;
constexpr int kMaxMicrometresPerRevolution = 100000;

TaPriorScanDevice* s_instance = nullptr;
int s_useCount = 0;
ZuAppStatus s_lastFailure;

// The key is relative to the settings group the caller has opened. Both limits are allowed, and
// text that is no number counts like a value out of range: a ScanPort of 300 or "abc" gives 1.
int readBoundedInt(const QString& key, int defaultValue, int minimum, int maximum)
{
    bool ok = false;
    const int value = ZuAppSettings::value(key, defaultValue).toInt(&ok);
    return ok && value >= minimum && value <= maximum ? value : defaultValue;
}

} // namespace

QList<ZuSettingRule> TaPriorScanDevice::settingRules()
{
    const QString group = kSettingsGroup + QLatin1Char('/');
    // The focus drive keeps its heights in a group named after it.
    const QString focusGroup = group + QStringLiteral("*/");
    // Heights are focus positions, or the mark of none.
    constexpr int kFarthest = ZuAccessoryDriver::kMaxStagePositionUm;
    // The limits of ScanPort and MicrometersPerRev are the constants that readBoundedInt() is
    // given too, so a rule and the reading of its key change together.
    return {
        ZuSettingRule::choice(group + QStringLiteral("ScanPort"), 0, kMaxPort),
        ZuSettingRule::choice(group + QStringLiteral("MicrometersPerRev"), 1, kMaxMicrometresPerRevolution),
        ZuSettingRule::truth(group + QStringLiteral("XReverse")),
        ZuSettingRule::truth(group + QStringLiteral("YReverse")),
        ZuSettingRule::whole(focusGroup + QStringLiteral("LastZPos"), -kFarthest, kFarthest)
            .orExactly(TaPriorZDevice::kNoValue),
        ZuSettingRule::whole(focusGroup + QStringLiteral("MinZPos"), -kFarthest, kFarthest)
            .orExactly(TaPriorZDevice::kNoValue),
        ZuSettingRule::whole(focusGroup + QStringLiteral("MaxZPos"), -kFarthest, kFarthest)
            .orExactly(TaPriorZDevice::kNoValue),
    };
}

TaPriorScanDevice* TaPriorScanDevice::getInstance()
{
    if (s_instance) {
        ++s_useCount;
        return s_instance;
    }
    s_useCount = 0;
    s_lastFailure.clear();
    int port = readStoredPort();
    bool givenUp = false;
    while (!s_instance && !givenUp) {
        try {
            // When the constructor throws, s_instance stays null and the port is not stored. After
            // a success getPort() may differ from the port tried, because the search can find
            // another one; storing it lets the next start go there directly.
            s_instance = new TaPriorScanDevice(port);
            ZuAppSettings::beginGroupAbsolute(kSettingsGroup);
            ZuAppSettings::setValue(QStringLiteral("ScanPort"), uint(s_instance->getPort()));
            ZuAppSettings::endGroup();
        } catch (const ZuAppStatus& status) {
            s_lastFailure = status;
            // The thrown status has code 0, so the answer of Connect has to be taken from its
            // cause. The port is passed twice, by value as the failed one and by reference as the
            // next, so the loop goes on with the operator's choice.
            givenUp = true;
            // Only a port that could not be opened is worth another try on another port.
            if (status.isError() && status.getCause().getCode() == -1)
                givenUp = !askForPort(port, port);
        }
    }
    // A failed attempt is counted as well, because TaPriorScanUse gives its use back without
    // looking at the pointer.
    ++s_useCount;
    return s_instance;
}

void TaPriorScanDevice::releaseInstance()
{
    if (--s_useCount > 0)
        return;
    s_useCount = 0;
    // After a failed getInstance() the pointer is null here, and deleting null does nothing.
    delete s_instance;
    s_instance = nullptr;
}

int TaPriorScanDevice::getUseCount()
{
    return s_useCount;
}

ZuAppStatus TaPriorScanDevice::getLastFailure()
{
    return s_instance ? ZuAppStatus() : s_lastFailure;
}

int TaPriorScanDevice::readStoredPort()
{
    ZuAppSettings::beginGroupAbsolute(kSettingsGroup);
    const int port = readBoundedInt(QStringLiteral("ScanPort"), kDefaultPort, 0, kMaxPort);
    ZuAppSettings::endGroup();
    return port;
}

QString TaPriorScanDevice::portMessage(int failedPort)
{
    return tr("Prior scan device not found on port %1.\nPlease try another port or abort connection.").arg(failedPort);
}

bool TaPriorScanDevice::askForPort(int failedPort, int& nextPort)
{
    QDialog dialog;
    TaPriorPortDialogUi ui;
    ui.setupUi(&dialog);
    ui.theLbMessage->setText(portMessage(failedPort));
    // Offers the next port, 2 after a failure on 1. After 255 the spin box holds the value at its
    // maximum.
    ui.theSbPort->setValue(failedPort + 1);
    dialog.setWindowTitle(tr("Prior scan device not found"));
    const int result = TaQuestionBox::execDialog(
        dialog, tr("Set %1/ScanPort to the port of the Prior controller.").arg(kSettingsGroup));
    if (result != QDialog::Accepted)
        return false;
    nextPort = ui.theSbPort->value();
    return true;
}

TaPriorScanDevice::TaPriorScanDevice(int port) : m_port(port)
{
    m_scan = TaPriorAutomation::create<prior::Scan>(prior::scanIds());
    if (!m_scan) {
        // Without the automation server there is no controller either.
        if (TaControllerAbsence::isUnconfigured(kSettingsGroup))
            throw TaControllerAbsence::status(QStringLiteral("Prior"), kSettingsGroup, kSource);
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("Failed to create Scan object."), kSource);
        throw status;
    }
    ZuAppSettings::beginGroupAbsolute(kSettingsGroup);
    m_micrometresPerRevolution = readBoundedInt(QStringLiteral("MicrometersPerRev"), kDefaultMicrometresPerRevolution,
                                                1, kMaxMicrometresPerRevolution);
    ZuAppSettings::endGroup();

    int result = 0;
    ZuAppStatus callFailure;
    if (connectController(result, callFailure))
        return;
    int ignored = 0;
    // The destructor does not run for an object whose constructor throws, so the Scan object is
    // disconnected here. The answer is of no interest, as the connection has already failed.
    m_scan->Disconnect(ignored);
    m_scan.reset();
    // Absence is assumed just when the server carried out every Connect, the last answer was -2
    // and the settings group counts as unconfigured. Otherwise the failure is logged as an error.
    if (callFailure.isOk() && result == kNoController && TaControllerAbsence::isUnconfigured(kSettingsGroup))
        throw TaControllerAbsence::status(QStringLiteral("Prior"), kSettingsGroup, kSource);
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("Connect to scan device failed."), kSource,
                           callFailure.isError() ? callFailure : connectionCause(result, m_port));
    throw status;
}

bool TaPriorScanDevice::connectController(int& result, ZuAppStatus& callFailure)
{
    // One Connect; false when the server could not carry it out.
    const auto connectOn = [&](int& port) {
        // failure() is used instead of succeeded() so that nothing is logged here; the constructor
        // logs the failure once, as the cause of its own status.
        callFailure = TaPriorAutomation::failure(m_scan->Connect(port, result), QStringLiteral("Connect() failed"),
                                                 kSource);
        return callFailure.isOk();
    };
    int port = m_port;
    if (!connectOn(port))
        return false;
    if (result == 0)
        return true;
    // A stored port of 0 has already made the first Connect a search, so it is not repeated.
    if (m_port != 0) {
        port = 0;
        if (!connectOn(port))
            return false;
    }
    // Connect changes the port it is given: after a search it holds the port found, possibly with
    // a minus sign. If port 1 fails and the search leaves -4, found is 4, Connect is called again
    // with 4, and m_port becomes 4 once that answers 0.
    const int found = std::abs(port);
    if (found == 0)
        return result == 0;
    port = found;
    if (!connectOn(port) || result != 0)
        return false;
    m_port = found;
    return true;
}

ZuAppStatus TaPriorScanDevice::connectionCause(int result, int port)
{
    QString message;
    switch (result) {
    case -1:
        message = QStringLiteral("Failed to open port:") + QString::number(port);
        break;
    case kNoController:
        message = QStringLiteral("Failed to find controller");
        break;
    case -3:
        message = QStringLiteral("Failed to find PCI card");
        break;
    case -4:
        message = QStringLiteral("Not connected");
        break;
    case -5:
        message = QStringLiteral("Already connected");
        break;
    case -8:
        message = QStringLiteral("Adapter error");
        break;
    default:
        message = QStringLiteral("Other");
        break;
    }
    return ZuAppStatus(ZuAppStatus::Error, result, message, QStringLiteral("Connect"));
}

TaPriorScanDevice::~TaPriorScanDevice()
{
    if (m_scan) {
        int ignored = 0;
        TaPriorAutomation::succeeded(m_scan->Disconnect(ignored), QStringLiteral("Disconnect() failed"),
                                     QStringLiteral("TaPriorScanDevice::~TaPriorScanDevice"));
        // This drops the device's own reference. A home-run wait still in progress holds another,
        // so the Scan object can outlive the connection.
        m_scan.reset();
    }
}

void TaPriorScanDevice::addTimerClient(QObject* client)
{
    m_pollTimer.addClient(client);
}

void TaPriorScanDevice::removeTimerClient(QObject* client)
{
    m_pollTimer.removeClient(client);
}
