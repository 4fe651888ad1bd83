/*
 * Offers an XY and a Z stage driver by name and creates them on request; it has no camera drivers.
 * Creation turns an exception from a device's constructor into a status for the caller. The first
 * driver created also loads the translation and makes the plugin follow profile and language
 * changes.
 */
#include "TaHalvecPlugin.h"

#include "TaControllerAbsence.h"
#include "TaHalvecResources.h"
#include "TaPriorScanDevice.h"
#include "TaPriorXYDevice.h"
#include "TaPriorZDevice.h"
#include "ZuAppSettings.h"

const QString TaHalvecPlugin::kXYDriverName = QStringLiteral("PRIOR device XY driver");
const QString TaHalvecPlugin::kZDriverName = QStringLiteral("PRIOR device Z driver");

TaHalvecPlugin::TaHalvecPlugin() : m_translation(QStringLiteral(":/halvec/"))
{
    // Registers the embedded resources ahead of the first m_translation.update(), which waits
    // until a driver is created.
    initHalvecResources();
    ZuAppSettings::declareRules(TaPriorScanDevice::settingRules());
}

// The installed translator stays: dialogs of the drivers may still be showing its texts.
TaHalvecPlugin::~TaHalvecPlugin() = default;

QStringList TaHalvecPlugin::getPhotoDeviceDriverNames()
{
    return {};
}

QStringList TaHalvecPlugin::getAccessoryDriverNames()
{
    return {kXYDriverName, kZDriverName};
}

bool TaHalvecPlugin::createPhotoDeviceDriver(const QString&, ZuPhotoDeviceDriver*&)
{
    return false;
}

bool TaHalvecPlugin::createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status)
{
    const bool xy = name == kXYDriverName;
    // A null target or a foreign name is turned down with the status left untouched.
    if (!driver || (!xy && name != kZDriverName))
        return false;
    ZuAccessoryDriver* created = nullptr;
    try {
        if (xy)
            created = new TaPriorXYDevice();
        else
            created = new TaPriorZDevice();
    } catch (const ZuAppStatus& cause) {
        // A controller that is not there is passed on with its own status, unwrapped. The member
        // flag carries over between calls, so that repeated attempts do not repeat the report.
        if (TaControllerAbsence::isAbsence(cause)) {
            TaControllerAbsence::reportOnce(cause, m_absenceReported);
            status = cause;
            return false;
        }
        // The constructor has logged its failure; this one only tells the caller.
        status = ZuAppStatus(ZuAppStatus::Error, 0,
                             xy ? QStringLiteral("Cannot create XY driver") : QStringLiteral("Cannot create Z driver"),
                             QStringLiteral("TaHalvecPlugin::createAccessoryDriver"), cause);
        return false;
    }
    *driver = created;
    // Done once per plugin: creating Z after XY would otherwise connect the slots a second time.
    if (!m_followsSettings) {
        m_followsSettings = true;
        m_translation.update();
        ZuAppSettings* settings = ZuAppSettings::getInstance();
        connect(settings, SIGNAL(signalProfileChanged()), this, SLOT(slotSettingsProfileChanged()));
        connect(settings, &ZuAppSettings::signalValueSet, this, &TaHalvecPlugin::slotValueSetToSettings);
    }
    return true;
}

bool TaHalvecPlugin::setMainWindow(TaGuiMainWindowBase*)
{
    return false;
}

void TaHalvecPlugin::slotSettingsProfileChanged()
{
    m_translation.update();
}

void TaHalvecPlugin::slotValueSetToSettings(QString key, QVariant)
{
    // Other settings change often and do not touch the texts, so only the language key reloads
    // them.
    if (key == QLatin1String("GEN_Language"))
        m_translation.update();
}
