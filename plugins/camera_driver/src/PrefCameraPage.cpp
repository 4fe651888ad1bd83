/*
 * Fills the preferences page from the settings and the interface list, and keeps discovery running
 * on the selected network. Construction, showing the page, an accepted network choice and relevant
 * device-set changes all lead to slotRefreshGui, which rebuilds the list and restarts discovery.
 * m_selectedNetwork carries the choice between these steps. Device-set changes are followed only
 * while the page is shown.
 */
#include "PrefCameraPage.h"

#include "DvDiscoveryControl.h"
#include "TaDeviceSetManager.h"
#include "ZuAppSettings.h"

#include <QComboBox>

const QString PrefCameraPage::kSettingsGroup = QStringLiteral("NetworkCamera");
const QString PrefCameraPage::kKeyNetwork = QStringLiteral("Network");
const QString PrefCameraPage::kKeyStreamingQuality = QStringLiteral("StreamingQuality");

namespace {

// Device-set changes after which the interfaces may have changed.
constexpr int kRefreshFlags = 0x3C;

// The group is closed again before returning; left open, it would prefix the keys of later
// settings calls.
QVariant groupValue(const QString& key, const QVariant& defaultValue)
{
    ZuAppSettings::beginGroup(PrefCameraPage::kSettingsGroup);
    const QVariant value = ZuAppSettings::value(key, defaultValue);
    ZuAppSettings::endGroup();
    return value;
}

void setGroupValue(const QString& key, const QVariant& value)
{
    ZuAppSettings::beginGroup(PrefCameraPage::kSettingsGroup);
    ZuAppSettings::setValue(key, value);
    ZuAppSettings::endGroup();
}

} // namespace

PrefCameraPage::PrefCameraPage(QWidget* parent, TaGuiMainWindowBase* mainWindow, DvDiscoveryControl* discovery)
    : QWidget(parent)
    , m_mainWindow(mainWindow)
    , m_ownDiscovery(discovery ? nullptr : std::make_unique<DvDiscoveryControl>())
    , m_discovery(discovery ? discovery : m_ownDiscovery.get())
{
    setupUi(this);
    connect(theNetworkCB, SIGNAL(textActivated(QString)), this, SLOT(slotNetworkSelected(QString)));
    addQualityItems();
    const QString quality = groupValue(kKeyStreamingQuality, QStringLiteral("low")).toString();
    const int qualityIndex = theQualityCB->findData(quality, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A stored quality that matches no item, in exact spelling and case, selects the first item,
    // "low". The settings are not rewritten, and textActivated does not fire for changes made by
    // code.
    theQualityCB->setCurrentIndex(qualityIndex >= 0 ? qualityIndex : 0);
    connect(theQualityCB, SIGNAL(textActivated(QString)), this, SLOT(slotQualitySelected(QString)));
    m_selectedNetwork = groupValue(kKeyNetwork, QString()).toString();
    slotRefreshGui();
}

PrefCameraPage::~PrefCameraPage() = default;

QList<ZuSettingRule> PrefCameraPage::settingRules()
{
    return {ZuSettingRule::choice(kSettingsGroup + QLatin1Char('/') + kKeyStreamingQuality,
                                  {QStringLiteral("low"), QStringLiteral("medium"), QStringLiteral("high")})};
}

void PrefCameraPage::addQualityItems()
{
    theQualityCB->addItem(tr("Low"), QStringLiteral("low"));
    theQualityCB->addItem(tr("Medium"), QStringLiteral("medium"));
    theQualityCB->addItem(tr("High"), QStringLiteral("high"));
}

void PrefCameraPage::slotNetworkSelected(const QString& name)
{
    m_selectedNetwork = name;
    // Discovery is stopped before it starts on the new interface. If the start fails, the stored
    // network stays as it was.
    m_discovery->monitor(false, QString());
    if (m_discovery->monitor(true, m_selectedNetwork).isError())
        return;
    setGroupValue(kKeyNetwork, m_selectedNetwork);
    slotRefreshGui();
}

// The text is ignored because it is translated; the item's data holds the value that is stored.
void PrefCameraPage::slotQualitySelected(const QString&)
{
    const QVariant quality = theQualityCB->currentData();
    if (theQualityCB->findData(quality) >= 0)
        setGroupValue(kKeyStreamingQuality, quality.toString());
}

void PrefCameraPage::slotDeviceSetModified(int flags)
{
    // The mask covers bits 2 to 5: flags 0x04 refresh the page, while 0x43 has none of these bits
    // and does nothing.
    if (!m_refreshing && (flags & kRefreshFlags))
        slotRefreshGui();
}

void PrefCameraPage::slotRefreshGui()
{
    // Clearing and refilling the list changes its current item; the box stays silent meanwhile,
    // and the earlier blocking state is put back at the end.
    const bool blocked = theNetworkCB->blockSignals(true);
    theNetworkCB->clear();
    const QStringList names = DvDiscoveryControl::usableNames(m_discovery->interfaces());
    theNetworkCB->addItems(names);
    if (m_selectedNetwork.isEmpty()) {
        // Nothing chosen yet: the first interface serves until the operator chooses one.
        m_selectedNetwork = theNetworkCB->currentText();
        m_discovery->monitor(true, m_selectedNetwork);
    } else {
        if (names.contains(m_selectedNetwork))
            theNetworkCB->setCurrentText(m_selectedNetwork);
        else
            m_selectedNetwork = theNetworkCB->currentText();
        // Without the flag, a device-set change signalled during the restart would call this slot
        // again from within itself.
        m_refreshing = true;
        m_discovery->monitor(false, QString());
        m_discovery->monitor(true, m_selectedNetwork);
        m_refreshing = false;
    }
    theNetworkCB->blockSignals(blocked);
}

void PrefCameraPage::showEvent(QShowEvent* event)
{
    // A page can be shown repeatedly; the unique connection keeps the slot from running more than
    // once per change.
    connect(TaDeviceSetManager::getInstance(), SIGNAL(signalDeviceSetModified(int)), this,
            SLOT(slotDeviceSetModified(int)), Qt::UniqueConnection);
    // Catches up with interface changes that went unnoticed while the page was hidden.
    slotRefreshGui();
    QWidget::showEvent(event);
}

void PrefCameraPage::hideEvent(QHideEvent* event)
{
    disconnect(TaDeviceSetManager::getInstance(), SIGNAL(signalDeviceSetModified(int)), this,
               SLOT(slotDeviceSetModified(int)));
    QWidget::hideEvent(event);
}
