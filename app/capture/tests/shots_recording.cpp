// Screenshots of the recording capture modes on the simulated microscope: the time-lapse, video
// and slow-motion panels (alone and in the main window, with their titles), the calibration
// question before a series, the video panel and main window while a video records, the question
// when the program is closed during a recording, the box of a recording ended by a full disk, and
// the question before a video replaces a file.
#include "SimProgramEnvironment.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaProgramLook.h"
#include "TaQuestionBox.h"
#include "TaScreenshotSession.h"
#include "TaToolBase.h"
#include "TimeLapseMode.h"
#include "VideoMode.h"
#include "ZuAppSettings.h"
#include "ZuFileError.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <cerrno>

namespace {

bool liveRuns()
{
    return TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() == 1;
}

// Live view runs and shows its frames: the editor holds a live frame and the header its frame rate
// (measured after the first frames). Until then the window shows the black placeholder.
bool liveShown(TaGuiMainWindow& window)
{
    return liveRuns() && ZuKernelData::getInstance()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame
           && !window.getLiveFpsLabel()->text().isEmpty();
}

// No file of the folder is still being written (a temporary file beside its final name): the
// recordings stopped are finished, and the program's close has nothing left to finish and tell.
bool nothingUnderWay(const QString& folder)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (files.next().contains(QStringLiteral(".tmp-")))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication application(argc, argv);
    TaScreenshotSession session(QStringLiteral("recording"), application.arguments());
    if (!session.isValid())
        return 2;
    QTemporaryDir noTools;
    setUpSimProgramEnvironment(session.dataFolder(), noTools.path());
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());
    ZuAppSettings::setValue(QStringLiteral("ST_VideoFormat"), QStringLiteral("mp4"));
    ZuAppSettings::setValue(QStringLiteral("MediaPath"), session.dataFolder() + QStringLiteral("/media"));
    session.applyProgramLook(QStringLiteral("dark"));
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::Ok; });
    // The clip-export plug-in's answer: the program records mp4 files.
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions,
                     [](QStringList& extensions) {
                         if (!extensions.contains(QStringLiteral("mp4")))
                             extensions << QStringLiteral("mp4");
                     });

    TaGuiMainWindow window(nullptr, nullptr, Qt::Window);
    TaProgramLook::applyMainWindowFont(&window);
    window.resize(1600, 1000);
    window.show();
    emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
    TaCameraHandler* handler = window.cameraHandler();
    // A mode is chosen once its tool is usable, and shot once its panel is open and live view
    // shows frames again; false, and the run failed, when that state does not come.
    const auto select = [&](TaToolBase* tool) {
        if (!session.waitFor(QStringLiteral("the mode %1 usable").arg(tool->getToolIdName()),
                             [tool] { return tool->isEnabled(); }))
            return false;
        // Unfolded at once: a panel shot while it unfolds on a busy computer has no height yet.
        tool->setAnimated(false);
        tool->slotActivate(true);
        QWidget* panel = tool->getGuiWidget();
        return session.requireLiveImage(QStringLiteral("the mode ") + tool->getToolIdName(),
                                        [&] { return tool->isActive() && panel && panel->isVisible() && liveShown(window); });
    };

    if (select(handler->timeLapseMode()->tool())) {
        session.shoot(handler->timeLapseMode(), QStringLiteral("timelapse-panel"));
        session.shoot(&window, QStringLiteral("window-timelapse"));
    }
    // The questions below are put to the operator, not answered.
    TaQuestionBox::setAnswerer({});
    // With "SB_Settings_ConfirmCalibration" a series first asks whether the calibration is right.
    ZuAppSettings::setValue(QStringLiteral("SB_Settings_ConfirmCalibration"), true);
    session.shootModal(QStringLiteral("timelapse-calibration-warning"), [&window] { window.getLiveButton()->click(); });
    ZuAppSettings::setValue(QStringLiteral("SB_Settings_ConfirmCalibration"), false);
    if (select(handler->videoMode()->tool()))
        session.shoot(handler->videoMode(), QStringLiteral("video-panel"));
    if (select(handler->sloMoMode()->tool())) {
        session.shoot(handler->sloMoMode(), QStringLiteral("slowmotion-panel"));
        session.shoot(&window, QStringLiteral("window-slowmotion"));
    }

    if (select(handler->videoMode()->tool())) {
        window.getLiveButton()->click();
        // Shot once the panel's clock counts the recording.
        VideoMode* panel = handler->videoMode();
        if (session.waitFor(QStringLiteral("the video panel counting a recording"), [handler, panel] {
                return handler->recording()->isRecording() && panel->timeLeftValLbl->text() != VideoMode::elapsedText(0);
            })) {
            session.shoot(handler->videoMode(), QStringLiteral("video-panel-recording"), 100);
            session.shoot(&window, QStringLiteral("window-recording"), 100);
            // Closing while a recording runs asks first; "No" keeps the program and the recording.
            session.shootModal(QStringLiteral("close-question-recording"), [&window] { window.close(); });
        }
        window.getLiveButton()->click();
        session.waitFor(QStringLiteral("live video again after the recording"), [&window] { return liveShown(window); });
    }

    // A recording that meets a full disk ends there; the box says why and which file keeps it.
    if (select(handler->videoMode()->tool())) {
        window.getLiveButton()->click();
        if (session.waitFor(QStringLiteral("a recording to end on a full disk"),
                            [handler] { return handler->recording()->isRecording(); })) {
            const QString reason = ZuFileError::reason(ENOSPC);
            const ZuAppStatus full(ZuAppStatus::Error, iZuVideoWriter::kDiskFullCode,
                                   ZuFileError::cannotWrite(handler->recording()->fileName(), reason),
                                   QStringLiteral("shots"), ZuAppStatus(ZuAppStatus::Error, ENOSPC, reason, QStringLiteral("shots")));
            session.shootModal(QStringLiteral("recording-ended-disk-full"),
                               [handler, full] { handler->recording()->slotBackgrRecStatus(100, 0, full); });
        }
        session.waitFor(QStringLiteral("live video again after the recording"), [&window] { return liveShown(window); });
    }

    // A video named in the save dialog without its suffix, whose file is there already: the
    // program asks before it replaces it.
    const QString taken = session.dataFolder() + QStringLiteral("/media/Specimen");
    QFile existing(taken + QStringLiteral(".mp4"));
    existing.open(QIODevice::WriteOnly);
    existing.close();
    ZuAppSettings::setValue(QStringLiteral("ST_AutoSave"), 0);
    handler->recording()->setSaveDialog(
        [taken](QWidget*, const QString&, const QString&, QString* selected) {
            *selected = QStringLiteral("*.mp4");
            return taken;
        });
    session.shootModal(QStringLiteral("video-file-exists-question"), [&window] { window.getLiveButton()->click(); });
    handler->recording()->setSaveDialog({});
    ZuAppSettings::setValue(QStringLiteral("ST_AutoSave"), 1);

    // A recording and a series that cannot start where their files would go say why: here a file
    // stands where the media folder would be made.
    const QString media = session.dataFolder() + QStringLiteral("/media");
    QFile inTheWay(session.dataFolder() + QStringLiteral("/not-a-folder"));
    inTheWay.open(QIODevice::WriteOnly);
    inTheWay.close();
    ZuAppSettings::setValue(QStringLiteral("MediaPath"), inTheWay.fileName() + QStringLiteral("/media"));
    if (select(handler->videoMode()->tool()))
        session.shootModal(QStringLiteral("recording-refused-with-reason"), [&window] { window.getLiveButton()->click(); });
    ZuAppSettings::setValue(QStringLiteral("DeviceSets/%1/%2/Delay")
                                .arg(TaDeviceSetManager::getInstance()->getActiveDeviceSetName(), TimeLapseMode::kGroup),
                            0);
    // The refused recording left live video off.
    handler->slotStartLive();
    if (select(handler->timeLapseMode()->tool()))
        session.shootModal(QStringLiteral("timelapse-refused-with-reason"), [&window] { window.getLiveButton()->click(); });
    ZuAppSettings::setValue(QStringLiteral("MediaPath"), media);

    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::Ok; });
    session.waitFor(QStringLiteral("the recordings finished"), [media] { return nothingUnderWay(media); });
    window.close();
    return session.exitCode();
}
