// The desktop program's windows on the simulated microscope, one PNG each: the main window with
// live view, after a still and in every capture mode, the preferences with each of their pages,
// the file-save options and the About box. Run by scripts/screenshots.sh under Xvfb.
#include "QtAdvancedStylesheet.h"
#include "TaAppStyle.h"
#include "TaCameraHandler.h"
#include "TaCloseCoordinator.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaGuiTitleBarStrip.h"
#include "TaProfileStore.h"
#include "TaQtTranslations.h"
#include "TaScreenshotSession.h"
#include "TaStyleChoice.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "ZuAppSettings.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Lets the program run until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < timeoutMs)
        TaScreenshotSession::settle(20);
    return condition();
}

bool isLive()
{
    return TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() & 1;
}

// The program's folders, profile, language and look, as its start-up sets them.
void setUpLikeTheProgram(QApplication& application, const QString& language)
{
    qputenv("ORVANTA_DEVICE_PLUGIN_PATH", ORVANTA_DRIVER_PLUGIN_DIR);
    TaToolPluginLoader::setPluginFolder(QStringLiteral(ORVANTA_TOOL_PLUGIN_DIR));
    ZuAppSettings::initialize(QStringLiteral("Marvedel"), QStringLiteral("ORVANTA"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), false);
    QDir().mkpath(TaProfileStore::profilesFolder());
    TaProfileStore::replaceWorkingProfile(QString(), false);
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), language);
    // A still stays on screen long enough to be shot.
    ZuAppSettings::setValue(QStringLiteral("ST_RevDuration"), 60);

    const TaStyleChoice style = TaStyleChoice::choose(QStringLiteral(ORVANTA_STYLES_DIR), QStringLiteral("Windows"),
                                                      QStringLiteral("light"));
    application.setStyle(new TaAppStyle(style.windowsStyle ? QStyleFactory::create(QStringLiteral("fusion")) : nullptr));
    acss::QtAdvancedStylesheet* manager = acss::QtAdvancedStylesheet::getInstance();
    manager->setCurrentTheme(style.theme);
    manager->updateStylesheet(false, false);
    application.setStyleSheet(acss::getStylesheet());
    installQtTranslators();
}

QString fileNamePart(QString text)
{
    text = text.toLower();
    text.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    return text.remove(QRegularExpression(QStringLiteral("^-|-$")));
}

void shootCaptureModes(TaScreenshotSession& session, QWidget* window)
{
    for (TaToolBase* tool : TaToolBase::getToolsList()) {
        if (!tool->isCaptureModeTool())
            continue;
        if (!tool->isEnabled()) {
            std::printf("mode %s is not available in this build\n", qPrintable(tool->getToolIdName()));
            continue;
        }
        tool->slotActivate(true);
        session.shoot(window, QStringLiteral("mode-") + fileNamePart(tool->getToolIdName()), 800);
    }
    // Back to still mode for what follows.
    for (TaToolBase* tool : TaToolBase::getToolsList()) {
        if (tool->isCaptureModeTool() && tool->getToolIdName() == QLatin1String("Still"))
            tool->slotActivate(true);
    }
}

void shootPreferences(TaScreenshotSession& session, TaGuiMainWindow* window)
{
    window->openPreferenceDlg(0);
    QDialog* preferences = window->getPreferencesDialog();
    QListWidget* pages = window->getPreferencesPageList();
    if (pages->count() == 0)
        session.shoot(preferences, QStringLiteral("preferences"));
    for (int row = 0; row < pages->count(); ++row) {
        pages->setCurrentRow(row);
        session.shoot(preferences, QStringLiteral("preferences-%1-%2").arg(row + 1).arg(fileNamePart(pages->item(row)->text())));
    }
    preferences->reject();
}

// A modal box is shot from the screen while it is open, then closed.
void shootModal(TaScreenshotSession& session, const QString& name, const std::function<void()>& open)
{
    QTimer::singleShot(0, [&session, name] {
        waitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
        session.shootScreen(name, 500);
        TaCloseCoordinator::endModalBoxes();
    });
    open();
}

QAction* menuAction(QMenuBar* menuBar, const QString& text)
{
    if (!menuBar)
        return nullptr;
    for (QAction* menu : menuBar->actions()) {
        if (!menu->menu())
            continue;
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TaScreenshotSession session(QStringLiteral("shell"), application.arguments());
    if (!session.isValid())
        return 2;
    setUpLikeTheProgram(application, session.language());

    auto* window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    auto* strip = new TaGuiTitleBarStrip(QRect(100, 60, 1600, 950), false);
    strip->setWindowFlags(strip->windowFlags() | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    strip->setWindowTitle(ZuAppSettings::getProgramName());
    strip->setMinimumSize(window->minimumSize());
    strip->setContentWindow(window);
    window->setMinimumSize(0, 0);
    window->setTitleBarStrip(strip);
    strip->show();
    if (!waitFor(isLive, 20000))
        std::fprintf(stderr, "live view did not start\n");
    session.shoot(strip, QStringLiteral("main-window-live"), 1000);

    shootCaptureModes(session, strip);

    window->getLiveButton()->click();
    waitFor([] { return ZuKernelData::getInstance()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaCameraStill; },
            20000);
    session.shoot(strip, QStringLiteral("main-window-after-still"), 1000);
    window->cameraHandler()->slotStartLive();
    waitFor(isLive, 20000);

    shootPreferences(session, window);

    QDialog* options = window->getStorageOptionsDialog();
    session.shoot(options, QStringLiteral("file-save-options"));
    options->hide();

    if (QAction* about = menuAction(strip->findChild<QMenuBar*>(), QCoreApplication::translate("TaAppMenuBar", "About")))
        shootModal(session, QStringLiteral("about"), [about] { about->trigger(); });
    else
        std::fprintf(stderr, "no About entry in the menu bar\n");

    window->close();
    delete strip;
    return session.exitCode();
}
