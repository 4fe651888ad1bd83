#pragma once

#include "ScriptedStageDrivers.h"
#include "StageLedColour.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindowBase.h"
#include "TaGuiXYZStage.h"
#include "TaStagoraResources.h"
#include "TaToolBase.h"
#include "ToolAreaWindow.h"
#include "TestProfile.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"

#include <QMutex>
#include <QtTest>

// Every status that reaches the log while it lives, whole (destination and cause included).
class StatusCapture
{
public:
    StatusCapture()
    {
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            QMutexLocker locker(&m_mutex);
            m_statuses.append(status);
        });
    }
    ~StatusCapture() { ZuAppStatus::setLogCB(nullptr); }
    StatusCapture(const StatusCapture&) = delete;
    StatusCapture& operator=(const StatusCapture&) = delete;

    QList<ZuAppStatus> statuses() const
    {
        QMutexLocker locker(&m_mutex);
        return m_statuses;
    }
    // The statuses with this message.
    QList<ZuAppStatus> withMessage(const QString& message) const
    {
        QList<ZuAppStatus> found;
        for (const ZuAppStatus& status : statuses()) {
            if (status.getMessage() == message)
                found.append(status);
        }
        return found;
    }
    void clear()
    {
        QMutexLocker locker(&m_mutex);
        m_statuses.clear();
    }

private:
    mutable QMutex m_mutex;
    QList<ZuAppStatus> m_statuses;
};

// The stage panel in a main window over the device library with the scripted stage drivers
// and the fake cameras: start() builds it all from the listed drivers, stop() takes it down.
class StagePanelRig
{
public:
    StagePanelRig()
    {
        initStagoraResources();
        ZuDeviceDirector::registerPlugin(&plugin);
    }
    ~StagePanelRig()
    {
        stop();
        ZuDeviceDirector::unregisterPlugin(&plugin);
    }
    StagePanelRig(const StagePanelRig&) = delete;
    StagePanelRig& operator=(const StagePanelRig&) = delete;

    void start(const QList<ScriptedStagePlugin::Entry>& entries)
    {
        plugin.entries = entries;
        profile.renew();
        ZuDeviceDirector::getInstance()->createPhotoDevices();
        window = new ToolAreaWindow;
        panel = new TaGuiXYZStage(window);
    }

    void stop()
    {
        delete window;
        window = nullptr;
        panel = nullptr;
        TaDeviceSetManager::release();
        ZuDeviceDirector::release();
    }

    // Shows the window with the tool open in its column, as the operator opens it, and makes it the
    // active window; null when it is not shown, or the panel not unfolded, in time.
    QWidget* showPanel(const QString& toolId = QStringLiteral("XYZ"))
    {
        TaToolBase* tool = TaToolBase::getTool(toolId);
        tool->setEnabled(true, false);
        tool->slotActivate(true);
        window->show();
        // The panel's content unfolds (its height animated) and the window then grows to hold it.
        QWidget* content = tool->getGuiWidget()->parentWidget();
        const auto unfolded = [this, content] {
            return content->maximumHeight() == QWIDGETSIZE_MAX && window->height() >= window->minimumSizeHint().height();
        };
        if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitFor(unfolded, 60000))
            return nullptr;
        QApplication::setActiveWindow(window);
        return window;
    }

    static TaDeviceSetManager* devices() { return TaDeviceSetManager::getInstance(); }

    // Activates the set of the first fake camera, with the camera local or behind a server.
    static bool activateSet(bool remoteCamera = false)
    {
        return setRemoteCamera(remoteCamera) && devices()->activateDeviceSet(QStringLiteral("Fake A")).isOk();
    }
    // Whether the first fake camera is reached through a camera server; also while it is inactive.
    static bool setRemoteCamera(bool remote)
    {
        ZuPhotoDevice* camera = ZuDeviceDirector::getInstance()->getPhotoDevice(QStringLiteral("Fake A"));
        if (!camera)
            return false;
        return camera->getDriver()
            ->setCameraParam(camera->getDeviceId(), ZuPhotoDeviceDriver::CamParamCapabilities,
                             remote ? int(ZuPhotoDeviceDriver::CamCapRemote) : 0)
            .isOk();
    }

    TestProfile profile;
    ScriptedStagePlugin plugin;
    TaGuiMainWindowBase* window = nullptr;
    TaGuiXYZStage* panel = nullptr;
};

inline ScriptedStagePlugin::Entry xyEntry(const QString& name, const ScriptedSetup& setup = ScriptedSetup())
{
    return {name, ZuAccessoryDriver::AccTypeXY, setup};
}

inline ScriptedStagePlugin::Entry zEntry(const QString& name, const ScriptedSetup& setup = ScriptedSetup())
{
    return {name, ZuAccessoryDriver::AccTypeZ, setup};
}
