#pragma once

#include "TaCameraParamAccess.h"
#include "TaCaptureModeParams.h"
#include "TaLiveButtonTable.h"
#include "TaGuiSloMoVideo.h"
#include "TaSnapshotMode.h"
#include "TaStillShotObjects.h"
#include "TaTimeLapseSeries.h"
#include "TaVideoRecording.h"
#include "TimeLapseMode.h"
#include "VideoMode.h"
#include "ZuAppStatus.h"
#include "ZuMediaInfo.h"
#include "iZuExclusiveDeviceControler.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QTransform>
#include <QVariant>
#include <QVector>
#include <memory>

class QDomDocument;
class QDomElement;
class QMessageBox;
class QUndoStack;
class QWidget;
class TaGuiHeaderWindow;
class TaGuiMainWindow;
class TaCaptureOnceStageStands;
class TaGuiStatusBar;
class TaToolBase;
class ZuGsObject;
class ZuImage;

// Ties the active camera of the device library to the capture user interface: owns the four
// capture-mode panels with their tools, switches the camera between still, time-lapse, video and
// slow-motion mode, starts and stops live view, follows device-set and camera-state changes,
// holds camera control for the program (shared while a mode is selected, full while a still
// runs) and turns a press of the header's live button into the action of the current state.
//
// The still path runs end to end here (camera shot or fast record, calibration, burn-in of the
// editor's objects, crop to the capture frame, the still as the current media, the save request).
// Time-lapse series run in TaTimeLapseSeries and recordings in TaVideoRecording; the handler
// turns presses and camera events into their calls. A Qt child of the main window; GUI thread
// only.
class TaCameraHandler : public QObject, public iZuExclusiveDeviceControler
{
    Q_OBJECT

public:
    // How long a still waits for an object the user is still moving before it goes on without it.
    static constexpr int kObjectMoveWaitMs = 2000;
    // How long a fast-record still waits for a displayed frame that the kernel image delivers later.
    static constexpr int kFragmentWaitMs = 5000;

    TaCameraHandler(QObject* mainWindow, QWidget* headerWindow, QWidget* statusBar, QUndoStack* undoStack);
    ~TaCameraHandler() override;

    void exclusiveControlLost() override;
    void exclusiveControlRestored() override;

    void setCurrentMode(int mode, bool startLive);
    // Fits the live resolution to a video size; false when the camera has none or refuses it.
    bool setCameraModeForRecording();
    int currentMode() const { return m_mode; }

    void startSingleShot();
    bool takeSnapshotPicture();
    // Called with the record of the next media, or an empty record at close; true when it exported.
    bool exportAnnotatedStill(const ZuMediaInfo& next);
    ZuMediaInfo fillSnapshotMediaInfo(ZuImage* image, const QVector<QVariant>& cameraParams, const QString& name,
                                      double umPerPixelX, double umPerPixelY, double markScale, bool allGrey);
    // Makes the still the current media; consumes the image. The objects of the picture it
    // replaces leave the selection, those carried onto it keep their place in it.
    void loadSnapshotAsMedia(ZuImage* image, const ZuMediaInfo& info, const QList<ZuGsObject*>& carried = {});

    // Time-lapse series: the live button's action, and the end of a series.
    void startStopTimeLapse();
    void finishTimeLapse();
    // Recordings: the live button's actions in video and slow-motion mode.
    void startRecording();
    void stopRecording(bool abandon);

    TaSnapshotMode* snapshotMode() const { return m_snapshotMode; }
    TimeLapseMode* timeLapseMode() const { return m_timeLapseMode; }
    VideoMode* videoMode() const { return m_videoMode; }
    TaGuiSloMoVideo* sloMoMode() const { return m_sloMoVideo; }
    TaTimeLapseSeries* series() const { return m_series.get(); }
    TaVideoRecording* recording() const { return m_recording; }
    // The capture of a press that sent the stage a move, while it waits for the stage to stand.
    TaCaptureOnceStageStands* captureAfterMove() const { return m_captureAfterMove; }
    bool isSloMoAvailable() const { return m_sloMoAvailable; }
    // Live frames shown since the handler was created.
    quint64 shownFrameCount() const { return m_shownFrames; }

public slots:
    void slotStartLive();

private slots:
    void slotLiveButtonClicked();
    void slotDeviceSetModified(int aFlag);
    void slotTransferComplete(ZuImage* aImage, const QVector<QVariant>& aCameraParams, bool aFormatKnown,
                              int aCancelled);
    void slotMetadataAboutToSave(QDomDocument& doc, QDomElement& element);
    void slotBackgrRecStatus(int aProgress, int aRemainingSeconds, ZuAppStatus aSt);
    void slotCameraStateChanged(int state);
    void slotStartTimeLapse();
    void slotModeActivated(bool activated);
    void slotNewMediaReadyInKernel(const ZuMediaInfo& next, bool& handled);
    void slotAppAboutToClose();
    void slotTimelapseShot();
    void slotPluginsLoadedInKernel();
    void slotCameraExposureChanged(double anExpTime);
    void slotLiveFrameReady(qint64 frameNumber);
    void slotLiveFrameShown(ZuImage* frame, qulonglong frameNumber);
    // The active camera's driver lost it (a camera server that went, an unplugged camera).
    void slotCameraLost();
    // A capture that waited for the stage was given up at its time-out.
    void slotStageNotStanding(int timeOutMs);

private:
    bool holdsControl() const;
    void runLiveButtonAction(TaLiveButtonTable::Action action);
    // The press's capture starts once the stage has reported that it stands.
    void awaitStageThen(TaLiveButtonTable::Action action);
    void endWaitForStage();
    void dropCaptureAwaitingStage();
    // A fast-record still: the displayed frame, or the frame given.
    void takeFastRecordStill(ZuImage* still);
    bool seriesRunning() const { return m_series && m_series->isRunning(); }
    void createRunners();
    void saveSeriesStill(std::unique_ptr<ZuImage> still, const ZuMediaInfo& info, ZuGsObject* cropFrame);
    void holdSharedControl();
    void activateToolQuietly(TaToolBase* tool);
    void showLiveButton(int which);
    void connectControlledInputs(bool on);
    void warn(const QString& title, const QString& text, QWidget* parent);
    void breakProgress();
    void resumeLiveAfterDroppedStill();
    void finishTransfer();
    bool waitUntilObjectSettles(ZuGsObject* object);
    // A series or recording whose camera was lost ends and tells why.
    void endCaptureOfLostCamera();
    // A series or recording whose camera went (lost, or switched off with its device set) ends:
    // the operator is told `reason` and where what it captured is kept.
    void endCaptureWithoutCamera(const QString& reason);
    TaToolBase* toolOfMode(int mode) const;
    // Activates the mode's tool, which enters the mode with live video.
    void enterModeOfTool(int mode);
    // The mode a device set starts in: still, or the mode chosen when its camera was lost, when
    // this camera offers it.
    int modeOnActivation();
    // Why a capture ends without its camera, translated, one sentence.
    QString cameraGoneReason() const;
    // What the operator is told of a still the camera did not start, translated.
    static QString stillRefusedText(const ZuAppStatus& refusal);
    QTransform liveToStillMapping(int liveResolution, int stillResolution) const;

    enum LiveIcon { IconRec, IconStop, IconLive };

    int m_mode = 0;
    TaGuiMainWindow* m_mainWindow;
    TaGuiHeaderWindow* m_headerWindow;
    TaGuiStatusBar* m_statusBar;
    QUndoStack* m_undoStack;
    // Panels go with their tools' panels once a device set was activated, else with the handler.
    QPointer<TaSnapshotMode> m_snapshotMode;
    QPointer<TimeLapseMode> m_timeLapseMode;
    QPointer<VideoMode> m_videoMode;
    QPointer<TaGuiSloMoVideo> m_sloMoVideo;
    std::unique_ptr<TaTimeLapseSeries> m_series;
    TaVideoRecording* m_recording = nullptr;
    QTimer m_liveRestartTimer;
    TaDeviceCameraParams m_cameraParams;
    TaCaptureModeParams m_modeParams;
    bool m_videoAvailable = true;
    bool m_sloMoAvailable = true;
    QPointer<QMessageBox> m_lensChangeBox;
    quint64 m_shownFrames = 0;
    // The driver reported the active camera lost; cleared when a device set is activated.
    bool m_cameraLost = false;
    // The program closes: the cameras that go with it end no capture of their own.
    bool m_appClosing = false;
    // The capture mode the operator had chosen when the camera of the set was lost: it comes back
    // with that camera.
    struct LostCameraMode
    {
        QString deviceSet;
        int mode = 0;
    };
    LostCameraMode m_lostCameraMode;
    // The active camera is reached through a camera server.
    bool m_cameraRemote = false;
    // Why the last still request was refused, translated; empty when it was not.
    QString m_stillRefusal;
    TaStillShotObjects m_shotObjects;
    // A capture whose press sent the stage a move, waiting for the stage to stand.
    TaCaptureOnceStageStands* m_captureAfterMove = nullptr;
    // The first live frame captured after the stage stood, for a fast-record still that waited.
    std::unique_ptr<ZuImage> m_stillAtRest;

    static bool s_lensWarningArmed;
};
