/*
 * Runs the camera for the live button and the capture tools. A press becomes an action through
 * TaLiveButtonTable, from the camera state, the mode and whether a series runs; typed entries are
 * confirmed first, and a stage they set moving holds the action back until it stands. Series and
 * recordings run in m_series and m_recording, which call back through the hooks of
 * createRunners(). Signals of the camera and the device set keep the button, the tools and the
 * header in step, and end a capture whose camera is gone. Presses count only while the handler
 * holds control.
 */
#include "TaCameraHandler.h"

#include "TaCameraIds.h"
#include "TaCaptureRules.h"
#include "TaCaptureSettings.h"
#include "TaCaptureWarning.h"
#include "TaDeviceSetManager.h"
#include "TaCaptureOnceStageStands.h"
#include "TaEntriesUnderWay.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaGuiStatusBar.h"
#include "TaLiveButtonTable.h"
#include "TaPictureAtRest.h"
#include "TaProgressIndicator.h"
#include "TaQuestionBox.h"
#include "TaSnapshotMode.h"
#include "TaToolBase.h"
#include "TaZuGsView.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"

#include <QLocale>
#include <QMessageBox>
#include <QSignalBlocker>
#include <utility>

using namespace TaCameraIds;

// Shared by all handlers: showing the lens warning clears it, and the next exposure time above
// zero sets it again.
bool TaCameraHandler::s_lensWarningArmed = true;

namespace {

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

bool hasCamera()
{
    return manager()->getActiveCamera() != nullptr;
}

// A set of bits (kStateLive, kStatePaused, kStateTransfer), so test it with & unless an exact
// combination is meant. 0 is offline, which is also what toInt() gives for a missing value.
int cameraState()
{
    return manager()->getCameraParam(kParamState).toInt();
}

ZuGsEditor* editorIfAny()
{
    return ZuGsEditor::hasInstance() ? ZuGsEditor::getInstance() : nullptr;
}

} // namespace

TaCameraHandler::TaCameraHandler(QObject* mainWindow, QWidget* headerWindow, QWidget* statusBar, QUndoStack* undoStack)
    : QObject(mainWindow)
    , m_mainWindow(qobject_cast<TaGuiMainWindow*>(mainWindow))
    , m_headerWindow(qobject_cast<TaGuiHeaderWindow*>(headerWindow))
    , m_statusBar(qobject_cast<TaGuiStatusBar*>(statusBar))
    , m_undoStack(undoStack)
{
    // Off until a device set is activated or the camera reports a state; both turn it on.
    m_headerWindow->m_recStopLiveButton->setEnabled(false);
    m_snapshotMode = new TaSnapshotMode(m_mainWindow);
    m_timeLapseMode = new TimeLapseMode(m_mainWindow);
    m_videoMode = new VideoMode(m_mainWindow);
    m_sloMoVideo = new TaGuiSloMoVideo(m_mainWindow);
    // Made after the panels, which the runners are given, and before the signals are connected,
    // because the slots use m_series and m_recording without a null check.
    createRunners();

    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    connect(bus, &ZuSignalCenter::signalAppAboutToClose, this, &TaCameraHandler::slotAppAboutToClose);
    // connectControlledInputs(true) makes the same connection again whenever control comes back.
    // Without Qt::UniqueConnection a press would then run the slot twice, starting a capture and
    // at once acting on it again.
    connect(m_headerWindow->m_recStopLiveButton, &QToolButton::clicked, this, &TaCameraHandler::slotLiveButtonClicked,
            Qt::UniqueConnection);
    for (TaToolBase* tool : {m_snapshotMode->tool(), m_timeLapseMode->tool(), m_videoMode->tool(), m_sloMoVideo->tool()})
        connect(tool, &TaToolBase::toolActivated, this, &TaCameraHandler::slotModeActivated);
    connect(bus, &ZuSignalCenter::signalNewMediaReady, this, &TaCameraHandler::slotNewMediaReadyInKernel);
    connect(bus, &ZuSignalCenter::signalMetadataAboutToSave, this, &TaCameraHandler::slotMetadataAboutToSave);
    connect(bus, &ZuSignalCenter::signalPluginsLoaded, this, &TaCameraHandler::slotPluginsLoadedInKernel);
    connect(manager(), &TaDeviceSetManager::signalSnapshotTransferCompleted, this,
            &TaCameraHandler::slotTransferComplete, Qt::UniqueConnection);
    connect(manager(), &TaDeviceSetManager::signalDeviceSetModified, this, &TaCameraHandler::slotDeviceSetModified);
    connect(manager(), &TaDeviceSetManager::signalCameraStateChanged, this, &TaCameraHandler::slotCameraStateChanged);
    connect(manager(), &TaDeviceSetManager::signalLiveFrameReady, this, &TaCameraHandler::slotLiveFrameShown);
    // Started with 0 ms by the recording's restartLiveSoon hook: live view then starts from the
    // event loop, after the code that asked for it has returned.
    m_liveRestartTimer.setSingleShot(true);
    connect(&m_liveRestartTimer, &QTimer::timeout, this, &TaCameraHandler::slotStartLive);
    m_captureAfterMove = new TaCaptureOnceStageStands(this);
    connect(m_captureAfterMove, &TaCaptureOnceStageStands::signalTimedOut, this, &TaCameraHandler::slotStageNotStanding);
}

TaCameraHandler::~TaCameraHandler()
{
    // At program end the manager may be gone before the handler; hasInstance() keeps this from
    // calling on one that no longer exists.
    if (TaDeviceSetManager::hasInstance())
        manager()->releaseExclusiveControl(this);
    // A panel that no tool took as its own is still ours.
    for (QWidget* panel : {static_cast<QWidget*>(m_snapshotMode.data()), static_cast<QWidget*>(m_timeLapseMode.data()),
                           static_cast<QWidget*>(m_videoMode.data()), static_cast<QWidget*>(m_sloMoVideo.data())}) {
        if (panel && !panel->parent())
            delete panel;
    }
}

bool TaCameraHandler::holdsControl() const
{
    return TaDeviceSetManager::hasInstance() && manager()->getExclusiveControler() == this;
}

// Gives up what is held before asking anew with false. This is the way back from the full control
// (true) that a series or a recording asks for.
void TaCameraHandler::holdSharedControl()
{
    if (holdsControl())
        manager()->releaseExclusiveControl(this);
    manager()->requestExclusiveControl(this, false);
}

// Changes the icon and nothing else: what a press does comes from TaLiveButtonTable, so callers
// must keep the icon in step with the state. A value other than IconRec or IconStop shows the live
// icon.
void TaCameraHandler::showLiveButton(int which)
{
    const QIcon& icon = which == IconRec    ? m_headerWindow->m_recIcon
                        : which == IconStop ? m_headerWindow->m_stopIcon
                                            : m_headerWindow->m_liveIcon;
    m_headerWindow->m_recStopLiveButton->setIcon(icon);
}

// For use inside setCurrentMode(): with the tool's signals blocked, toolActivated does not reach
// slotModeActivated(), which would call setCurrentMode() a second time from within the first.
void TaCameraHandler::activateToolQuietly(TaToolBase* tool)
{
    if (tool->isActive())
        return;
    const QSignalBlocker blocker(tool);
    // A disabled tool is enabled for the activation alone and then disabled again, so a mode can
    // be set while its tool stays closed to the operator.
    const bool wasEnabled = tool->isEnabled();
    if (!wasEnabled)
        tool->setEnabled(true, false);
    tool->slotActivate(hasCamera());
    if (!wasEnabled)
        tool->setEnabled(false, false);
}

// Enters a mode in a fixed order: a capture waiting for the stage is dropped, control is released
// and asked for again as shared, the tool is made active, and then the mode's camera parameters
// are set. With startLive, live view is started only from state 0; a camera that is live, paused
// or transferring is left as it is.
void TaCameraHandler::setCurrentMode(int mode, bool startLive)
{
    dropCaptureAwaitingStage();
    m_mode = mode;
    if (holdsControl())
        manager()->releaseExclusiveControl(this);
    ZuGsEditor* editor = editorIfAny();
    switch (mode) {
    case ModeStill:
    case ModeTimeLapse:
        manager()->requestExclusiveControl(this, false);
        activateToolQuietly(mode == ModeStill ? m_snapshotMode->tool() : m_timeLapseMode->tool());
        if (mode == ModeTimeLapse)
            m_timeLapseMode->tool()->slotExpandGui(true);
        // A time lapse is made of stills, so both modes use the still parameters. They differ in
        // the editor's objects, shown for a still and hidden for a series.
        m_modeParams.enterStillMode(m_cameraParams);
        if (editor && mode == ModeStill)
            editor->slotShowAllGsItems();
        else if (editor)
            editor->slotHideAllGsItems();
        break;
    case ModeVideo:
    case ModeSlowMotion: {
        TaToolBase* tool = toolOfMode(mode);
        manager()->requestExclusiveControl(this, false);
        // Saved before setCameraModeForRecording() may change it. If that fails, the saved
        // resolution is put back and the mode is still entered, at the live size.
        m_modeParams.saveLiveResolution(m_cameraParams);
        activateToolQuietly(tool);
        if (!setCameraModeForRecording()) {
            ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot set camera mode for video recording"),
                        QStringLiteral("TaCameraHandler::setCurrentMode"))
                .logStatus();
            m_modeParams.restoreLiveResolution(m_cameraParams);
        }
        // Read after the resolution change, so that the panel names the size that will be
        // recorded, not the live size from before.
        const QSize imageSize = m_cameraParams.get(kParamImageSize).toSize();
        tool->slotExpandGui(true);
        if (mode == ModeVideo) {
            m_videoMode->setResolution(imageSize);
            m_videoMode->showElapsedTime(0);
            m_modeParams.enterVideoMode(m_cameraParams);
        } else {
            m_sloMoVideo->setResolution(imageSize);
            m_modeParams.enterSlowMotionMode(m_cameraParams);
        }
        if (editor)
            editor->slotHideAllGsItems();
        if (TaCaptureSettings::videoBitrate() > 20000000u)
            m_mainWindow->displayHelp(
                tr("High video quality is activated. Video frame rate may decrease if not enough hardware resources!"),
                10);
        break;
    }
    default:
        break;
    }
    if (startLive && cameraState() == 0)
        manager()->startLiveVideo(true);
}

// True means the camera can record as it now stands: it has no video sizes of its own, it already
// is at the chosen resolution, or the change to it succeeded. False leaves it to the caller to
// restore the live resolution.
bool TaCameraHandler::setCameraModeForRecording()
{
    const QString source = QStringLiteral("TaCameraHandler::setCameraModeForRecording");
    const QList<QPair<QSize, int>> videoSizes = manager()->getResolutionSizes(ZuPhotoDevice::ResModeVideo);
    if (videoSizes.isEmpty() && hasCamera()) {
        // A camera without video sizes of its own (a network camera) records the live stream as
        // it comes: its live resolution is the recording's, and nothing failed.
        const QSize size = m_cameraParams.get(kParamImageSize).toSize();
        ZuAppStatus(ZuAppStatus::Info, 0,
                    QStringLiteral("The camera names no video sizes: it records at its live size %1 x %2")
                        .arg(size.width())
                        .arg(size.height()),
                    source)
            .logStatus();
        return true;
    }
    // The result is the number of a resolution, and a negative one means that none fits. If the
    // camera is live at 2 and the rule answers 2, nothing is set; if it answers 0, which is valid,
    // the camera is switched to 0.
    const int resolution = TaCaptureRules::recordingResolution(
        videoSizes, m_cameraParams.get(kParamLiveResolution).toInt(), m_cameraParams.get(kParamImageSize).toSize());
    if (resolution < 0) {
        ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("No proper mode for video recording found"), source)
            .logStatus();
        return false;
    }
    if (resolution == m_cameraParams.get(kParamLiveResolution).toInt())
        return true;
    return manager()->setCameraParam(kParamLiveResolution, resolution).isOk();
}

// One slot serves the four tools and tells them apart by sender(), so it works only as the slot of
// a signal. Called directly it finds no sender and falls through to ModeStill.
void TaCameraHandler::slotModeActivated(bool activated)
{
    if (!activated || !hasCamera())
        return;
    QObject* tool = sender();
    const int mode = tool == m_timeLapseMode->tool() ? ModeTimeLapse
                     : tool == m_videoMode->tool()   ? ModeVideo
                     : tool == m_sloMoVideo->tool()  ? ModeSlowMotion
                                                     : ModeStill;
    setCurrentMode(mode, true);
}

void TaCameraHandler::slotLiveButtonClicked()
{
    // While another holder (a tool that runs scans with the live button) has the camera, the
    // button is that holder's: one click must not both take a still and start its work.
    if (!holdsControl())
        return;
    // The press decides what comes next; a restart still pending from a recording would otherwise
    // start live view behind it.
    m_liveRestartTimer.stop();
    if (!hasCamera())
        return;
    // A capture waiting for the stage has taken nothing yet: the press stops it there.
    if (m_captureAfterMove->isWaiting()) {
        dropCaptureAwaitingStage();
        return;
    }
    using Action = TaLiveButtonTable::Action;
    // A still, a series or a recording takes the camera, the light and the stage as the panels'
    // fields set them: an entry typed there and not yet confirmed is confirmed first, and one its
    // field refuses starts nothing. Taking it sets a device, so the press is looked at again.
    const Action pressed = TaLiveButtonTable::actionFor(cameraState(), m_mode, seriesRunning());
    // StartStopSeries stands for both ends of a series. While the series is active the press stops
    // it, and a stop must not hang on whether a half typed entry is valid.
    const bool startsWork = pressed == Action::StartStill || pressed == Action::StartRecording
        || (pressed == Action::StartStopSeries && !(m_series && m_series->isActive()));
    // Compared after the entries are confirmed. With 7 moves before and 8 after, an entry moved
    // the stage and the capture waits for it; with 7 and 7 the action runs at once, even if the
    // stage is moving for another reason.
    const quint64 movesBefore = TaPictureAtRest::movesSent();
    if (startsWork && (!TaEntriesUnderWay::confirm(m_headerWindow) || !hasCamera()))
        return;
    const Action action = TaLiveButtonTable::actionFor(cameraState(), m_mode, seriesRunning());
    // An entry that sent the stage a move: what the press captures is of the place the entry
    // named, once the stage stands there, never of the move itself.
    if (startsWork && TaPictureAtRest::movesSent() != movesBefore && !TaPictureAtRest::stageStands()) {
        awaitStageThen(action);
        return;
    }
    runLiveButtonAction(action);
}

// Shows the capture as under way, then leaves the rest to m_captureAfterMove. The wait ends in one
// of three ways: the picture arrives and the lambda runs the action, slotStageNotStanding()
// reports a time-out, or dropCaptureAwaitingStage() cancels it.
void TaCameraHandler::awaitStageThen(TaLiveButtonTable::Action action)
{
    using Action = TaLiveButtonTable::Action;
    // Only a still with fastRecord() on waits for a live frame; an ordinary still, a series and a
    // recording wait with Kind::Still.
    const bool fastStill = action == Action::StartStill && TaCaptureSettings::fastRecord();
    showLiveButton(IconStop);
    // The header shows the capture's page, as while a still is on its way.
    m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theRecWidget);
    m_headerWindow->theRecLabel->setText(tr("Stage moving"));
    TaProgressIndicator::getInstance()->startProgress(0u, false);
    m_captureAfterMove->start(fastStill ? TaPictureAtRest::Kind::LiveFrame : TaPictureAtRest::Kind::Still,
                              [this, action](std::unique_ptr<ZuImage> picture) {
                                  // Comes before the checks, so that the header and the button are
                                  // put right even when the press turns out to be spent, and
                                  // before the action, which sets its own display.
                                  endWaitForStage();
                                  // What the press would do now: the camera or the mode may have
                                  // changed meanwhile, and then the press is spent.
                                  if (!hasCamera() || !holdsControl()
                                      || TaLiveButtonTable::actionFor(cameraState(), m_mode, seriesRunning()) != action)
                                      return;
                                  // Held in the member just for the length of the action and
                                  // dropped after it, so that no later press finds a picture of an
                                  // earlier place.
                                  m_stillAtRest = std::move(picture);
                                  runLiveButtonAction(action);
                                  m_stillAtRest.reset();
                              });
}

// Puts the display back by handling the current camera state once more, as if it had just been
// reported. A live camera, for example, gets the live page and, while control is held, the record
// icon again.
void TaCameraHandler::endWaitForStage()
{
    breakProgress();
    m_headerWindow->theRecLabel->clear();
    slotCameraStateChanged(cameraState());
}

// May be called at any time and does nothing unless a capture waits. The wait is cancelled before
// the display is restored.
void TaCameraHandler::dropCaptureAwaitingStage()
{
    if (!m_captureAfterMove->isWaiting())
        return;
    m_captureAfterMove->cancel();
    endWaitForStage();
}

// The wait has ended by itself here, so only the display is restored before the warning. The time
// is told in seconds: 2500 ms reads 2.5, with the decimal sign of the user's locale.
void TaCameraHandler::slotStageNotStanding(int timeOutMs)
{
    endWaitForStage();
    warn(tr("Capture not started"),
         tr("The stage did not report that it stands within %1\u00A0s of the move its entry sent it, so nothing was "
            "captured.")
             .arg(QLocale().toString(double(timeOutMs) / 1000.0)),
         m_mainWindow->parentWidget());
}

// Carries out an action without asking whether it still fits. Callers work it out from the present
// state just before, since confirming entries or waiting for the stage can change that state.
void TaCameraHandler::runLiveButtonAction(TaLiveButtonTable::Action action)
{
    using Action = TaLiveButtonTable::Action;
    ZuKernelData* kernel = ZuKernelData::getInstance();
    switch (action) {
    case Action::StartLive:
        if (m_mode == ModeTimeLapse && seriesRunning())
            startStopTimeLapse();
        if (kernel->isSavedState()) {
            // The saved state is frozen just while the objects are cleared. The two calls belong
            // together: a return between them would leave it frozen.
            kernel->freezeCurrentSavedState(true);
            m_mainWindow->clearEditorObjects();
            kernel->freezeCurrentSavedState(false);
        }
        manager()->startLiveVideo(true);
        m_videoMode->showElapsedTime(0);
        break;
    case Action::StartStill:
        kernel->setSavedState(false);
        startSingleShot();
        break;
    case Action::CancelStill:
        breakProgress();
        manager()->breakSnapshot();
        break;
    case Action::StartStopSeries:
        // A press with the camera live or paused and no transfer begins new work, so the saved
        // state is reset. While a picture is being transferred, the press leaves that picture's
        // saved state alone.
        if (cameraState() & (kStateLive | kStatePaused) && !(cameraState() & kStateTransfer))
            kernel->setSavedState(false);
        startStopTimeLapse();
        break;
    case Action::StartRecording:
        kernel->setSavedState(false);
        startRecording();
        break;
    case Action::StopRecording:
        stopRecording(false);
        break;
    case Action::AbandonRecording:
        stopRecording(true);
        break;
    case Action::None:
        break;
    }
}

// Runs from the timer, so the camera may have gone or live view may have started since it was set;
// both are asked again here.
void TaCameraHandler::slotStartLive()
{
    if (!hasCamera() || (cameraState() & kStateLive))
        return;
    if (m_mode == ModeVideo)
        m_videoMode->showElapsedTime(0);
    manager()->startLiveVideo(true);
    if (ZuKernelData::getInstance()->isSavedState())
        m_mainWindow->clearEditorObjects();
}

// Sets the header, the tools and the icon from the state bits, tested in the order paused,
// transfer, live. The order matters when several are set: live with transfer, as during a
// recording, shows the capture page and leaves the tools as they are.
void TaCameraHandler::slotCameraStateChanged(int state)
{
    m_headerWindow->m_recStopLiveButton->setEnabled(true);
    // A running series has set the tools and the icon through its hooks, and the states of its
    // single stills must not undo that. The button is enabled before this check, so that the
    // series can be stopped.
    if (seriesRunning())
        return;
    ZuPhotoDevice* camera = manager()->getActiveCamera();
    if (state & kStatePaused) {
        m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theOffLineWidget);
        m_headerWindow->theOffLineLabel->setText(tr("Paused"));
    } else if (state & kStateTransfer) {
        m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theRecWidget);
    } else if (state & kStateLive) {
        // Under another holder the icon is not the handler's to change; exclusiveControlRestored()
        // sets it when control returns.
        if (holdsControl())
            showLiveButton(IconRec);
        m_snapshotMode->tool()->setEnabled(true, false);
        m_timeLapseMode->tool()->setEnabled(true, false);
        m_videoMode->tool()->setEnabled(m_videoAvailable, false);
        m_sloMoVideo->tool()->setEnabled(m_sloMoAvailable, false);
        m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theLiveWidget);
        // The live state can be reported many times for one camera, and the unique connection
        // keeps each exposure change to a single call.
        if (camera)
            connect(camera, &ZuPhotoDevice::signalPhotoDeviceExposureChanged, this,
                    &TaCameraHandler::slotCameraExposureChanged, Qt::UniqueConnection);
    } else if (state == 0) {
        m_snapshotMode->tool()->setEnabled(false, false);
        m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theOffLineWidget);
        m_headerWindow->theOffLineLabel->setText(tr("Offline"));
        if (holdsControl())
            showLiveButton(IconLive);
        if (camera)
            disconnect(camera, &ZuPhotoDevice::signalPhotoDeviceExposureChanged, this,
                       &TaCameraHandler::slotCameraExposureChanged);
    }
}

// Both flags can come in one call. The deactivation is then handled first, closing what belonged
// to the old camera, and the activation after it sets everything up for the new one.
void TaCameraHandler::slotDeviceSetModified(int aFlag)
{
    if (!(aFlag & (TaDeviceSetManager::DeviceSetActivated | TaDeviceSetManager::DeviceSetDeactivated)))
        return;
    QToolButton* liveButton = m_headerWindow->m_recStopLiveButton;
    if (aFlag & TaDeviceSetManager::DeviceSetDeactivated) {
        dropCaptureAwaitingStage();
        // The camera went under a capture (another device set chosen): the camera finished what
        // it recorded, and the capture ends once the switch has returned, a box being a loop of
        // its own.
        if (!m_appClosing && (m_recording->isRecording() || m_series->isActive()))
            QMetaObject::invokeMethod(
                this, [this] { endCaptureWithoutCamera(cameraGoneReason()); }, Qt::QueuedConnection);
        m_statusBar->setScaleVisible(false);
        liveButton->setEnabled(false);
        for (TaToolBase* tool :
             {m_snapshotMode->tool(), m_timeLapseMode->tool(), m_videoMode->tool(), m_sloMoVideo->tool()})
            tool->setEnabled(false, false);
        m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theOffLineWidget);
    }
    if (!(aFlag & TaDeviceSetManager::DeviceSetActivated))
        return;

    m_cameraLost = false;
    // Noted while the camera can still be asked: cameraGoneReason() needs it once the camera is
    // lost.
    m_cameraRemote = m_cameraParams.get(kParamCapabilities).toInt() & kCapRemote;
    if (ZuPhotoDevice* camera = manager()->getActiveCamera())
        connect(camera, &ZuPhotoDevice::signalPhotoDeviceDisconnected, this, &TaCameraHandler::slotCameraLost,
                Qt::UniqueConnection);
    // Each device set's camera decides; only missing video writers keep it off for the run.
    m_sloMoAvailable = m_videoAvailable && TaCaptureRules::isSlowMotionAvailable(
                                               m_cameraParams.get(kParamCapabilities),
                                               m_cameraParams.maximum(kParamFpsLimit));
    // Must come after m_sloMoAvailable is worked out, as the answer depends on it, and be called
    // once for each activation, because the call uses up the remembered mode.
    const int mode = modeOnActivation();
    TaToolBase* stillTool = m_snapshotMode->tool();
    liveButton->setEnabled(true);
    stillTool->setEnabled(true, false);
    stillTool->setGuiWidget(m_snapshotMode);
    if (mode == ModeStill)
        enterModeOfTool(ModeStill);

    const QSize imageSize = m_cameraParams.get(kParamImageSize).toSize();
    m_timeLapseMode->tool()->setGuiWidget(m_timeLapseMode);
    m_timeLapseMode->tool()->setEnabled(true, false);
    m_videoMode->tool()->setGuiWidget(m_videoMode);
    m_videoMode->tool()->setEnabled(m_videoAvailable, false);
    m_videoMode->setResolution(imageSize);
    m_sloMoVideo->tool()->setGuiWidget(m_sloMoVideo);
    m_sloMoVideo->tool()->setEnabled(m_sloMoAvailable, false);
    m_sloMoVideo->setResolution(imageSize);
    // A mode other than still is entered only now, when its tool has been given its panel and
    // enabled.
    if (mode != ModeStill)
        enterModeOfTool(mode);

    liveButton->setEnabled(true);
    manager()->startLiveVideo(true);
    m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theLiveWidget);
    showLiveButton(IconRec);
}

// Called before the change: the kernel still holds the current medium, and next is what will
// replace it. The slot compares the two to see whether live view is being left, returned to or
// announced again.
void TaCameraHandler::slotNewMediaReadyInKernel(const ZuMediaInfo& next, bool&)
{
    const ZuMediaInfo& current = ZuKernelData::getInstance()->getMediaInfo();
    const bool currentIsLive = current.getMediaKind() == ZuMediaInfo::MediaLiveFrame;
    const bool nextIsLive = next.getMediaKind() == ZuMediaInfo::MediaLiveFrame;
    const bool currentIsStill = current.getMediaKind() == ZuMediaInfo::MediaCameraStill;
    // Comes first, while the annotated still is still the kernel's medium. When it was exported,
    // the carrying back of objects and the clean-up of captures below are both skipped.
    const bool exported = exportAnnotatedStill(next);
    if (!exported && currentIsStill && nextIsLive) {
        // A still that got no file keeps its objects when live view comes back. They were carried
        // onto the still at its size; they go back onto the live picture the same way, where the
        // operator sees them, so that the next still carries them to its own size once.
        emit ZuSignalCenter::getInstance()->signalCurrentResChangedByCamera(
            current.getParameter(ZuMediaInfo::ParamImageSize).toSize(),
            next.getParameter(ZuMediaInfo::ParamImageSize).toSize());
    }
    if (!exported && holdsControl()) {
        // Exactly live and transfer: a recording, which new media replaces. The live stream
        // announced again (a new frame size) is no new media and leaves the recording alone.
        if (cameraState() == (kStateLive | kStateTransfer) && !nextIsLive)
            stopRecording(true);
        // Leaving live view stops the stream. The state is cleaned only for a medium with a file
        // path, so a still just taken, having none, does not lose what was set up in live view.
        if (currentIsLive && !nextIsLive) {
            manager()->startLiveVideo(false);
            if (!next.getParameter(ZuMediaInfo::ParamFilePath).isNull())
                ZuImageTools::makeCleanState();
        } else if (currentIsLive && next.getParameter(ZuMediaInfo::ParamPixelSize).toSizeF().width() <= 0) {
            // Reached only from live to live: the new stream has no pixel size (a width of 0 or
            // less), so the state is cleaned.
            ZuImageTools::makeCleanState();
        }
        // A medium with a file path ends a running series, while one without a path leaves it
        // running.
        if (seriesRunning() && !next.getParameter(ZuMediaInfo::ParamFilePath).toString().isEmpty())
            finishTimeLapse();
        const QSignalBlocker blocker(m_headerWindow->m_recStopLiveButton);
        m_headerWindow->m_recStopLiveButton->setChecked(false);
    }
    if (!nextIsLive) {
        // The stills of a series pass through here too and must not throw the program out of
        // time-lapse mode.
        if (!seriesRunning())
            setCurrentMode(ModeStill, false);
        // Off while a picture is shown; the next live state turns them on again in
        // slotCameraStateChanged(), the video tools only if available.
        for (TaToolBase* tool : {m_timeLapseMode->tool(), m_videoMode->tool(), m_sloMoVideo->tool()})
            tool->setEnabled(false, false);
    }
}

void TaCameraHandler::slotAppAboutToClose()
{
    // Set first: if the device set is deactivated during the closing, slotDeviceSetModified() then
    // queues no end of a capture, whose message would hold up the exit.
    m_appClosing = true;
    dropCaptureAwaitingStage();
    // A series ends here, so that its settings are back before the profile is stored.
    if (m_series->isActive())
        finishTimeLapse();
    exportAnnotatedStill(ZuMediaInfo());
    if (hasCamera())
        manager()->startLiveVideo(false);
}

// Asks by signal which video formats can be written: listeners add theirs to the list during the
// emit. With none, both video panels are off for good, since m_videoAvailable is not set again
// here and slow motion depends on it at each activation.
void TaCameraHandler::slotPluginsLoadedInKernel()
{
    QStringList extensions;
    emit ZuSignalCenter::getInstance()->signalGetVideoRecordExtensions(extensions);
    if (!extensions.isEmpty())
        return;
    m_videoMode->setEnabled(false);
    m_sloMoVideo->setEnabled(false);
    m_videoAvailable = false;
    m_sloMoAvailable = false;
}

// A negative exposure time asks for the lens warning, zero is ignored and a positive one arms the
// warning again. For the values 12, -1, -1, 8, -1 the box opens at the first -1, not at the
// second, and again at the last if the first box has been closed by then.
void TaCameraHandler::slotCameraExposureChanged(double anExpTime)
{
    if (anExpTime > 0) {
        s_lensWarningArmed = true;
        return;
    }
    if (anExpTime == 0 || m_lensChangeBox || !ZuAppSettings::value(QStringLiteral("LensChangeWarning"), false).toBool())
        return;
    if (!s_lensWarningArmed || manager()->getCalibratedObjectiveNames().isEmpty())
        return;
    m_lensChangeBox = new QMessageBox(QMessageBox::Warning, tr("LensChange"),
                                      tr("Have you changed the lens? If so, make sure the proper objective "
                                         "calibration is selected."),
                                      QMessageBox::Ok, m_mainWindow);
    // Shown without a loop of its own, so live view and the slots go on while it is open.
    m_lensChangeBox->setModal(false);
    // A finished box no longer counts as open, even before its deferred deletion. A box may finish
    // more than once (every done() says so), so the lambda holds its own pointer to it.
    QMessageBox* box = m_lensChangeBox;
    connect(box, &QDialog::finished, this, [this, box] {
        box->deleteLater();
        if (m_lensChangeBox == box)
            m_lensChangeBox = nullptr;
    });
    m_lensChangeBox->show();
    s_lensWarningArmed = false;
}

void TaCameraHandler::slotLiveFrameShown(ZuImage* frame, qulonglong)
{
    // The device library has made the frame the kernel's live medium already.
    if (!frame || frame->isNull())
        return;
    ++m_shownFrames;
}

// The reverse of the choice in slotModeActivated(): there an unknown tool means ModeStill, here an
// unknown mode means the still tool.
TaToolBase* TaCameraHandler::toolOfMode(int mode) const
{
    switch (mode) {
    case ModeTimeLapse:
        return m_timeLapseMode->tool();
    case ModeVideo:
        return m_videoMode->tool();
    case ModeSlowMotion:
        return m_sloMoVideo->tool();
    default:
        return m_snapshotMode->tool();
    }
}

// Here the tool's signal is wanted, unlike in activateToolQuietly(). A tool that is already active
// is not activated again, so its mode is set directly.
void TaCameraHandler::enterModeOfTool(int mode)
{
    TaToolBase* tool = toolOfMode(mode);
    if (tool->isActive())
        setCurrentMode(mode, true);
    else
        tool->slotActivate(true); // the mode follows through slotModeActivated
}

// Gives back the mode in which a camera was lost, once and only for the same device set. If set A
// was lost in video mode, activating A returns to video; activating B gives still and forgets the
// loss, so A then starts in still as well. A video mode that is no longer available also becomes
// still.
int TaCameraHandler::modeOnActivation()
{
    const LostCameraMode lost = std::exchange(m_lostCameraMode, LostCameraMode());
    if (lost.deviceSet != manager()->getActiveDeviceSetName())
        return ModeStill;
    switch (lost.mode) {
    case ModeTimeLapse:
        return lost.mode;
    case ModeVideo:
        return m_videoAvailable ? lost.mode : ModeStill;
    case ModeSlowMotion:
        return m_sloMoAvailable ? lost.mode : ModeStill;
    default:
        return ModeStill;
    }
}

void TaCameraHandler::slotCameraLost()
{
    // Told inside the driver's report: noted at once, so that a still failing meanwhile is not
    // told as a failure of its own; the captures end from the event loop. The set is still active
    // here, and the mode still the operator's: what ends with the camera may change it.
    m_cameraLost = true;
    m_lostCameraMode = {manager()->getActiveDeviceSetName(), m_mode};
    QMetaObject::invokeMethod(this, &TaCameraHandler::endCaptureOfLostCamera, Qt::QueuedConnection);
}

void TaCameraHandler::endCaptureOfLostCamera()
{
    // The call was queued. If a device set was activated before it ran, the flag is down again and
    // the captures of the new camera must not be ended.
    if (!m_cameraLost)
        return;
    dropCaptureAwaitingStage();
    endCaptureWithoutCamera(cameraGoneReason());
}

// Tells the series and the recording alike, without asking which of them runs. Only the recording
// is handed the reason; the series has a hook to ask for it.
void TaCameraHandler::endCaptureWithoutCamera(const QString& reason)
{
    m_series->endWithoutCamera();
    m_recording->endWithoutCamera(reason);
}

// Without a reported loss the camera went because its device set was switched off. After a loss,
// the note made at activation tells a camera server's broken connection from a camera that is gone
// itself.
QString TaCameraHandler::cameraGoneReason() const
{
    if (!m_cameraLost)
        return tr("The camera was switched off.");
    return m_cameraRemote ? tr("The connection to the camera server was lost.") : tr("The camera was lost.");
}

// Without a cause there is nothing to put below the colon, so the shorter text is used.
QString TaCameraHandler::stillRefusedText(const ZuAppStatus& refusal)
{
    // The reason is the chain of causes below the device library's own line.
    if (!refusal.hasCause())
        return tr("Take picture failed. The camera did not take the still.");
    return tr("Take picture failed. The camera did not take the still:\n%1")
        .arg(ZuDisplayText::isolated(refusalReasons(refusal)));
}

// The hooks are lambdas over this and may be called only while the handler lives. They ask for the
// state when called and keep no copy of it, so a camera changed during a capture is seen at the
// next call.
void TaCameraHandler::createRunners()
{
    TaTimeLapseSeries::Hooks series;
    // Only Yes lets the series start; any other answer counts as a refusal.
    series.confirmCalibration = [this] {
        TaQuestionBox::Question question;
        question.title = tr("Warning");
        question.text = tr("Make sure, that the correct calibration has been selected.\nProceed?");
        question.buttons = QMessageBox::Yes | QMessageBox::Cancel;
        question.parent = m_mainWindow;
        return TaQuestionBox::ask(question) == QMessageBox::Yes;
    };
    series.warn = [this](const QString& title, const QString& text) { warn(title, text, m_mainWindow->parentWidget()); };
    // While the series waits for its first still, the other three tools are shut and full control
    // is asked for, so that no second capture is started from them.
    series.delayStarted = [this] {
        m_headerWindow->theRecLabel->setText(tr("TimeLapse"));
        for (TaToolBase* tool : {m_snapshotMode->tool(), m_videoMode->tool(), m_sloMoVideo->tool()})
            tool->setEnabled(false, false);
        showLiveButton(IconStop);
        manager()->requestExclusiveControl(this, true);
        TaProgressIndicator::getInstance()->startProgress(0u, true);
    };
    series.seriesStarted = [this] { showLiveButton(IconStop); };
    series.takeStill = [this] { return takeSnapshotPicture(); };
    series.stillRefusal = [this] { return m_stillRefusal; };
    series.cameraGone = [this] { return m_cameraLost || !hasCamera(); };
    series.cameraGoneReason = [this] { return cameraGoneReason(); };
    // Queued on the handler: the call runs from the event loop, and Qt drops it if the handler is
    // deleted first.
    series.later = [this](std::function<void()> call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    };
    series.stopping = [this] { holdSharedControl(); };
    series.finished = [this] {
        m_snapshotMode->tool()->setEnabled(true, false);
        m_videoMode->tool()->setEnabled(m_videoAvailable, false);
        m_sloMoVideo->tool()->setEnabled(m_sloMoAvailable, false);
        m_mainWindow->getLiveFpsLabel()->clear();
        TaProgressIndicator::getInstance()->breakProgress(false);
        // After a lost camera, starting live view would address a device that is not there, so the
        // display is reset and the hook ends early.
        if (!hasCamera() || m_cameraLost) {
            // Nothing runs any more: the header shows no series, the button waits for a camera.
            m_headerWindow->theRecLabel->clear();
            showLiveButton(IconLive);
            return;
        }
        showLiveButton(IconRec);
        manager()->startLiveVideo(true);
    };
    m_series = std::make_unique<TaTimeLapseSeries>(m_timeLapseMode, series);

    TaVideoRecording::Hooks recording;
    recording.requestFullControl = [this] { manager()->requestExclusiveControl(this, true); };
    recording.holdSharedControl = [this] { holdSharedControl(); };
    recording.showLiveButton = [this](int icon) { showLiveButton(icon); };
    recording.restartLiveSoon = [this] { m_liveRestartTimer.start(0); };
    // Passed as questions, not as values: the recording is made in the constructor, before the
    // plugins are loaded and before a camera has decided about slow motion.
    recording.videoAvailable = [this] { return m_videoAvailable; };
    recording.sloMoAvailable = [this] { return m_sloMoAvailable; };
    m_recording = new TaVideoRecording(m_mainWindow, m_headerWindow, m_videoMode, m_sloMoVideo, m_snapshotMode->tool(),
                                       m_timeLapseMode->tool(), recording);
}

void TaCameraHandler::startStopTimeLapse()
{
    m_series->startStop();
}

void TaCameraHandler::slotStartTimeLapse()
{
    m_series->startSeries();
}

void TaCameraHandler::slotTimelapseShot()
{
    m_series->tick();
}

void TaCameraHandler::finishTimeLapse()
{
    m_series->finish();
}

void TaCameraHandler::slotMetadataAboutToSave(QDomDocument& doc, QDomElement& element)
{
    m_series->addMetadata(doc, element);
}

// The mode is read at the start and passed on as a flag: slow motion or, for any other mode, a
// normal video.
void TaCameraHandler::startRecording()
{
    m_recording->startRecording(m_mode == ModeSlowMotion);
}

void TaCameraHandler::stopRecording(bool abandon)
{
    m_recording->stopRecording(abandon);
}

void TaCameraHandler::slotBackgrRecStatus(int aProgress, int aRemainingSeconds, ZuAppStatus aSt)
{
    m_recording->slotBackgrRecStatus(aProgress, aRemainingSeconds, aSt);
}

// Covers what the operator can do with the camera: the live button, the arrival of stills and the
// status bar's control. The signals of the camera state and the device set stay connected, so the
// header follows the camera under another holder too.
void TaCameraHandler::connectControlledInputs(bool on)
{
    QToolButton* liveButton = m_headerWindow->m_recStopLiveButton;
    if (on) {
        // Restored control may come more than once; each input stays connected once.
        connect(liveButton, &QToolButton::clicked, this, &TaCameraHandler::slotLiveButtonClicked,
                Qt::UniqueConnection);
        connect(manager(), &TaDeviceSetManager::signalSnapshotTransferCompleted, this,
                &TaCameraHandler::slotTransferComplete, Qt::UniqueConnection);
    } else {
        disconnect(liveButton, &QToolButton::clicked, this, &TaCameraHandler::slotLiveButtonClicked);
        disconnect(manager(), &TaDeviceSetManager::signalSnapshotTransferCompleted, this,
                   &TaCameraHandler::slotTransferComplete);
    }
    if (QWidget* control = m_mainWindow->getStatusBarWidget())
        control->setEnabled(on);
}

void TaCameraHandler::exclusiveControlLost()
{
    // A capture waiting for the stage is the handler's, and the handler has no camera now.
    m_captureAfterMove->cancel();
    // The captures of the new holder (the stills of a scan) are not the handler's to name.
    m_headerWindow->theRecLabel->clear();
    // The stream is stopped for the new holder, who starts it as needed. The icon is set after
    // that, so that it has the last word over a state reported by the stop.
    if (hasCamera()) {
        manager()->startLiveVideo(false);
        showLiveButton(IconLive);
        m_mainWindow->getLiveFpsLabel()->clear();
    }
    connectControlledInputs(false);
}

// Connects the inputs again and fits the icon to the state the last holder left: the record icon
// for any state but 0, the live icon for 0. Live view is not started here; at 0 that is left to
// the operator's press.
void TaCameraHandler::exclusiveControlRestored()
{
    connectControlledInputs(true);
    showLiveButton(cameraState() != 0 ? IconRec : IconLive);
    m_mainWindow->getLiveFpsLabel()->clear();
}
