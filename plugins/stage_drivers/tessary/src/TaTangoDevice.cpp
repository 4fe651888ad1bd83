/*
 * Owns the process-wide controller connection as a lazily made single object. getInstance connects
 * on the first call and turns a constructor's exception into a null pointer plus a stored failure,
 * which getLastFailure hands to the driver that asked. A failed attempt leaves no instance behind,
 * so the next call starts afresh.
 */
#include "TaTangoDevice.h"

#include "TaControllerAbsence.h"
#include "TangoLibrary.h"

const QString TaTangoDevice::kSettingsGroup = QStringLiteral("TangoDevices");

QList<ZuSettingRule> TaTangoDevice::settingRules()
{
    // The rules name the full path, such as TangoDevices/XReverse, whereas TaTangoCalls opens the
    // group and uses the bare key; both must stay in step.
    const QString group = kSettingsGroup + QLatin1Char('/');
    return {ZuSettingRule::truth(group + QStringLiteral("XReverse")),
            ZuSettingRule::truth(group + QStringLiteral("YReverse")),
            ZuSettingRule::truth(group + QStringLiteral("ZReverse"))};
}

namespace {

const QString kSource = QStringLiteral("TaTangoDevice::TaTangoDevice");
// What the connection passes: any interface, no port name, the controller's baud rate, and the
// controller's protocol shown while connecting.
constexpr int kAnyInterface = -1;
constexpr int kBaudRate = 57600;
constexpr int kShowProtocolWhileConnecting = 1;

TaTangoDevice* s_instance = nullptr;
int s_useCount = 0;
ZuAppStatus s_lastFailure;

[[noreturn]] void throwFailure(int result, const QString& message)
{
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, result, message, kSource);
    throw status;
}

} // namespace

TaTangoDevice* TaTangoDevice::getInstance()
{
    if (s_instance) {
        ++s_useCount;
        return s_instance;
    }
    // Each new attempt starts counting again, so failed attempts do not add up.
    s_useCount = 0;
    s_lastFailure.clear();
    try {
        s_instance = new TaTangoDevice();
    } catch (const ZuAppStatus& status) {
        s_lastFailure = status;
    }
    ++s_useCount;
    return s_instance;
}

int TaTangoDevice::getUseCount()
{
    return s_useCount;
}

ZuAppStatus TaTangoDevice::getLastFailure()
{
    return s_instance ? ZuAppStatus() : s_lastFailure;
}

void TaTangoDevice::closeInstance()
{
    delete s_instance;
    s_instance = nullptr;
    s_useCount = 0;
    s_lastFailure.clear();
}

TaTangoDevice::TaTangoDevice()
{
    int id = -1;
    int result = LSX_CreateLSID(&id);
    if (result != 0)
        throwFailure(result, QStringLiteral("Cannot create Tango device LSID. Too many connections?"));
    m_id = id;
    result = LSX_ConnectSimple(m_id, kAnyInterface, nullptr, kBaudRate, kShowProtocolWhileConnecting);
    if (result != 0) {
        // A constructor that throws gets no destructor call, so the id has to be released here or
        // it would stay allocated.
        LSX_Disconnect(m_id);
        LSX_FreeLSID(m_id);
        m_id = -1;
        // Only this result together with missing configuration counts as an absence, which the
        // plug-in treats differently; every other connection failure is logged and thrown as an
        // error.
        if (result == tango::kNoController && TaControllerAbsence::isUnconfigured(kSettingsGroup))
            throw TaControllerAbsence::status(QStringLiteral("Tango"), kSettingsGroup, kSource);
        throwFailure(result, QStringLiteral("Failed to connect to Tango device."));
    }
    LSX_SetShowProt(m_id, 0);
}

TaTangoDevice::~TaTangoDevice()
{
    if (m_id >= 0) {
        LSX_Disconnect(m_id);
        LSX_FreeLSID(m_id);
    }
}
