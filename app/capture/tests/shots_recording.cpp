// Screenshots of the recording capture modes on the simulated microscope: the time-lapse, video
// and slow-motion panels (alone and in the main window, with their titles), and the video panel and
// main window while a video records.
#include "SimProgramEnvironment.h"
#include "TaAppStyle.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaQuestionBox.h"
#include "TaScreenshotSession.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

bool waitFor(const std::function<bool()>& condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        TaScreenshotSession::settle(50);
    return condition();
}

bool liveRuns()
{
    return TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() == 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TaScreenshotSession session(QStringLiteral("recording"), application.arguments());
    if (!session.isValid())
        return 2;
    QTemporaryDir noTools;
    setUpSimProgramEnvironment(session.dataFolder(), noTools.path());
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());
    ZuAppSettings::setValue(QStringLiteral("ST_VideoFormat"), QStringLiteral("mp4"));
    ZuAppSettings::setValue(QStringLiteral("MediaPath"), session.dataFolder() + QStringLiteral("/media"));
    application.setStyle(new TaAppStyle(QStyleFactory::create(QStringLiteral("fusion"))));
    acss::QtAdvancedStylesheet::getInstance()->setCurrentTheme(QStringLiteral("dark"));
    acss::QtAdvancedStylesheet::getInstance()->updateStylesheet(false, false);
    application.setStyleSheet(acss::getStylesheet());
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::Ok; });
    // The clip-export plug-in's answer: the program records mp4 files.
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions,
                     [](QStringList& extensions) {
                         if (!extensions.contains(QStringLiteral("mp4")))
                             extensions << QStringLiteral("mp4");
                     });

    TaGuiMainWindow window(nullptr, nullptr, Qt::Window);
    window.resize(1600, 1000);
    window.show();
    emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
    TaCameraHandler* handler = window.cameraHandler();
    const auto select = [&](TaToolBase* tool) {
        waitFor(liveRuns, 20000);
        waitFor([tool] { return tool->isEnabled(); }, 10000);
        tool->slotActivate(true);
        waitFor(liveRuns, 20000);
    };

    select(handler->timeLapseMode()->tool());
    session.shoot(handler->timeLapseMode(), QStringLiteral("timelapse-panel"));
    session.shoot(&window, QStringLiteral("window-timelapse"));
    select(handler->videoMode()->tool());
    session.shoot(handler->videoMode(), QStringLiteral("video-panel"));
    select(handler->sloMoMode()->tool());
    session.shoot(handler->sloMoMode(), QStringLiteral("slowmotion-panel"));
    session.shoot(&window, QStringLiteral("window-slowmotion"));

    select(handler->videoMode()->tool());
    window.getLiveButton()->click();
    TaScreenshotSession::settle(1500);
    session.shoot(handler->videoMode(), QStringLiteral("video-panel-recording"), 100);
    session.shoot(&window, QStringLiteral("window-recording"), 100);
    window.getLiveButton()->click();
    window.close();
    return session.exitCode();
}
