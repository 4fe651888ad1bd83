#pragma once

#include "SimFrameProducer.h"
#include "SimSwitchBoard.h"
#include "ZuPhotoDeviceDriver.h"

#include <memory>

class SimCameraReportEvent;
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

    ZuAppStatus setSwitch(const QString& name, const QVariant& value);
    QVariant getSwitch(const QString& name) const;
    QStringList switchNames() const { return m_switches.names(); }

    // Micrometres per pixel of the live image and of stills, as the renderer uses them.
    double liveUmPerPixel() const;
    double stillUmPerPixel() const;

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
    void unplug();
    void handleReport(const SimCameraReportEvent& report);
    void handleTransfer(TransferCompleteEvent& complete);

    SimStage& m_stage;
    SimSwitchBoard m_switches;
    std::unique_ptr<SimCameraWorker> m_worker;
    bool m_active = false;
    double m_umPerReferencePixel;
    quint64 m_stillTag = 0;
    bool m_stillPending = false;
};
