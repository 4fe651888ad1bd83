/*
 * Takes a recording from its file name to its finished file. startRecording asks for full control,
 * settles the name, makes the folder, hands file and frame rate to the device library and starts
 * the camera; only then does it store the name in m_videoFileName. That name is the one mark of a
 * running recording: isRecording() tests it, and the end paths copy or use it before they clear
 * it. A recording ends through stopRecording (called directly, from a final status report or on a
 * full disk) or through endWithoutCamera, which leaves the live stream alone. Both reset the
 * panels with showRecordingEnded and return to shared control.
 */
#include "TaVideoRecording.h"

#include "FourCC.h"
#include "TaCameraIds.h"
#include "TaCaptureSettings.h"
#include "TaCaptureWarning.h"
#include "TaDeviceSetManager.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaGuiSloMoVideo.h"
#include "TaProgressIndicator.h"
#include "TaQuestionBox.h"
#include "TaRecordingNames.h"
#include "TaToolBase.h"
#include "VideoMode.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"
#include "ZuKernelData.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

using namespace TaCameraIds;

namespace {

// These go to the showLiveButton hook as plain ints, so the values must stay equal to the numbers
// listed at that hook.
enum LiveIcon { IconRec = 0, IconStop = 1, IconLive = 2 };

TaDeviceSetManager* recorderDevices()
{
    return TaDeviceSetManager::getInstance();
}

// Read again at each call, so a changed "MediaPath" counts from the next recording on.
QString userVideos()
{
    return ZuAppSettings::value(QStringLiteral("MediaPath"), ZuAppSettings::getUserVideosPath()).toString();
}

} // namespace

// The main window becomes the QObject parent and so deletes this object; the other widgets are
// only pointed to. The hooks are called without a test for an empty function, and an empty
// std::function throws when called, so all of them must be set.
TaVideoRecording::TaVideoRecording(TaGuiMainWindow* mainWindow, TaGuiHeaderWindow* header, VideoMode* videoMode,
                                   TaGuiSloMoVideo* sloMoVideo, TaToolBase* stillTool, TaToolBase* timeLapseTool,
                                   Hooks hooks)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_header(header)
    , m_videoMode(videoMode)
    , m_sloMoVideo(sloMoVideo)
    , m_stillTool(stillTool)
    , m_timeLapseTool(timeLapseTool)
    , m_hooks(std::move(hooks))
{
}

// Returns the path to record to, or an empty string with cancelled set. With silent set as well,
// nothing was shown to the operator and the caller leaves the screen as it is.
QString TaVideoRecording::chooseFileName(bool& cancelled, bool& silent)
{
    cancelled = false;
    silent = false;
    const QString format = TaCaptureSettings::videoFormat();
    // A missing setting counts as 1, so automatic naming is the default and the dialog comes only
    // for values below 1.
    if (ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 1).toInt() >= 1)
        return TaRecordingNames::automaticPath(userVideos(), QDateTime::currentDateTime(), format,
                                               [](const QString& path) { return QFileInfo::exists(path); });

    QStringList extensions;
    // The list is filled by whoever is connected to the signal, through the reference and before
    // emit returns. With no receiver it stays empty and the recording is dropped silently.
    emit ZuSignalCenter::getInstance()->signalGetVideoRecordExtensions(extensions);
    if (extensions.isEmpty()) {
        cancelled = true;
        silent = true;
        return QString();
    }
    QStringList filters;
    for (const QString& extension : extensions)
        filters << QStringLiteral("*.") + extension;
    // Preselects the configured format. The filters have the same form, for example "*.avi;;*.mp4"
    // for the extensions avi and mp4, so the two strings can match.
    QString selected = QStringLiteral("*.") + format;
    const QString folder =
        QDir::toNativeSeparators(ZuAppSettings::value(QStringLiteral("LastSavePath"), userVideos()).toString());
    const QString filter = filters.join(QStringLiteral(";;"));
    const QString answer = m_saveDialog ? m_saveDialog(m_mainWindow, folder, filter, &selected)
                                        : QFileDialog::getSaveFileName(m_mainWindow, tr("Save"), folder, filter,
                                                                       &selected, QFileDialog::DontUseNativeDialog);
    if (answer.isEmpty()) {
        cancelled = true;
        return QString();
    }
    // The dialog confirmed only the name as it was typed. When dialogPath changes the suffix the
    // path may be another file, which is why the question is asked here for the final name.
    const TaRecordingNames::DialogName name = TaRecordingNames::dialogPath(answer, selected, extensions);
    if (name.confirmExisting && QFileInfo::exists(name.path)) {
        TaQuestionBox::Question question;
        question.title = tr("Save");
        question.text = tr("%1 already exists.\nDo you want to replace it?").arg(ZuDisplayText::path(name.path));
        question.buttons = QMessageBox::Yes | QMessageBox::No;
        question.parent = m_mainWindow;
        if (TaQuestionBox::ask(question) != QMessageBox::Yes) {
            cancelled = true;
            return QString();
        }
    }
    // Stored only after a possible overwrite question was answered with yes, so a cancelled save
    // does not change the remembered folder.
    if (name.storeFolder)
        ZuAppSettings::setValue(QStringLiteral("LastSavePath"),
                                QDir::toNativeSeparators(QFileInfo(name.path).absolutePath()));
    return name.path;
}

// The order matters: name and folder come first because they can still fail without touching the
// stream, then the render file, then the live stream, and the recording itself last.
// m_videoFileName stays empty until the camera has accepted, so every early return leaves
// isRecording() false.
void TaVideoRecording::startRecording(bool slowMotion)
{
    m_hooks.requestFullControl();
    m_videoFileName.clear();
    bool cancelled = false;
    bool silent = false;
    const QString name = chooseFileName(cancelled, silent);
    if (cancelled) {
        // A cancelled dialog goes back to live view; without extensions nothing visible happens.
        if (!silent) {
            m_hooks.restartLiveSoon();
            ZuKernelData::getInstance()->setSavedState(true);
            m_hooks.showLiveButton(IconRec);
            m_mainWindow->getLiveFpsLabel()->clear();
        }
        return;
    }

    // The media folder of a new install may not be there yet. One that cannot be made is refused
    // with its reason: the writer would only find that it does not exist.
    const QString folder = QFileInfo(name).absolutePath();
    const QString notMade = ZuFileError::makeFolder(folder);
    if (!notMade.isEmpty()) {
        refuseStart(ZuFileError::cannotCreateFolder(folder, notMade));
        return;
    }
    double frameRate = 0.0;
    int frames = 0;
    if (slowMotion) {
        frameRate = m_sloMoVideo->getVideoFrameRate();
        frames = m_sloMoVideo->getFrameCount();
        recorderDevices()->setCameraParam(kParamSlowMotionFrames, frames);
    } else {
        frameRate = TaRecordingNames::videoFrameRate(recorderDevices()->liveFrameRate());
    }
    // Has to be asked before setRenderFile, which may create the file; afterwards a new file could
    // not be told from an older one.
    const bool existed = QFileInfo::exists(name);
    ZuAppStatus status = recorderDevices()->setRenderFile(name, frameRate, "0"_4cc);
    if (status.isError()) {
        // Only a file that the refused attempt created goes; an older one stays.
        if (!existed && QFileInfo::exists(name))
            QFile::remove(name);
        showCaptureWarning(tr("Cannot record"), tr("Recording not possible or selected compressor incompatible with camera media."),
             m_mainWindow);
        ZuAppStatus::logMessage(QStringLiteral("Recording not possible or selected compressor incompatible with "
                                               "camera media"));
        return;
    }

    if (slowMotion) {
        recorderDevices()->startLiveVideo(false);
        // The indicator runs from 0 to 100, the scale on which slotBackgrRecStatus passes its
        // progress on. The cast drops the fraction of the frame rate: 29.97 is handed over as 29.
        TaProgressIndicator::getInstance()->startProgress(
            0.0, 100.0, true, TaRecordingNames::progressSeconds(frames, int(frameRate)), false);
        // Connected before the recording starts, so that a report sent during the start is not
        // missed.
        connectBackgroundStatus(true);
        m_videoMode->tool()->setEnabled(false, false);
    } else {
        // Also when live view runs: the restarted stream is announced again, which the camera
        // handler tells apart from new media, so the recording about to start goes on.
        recorderDevices()->startLiveVideo(true);
        m_sloMoVideo->setEnabled(false);
        connectBackgroundStatus(true);
    }
    status = recorderDevices()->startVideoRecording(slowMotion);
    if (status.isOk()) {
        // From here on isRecording() is true. A full disk or a lost camera reported before this
        // point finds no recording and is ignored by its handler.
        m_videoFileName = name;
        m_stillTool->setEnabled(false, false);
        m_timeLapseTool->setEnabled(false, false);
        m_header->theRecLabel->setText(QCoreApplication::translate("TaGuiHeaderWindow", "Video"));
        m_hooks.showLiveButton(IconStop);
        ZuAppStatus::logMessage(QStringLiteral("Video recording started"));
        m_videoMode->setRecording(true);
        return;
    }
    ZuAppStatus::logMessage(
        QStringLiteral("Recording cannot be started, kernel function startVideoRecording() returning false"));
    // The operator hears the reason first; the lines below then take back what was prepared above:
    // the status connection, for slow motion the progress display and the disabled video tool, and
    // the slow-motion panel for both kinds.
    refuseStart(refusalReasons(status));
    connectBackgroundStatus(false);
    if (slowMotion) {
        TaProgressIndicator::getInstance()->breakProgress(false);
        m_videoMode->tool()->setEnabled(m_hooks.videoAvailable(), false);
    }
    m_sloMoVideo->setEnabled(m_hooks.sloMoAvailable());
    recorderDevices()->startLiveVideo(false);
}

// The same reason goes to the log and to the box, each with its own treatment of the text for
// display.
void TaVideoRecording::refuseStart(const QString& reason)
{
    ZuAppStatus::logMessage(QStringLiteral("Recording cannot be started: %1").arg(ZuDisplayText::plain(reason)));
    showCaptureWarning(tr("Cannot record"), tr("Recording cannot be started:\n%1").arg(ZuDisplayText::isolated(reason)),
                       m_mainWindow->parentWidget());
}

// The order is fixed: reports off, stream off so that the file is complete, panels reset, and only
// then the file offered for loading. The name is cleared after that because the load request needs
// it.
void TaVideoRecording::stopRecording(bool abandon)
{
    // Cut first, so that a report the camera sends while its stream shuts down does not start a
    // second stop from slotBackgrRecStatus.
    connectBackgroundStatus(false);
    TaProgressIndicator* progress = TaProgressIndicator::getInstance();
    progress->startProgress(0u, false);
    // Live video off ends the recording; the file is complete when this returns.
    recorderDevices()->startLiveVideo(false);
    showRecordingEnded();
    progress->breakProgress(true);

    const bool show = ZuAppSettings::value(QStringLiteral("ST_ShowImage"), false).toBool();
    bool opened = false;
    if (show && !m_videoFileName.isEmpty() && !abandon) {
        bool handled = false;
        ZuAppStatus status;
        // The receiver answers through handled and status before emit returns. If nobody takes the
        // request, handled stays false, the failure is logged and live view comes back below.
        emit ZuSignalCenter::getInstance()->signalMediaLoadRequest(m_videoFileName, true, handled, status);
        opened = handled && status.isOk();
        if (!opened)
            ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot show the recording %1").arg(m_videoFileName),
                        QStringLiteral("TaVideoRecording::stopRecording"), status)
                .logStatus();
    }
    // Live view resumes when no file was opened, whether because none was wanted or because
    // loading failed. An opened recording stays on screen.
    if (!opened && !abandon)
        recorderDevices()->startLiveVideo(true);
    m_videoFileName.clear();
    m_hooks.holdSharedControl();
}

// Shared by the normal end and the loss of the camera, so it touches neither the stream nor
// m_videoFileName; each caller deals with these in its own order.
void TaVideoRecording::showRecordingEnded()
{
    m_timeLapseTool->setEnabled(true, false);
    m_videoMode->setRecording(false);
    // The panel that a video recording disabled is usable again.
    m_sloMoVideo->setEnabled(m_hooks.sloMoAvailable());
    ZuKernelData::getInstance()->setSavedState(true);
    m_hooks.showLiveButton(IconLive);
    m_mainWindow->getLiveFpsLabel()->clear();
}

void TaVideoRecording::endWithoutCamera(const QString& reason)
{
    if (!isRecording())
        return;
    const QString file = m_videoFileName;
    // Cleared before anything else happens, so a second notice of the same loss, even one that
    // arrives while the warning box is open, finds no recording and returns.
    m_videoFileName.clear();
    connectBackgroundStatus(false);
    showRecordingEnded();
    m_header->theRecLabel->clear();
    TaProgressIndicator::getInstance()->breakProgress(true);
    m_hooks.holdSharedControl();
    // The text follows what is really on disk: a file is promised to the operator only if it
    // exists now.
    const bool kept = QFileInfo::exists(file);
    ZuAppStatus::logMessage(kept ? QStringLiteral("The recording ended without its camera; kept: %1").arg(file)
                                 : QStringLiteral("The recording ended without its camera; no file was kept"));
    const QString text =
        kept ? tr("The recording has ended. %1\nThe video recorded until then is kept in %2").arg(reason, ZuDisplayText::path(file))
             : tr("The recording has ended. %1\nNo video file was kept.").arg(reason);
    showCaptureWarning(tr("Recording ended"), text, m_mainWindow->parentWidget());
}

// Reports with a good status and 0 to 99 percent only move the indicator; 40 percent with 12
// seconds left passes on 40 and 12000 ms. Anything else ends the recording: 100 percent normally,
// an error with abandon set, so that nothing is loaded and live view is not restarted. A full disk
// has its own path because its file is kept.
void TaVideoRecording::slotBackgrRecStatus(int aProgress, int aRemainingSeconds, ZuAppStatus aSt)
{
    if (aProgress >= 0 && aProgress <= 99 && aSt.isOk()) {
        TaProgressIndicator::getInstance()->slotSetProgress(aProgress, false, aRemainingSeconds * 1000);
        return;
    }
    if (aSt.getCode() == iZuVideoWriter::kDiskFullCode) {
        endOnFullDisk(aSt);
        return;
    }
    if (!aSt.isOk())
        showCaptureWarning(QStringLiteral("Error"), aSt.getMessage(), m_mainWindow, QMessageBox::Information);
    stopRecording(aSt.isError());
    connectBackgroundStatus(false);
    TaProgressIndicator::getInstance()->breakProgress(true);
}

void TaVideoRecording::endOnFullDisk(const ZuAppStatus& why)
{
    if (!isRecording())
        return;
    // Copied because stopRecording clears the member, while the message below still has to name
    // the file.
    const QString file = m_videoFileName;
    stopRecording(false);
    TaProgressIndicator::getInstance()->breakProgress(true);
    ZuAppStatus reason = why;
    // Walks down to the innermost cause, since the outer statuses wrap it and the operator should
    // read the actual reason.
    while (reason.hasCause())
        reason = reason.getCause();
    const bool kept = QFileInfo::exists(file);
    ZuAppStatus::logMessage(kept ? QStringLiteral("The recording ended on a full disk; kept: %1").arg(file)
                                 : QStringLiteral("The recording ended on a full disk; no file was kept"));
    const QString text = kept ? tr("The recording has ended: %1.\nThe video recorded until then is kept in %2")
                                    .arg(reason.getMessage(), ZuDisplayText::path(file))
                              : tr("The recording has ended: %1.\nNo video file was kept.").arg(reason.getMessage());
    showCaptureWarning(tr("Recording ended"), text, m_mainWindow->parentWidget());
}

// Works on the camera that is active at the time of the call. Without one there is nothing to do,
// as Qt drops the connections of a destroyed object by itself. The unique connection keeps a
// repeated call from delivering each report twice.
void TaVideoRecording::connectBackgroundStatus(bool on)
{
    ZuPhotoDevice* camera = recorderDevices()->getActiveCamera();
    if (!camera)
        return;
    if (on)
        connect(camera, &ZuPhotoDevice::signalPhotoDeviceBckgrRecStatus, this, &TaVideoRecording::slotBackgrRecStatus,
                Qt::UniqueConnection);
    else
        disconnect(camera, &ZuPhotoDevice::signalPhotoDeviceBckgrRecStatus, this,
                   &TaVideoRecording::slotBackgrRecStatus);
}
