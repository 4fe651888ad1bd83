// Screenshots of the network camera's windows: the program's own main window showing the live
// image of the camera server program (started here on 127.0.0.1, so run it under the ports
// lock) and recording it in video mode, and the preferences dialog on its "Network camera" and
// "Device Configuration" pages, each opened from the File > Preferences menu; the colour,
// black-and-white and exposure tool buttons, the colour page and the exposure page (automatic and
// expert) in their tools, the effect page alone (no tool shows it) and the balance pipette's
// magnifier over the live image; last, the box in which a second desktop program on the same
// camera server says why its network camera shows no live image.
//   shots_camera_driver OUT [LANGUAGE]

#include "DvGuiPlineExposure.h"
#include "DvDiscoveryControl.h"
#include "DvPipelineDriverPlugin.h"
#include "DvPlineCamera.h"
#include "DvRemotePipelineHolder.h"
#include "DvServerProcess.h"
#include "TaAppLogCallback.h"
#include "TaCameraHandler.h"
#include "TaGuiMainWindow.h"
#include "TaProfileStore.h"
#include "TaProgramLook.h"
#include "VideoMode.h"
#include "ZuSignalCenter.h"
#include "TaScreenshotSession.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "ZuGsEditor.h"
#include "ZuKernelData.h"
#include "ZuLocalPipeline.h"
#include "iZUKernelImage.h"
#include "ZuAppSettings.h"
#include "TaDeviceSetManager.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuPipelineError.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QSlider>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsSceneHoverEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const QString kCameraName = QStringLiteral("NetworkCam:127.0.0.1");

// The preferences dialog on the page of that menu entry; false when the menu has none.
bool openPreferences(TaScreenshotSession& session, TaGuiMainWindow* window, const QString& entry)
{
    if (QMenu* menu = window->getPreferencesMenu()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                action->trigger();
                return true;
            }
        }
    }
    session.fail(QStringLiteral("No \"%1\" entry in the preferences menu").arg(entry));
    return false;
}

bool liveOnTheNetworkCamera()
{
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    const ZuPhotoDevice* camera = manager->getActiveCamera();
    return camera && camera->getName() == kCameraName
           && (manager->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() & ZuPhotoDeviceDriver::CamStateLive);
}

// Opens the tool and shoots the main window with its panel.
void shootTool(TaScreenshotSession& session, QWidget* window, const QString& idName, const QString& name)
{
    if (TaToolBase* tool = TaToolBase::getTool(idName)) {
        tool->slotActivate(true);
        session.shoot(window, name, 800);
    } else {
        session.fail(QStringLiteral("No tool \"%1\"").arg(idName));
    }
}

// The grey pipette of the exposure page over the middle of the live image.
void showMagnifier(DvGuiPlineExposure* page)
{
    page->theTBGrayBalanceExpert->click();
    ZuGsManipulator* pipette = ZuGsEditor::getInstance()->getActiveManipulator();
    const iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    if (!pipette || !image)
        return;
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverEnter);
    hover.setPos(QPointF(image->getImageArea().center()));
    pipette->hoverEnterEvent(&hover);
}

// A second desktop program on the same server, played by a second driver in this process while
// the window's own streams: its stream writer is refused, and its window says why there is no
// live image. The box is shot alone, then closed.
void shootSecondProgram(TaScreenshotSession& session, TaGuiMainWindow* window)
{
    ZuAppStatus told;
    ZuAppStatus::setLogCB([&told](ZuAppStatus status) {
        if (status.getPreferredDestination() & ZuAppStatus::DestDialog)
            told = status;
    });
    {
        DvRemotePipelineHolder holder;
        DvPlineCamera other(&holder);
        if (session.waitFor(QStringLiteral("the second program hearing the camera server"),
                            [&other] { return other.enumerateDevices().contains(kCameraName); })) {
            if (other.activateDevice(other.enumerateDevices().value(kCameraName), true))
                session.fail(QStringLiteral("The second program got the camera"));
            // The box comes once the activation has returned.
            session.waitFor(QStringLiteral("the box of the second program"), [&told] { return told.isError(); });
        }
    }
    ZuAppStatus::setLogCB(nullptr);
    // The second driver's end stopped the process's discovery, which the window's driver keeps.
    ZuLocalPipeline::getInstance()->monitorRemotePipelines(true, QStringLiteral("lo"), DvDiscoveryControl::kDiscoveryPort);
    if (!told.isError())
        return;
    // The box alone: behind it on this screen is the first program's window with its live image,
    // which the second program would not show.
    session.shootModal(QStringLiteral("second-program-no-live-image"), [&told, window] { showStatusMessageBox(told, window); });
}

// The box that tells of a camera server started without a desktop session: its display refused,
// the picture shown in the program only. Nothing failed, so it is an information.
void shootServerWithoutScreen(TaScreenshotSession& session, TaGuiMainWindow* window)
{
    const ZuAppStatus refused(ZuAppStatus::Error, ZuPipelineError::NoScreen, QStringLiteral("No screen"),
                              QStringLiteral("ZuRemoteSession::createNode"));
    const ZuAppStatus told = DvPlineCamera::displayRefusal(refused, QStringLiteral("192.168.1.20"));
    session.shootModal(QStringLiteral("server-without-screen"), [&told, window] { showStatusMessageBox(told, window); });
}

} // namespace

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication application(argc, argv);
    TaScreenshotSession session(QStringLiteral("camera_driver"), application.arguments());
    if (!session.isValid())
        return 2;
    ZuAppSettings::initialize(QStringLiteral("Marvedel"), QStringLiteral("ORVANTA"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), false);
    // The working profile where the program keeps it, so that Cancel in the preferences brings
    // back the settings from before, as in the program.
    QDir().mkpath(TaProfileStore::profilesFolder());
    TaProfileStore::replaceWorkingProfile(QString(), false);
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());

    // Styled as the program styles itself.
    session.applyProgramLook(QStringLiteral("light"));

    // The network camera chosen last time, found on the loopback network.
    ZuAppSettings::setValue(QStringLiteral("Active_device_set"), kCameraName);
    ZuAppSettings::beginGroup(QStringLiteral("NetworkCamera"));
    ZuAppSettings::setValue(QStringLiteral("Network"), QStringLiteral("lo"));
    ZuAppSettings::endGroup();
    DvServerProcess server(QStringLiteral(ORVANTA_SERVER));
    if (!server.start()) {
        session.fail(QStringLiteral("The camera server did not start: %1").arg(server.failure()));
        return session.exitCode();
    }

    // Recordings: the program records what the clip-export plug-in offers, mp4 files here.
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions, &application,
                     [](QStringList& extensions) {
                         if (!extensions.contains(QStringLiteral("mp4")))
                             extensions << QStringLiteral("mp4");
                     });
    ZuAppSettings::setValue(QStringLiteral("MediaPath"), session.dataFolder() + QStringLiteral("/Media"));
    ZuAppSettings::setValue(QStringLiteral("ST_AutoSave"), 1);
    ZuAppSettings::setValue(QStringLiteral("ST_VideoFormat"), QStringLiteral("mp4"));

    // The plug-in in process, and no other device plug-in: its camera is what is shown. The
    // camera tools' plug-in files, and no other tool plug-in.
    DvPipelineDriverPlugin plugin;
    ZuDeviceDirector::registerPlugin(&plugin);
    QTemporaryDir tools;
    for (const char* file : {HUEVAR_FILE, GRISANE_FILE, LUMETTA_FILE})
        QFile::copy(QString::fromLatin1(file), tools.filePath(QFileInfo(QString::fromLatin1(file)).fileName()));
    TaToolPluginLoader::setPluginFolder(tools.path());
    auto* window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    TaProgramLook::applyMainWindowFont(window);
    window->resize(1280, 800);
    window->show();
    if (session.requireLiveImage(QStringLiteral("main-window-network-camera"), liveOnTheNetworkCamera))
        session.shoot(window, QStringLiteral("main-window-network-camera"), 1500);

    // Recording in video mode. The capture tools are enabled once live video runs.
    TaCameraHandler* handler = window->cameraHandler();
    if (session.waitFor(QStringLiteral("video mode usable"), [handler] { return handler->videoMode()->tool()->isEnabled(); })) {
        // Unfolded at once: a panel shot while it unfolds on a busy computer has no height yet.
        handler->videoMode()->tool()->setAnimated(false);
        handler->videoMode()->tool()->slotActivate(true);
        if (session.waitFor(QStringLiteral("video mode chosen"), [handler] { return handler->currentMode() == 2; })) {
            window->getLiveButton()->click();
            if (!handler->recording()->isRecording())
                session.fail(QStringLiteral("No recording from %1").arg(kCameraName));
            else
                session.shoot(window, QStringLiteral("main-window-network-camera-recording"), 1500);
        }
        if (handler->recording()->isRecording())
            window->getLiveButton()->click();
    }

    const char* context = "DvPipelineDriverPlugin";
    if (openPreferences(session, window, QCoreApplication::translate(context, "Network camera")))
        session.shoot(window->getPreferencesDialog(), QStringLiteral("preferences-network-camera"), 800);
    window->getPreferencesDialog()->reject();
    if (openPreferences(session, window, QCoreApplication::translate("TaDeviceConfigurationPage", "Device Configuration")))
        session.shoot(window->getPreferencesDialog(), QStringLiteral("preferences-device-configuration"), 800);
    window->getPreferencesDialog()->reject();

    if (TaToolBase* color = TaToolBase::getTool(QStringLiteral("Color")))
        session.shoot(color->getToolButton()->parentWidget(), QStringLiteral("camera-tool-buttons"), 500);
    shootTool(session, window, QStringLiteral("Color"), QStringLiteral("color-page"));
    shootTool(session, window, QStringLiteral("Exposure"), QStringLiteral("exposure-page-expert"));
    TaToolBase* exposureTool = TaToolBase::getTool(QStringLiteral("Exposure"));
    if (auto* exposure = qobject_cast<DvGuiPlineExposure*>(exposureTool ? exposureTool->getGuiWidget() : nullptr)) {
        exposure->thePBAuto->click();
        session.shoot(window, QStringLiteral("exposure-page-auto"), 800);
        exposure->thePBExpert->click();
        showMagnifier(exposure);
        session.shoot(window, QStringLiteral("pipette-magnifier"), 800);
        exposure->setPipetteActive(false);
    }
    std::unique_ptr<QWidget> effect(TaDeviceSetManager::getInstance()->createEffectGui());
    if (effect) {
        session.shoot(effect.get(), QStringLiteral("effect-page"), 500);
        // Each level's caption beside its title: the longest word differs from language to language.
        const QStringList levelNames{QStringLiteral("soft"), QStringLiteral("middle"), QStringLiteral("strong")};
        for (int level = 1; level <= levelNames.size(); ++level) {
            for (const char* slider : {"theSLDynamic", "theSLNoiseRed"})
                if (auto* levelSlider = effect->findChild<QSlider*>(QLatin1String(slider)))
                    levelSlider->setValue(level);
            session.shoot(effect.get(), QStringLiteral("effect-page-") + levelNames.at(level - 1), 500);
        }
    }
    effect.reset();
    shootSecondProgram(session, window);
    shootServerWithoutScreen(session, window);

    window->close();
    delete window;
    ZuDeviceDirector::release();
    ZuDeviceDirector::unregisterPlugin(&plugin);
    server.stop();
    return session.exitCode();
}
