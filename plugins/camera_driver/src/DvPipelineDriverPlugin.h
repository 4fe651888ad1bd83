#pragma once

#include "ZuDeviceDriverPluginInterface.h"

#include <QObject>
#include <QPointer>
#include <memory>

class DvPlineCamera;
class DvRemotePipelineHolder;
class PrefCameraPage;
class TaGuiMainWindowBase;

// The network camera's driver plug-in: it creates the camera driver for the cameras that camera
// servers offer on the network, owns the one remote pipeline holder all its drivers share,
// installs its translation with each camera driver, and adds the "Network camera" page and menu
// entry to the preferences once the tool plug-ins are loaded. The device library owns the
// drivers it creates; the plug-in keeps plain pointers. GUI thread.
class DvPipelineDriverPlugin : public QObject, public ZuDeviceDriverPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuDeviceDriverPluginInterface)

public:
    static const QString kCameraDriverName;
    static const QString kZDriverName;
    static const QString kXYDriverName;
    static const QString kLightDriverName;

    // The accessory driver a name asks for, matched exactly.
    enum class AccessoryKind { None, Z, XY, Light };
    static AccessoryKind accessoryKindOf(const QString& name);

    DvPipelineDriverPlugin();
    ~DvPipelineDriverPlugin() override;

    QStringList getPhotoDeviceDriverNames() override;
    QStringList getAccessoryDriverNames() override;
    // Any name: each call makes a further camera driver, and the newest is remembered.
    bool createPhotoDeviceDriver(const QString& name, ZuPhotoDeviceDriver*& driver) override;
    bool createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status) override;
    bool setMainWindow(TaGuiMainWindowBase* mainWindow) override;

    DvRemotePipelineHolder* getHolder() const { return m_holder.get(); }
    DvPlineCamera* getCameraDriver() const { return m_cameraDriver; }
    PrefCameraPage* getPreferencesPage() const;

public slots:
    void slotDriverDestroyed(QObject* driver);
    void slotPluginsLoaded();

private:
    void installTranslation();

    std::unique_ptr<DvRemotePipelineHolder> m_holder;
    DvPlineCamera* m_cameraDriver = nullptr;
    TaGuiMainWindowBase* m_mainWindow = nullptr;
    QPointer<PrefCameraPage> m_page;
};
