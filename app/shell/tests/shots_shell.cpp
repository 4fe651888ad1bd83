// The desktop program's windows on the simulated microscope, one PNG each: the main window with
// live view, after a still, in every capture mode, with the XY scan panel set up and with a
// finished XY scan mosaic, the preferences with each of their pages, the file-save options, the
// About box, the licence notes, Save As, the open UserProfile, File, View and Service menus, the
// profile name and password dialogs, the log's Info, Warning and Error boxes, the box of a start
// whose data folder cannot be locked, the box of a file whose decoder was killed, the calibration
// question before a still, the question before a still replaces a file, and a still whose press
// sent the stage a move: the header while it waits for the stage, and the box of a stage that did
// not stand in time.
// Run by scripts/screenshots.sh under Xvfb.
#include "PrefStorageIndividualOptions.h"
#include "TaAppLogCallback.h"
#include "TaAppMenuBar.h"
#include "TaCameraHandler.h"
#include "TaCaptureOnceStageStands.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaGuiTitleBarStrip.h"
#include "TaPictureAtRest.h"
#include "TaProfileStore.h"
#include "TaProgramLook.h"
#include "TaQtTranslations.h"
#include "TaScreenshotSession.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"
#include "ZuKernelData.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuOutsideImageFile.h"
#include "ZuXYDriver.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedLayout>
#include <QRegularExpression>
#include <QSpinBox>
#include <QKeyEvent>
#include <QToolButton>

#include <cerrno>

namespace {

bool isLive()
{
    return TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() & 1;
}

// The program's folders, profile, language and look, as its start-up sets them.
void setUpLikeTheProgram(TaScreenshotSession& session)
{
    qputenv("ORVANTA_DEVICE_PLUGIN_PATH", ORVANTA_DRIVER_PLUGIN_DIR);
    TaToolPluginLoader::setPluginFolder(QStringLiteral(ORVANTA_TOOL_PLUGIN_DIR));
    ZuAppSettings::initialize(QStringLiteral("Marvedel"), QStringLiteral("ORVANTA"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), false);
    QDir().mkpath(TaProfileStore::profilesFolder());
    TaProfileStore::replaceWorkingProfile(QString(), false);
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());
    // A still stays on screen long enough to be shot.
    ZuAppSettings::setValue(QStringLiteral("ST_RevDuration"), 60);

    session.applyProgramLook(QStringLiteral("light"));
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
        if (!tool->isCaptureModeTool()
            || !session.waitFor(QStringLiteral("the capture mode %1 usable").arg(tool->getToolIdName()),
                                [tool] { return tool->isEnabled(); }))
            continue;
        // Unfolded at once: a panel shot while it unfolds on a busy computer has no height yet.
        tool->setAnimated(false);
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
    QStackedLayout* stack = window->getPreferencesPageStack();
    for (int row = 0; row < pages->count(); ++row) {
        pages->setCurrentRow(row);
        // Named after the page's class, not its title, so that a page's file has one name in every
        // language and the shots of two languages can be set side by side.
        const QWidget* page = stack->widget(row);
        QString pageName = page ? QString::fromLatin1(page->metaObject()->className()) : QString();
        pageName.replace(QRegularExpression(QStringLiteral("([a-z0-9])([A-Z])")), QStringLiteral("\\1-\\2"));
        session.shoot(preferences, QStringLiteral("preferences-%1-%2").arg(row + 1).arg(fileNamePart(pageName)));
    }
    preferences->reject();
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

// The UserProfile menu with its stored profiles open, one of them protected.
void shootProfileMenu(TaScreenshotSession& session, TaAppMenuBar* menuBar)
{
    const QString folder = ZuAppSettings::getProfilePath();
    for (const QString& name : {QStringLiteral("Fluorescence"), QStringLiteral("Brightfield 10x")}) {
        QSettings profile(folder + QLatin1Char('/') + name + QStringLiteral(".ini"), QSettings::IniFormat);
        profile.setValue(ZuAppSettings::getVersionGroup() + QStringLiteral("/protected"),
                         name == QLatin1String("Fluorescence") ? TaProfileStore::passwordDigest(name) : QByteArray());
    }
    menuBar->buildProfileMenu();
    QMenu* profiles = menuBar->profileMenu();
    menuBar->setActiveAction(profiles->menuAction());
    if (!session.waitFor(QStringLiteral("the UserProfile menu open"), [profiles] { return profiles->isVisible(); }))
        return;
    for (QAction* action : profiles->actions()) {
        if (action->menu())
            profiles->setActiveAction(action);
    }
    session.shootScreen(QStringLiteral("user-profile-menu"), 800);
    profiles->hide();
}

// The File, View and Service menus as they drop down from the menu bar.
void shootMenus(TaScreenshotSession& session, QMenuBar* menuBar)
{
    const QList<QPair<QString, QString>> menus{{QCoreApplication::translate("TaAppMenuBar", "File"), "file-menu"},
                                               {TaAppMenuBar::viewMenuTitle(), "view-menu"},
                                               {QCoreApplication::translate("TaAppMenuBar", "Service"), "service-menu"}};
    for (const auto& entry : menus) {
        QMenu* menu = nullptr;
        for (QAction* action : menuBar->actions()) {
            if (action->menu() && action->text() == entry.first)
                menu = action->menu();
        }
        if (!menu) {
            session.fail(QStringLiteral("No menu \"%1\" in the menu bar").arg(entry.first));
            continue;
        }
        menuBar->setActiveAction(menu->menuAction());
        if (session.waitFor(QStringLiteral("the menu \"%1\" open").arg(entry.first), [menu] { return menu->isVisible(); }))
            session.shootScreen(entry.second, 500);
        menu->hide();
    }
}

// Storing the settings under a new name asks for the name, then for a password.
void shootProfileDialogs(TaScreenshotSession& session, TaAppMenuBar* menuBar)
{
    session.shootModal(QStringLiteral("profile-name-dialog"), [menuBar] { menuBar->saveProfileAs(); });
    const QString file = ZuAppSettings::getProfilePath() + QStringLiteral("/Phase contrast.ini");
    session.shootModal(QStringLiteral("profile-password-dialog"),
                       [file] { TaProfileStore::storeProfileInFile(file, true); });
}

// The boxes of the log callback for a status that asks for a dialog: "Info", "Warning!" and
// "Error!", with messages the program gives in the language shown, each naming a file.
void shootLogBoxes(TaScreenshotSession& session, QWidget* window)
{
    const QString images = ZuAppSettings::getUserImagesPath();
    const QString still = images + QStringLiteral("/Sample 12.png");
    const QList<std::pair<ZuAppStatus::Category, QString>> boxes{
        {ZuAppStatus::Info,
         QCoreApplication::translate("TaSnapshotMediaSaver",
                                     "The program closed before the still was named; it is saved as %1")
             .arg(ZuDisplayText::path(images + QStringLiteral("/Sample 12 (2).png")))},
        {ZuAppStatus::Warning,
         QCoreApplication::translate("TaProfileStore",
                                     "Cannot read settings profile: %1. The current settings stay in force.")
             .arg(ZuDisplayText::isolated(
                 ZuFileError::cannotRead(ZuAppSettings::getProfilePath() + QStringLiteral("/Phase contrast.ini"),
                                         ZuFileError::reason(EACCES))))},
        {ZuAppStatus::Error, QCoreApplication::translate("TaAppMenuBar",
                                                         "Cannot save %1: files of this type cannot be written.")
                                 .arg(ZuDisplayText::path(still + QStringLiteral(".xyz")))}};
    const QStringList names{QStringLiteral("log-info-box"), QStringLiteral("log-warning-box"),
                            QStringLiteral("log-error-box")};
    for (int i = 0; i < boxes.size(); ++i) {
        const ZuAppStatus status(boxes.at(i).first, 0, boxes.at(i).second, QStringLiteral("TaCameraHandler::start"));
        session.shootModal(names.at(i), [&status, window] { showStatusMessageBox(status, window); });
    }
}

// A start on a data folder whose file system has no locks: the box names both reasons in words.
void shootUnguardedStartBox(TaScreenshotSession& session)
{
    const QString program = ZuAppSettings::getProgramName();
    const QString why = QCoreApplication::translate("TaSingleInstanceGuard",
                                                    "Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)")
                            .arg(ZuDisplayText::path(ZuAppSettings::getAppDataPath()), ZuFileError::lockReason(EINVAL),
                                 QStringLiteral("instance.lock"), ZuFileError::lockReason(ENOLCK));
    const ZuAppStatus status(ZuAppStatus::Error, 0,
                             QCoreApplication::translate("main",
                                                         "%1 does not start: it cannot make sure that no other %1 uses "
                                                         "its data folder at the same time.\n%2.")
                                 .arg(program, why),
                             QStringLiteral("main"));
    session.shootModal(QStringLiteral("unguarded-start-box"), [&status] { showStatusMessageBox(status, nullptr); });
}

// A file opened from outside whose decoder was killed (by the operator, or by the system short of
// memory): the box says so, through a decoder that kills itself.
void shootDecoderKilledBox(TaScreenshotSession& session, QWidget* window)
{
    const QString decoder = session.dataFolder() + QStringLiteral("/killed-decoder.sh");
    QFile script(decoder);
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\nkill -KILL $$\n") < 0) {
        session.fail(QStringLiteral("No decoder script %1").arg(decoder));
        return;
    }
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ZuOutsideImageFile::setDecoderProgram(decoder);
    ZuImage image;
    const ZuAppStatus status =
        ZuOutsideImageFile::load(ZuAppSettings::getUserImagesPath() + QStringLiteral("/Sample 12.png"), image);
    ZuOutsideImageFile::setDecoderProgram(QString());
    if (!status.isError()) {
        session.fail(QStringLiteral("A killed decoder read the file"));
        return;
    }
    session.shootModal(QStringLiteral("decoder-killed-box"), [&status, window] { showStatusMessageBox(status, window); });
}

// With "SB_Settings_ConfirmCalibration" a still first asks whether the calibration shown is right.
void shootCalibrationWarning(TaScreenshotSession& session, TaGuiMainWindow* window)
{
    ZuAppSettings::setValue(QStringLiteral("SB_Settings_ConfirmCalibration"), true);
    if (session.waitFor(QStringLiteral("live video before the calibration question"), isLive))
        session.shootModal(QStringLiteral("calibration-warning"), [window] { window->getLiveButton()->click(); });
    ZuAppSettings::setValue(QStringLiteral("SB_Settings_ConfirmCalibration"), false);
}

// With individual file names a still whose file is there already asks before it replaces it.
void shootStillFileExists(TaScreenshotSession& session, TaGuiMainWindow* window)
{
    auto* options = qobject_cast<PrefStorageIndividualOptions*>(window->getStorageOptionsDialog());
    if (!options) {
        session.fail(QStringLiteral("No file-save options"));
        return;
    }
    ZuAppSettings::setValue(QStringLiteral("ST_AutoSave"), 2);
    QDir().mkpath(options->getTargetFolder());
    const QString taken = QDir(options->getTargetFolder()).filePath(options->getFileName());
    QFile placeholder(taken);
    placeholder.open(QIODevice::WriteOnly);
    placeholder.close();
    if (session.waitFor(QStringLiteral("live video before the question of a file that is there"), isLive))
        session.shootModal(QStringLiteral("still-file-exists-question"), [window] { window->getLiveButton()->click(); });
    ZuAppSettings::setValue(QStringLiteral("ST_AutoSave"), 1);
}

// Sends the stage to the target and waits for the end of its move.
bool moveStageTo(TaScreenshotSession& session, ZuXYDriver* xy, const QVariant& target, const QString& what)
{
    bool finished = false;
    const QMetaObject::Connection ends =
        QObject::connect(xy, &ZuXYDriver::signalXYMoveFinished, [&finished](int, int, bool) { finished = true; });
    const bool arrived = xy->setParamValue(ZuAccessoryDriver::AccParamXYPos, target).isOk()
        && session.waitFor(what, [&finished] { return finished; });
    QObject::disconnect(ends);
    return arrived;
}

void pressKey(QWidget* field, int code, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

// The digits alone: the entry stays under way until something confirms it.
void typeDigits(QWidget* field, const QString& digits)
{
    for (const QChar digit : digits)
        pressKey(field, Qt::Key_0 + digit.digitValue(), QString(digit));
}

// Keys as the operator types them into a field, then Return.
void typeInto(QWidget* field, const QString& digits)
{
    typeDigits(field, digits);
    pressKey(field, Qt::Key_Return, QString());
}

// Live video again after a still or a scan, before what follows is shot.
void restartLive(TaScreenshotSession& session, TaGuiMainWindow* window, const QString& after)
{
    window->cameraHandler()->slotStartLive();
    session.waitFor(QStringLiteral("live video again after ") + after, isLive);
}

// A position typed into the stage panel's "X pos." without Return, then the live button: the
// press sends the stage on its way and the still waits for it to stand, the header saying so. A
// stage that does not stand within the wait's time-out (shortened here) is told in a box.
void shootStillWaitingForStage(TaScreenshotSession& session, QWidget* shown, TaGuiMainWindow* window)
{
    TaToolBase* stage = TaToolBase::getTool(QStringLiteral("XYZ"));
    auto* xy = qobject_cast<ZuXYDriver*>(
        ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers().value(ZuAccessoryDriver::AccTypeXY));
    if (!stage || !xy || !xy->isDeviceActivated()) {
        session.fail(QStringLiteral("No active XY stage for the still that waits for it"));
        return;
    }
    if (!stage->isActive())
        stage->getToolButton()->click();
    QWidget* panel = stage->getGuiWidget();
    auto* expert = panel->findChild<QPushButton*>(QStringLiteral("thePbExpert"));
    auto* field = panel->findChild<QSpinBox*>(QStringLiteral("theSbXPos"));
    auto* velocity = panel->findChild<QSpinBox*>(QStringLiteral("theSbXVel"));
    if (!expert || !field || !velocity) {
        session.fail(QStringLiteral("The XYZ stage panel lacks its expert page's X fields"));
        return;
    }
    expert->click();
    const int velocityBefore = velocity->value();
    // Slow enough for the wait to be seen, far enough to take a while.
    velocity->setValue(200);
    TaCameraHandler* handler = window->cameraHandler();
    const auto typeAndPress = [&](int distance) {
        QApplication::setActiveWindow(window);
        field->setFocus();
        field->selectAll();
        const int x = xy->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList().value(0).toInt();
        const int target = x + distance <= field->maximum() ? x + distance : x - distance;
        typeDigits(field, QString::number(target));
        window->getLiveButton()->click();
    };
    const auto standing = [] { return TaPictureAtRest::stageStands(); };
    if (!session.waitFor(QStringLiteral("live video before the still that waits for the stage"), isLive))
        return;
    typeAndPress(2000);
    if (session.waitFor(QStringLiteral("the still waiting for the stage"),
                        [handler] { return handler->captureAfterMove()->isWaiting(); }))
        session.shoot(shown, QStringLiteral("main-window-still-waits-for-stage"));
    window->getLiveButton()->click();
    session.waitFor(QStringLiteral("the stage standing after the first move"), standing);

    handler->captureAfterMove()->setTimeOutMs(100);
    session.shootModal(QStringLiteral("stage-not-standing-box"), [&] { typeAndPress(2000); });
    handler->captureAfterMove()->setTimeOutMs(TaCaptureOnceStageStands::kTimeOutMs);
    session.waitFor(QStringLiteral("the stage standing after the second move"), standing);
    velocity->setValue(velocityBefore);
    restartLive(session, window, QStringLiteral("the still that waited for the stage"));
}

// A 2 x 2 XY scan from the homed stage, started with the live button: the main window then shows
// the finished mosaic for the review time.
void shootFinishedMosaic(TaScreenshotSession& session, QWidget* shown, TaGuiMainWindow* window)
{
    TaToolBase* stage = TaToolBase::getTool(QStringLiteral("XYZ"));
    TaToolBase* scan = TaToolBase::getTool(QStringLiteral("XYScan"));
    if (!stage || !scan) {
        session.fail(QStringLiteral("No XYZ stage or XY scan tool in this build"));
        return;
    }
    if (!session.waitFor(QStringLiteral("the XYZ stage tool usable"), [stage] { return stage->isEnabled(); }))
        return;
    stage->getToolButton()->click();
    auto* home = stage->getGuiWidget()->findChild<QPushButton*>(QStringLiteral("thePBHomeXY"));
    if (!home) {
        session.fail(QStringLiteral("The XYZ stage tool has no Home button"));
        return;
    }
    home->click();
    // Home runs the simulated stage to its reference: slow beside other work.
    if (!session.waitFor(QStringLiteral("the XY scan tool usable after Home"), [scan] { return scan->isEnabled(); }))
        return;
    scan->getToolButton()->click();
    QWidget* panel = scan->getGuiWidget();
    auto* corner = panel->findChild<QPushButton*>(QStringLiteral("thePbTl"));
    auto* rows = panel->findChild<QDoubleSpinBox*>(QStringLiteral("theSbRows"));
    auto* columns = panel->findChild<QDoubleSpinBox*>(QStringLiteral("theSbCols"));
    if (!corner || !rows || !columns) {
        session.fail(QStringLiteral("The XY scan panel lacks its corner or grid fields"));
        return;
    }
    corner->click();
    rows->setValue(2);
    columns->setValue(2);
    // The panel as the main window draws it: its real width and the window's font.
    session.shoot(shown, QStringLiteral("main-window-xy-scan"), 1000);
    session.shoot(panel, QStringLiteral("xy-scan-panel"));
    // More rows than the stage has room for, confirmed with Return: refused, the number kept as
    // typed, and the message beside the tool column, over the image, covering no caption.
    QApplication::setActiveWindow(window);
    rows->setFocus();
    rows->selectAll();
    typeInto(rows, QStringLiteral("100"));
    session.shoot(shown, QStringLiteral("main-window-xy-scan-refused-rows"));
    // Typing again takes the message away; the grid stays 2 x 2.
    rows->selectAll();
    typeInto(rows, QStringLiteral("2"));
    // The top-left corner at the end of the travel leaves room for one column: two are refused,
    // and the refusal says why. The grid is then set up again where it was.
    auto* xy = qobject_cast<ZuXYDriver*>(
        ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers().value(ZuAccessoryDriver::AccTypeXY));
    if (!xy) {
        session.fail(QStringLiteral("No XY stage driver"));
        return;
    }
    const QVariant start = xy->getParamValue(ZuAccessoryDriver::AccParamXYPos);
    if (!moveStageTo(session, xy, xy->getParamMinMax(ZuAccessoryDriver::AccParamXYPos).second,
                     QStringLiteral("the stage at the end of its travel")))
        return;
    corner->click();
    columns->setFocus();
    columns->selectAll();
    typeInto(columns, QStringLiteral("2"));
    session.shoot(shown, QStringLiteral("main-window-xy-scan-refused-columns"));
    columns->selectAll();
    typeInto(columns, QStringLiteral("1"));
    if (!moveStageTo(session, xy, start, QStringLiteral("the stage back at the scan's corner")))
        return;
    corner->click();
    rows->setValue(2);
    columns->setValue(2);
    // The mosaic is wider than the picture shown before the scan.
    const auto shownWidth = [] {
        return ZuKernelData::getInstance()->getMediaInfo().getParameter(ZuMediaInfo::ParamImageSize).toSize().width();
    };
    const int before = shownWidth();
    window->getLiveButton()->click();
    if (session.waitFor(QStringLiteral("the 2 x 2 XY scan finished with its mosaic shown"),
                        [scan, &shownWidth, before] { return !scan->isActive() && shownWidth() > before; }))
        session.shoot(shown, QStringLiteral("main-window-mosaic"), 1000);
    restartLive(session, window, QStringLiteral("the scan"));
}

} // namespace

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication application(argc, argv);
    TaScreenshotSession session(QStringLiteral("shell"), application.arguments());
    if (!session.isValid())
        return 2;
    setUpLikeTheProgram(session);

    auto* window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    TaProgramLook::applyMainWindowFont(window);
    TaGuiTitleBarStrip::makeFrameless(window);
    auto* strip = new TaGuiTitleBarStrip(QRect(100, 60, 1600, 950), false);
    TaGuiTitleBarStrip::makeFrameless(strip);
    strip->setWindowTitle(ZuAppSettings::getProgramName());
    strip->setMinimumSize(window->minimumSize());
    strip->setContentWindow(window);
    window->setMinimumSize(0, 0);
    window->setTitleBarStrip(strip);
    strip->show();
    if (session.requireLiveImage(QStringLiteral("main-window-live")))
        session.shoot(strip, QStringLiteral("main-window-live"), 1000);

    shootCaptureModes(session, strip);

    window->getLiveButton()->click();
    if (session.waitFor(QStringLiteral("the still shown after the live button"), [] {
            return ZuKernelData::getInstance()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaCameraStill;
        }))
        session.shoot(strip, QStringLiteral("main-window-after-still"), 1000);
    restartLive(session, window, QStringLiteral("the still"));
    shootFinishedMosaic(session, strip, window);

    shootPreferences(session, window);

    QDialog* options = window->getStorageOptionsDialog();
    session.shoot(options, QStringLiteral("file-save-options"));
    options->hide();

    if (QAction* about = menuAction(strip->findChild<QMenuBar*>(), QCoreApplication::translate("TaAppMenuBar", "About")))
        session.shootModal(QStringLiteral("about"), [about] { about->trigger(); });
    else
        session.fail(QStringLiteral("No About entry in the menu bar"));

    auto* menuBar = strip->findChild<TaAppMenuBar*>();
    session.shootModal(QStringLiteral("licenses"), [menuBar] { menuBar->slotLicensesDlg(); });
    session.shootModal(QStringLiteral("save-as"), [menuBar] { menuBar->slotSaveFileAs(); });
    shootProfileMenu(session, menuBar);
    shootMenus(session, menuBar);
    shootProfileDialogs(session, menuBar);
    shootLogBoxes(session, window);
    shootUnguardedStartBox(session);
    shootDecoderKilledBox(session, window);
    shootCalibrationWarning(session, window);
    shootStillFileExists(session, window);
    shootStillWaitingForStage(session, strip, window);

    window->close();
    delete strip;
    return session.exitCode();
}
