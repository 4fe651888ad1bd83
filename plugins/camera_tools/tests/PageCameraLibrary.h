#pragma once

#include "FakeCameraDriver.h"
#include "TaDeviceSetManager.h"
#include "TestProfile.h"
#include "ZuDeviceDirector.h"
#include "ZuDeviceDriverPluginInterface.h"

#include <QPointer>
#include <QWidget>

// The device library's fake cameras ("Fake A", "Fake B") with setting pages that behave as a
// network camera's: built at the first request, handed out again until they are destroyed. The
// tests set the cameras' colour capability and grey mode and see the resets asked for.
class PageCameraDriver : public FakeCameraDriver
{
    Q_OBJECT

public:
    PageCameraDriver()
    {
        for (int device : {kDeviceA, kDeviceB})
            addParam(device, CamParamMonochrome, QStringLiteral("monochrome"), QVariant::Bool, false, 0);
    }

    QWidget* createColorGui() override { return page(m_color, QStringLiteral("color page")); }
    QWidget* createExposureGui() override { return page(m_exposure, QStringLiteral("exposure page")); }
    void resetDeviceSettings(int device, int groups) override { resets.append({device, groups}); }
    void setDirect(int device, int id, const QVariant& value) { setParamValueDirect(device, id, value); }

    int pagesBuilt = 0;
    QList<QPair<int, int>> resets;

private:
    QWidget* page(QPointer<QWidget>& cache, const QString& name)
    {
        if (!cache) {
            cache = new QWidget;
            cache->setObjectName(name);
            ++pagesBuilt;
        }
        return cache;
    }

    QPointer<QWidget> m_color;
    QPointer<QWidget> m_exposure;
};

class PageCameraPlugin : public QObject, public ZuDeviceDriverPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuDeviceDriverPluginInterface)

public:
    QStringList getPhotoDeviceDriverNames() override { return {QStringLiteral("Page camera driver")}; }
    QStringList getAccessoryDriverNames() override { return {}; }
    bool createPhotoDeviceDriver(const QString&, ZuPhotoDeviceDriver*& driver) override
    {
        driver = this->driver = new PageCameraDriver;
        return true;
    }
    bool createAccessoryDriver(const QString&, ZuAccessoryDriver** driver, ZuAppStatus&) override
    {
        *driver = nullptr;
        return false;
    }
    bool setMainWindow(TaGuiMainWindowBase*) override { return true; }

    QPointer<PageCameraDriver> driver;
};

// The device library over the page cameras, with a fresh profile per start().
class PageCameraLibrary
{
public:
    PageCameraLibrary() { ZuDeviceDirector::registerPlugin(&m_plugin); }
    ~PageCameraLibrary()
    {
        stop();
        ZuDeviceDirector::unregisterPlugin(&m_plugin);
    }
    PageCameraLibrary(const PageCameraLibrary&) = delete;
    PageCameraLibrary& operator=(const PageCameraLibrary&) = delete;

    void start()
    {
        m_profile.renew();
        ZuDeviceDirector::getInstance()->createPhotoDevices();
    }
    static void stop()
    {
        TaDeviceSetManager::release();
        ZuDeviceDirector::release();
    }
    PageCameraDriver* driver() const { return m_plugin.driver; }

private:
    TestProfile m_profile;
    PageCameraPlugin m_plugin;
};
