#include "TaServerProgram.h"

#include "TaServeTarget.h"
#include "TaServerArguments.h"
#include "TaServerLog.h"
#include "TaServerProfile.h"
#include "TaServerSignalQuit.h"
#include "TaServerStep.h"
#include "TaServerTestModes.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuDisplayLoss.h"
#include "ZuDisplayOpening.h"
#include "ZuImage.h"
#include "ZuLocalPipeline.h"
#include "ZuUnattendedRun.h"
#include "ZuWindowScreen.h"

#include <QApplication>
#include <QDateTime>
#include <QThread>

#include <cstdio>

void TaServerProgram::prepareDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The display node's window then lives in a process of its own on the screen the server was
        // started on: that screen may end, the server serves on.
        ZuWindowScreen::showInOwnProcess(qEnvironmentVariable("DISPLAY"));
    }
    ZuDisplayLoss::watch([] {
        ZuAppStatus(ZuAppStatus::Error, ZuDisplayLoss::kExitCode,
                    QStringLiteral("The display of the camera server ended: the server ends at once"),
                    QStringLiteral("main"))
            .logStatus();
        // The profile is written on the GUI thread alone, where the display's end is heard.
        const QCoreApplication* application = QCoreApplication::instance();
        if (application && QThread::currentThread() == application->thread())
            TaServerProfile::store();
    });
}

std::unique_ptr<QApplication> TaServerProgram::openApplication(int& argc, char** argv)
{
    // Its log is not open yet: the line goes to standard error.
    const ZuDisplayOpening opening([](const QString&) {
        const QString display = ZuDisplayOpening::displayName();
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
        const QString line = display.isEmpty()
            ? QStringLiteral("The camera server does not start: QT_QPA_PLATFORM=%1 asks for a display, and none is "
                             "named (DISPLAY is not set)")
                  .arg(platform)
            : QStringLiteral("The camera server does not start: it cannot reach the display %1 that "
                             "QT_QPA_PLATFORM=%2 asks for")
                  .arg(display, platform);
        std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    });
    return std::make_unique<QApplication>(argc, argv);
}

TaServerProgram::TaServerProgram(TaServerLog& log) : m_log(log) {}

TaServerProgram::~TaServerProgram() = default;

int TaServerProgram::exitCodeOf(const ZuAppStatus& failure)
{
    const int code = failure.getCode();
    return code >= 1 && code <= 255 ? code : 1;
}

int TaServerProgram::run(QApplication& app)
{
    const TaServerArguments arguments = TaServerArguments::parse(app.arguments().mid(1));
    // Nobody sits at a camera server: the questions of its drivers take their safe answers.
    ZuUnattendedRun::setUnattended(true);
    m_log.install();
    const ZuAppStatus profile = TaServerProfile::load(arguments.programName(), QCoreApplication::applicationDirPath());
    m_log.setFolder(ZuAppSettings::getAppDataPath());
    ZuImage::setUseMemPool(true, kImagePoolBytes);
    ZuImage::setImplementationType(1);
    ZuAppStatus::logMessage(TaServerLog::sessionStartText(QDateTime::currentDateTime()));
    if (profile.isError()) {
        // Nothing started and no profile attached: nothing to store or to shut down.
        profile.logStatus();
        return exitCodeOf(profile);
    }

    const ZuAppStatus status = start(arguments);
    if (status.isError()) {
        // The session ends here: no event loop, no end line.
        TaServerProfile::store();
        status.logStatus();
        shutDown();
        return exitCodeOf(status);
    }
    TaServerSignalQuit quitOnSignal;
    const int result = app.exec();
    shutDown();
    ZuAppStatus::logMessage(TaServerLog::sessionEndText(QDateTime::currentDateTime()));
    TaServerProfile::store();
    return result;
}

ZuAppStatus TaServerProgram::start(const TaServerArguments& arguments)
{
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    if (arguments.mode() == TaServerArguments::Mode::Serve)
        return serve(arguments);
    m_testModes = std::make_unique<TaServerTestModes>(pipeline);
    return m_testModes->run(arguments.mode());
}

ZuAppStatus TaServerProgram::serve(const TaServerArguments& arguments)
{
    QApplication::setQuitOnLastWindowClosed(false);
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    QList<QHostAddress> localAddresses;
    for (const auto& entry : ZuLocalPipeline::getLocalAddressList())
        localAddresses.append(entry.second);
    const TaServeTarget target = TaServeTarget::resolve(arguments.addressText(), arguments.portText(), localAddresses);
    for (const ZuAppStatus& note : target.notes())
        note.logStatus();

    ZuAppStatus status = pipeline->setRemoteCtrlConnection(target.address(), target.port());
    if (stepFailed(status))
        return status;
    status = pipeline->startRemoteControl(kDiscoveryPort);
    if (stepFailed(status))
        return status;
    ZuAppStatus::logMessage(QStringLiteral("Serving on %1, control port %2, discovery port %3")
                                .arg(target.address().toString())
                                .arg(pipeline->getControlPort())
                                .arg(kDiscoveryPort));
    return ZuAppStatus();
}

void TaServerProgram::shutDown()
{
    // Sessions end with a goodbye on the network; then every node goes while the cameras and
    // drivers it holds still exist, and the devices after them.
    // A test mode's session with another server ends first: its nodes there go with it.
    m_testModes.reset();
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    pipeline->stopRemoteControl();
    pipeline->resetPipeline();
    ZuDeviceDirector::release();
}
