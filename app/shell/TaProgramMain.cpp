#include "TaProgramMain.h"

#include "QtAdvancedStylesheet.h"
#include "TaAbruptEnd.h"
#include "TaAppGlobals.h"
#include "TaAppLogCallback.h"
#include "TaCaptureSettings.h"
#include "TaCloseCoordinator.h"
#include "TaCommandLineOptions.h"
#include "TaDataFolderCheck.h"
#include "TaDisplayScaling.h"
#include "TaDisplayUnreachable.h"
#include "TaEndOfRun.h"
#include "TaFileDialogTexts.h"
#include "TaGuiMainWindow.h"
#include "TaGuiTitleBarStrip.h"
#include "TaLogFile.h"
#include "TaProfileStore.h"
#include "TaProgramLook.h"
#include "TaProgramTranslator.h"
#include "TaQtTranslations.h"
#include "TaShellSettingRules.h"
#include "TaSingleInstanceGuard.h"
#include "TaStartupCleanup.h"
#include "TaStartupLanguage.h"
#include "TaStyleChoice.h"
#include "TaTerminationSignals.h"
#include "TaWindowPlacement.h"
#include "TaWindowShownNote.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"
#include "ZuDisplayLoss.h"
#include "ZuDisplayText.h"
#include "ZuImage.h"
#include "ZuUnattendedRun.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSplashScreen>
#include <QSvgRenderer>

#include <cstdio>
#include <memory>

namespace {

constexpr qint64 kImageMemPoolBytes = 0x40000000;

// The folder of the program file: from the first argument when it names an existing file,
// else (a program started through PATH) from the running executable itself.
QString findProgramFolder(int argc, char** argv)
{
    if (argc > 0 && argv && argv[0]) {
        const QFileInfo program(QString::fromLocal8Bit(argv[0]));
        if (program.exists())
            return program.absolutePath();
    }
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.exists() ? QFileInfo(self.canonicalFilePath()).absolutePath() : QString();
}

// A line for the operator that must not depend on the log, which may lie on the full or unwritable
// disk that the line is about. The marks that keep a path whole in a right-to-left box are left out.
void writeStandardError(const QString& line)
{
    std::fputs((ZuDisplayText::plain(line) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// Also on standard error: a program started from a script or a menu entry says why it ended at
// once, with or without a window.
void warnAlreadyRunning()
{
    const QString text = ZuAppSettings::getProgramName()
        + QCoreApplication::translate("main", " application is already running!!!");
    writeStandardError(text);
    if (noGuiMode) {
        ZuAppStatus status(ZuAppStatus::Warning, 0, text, QStringLiteral("main"));
        status.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestConsole);
        status.logStatus();
        return;
    }
    QMessageBox::warning(nullptr, ZuAppSettings::getProgramName(), text);
}

// A word of the start-up that the operator must have whatever becomes of the log: on standard
// error, in the log whatever its limit, and in a box when the program has a window.
void tellAtStart(ZuAppStatus::Category category, const QString& text)
{
    writeStandardError(ZuAppSettings::getProgramName() + QStringLiteral(": ") + text);
    ZuAppStatus told(category, 0, text, QStringLiteral("main"));
    told.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestDialog);
    appLogCallback(told);
}

// A program that cannot hold its data folder's guard cannot know whether another program uses the
// folder, and two programs on one folder take each other's working profile: it does not start.
int refuseUnguardedStart(const TaSingleInstanceGuard& guard)
{
    tellAtStart(ZuAppStatus::Error,
        QCoreApplication::translate("main",
            "%1 does not start: it cannot make sure that no other %1 uses its "
            "data folder at the same time.\n%2.")
            .arg(ZuAppSettings::getProgramName(), guard.errorString()));
    return 1;
}

// A data folder that cannot be written keeps nobody out (the guard needs no writing) but loses the
// session's settings and log: the operator hears it now, not only from the end of the run.
void warnOfUnwritableDataFolder(const QString& dataFolder)
{
    const QString reason = TaDataFolderCheck::unwritableReason(dataFolder);
    if (reason.isEmpty())
        return;
    // The reason is a sentence of the box: the language ends it with its own full stop.
    tellAtStart(ZuAppStatus::Warning,
        QCoreApplication::translate("main",
            "%1.\nThe program runs, but the settings of this session cannot be "
            "stored and nothing can be logged.")
            .arg(reason));
}

std::unique_ptr<QSplashScreen> makeSplash()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    QPixmap pixmap(qRound(400 * ratio), qRound(320 * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer logo(acss::getPathSVG(acss::AppIcons, QStringLiteral("orvanta.svg")));
    QPainter painter(&pixmap);
    logo.render(&painter, QRectF(0, 0, 400, 320));
    painter.end();
    return std::make_unique<QSplashScreen>(pixmap);
}

// The exit code of a start-up error: its code, and never 0 for a failed start.
int startupExitCode(const ZuAppStatus& status)
{
    return status.getCode() != 0 ? status.getCode() : 1;
}

// The event loop until the window closes or a close is requested (then the window is closed after
// the loop); a close requested while the program still started skips the loop.
int runEventLoop(QApplication& application, QWidget* window)
{
    const int result = ZuCloseRequest::isRequested() ? 0 : application.exec();
    TaCloseCoordinator::finishRequestedClose(window);
    return result;
}

// SIGTERM, SIGINT and SIGHUP are caught from the first moment to the last; the default actions come
// back when the program's own handling ends.
class TerminationHandlers
{
public:
    TerminationHandlers() { TaTerminationSignals::installHandlers(); }
    ~TerminationHandlers() { TaTerminationSignals::removeHandlers(); }
    TerminationHandlers(const TerminationHandlers&) = delete;
    TerminationHandlers& operator=(const TerminationHandlers&) = delete;
};

// A reader of SIGTERM, SIGINT and SIGHUP for the application object that exists now: a signal
// closes whatever box is open and ends the event loops, the way a closed window does, once the
// work in progress has finished.
class TerminationReader
{
public:
    TerminationReader()
    {
        QObject::connect(&m_signals, &TaTerminationSignals::terminationRequested, QCoreApplication::instance(),
                         [](int signalNumber) {
                             // The first signal began the end, which is bounded: a later one would
                             // only break off the close's own waits (a camera server's answer).
                             if (TaEndOfRun::closingSignal() != 0)
                                 return;
                             TaEndOfRun::setClosingSignal(signalNumber);
                             TaEndOfRun::begin();
                             TaCloseCoordinator::requestClose();
                         });
    }

private:
    TaTerminationSignals m_signals;
};

// The end of a session, however it ended: the settings are stored as the last session (the working
// profile then goes, so that the next start asks nothing), and the close's last line names the files
// under way and, when the store failed, why and where the settings stay (the log may lie on the
// same full disk, so the line goes to standard error as well); only the end line of the session
// follows it. The exit code is the run's own unless a file was lost or the settings could not be
// stored.
int endSession(int result)
{
    QString keptIn;
    const ZuAppStatus stored = TaProfileStore::storeSessionAtExit(&keptIn);
    QString settingsSaid;
    if (stored.isError()) {
        ZuAppStatus why = stored;
        while (why.getCause().isError())
            why = why.getCause();
        settingsSaid = TaEndOfRun::settingsNotStored(why.getMessage(), keptIn);
    }
    const bool lost = TaEndOfRun::closeLostFiles();
    const bool failed = stored.isError() || lost;
    TaEndOfRun::tellLastLine(TaEndOfRun::closeLine(settingsSaid), failed ? ZuAppStatus::Error : ZuAppStatus::Ok, 0);
    ZuAppStatus::logMessage(TaLogFile::sessionEndLine(QDateTime::currentDateTime()));
    cleanLogFile();
    return failed && result == 0 ? TaEndOfRun::kLostExitCode : result;
}

} // namespace

int orvantaMain(int argc, char** argv)
{
    ZuAppStatus::setLogCB(appLogCallback);
    ZuAppStatus::setLogLimit(3);
    ZuDisplayLoss::watch(TaAbruptEnd::speak);
    TaEndOfRun::guardTheEnd();
    const TerminationHandlers terminationHandlers;
    initOrvantaTranslationResources();

    const TaCommandLineOptions options = TaCommandLineOptions::parse(argc, argv);
    // The debug lines of the program and its plug-ins are for a run with -debug; an operator's
    // standard error stays for what concerns the operator.
    if (!options.debug)
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    noGuiMode = options.noGui;
    ZuUnattendedRun::setUnattended(noGuiMode);
    ZuAppStatus::setLogLimit(options.logLimit());
    // Without a window nothing needs a display.
    if (noGuiMode && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    ZuAppSettings::initialize(QStringLiteral("Marvedel"), QStringLiteral("ORVANTA"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), options.debug);
    // Known before any profile is read: no value outside them is used or stored again.
    ZuAppSettings::declareRules(TaShellSettingRules::rules() + TaCaptureSettings::rules());
    ZuAppStatus::logMessage(TaLogFile::sessionStartLine(QDateTime::currentDateTime()));
    programFolder = findProgramFolder(argc, argv);
    if (!options.unknown.isEmpty()) {
        ZuAppStatus ignored(ZuAppStatus::Warning, 0,
                            QStringLiteral("Unknown command-line arguments are ignored: %1")
                                .arg(options.unknown.join(QLatin1Char(' '))),
                            QStringLiteral("main"));
        ignored.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestConsole);
        ignored.logStatus();
    }

    // No profile is chosen yet: a display that cannot be reached is told in the system's language.
    auto firstApplication =
        TaDisplayUnreachable::openApplication(argc, argv, ZuAppSettings::getSystemLanguageName());
    // Held until this function returns.
    TaSingleInstanceGuard guard(ZuAppSettings::getAppDataPath());
    {
        const TerminationReader termination;
        // No profile is chosen yet, so its language is not known: the boxes until then speak the
        // system's.
        const TaStartupLanguage systemLanguage(ZuAppSettings::getSystemLanguageName());
        const TaSingleInstanceGuard::Result held = guard.acquire();
        if (held == TaSingleInstanceGuard::Result::AlreadyRunning) {
            warnAlreadyRunning();
            return 0;
        }
        if (held == TaSingleInstanceGuard::Result::Failed)
            return refuseUnguardedStart(guard);
        warnOfUnwritableDataFolder(guard.dataFolder());
        // Told to end at that box: nothing was chosen, nothing is stored.
        if (ZuCloseRequest::isRequested())
            return 0;
        loadSettingsProfile();
        // Told to end while the unclean-exit question was open: nothing was chosen, nothing is
        // stored. Told to end later (at the box of an unreadable profile, say): the profile was
        // chosen, and the run ends as a clean one.
        if (ZuCloseRequest::isRequested())
            return ZuAppSettings::getProfile() ? endSession(0) : 0;
    }
    firstApplication.reset();
    TaStartupCleanup::removeStaleTemporaries();

    TaDisplayScaling::apply(TaDisplayScaling::configuredPercent());

    const TaStyleChoice style = TaStyleChoice::choose(
        programFolder + QStringLiteral("/styles"), ZuAppSettings::value(QStringLiteral("StyleName"), QStringLiteral("Windows")).toString(),
        ZuAppSettings::value(QStringLiteral("StyleTheme"), QStringLiteral("light")).toString());
#ifdef Q_OS_WIN
    if (style.windowsStyle && style.theme == QLatin1String("dark"))
        qputenv("QT_QPA_PLATFORM", "windows:darkmode=2");
#endif

    const std::unique_ptr<QApplication> lastingApplication =
        TaDisplayUnreachable::openApplication(argc, argv, TaQtTranslations::configuredLanguage());
    QApplication& application = *lastingApplication;
    const TerminationReader termination;
    // The boxes of the rest of the start-up speak the profile's language.
    auto profileLanguage = std::make_unique<TaStartupLanguage>(TaQtTranslations::configuredLanguage());
    const ZuAppStatus startupStatus = getStartupStatus();
    if (startupStatus.isError()) {
        // The style's errors were found while no translation could be had; they are told in the
        // profile's language now.
        const bool styleError = style.status.isError() && startupStatus.getMessage() == style.status.getMessage();
        QMessageBox::critical(nullptr, QCoreApplication::translate("main", "Error!"),
            styleError ? style.errorText() : startupStatus.shortStatusMsg());
        // The start failed, not the session: its profile is stored as at any end, so that the next
        // start does not take it for a crash.
        const int failed = startupExitCode(startupStatus);
        return ZuAppSettings::getProfile() ? endSession(failed) : failed;
    }

    style.applyTo(application);

    std::unique_ptr<QSplashScreen> splash = makeSplash();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (!noGuiMode)
        splash->show();

    ZuImage::setImplementationType(ZuAppSettings::value(QStringLiteral("UseGPU"), false).toBool() && ZuImage::isCudaSupported() ? 3 : 1);
    ZuImage::setUseMemPool(true, kImageMemPoolBytes);
    profileLanguage.reset();
    installQtTranslators();
    TaFileDialogTexts::isolateInEveryFileDialog();
    splash->showMessage(QCoreApplication::translate("main", "Creating main window..."), Qt::AlignLeft, Qt::black);

    // The main window takes the splash screen and deletes it at the end of its start-up.
    auto* mainWindow = new TaGuiMainWindow(splash.release(), nullptr, Qt::Window);
    mainWindowInstance = mainWindow;
    TaProgramLook::applyMainWindowFont(mainWindow);
    mainWindow->setWindowTitle(ZuAppSettings::getProgramName());
    const bool serviceModeAtStart = ZuAppSettings::value(QStringLiteral("ServiceMode"), false).toBool();

    int result = 0;
    if (!options.noTitleBar) {
        const QRect rect = TaWindowPlacement::framelessRect(ZuAppSettings::value(QStringLiteral("MW_rect"), QRect()).toRect());
        TaGuiTitleBarStrip::makeFrameless(mainWindow);
        auto* strip = new TaGuiTitleBarStrip(rect, ZuAppSettings::value(QStringLiteral("MW_maximized"), false).toBool());
        TaGuiTitleBarStrip::makeFrameless(strip);
        strip->setWindowTitle(ZuAppSettings::getProgramName());
        strip->setMinimumSize(mainWindow->minimumSize());
        strip->setContentWindow(mainWindow);
        mainWindow->setMinimumSize(0, 0);
        mainWindow->setTitleBarStrip(strip);
        if (!noGuiMode) {
            TaWindowShownNote::watch(strip);
            strip->show();
        }
        const QScreen* screen = QGuiApplication::primaryScreen();
        ZuAppStatus dpi(ZuAppStatus::Info, 0,
                        QStringLiteral("physical dpi:%1, logical dpi:%2")
                            .arg(screen ? screen->physicalDotsPerInchX() : 0.0)
                            .arg(screen ? screen->logicalDotsPerInchX() : 0.0),
                        QStringLiteral("main"));
        dpi.logStatus();
        QGuiApplication::restoreOverrideCursor();
        result = runEventLoop(application, strip);
        ZuAppSettings::setValue(QStringLiteral("MW_rect"), strip->geometry());
        ZuAppSettings::setValue(QStringLiteral("MW_maximized"), strip->isWindowMaximized());
        delete strip;
    } else {
        mainWindow->setWindowIcon(acss::createIcon(acss::AppIcons, QStringLiteral("app.svg"), QSize(24, 24)));
        mainWindow->restoreGeometry(ZuAppSettings::value(QStringLiteral("MW_rect")).toByteArray());
        if (!noGuiMode) {
            TaWindowShownNote::watch(mainWindow);
            mainWindow->show();
        }
        QGuiApplication::restoreOverrideCursor();
        result = runEventLoop(application, mainWindow);
        ZuAppSettings::setValue(QStringLiteral("MW_rect"), mainWindow->saveGeometry());
        delete mainWindow;
    }

    if (serviceModeAtStart)
        ZuAppSettings::setValue(QStringLiteral("ServiceMode"), false);

    // The main window took its translation with it: the end's last line speaks the profile's
    // language all the same.
    const TaStartupLanguage endLanguage(TaQtTranslations::configuredLanguage());
    return endSession(result);
}
