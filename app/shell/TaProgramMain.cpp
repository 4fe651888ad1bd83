#include "TaProgramMain.h"

#include "QtAdvancedStylesheet.h"
#include "TaAppGlobals.h"
#include "TaAppLogCallback.h"
#include "TaAppLook.h"
#include "TaAppMenuBar.h"
#include "TaAppStyle.h"
#include "TaCommandLineOptions.h"
#include "TaDisplayScaling.h"
#include "TaGuiMainWindow.h"
#include "TaGuiTitleBarStrip.h"
#include "TaLogFile.h"
#include "TaProfileStore.h"
#include "TaProgramTranslator.h"
#include "TaQtTranslations.h"
#include "TaSingleInstanceGuard.h"
#include "TaStyleChoice.h"
#include "TaTerminationSignals.h"
#include "TaWindowPlacement.h"
#include "ZuAppSettings.h"
#include "ZuImage.h"
#include "ZuProfileSettings.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSplashScreen>
#include <QStyleFactory>
#include <QSvgRenderer>

#include <memory>

namespace {

constexpr qint64 kImageMemPoolBytes = 0x40000000;

QString sessionTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("ddd, d-MM-yyyy hh:mm:ss"));
}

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

void warnAlreadyRunning()
{
    const QString text = ZuAppSettings::getProgramName()
        + QCoreApplication::translate("main", " application is already running!!!");
    if (noGuiMode) {
        ZuAppStatus status(ZuAppStatus::Warning, 0, text, QStringLiteral("main"));
        status.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestConsole);
        status.logStatus();
        return;
    }
    QMessageBox::warning(nullptr, ZuAppSettings::getProgramName(), text);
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

} // namespace

int orvantaMain(int argc, char** argv)
{
    ZuAppStatus::setLogCB(appLogCallback);
    ZuAppStatus::setLogLimit(3);
    TaTerminationSignals::installHandlers();
    initOrvantaTranslationResources();

    const TaCommandLineOptions options = TaCommandLineOptions::parse(argc, argv);
    noGuiMode = options.noGui;
    ZuAppStatus::setLogLimit(options.logLimit());
    // Without a window nothing needs a display.
    if (noGuiMode && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    ZuAppSettings::initialize(QStringLiteral("Marvedel"), QStringLiteral("ORVANTA"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), options.debug);
    ZuAppStatus::logMessage(QCoreApplication::translate("main", "\n\n******************* Session started: ")
                            + sessionTime() + QStringLiteral(" *******************"));
    programFolder = findProgramFolder(argc, argv);

    auto firstApplication = std::make_unique<QApplication>(argc, argv);
    // Held until this function returns.
    TaSingleInstanceGuard guard(ZuAppSettings::getVendor() + ZuAppSettings::getProgramName());
    if (guard.acquire() == TaSingleInstanceGuard::Result::AlreadyRunning) {
        warnAlreadyRunning();
        return 0;
    }
    loadSettingsProfile();
    firstApplication.reset();

    TaDisplayScaling::apply(ZuAppSettings::value(QStringLiteral("GuiScalingFactor"), 0).toInt());

    const TaStyleChoice style = TaStyleChoice::choose(
        programFolder + QStringLiteral("/styles"), ZuAppSettings::value(QStringLiteral("StyleName"), QStringLiteral("Windows")).toString(),
        ZuAppSettings::value(QStringLiteral("StyleTheme"), QStringLiteral("light")).toString());
#ifdef Q_OS_WIN
    if (style.windowsStyle && style.theme == QLatin1String("dark"))
        qputenv("QT_QPA_PLATFORM", "windows:darkmode=2");
#endif

    QApplication application(argc, argv);
    const ZuAppStatus startupStatus = getStartupStatus();
    if (startupStatus.isError()) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("main", "Error!"), startupStatus.shortStatusMsg());
        return startupExitCode(startupStatus);
    }

    application.setStyle(new TaAppStyle(style.windowsStyle ? QStyleFactory::create(QStringLiteral("fusion")) : nullptr));
    acss::QtAdvancedStylesheet* styleManager = acss::QtAdvancedStylesheet::getInstance();
    styleManager->setCurrentTheme(style.theme);
    styleManager->updateStylesheet(false, false);
    application.setStyleSheet(acss::getStylesheet());

    std::unique_ptr<QSplashScreen> splash = makeSplash();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (!noGuiMode)
        splash->show();

    ZuImage::setImplementationType(ZuAppSettings::value(QStringLiteral("UseGPU"), false).toBool() && ZuImage::isCudaSupported() ? 3 : 1);
    ZuImage::setUseMemPool(true, kImageMemPoolBytes);
    installQtTranslators();
    splash->showMessage(QCoreApplication::translate("main", "Creating main window..."), Qt::AlignLeft, Qt::black);

    // The main window takes the splash screen and deletes it at the end of its start-up.
    auto* mainWindow = new TaGuiMainWindow(splash.release(), nullptr, Qt::Window);
    mainWindowInstance = mainWindow;
    mainWindow->setFont(TaAppLook::instance().font());
    mainWindow->setWindowTitle(ZuAppSettings::getProgramName());
    const bool serviceModeAtStart = ZuAppSettings::value(QStringLiteral("ServiceMode"), false).toBool();

    // SIGTERM and SIGINT close the program the way a closed window does.
    TaTerminationSignals termination;
    QPointer<QWidget> topLevel = mainWindow;
    QObject::connect(&termination, &TaTerminationSignals::terminationRequested, &application, [&topLevel] {
        if (!topLevel || topLevel->close())
            QCoreApplication::quit();
    });

    int result = 0;
    if (!options.noTitleBar) {
        const QRect rect = TaWindowPlacement::framelessRect(ZuAppSettings::value(QStringLiteral("MW_rect"), QRect()).toRect());
        const Qt::WindowFlags frameless = Qt::FramelessWindowHint | Qt::CustomizeWindowHint;
        mainWindow->setWindowFlags(mainWindow->windowFlags() | frameless);
        auto* strip = new TaGuiTitleBarStrip(rect, ZuAppSettings::value(QStringLiteral("MW_maximized"), false).toBool());
        strip->setWindowFlags(strip->windowFlags() | frameless);
        strip->setWindowTitle(ZuAppSettings::getProgramName());
        strip->setMinimumSize(mainWindow->minimumSize());
        strip->setContentWindow(mainWindow);
        mainWindow->setMinimumSize(0, 0);
        mainWindow->setTitleBarStrip(strip);
        topLevel = strip;
        if (!noGuiMode)
            strip->show();
        const QScreen* screen = QGuiApplication::primaryScreen();
        ZuAppStatus dpi(ZuAppStatus::Info, 0,
                        QStringLiteral("physical dpi:%1, logical dpi:%2")
                            .arg(screen ? screen->physicalDotsPerInchX() : 0.0)
                            .arg(screen ? screen->logicalDotsPerInchX() : 0.0),
                        QStringLiteral("main"));
        dpi.logStatus();
        QGuiApplication::restoreOverrideCursor();
        result = application.exec();
        ZuAppSettings::setValue(QStringLiteral("MW_rect"), strip->geometry());
        ZuAppSettings::setValue(QStringLiteral("MW_maximized"), strip->isWindowMaximized());
        delete strip;
    } else {
        mainWindow->setWindowIcon(acss::createIcon(acss::AppIcons, QStringLiteral("app.svg"), QSize(24, 24)));
        mainWindow->restoreGeometry(ZuAppSettings::value(QStringLiteral("MW_rect")).toByteArray());
        if (!noGuiMode)
            mainWindow->show();
        QGuiApplication::restoreOverrideCursor();
        result = application.exec();
        ZuAppSettings::setValue(QStringLiteral("MW_rect"), mainWindow->saveGeometry());
        delete mainWindow;
    }

    if (serviceModeAtStart)
        ZuAppSettings::setValue(QStringLiteral("ServiceMode"), false);

    // The working profile is removed only once the last session is safely stored: a failed store
    // keeps it, and the next start offers it. A session whose profile could not be read ran on the
    // defaults, which never replace the operator's stored settings.
    const ZuAppStatus stored =
        TaProfileStore::workingProfileWasRead()
            ? TaAppMenuBar::storeProfileInFile(TaProfileStore::lastSessionPath(), false)
            : ZuAppStatus(ZuAppStatus::Error, 0,
                          QStringLiteral("The settings profile could not be read at start-up; the stored settings "
                                         "are kept unchanged"),
                          QStringLiteral("main"));
    QSettings* profile = ZuAppSettings::getProfile();
    const QString workingFile = ZuProfileSettings::fileOf(profile);
    if (stored.isOk() && !workingFile.isEmpty()) {
        // Detached first, so that nothing writes the file back after it is gone.
        ZuAppSettings* settings = ZuAppSettings::getInstance();
        settings->blockSignals(true);
        ZuAppSettings::setProfile(nullptr);
        settings->blockSignals(false);
        if (!QFile::remove(workingFile)) {
            ZuAppStatus status;
            status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("Cannot remove file: %1").arg(workingFile),
                                   QStringLiteral("main"));
        }
    } else if (!stored.isOk()) {
        // What the session changed last reaches the working file that is kept.
        ZuAppSettings::sync();
        ZuAppStatus kept;
        kept.setAndLogStatus(ZuAppStatus::Error, 0,
                             QStringLiteral("The last session was not stored; the working profile is kept"),
                             QStringLiteral("main"), stored);
    }

    ZuAppStatus::logMessage(QCoreApplication::translate("main", "------------------- Session finished: ") + sessionTime()
                            + QStringLiteral(" -------------------"));
    cleanLogFile();
    return result;
}
