#pragma once

#include "SimCameraMeter.h"
#include "SimFrameProducer.h"
#include "SimSwitchBoard.h"
#include "ZuPhotoDeviceDriver.h"

#include <QPointer>
#include <QRect>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

template <typename T> class QFutureWatcher;
class SimCameraReportEvent;
class SimVideoRecorder;
class iZuVideoWriter;
class SimCameraWorker;
class SimStage;
class TransferCompleteEvent;

// The simulated camera: one colour camera ("Simulated Camera", device id 1) looking at the virtual
// specimen through the objective of the active device set, at the position of the process-wide
// virtual stage. Live frames come at the frame-rate limit from the camera's own thread, stills in
// 8 or 16 bits per channel with transfer progress. Exposure, gain, gamma, colour balance,
// monochrome mode and noise reduction are camera parameters; focus, noise, vignetting, seeds and
// faults are switches (setSwitch):
//
//   RefuseStart (bool)            live video and stills are refused
//   CancelTransfer, FailTransfer  a still ends cancelled (1) or failed (2), without an image
//   SlowTransferMs (int)          a still takes this long, with progress every tenth
//   UnknownFormat (bool)          a still arrives with its format marked unknown
//   Unplug (bool)                 the camera is gone: not enumerated, live video stops
//   StillBitsPerChannel (8, 16)   depth of stills
//   FocusZUm, DefocusBlurUmPerUmZ where the specimen is sharp and how fast it blurs away from it
//   NoiseStdDev, NoiseSeed        noise, a fraction of full scale at gain 1; its seed
//   Vignetting                    brightness lost at the corners
//   SpecimenSeed                  which virtual specimen the camera sees
//
// Recording: setRenderFile chooses a video writer among those the signal bus offers for the file,
// startVideoRecording records the live frames into it until live video stops, and
// startSlowMotionRecording takes parameter 47 frames in the background with live video off.
// Frames reach the writer off the GUI thread through a bounded queue (SimVideoRecorder); the file
// is finished on Qt's thread pool.
//
// GUI thread, like every driver; frames are formed on the camera's worker thread.
class SimCameraDriver : public ZuPhotoDeviceDriver
{
    Q_OBJECT

public:
    static constexpr int kDeviceId = 1;
    static const QString kDeviceName;
    static const QString kDriverName;

    // The stage defaults to the process-wide one and must outlive the driver.
    explicit SimCameraDriver(SimStage* stage = nullptr);
    ~SimCameraDriver() override;

    QMap<QString, int> enumerateDevices() override;
    ZuAppStatus setCameraParam(int device, int id, const QVariant& value) override;
    bool activateDevice(int device, bool on) override;
    ResolutionSizes getResolutionSizes(int device, ZuPhotoDevice::DeviceResolutionMode modes) override;
    QTransform getPixelTransform(int device, int resolution) override;
    bool snapshotPicture(int device) override;
    void breakSnapshot(int device) override;
    bool setLiveVideo(int device, bool on, QObject* receiver, QWidget* widget) override;
    bool pauseLiveVideo(int device, bool paused) override;
    void updateMediaInfo(int device, ZuMediaInfo& info) override;
    ObjectiveCalibrations getObjectiveCalibrations(int device) override;
    void setCurrentObjective(int device, const QString& objective, double umPerPixel) override;
    ZuAppStatus setRenderFile(const QString& file, double frameRate, FourCC codec) override;
    bool startVideoRecording(int device) override;
    bool startSlowMotionRecording(int device) override;

    // What the last finished recording took, wrote and dropped (SimVideoRecorder's counts).
    struct RecordingCounts
    {
        quint64 taken = 0;
        quint64 written = 0;
        // Lost: the writer could not keep up.
        quint64 dropped = 0;
        double framesPerSecond = 0.0;
        // Left out: their slot of the file was taken.
        quint64 inTakenSlots = 0;
        // From the first frame's capture to the last one's.
        double recordedSeconds = 0.0;
    };
    RecordingCounts lastRecording() const { return m_lastRecording; }
    // The same of the recording in progress so far; zeros when none runs.
    RecordingCounts runningRecording() const;

    ZuAppStatus setSwitch(const QString& name, const QVariant& value);
    QVariant getSwitch(const QString& name) const;
    QStringList switchNames() const { return m_switches.names(); }

    // Mean red, green and blue (0..1) of an area of the live frame as it would be rendered now,
    // noise-free; what the balance functions aim with. None when the area misses the frame.
    std::optional<std::array<double, 3>> measureArea(const QRect& area, bool withBlackLevel = true);

    // Micrometres per pixel of the live image and of stills, as the renderer uses them.
    double liveUmPerPixel() const;
    double stillUmPerPixel() const;
    // What the renderer is given for a still now, so that a test can render the same view itself.
    SimCameraSettings stillSettings() const;

protected:
    void customEvent(QEvent* event) override;

private:
    void registerParams();
    void declareSwitches();
    bool isActiveDevice(int device) const { return m_active && device == kDeviceId; }
    double paramDouble(int id) const { return getCameraParam(kDeviceId, id).toDouble(); }
    SimFrameRequest frameRequest(int resolutionIndex, ZuImage::BitDepth bitDepth) const;
    void updateWorker();
    void applySideEffects(int id);
    // Balance functions (SimCameraBalance.cpp): automatic white balance (28) and the grey, white and
    // black areas (29 to 31) aim the colour balance, the exposure or the black level.
    void applyBalance(int id);
    bool balanceGrey(const QRect& area);
    bool balanceWhite(const QRect& area);
    bool balanceBlack(const QRect& area);
    std::optional<SimCameraMeter::Reading> readArea(const QRect& area, bool withBlackLevel);
    // Stores a value the camera found and reports it.
    void reportParam(int id, const QVariant& value);
    void unplug();
    void handleReport(const SimCameraReportEvent& report);
    void handleTransfer(TransferCompleteEvent& complete);
    // Recording (SimCameraRecording.cpp).
    ZuAppStatus initializeVideoWriter(double framesPerSecond, bool slowMotion);
    // Whether a recording may begin on the device in that state; a refusal notes why.
    bool canBeginRecording(int device, int neededState);
    // A failed start notes the writer's reason as the refusal (takeRefusal).
    bool beginRecording(bool slowMotion);
    void finishLiveRecording();
    // The live recording met a full disk: it ends, what it has is finished, and the device library
    // hears it as the end of a background recording whose status says why (kDiskFullCode).
    void endLiveRecordingOnFullDisk();
    void finishBackgroundRecording(bool report);
    ZuAppStatus finishRecorder(bool waitHere);
    RecordingCounts countsOf(const SimVideoRecorder& recorder) const;
    // toldByTheEnd: the end of the program named the file already (SimVideoRecorder).
    void recordingFinished(const ZuAppStatus& status, bool report, bool toldByTheEnd);
    void handleRecordingReport(const SimCameraReportEvent& report);

    SimStage& m_stage;
    SimSwitchBoard m_switches;
    std::unique_ptr<SimCameraWorker> m_worker;
    std::unique_ptr<SimCameraMeter> m_meter;
    bool m_active = false;
    double m_umPerReferencePixel;
    quint64 m_stillTag = 0;
    bool m_stillPending = false;

    // What setRenderFile chose; recording mode 0 none, 1 a video file through m_videoWriter.
    QString m_renderFile;
    double m_requestedFrameRate = 0.0;
    FourCC m_requestedCodec;
    std::shared_ptr<iZuVideoWriter> m_videoWriter;
    int m_recordingMode = 0;
    FourCC m_recordingCodec;
    double m_recordingFrameRate = 0.0;
    std::shared_ptr<SimVideoRecorder> m_recorder;
    bool m_backgroundRecording = false;
    quint64 m_backgroundTag = 0;
    int m_backgroundFrames = 0;
    double m_backgroundFramesPerSecond = 0.0;
    QPointer<QFutureWatcher<ZuAppStatus>> m_writerWatcher;
    std::atomic<bool> m_writerBusy{false};
    RecordingCounts m_lastRecording;
    ZuAppStatus m_lastRecordingStatus;
};
