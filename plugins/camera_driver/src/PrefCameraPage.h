#pragma once

#include "PrefNetCameraPageUi.h"
#include "ZuSettingRule.h"

#include <QString>
#include <QWidget>
#include <memory>

class DvDiscoveryControl;
class TaGuiMainWindowBase;

// The "Network camera" page of the preferences dialog: the network interface on which camera
// servers are looked for (discovery runs on it from the page's construction on), the streaming
// quality and the remote display switch, which the camera driver follows. Settings "Network"
// and "StreamingQuality" in the group "NetworkCamera". GUI thread.
class PrefCameraPage : public QWidget, public PrefNetCameraPageUi
{
    Q_OBJECT

public:
    static const QString kSettingsGroup;
    static const QString kKeyNetwork;
    static const QString kKeyStreamingQuality;

    // What the page's settings may hold: a streaming quality of "low", "medium" or "high".
    static QList<ZuSettingRule> settingRules();

    // Without a discovery control of its own the page uses the computer's network and the
    // pipeline library; a given one stays the caller's and must outlive the page.
    PrefCameraPage(QWidget* parent, TaGuiMainWindowBase* mainWindow, DvDiscoveryControl* discovery = nullptr);
    ~PrefCameraPage() override;

    QString selectedNetwork() const { return m_selectedNetwork; }

public slots:
    void slotNetworkSelected(const QString& name);
    void slotQualitySelected(const QString& text);
    void slotDeviceSetModified(int flags);
    // Lists the interfaces that are up and (re)starts discovery on the selected one.
    void slotRefreshGui();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void addQualityItems();

    TaGuiMainWindowBase* m_mainWindow;
    std::unique_ptr<DvDiscoveryControl> m_ownDiscovery;
    DvDiscoveryControl* m_discovery;
    QString m_selectedNetwork;
    // Set while discovery restarts: the device-set changes that causes refresh nothing.
    bool m_refreshing = false;
};
