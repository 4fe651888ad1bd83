// Screenshots of the network camera's windows: the preferences dialog on its "Network camera"
// page, opened from the File > Preferences menu of the program's own main window.
//   shots_camera_driver OUT [LANGUAGE]

#include "DvPipelineDriverPlugin.h"
#include "QtAdvancedStylesheet.h"
#include "TaAppStyle.h"
#include "TaGuiMainWindow.h"
#include "TaScreenshotSession.h"
#include "TaStyleChoice.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QSettings>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TaScreenshotSession session(QStringLiteral("camera_driver"), application.arguments());
    if (!session.isValid())
        return 2;
    ZuAppSettings::initialize(QStringLiteral("Marvedel"), QStringLiteral("ORVANTA"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), false);
    ZuAppSettings::setProfile(new QSettings(session.dataFolder() + QStringLiteral("/current.ini"), QSettings::IniFormat));
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());

    // Styled as the program styles itself.
    const TaStyleChoice style = TaStyleChoice::choose(QStringLiteral(ORVANTA_STYLES_DIR), QStringLiteral("Windows"),
                                                      QStringLiteral("light"));
    application.setStyle(new TaAppStyle(style.windowsStyle ? QStyleFactory::create(QStringLiteral("fusion")) : nullptr));
    acss::QtAdvancedStylesheet::getInstance()->setCurrentTheme(style.theme);
    acss::QtAdvancedStylesheet::getInstance()->updateStylesheet(false, false);
    application.setStyleSheet(acss::getStylesheet());

    // The plug-in in process, and no other device plug-in: the page is what is shot.
    DvPipelineDriverPlugin plugin;
    ZuDeviceDirector::registerPlugin(&plugin);
    auto* window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    window->resize(1280, 800);
    window->show();
    session.settle(500);

    QAction* networkCamera = nullptr;
    if (QMenu* menu = window->getPreferencesMenu()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == QCoreApplication::translate("DvPipelineDriverPlugin", "Network camera"))
                networkCamera = action;
        }
    }
    if (!networkCamera) {
        std::fprintf(stderr, "No \"Network camera\" entry in the preferences menu\n");
        return 1;
    }
    networkCamera->trigger();
    session.shoot(window->getPreferencesDialog(), QStringLiteral("preferences-network-camera"), 800);
    window->getPreferencesDialog()->reject();

    window->close();
    delete window;
    ZuDeviceDirector::release();
    ZuDeviceDirector::unregisterPlugin(&plugin);
    return session.exitCode();
}
