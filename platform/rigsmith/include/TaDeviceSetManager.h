#pragma once

#include "FourCC.h"
#include "RigsmithExport.h"
#include "ZuAppStatus.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

class QWidget;
class TaCameraStateNotifier;
class TaExclusiveControl;
class TaLiveMediaPresenter;
class TaLiveVideoReceiver;
class TaObjectiveTable;
class ZuImage;
class ZuPhotoDevice;
class iZuExclusiveDeviceControler;
struct TaControlChange;

// The active device set of the program: a named set that binds one camera (from
// ZuDeviceDirector's camera map) with its objectives and their measurement calibrations and with
// the stored values of the camera parameters the set overrides. Everything the program does with
// the camera goes through here: parameters, live video, stills, recording, exclusive control.
//
// Settings: group kKeyDeviceSets, one group per set; the main-group key "Active_device_set" names
// the set activated last. A set that does not exist yet is created at its first activation for
// the camera of the same name, else the first camera; it starts with the camera's own objective
// table. The set that "Active_device_set" names is never bound to a camera of another name: its
// name is the camera the profile chose, which may be a camera server not heard yet.
//
// A set whose camera is missing when it is activated, or whose camera the driver reports lost
// while the set is active (the set is then deactivated, from the event loop), is awaited: when
// its camera appears and no set is active, the set is activated again with live video; a lost
// camera that its driver still lists is tried again at once, and awaited further when that fails.
// A camera missing at activation is also told to the operator (log file and status bar), and
// announced by signalCameraAwaited for the window to show until the wait ends.
//
// Calibrations are kept in micrometres per pixel at the camera's largest resolution and scaled to
// the resolution asked for. Singleton of the GUI thread; every operation that returns a status
// logs nothing itself unless stated, the caller decides.
class RIGSMITH_EXPORT TaDeviceSetManager : public QObject
{
    Q_OBJECT

public:
    // Flags of signalDeviceSetModified.
    enum DeviceSetFlag {
        DeviceSetActivated = 0x80,
        DeviceSetDeactivated = 0x100,
        CalibrationChanged = 0x200,
        ObjectiveChanged = 0x400
    };

    // The settings group of the device sets.
    static const QString kKeyDeviceSets;

    static TaDeviceSetManager* getInstance();
    static bool hasInstance();
    // Deactivates the device set, gives every holder's control back and destroys the manager.
    static void release();
    // The quiet period, in milliseconds, after which the next camera state is announced through
    // signalCameraStatePermanentlyChanged; it applies once and falls back to 0.
    static void setCameraNotificationDelay(int delayMs);

    // Deactivates the active set first. Fails when no camera is available, when the set's camera is
    // not connected or refuses to start; nothing is then active. A set whose camera is missing is
    // awaited.
    ZuAppStatus activateDeviceSet(const QString& name);
    // Also ends the wait for a set.
    ZuAppStatus deactivateDeviceSet();
    // Empty when no set is active.
    QString getActiveDeviceSetName() const { return m_activeSetName; }
    // The set that comes back by itself when its camera appears; empty when none is awaited.
    QString getAwaitedDeviceSetName() const { return m_awaitedSetName; }
    // What the operator is told of a camera that is awaited, translated.
    static QString cameraAwaitedText(const QString& cameraName);

    // Null when no camera is active.
    ZuPhotoDevice* getActiveCamera() const;
    // Invalid without an active camera or when it lacks the parameter.
    QVariant getCameraParam(int id) const;
    // The value of a parameter the set overrides is also stored in the set.
    ZuAppStatus setCameraParam(int id, const QVariant& value);
    // Marks a camera parameter (0 to 48) as one whose value the device set keeps: stored on every
    // change and at deactivation, applied at activation in the order the ids were marked.
    ZuAppStatus setOverrideParameter(int id, bool overrideValue);
    ZuAppStatus resetDeviceSettings(int groups);

    // On: the camera's frames become the kernel's live medium (media kind 51, announced with
    // ZuSignalCenter::signalNewMediaReady and signalMediaLoaded, calibrated with the current
    // objective) and are passed on by signalLiveFrameReady. Off also ends a recording.
    ZuAppStatus startLiveVideo(bool on);
    ZuAppStatus pauseLiveVideo(bool paused);
    // The still arrives through signalSnapshotTransferCompleted. A camera that refuses it: the
    // failure's cause is the driver's reason, when it gave one (ZuPhotoDeviceDriver::takeRefusal).
    ZuAppStatus snapshotPicture();
    ZuAppStatus breakSnapshot();
    ZuAppStatus setRenderFile(const QString& file, double frameRate, FourCC codec);
    // A refusal carries the driver's reason as its cause, as snapshotPicture's does.
    ZuAppStatus startVideoRecording(bool slowMotion);
    // modes: bits of ZuPhotoDevice::DeviceResolutionMode; size and resolution index per entry.
    QList<QPair<QSize, int>> getResolutionSizes(int modes) const;

    // Setting pages of the active camera; null without one. The caller owns the page.
    QWidget* createExposureGui();
    QWidget* createColorGui();
    QWidget* createEffectGui();

    QString getCurrentObjective() const;
    ZuAppStatus setCurrentObjective(const QString& objective);
    // The objectives with a calibration, in the set's order.
    QStringList getCalibratedObjectiveNames() const;
    // Micrometres per pixel of the objective at the given resolution index (-1: the live
    // resolution); below 0.0001 when the objective has no calibration.
    double getMeasurementCalibration(const QString& objective, int resolution) const;
    // Stores a calibration measured in the live image; adds the objective when it is new.
    ZuAppStatus setMeasurementCalibration(const QString& objective, double umPerPixel);
    // Micrometres that a distance of pixels in the live image spans with the current objective;
    // -1 when it is not calibrated.
    double getUmForPixels(double pixels) const;

    // Grants shared or full control to the holder; false when another holder has full control.
    // A full grant takes control from every other holder (exclusiveControlLost) until it is
    // released or lowered to shared control (exclusiveControlRestored).
    bool requestExclusiveControl(iZuExclusiveDeviceControler* holder, bool full);
    void releaseExclusiveControl(iZuExclusiveDeviceControler* holder);
    // The holder that requested control last and still holds it; null when none does.
    iZuExclusiveDeviceControler* getExclusiveControler() const;

    // The live frame rate measured by the camera, frames per second; 0 while no live video runs.
    double liveFrameRate() const;

signals:
    void signalDeviceSetModified(int flags);
    // Every change of the active camera's state (parameter 4).
    void signalCameraStateChanged(int state);
    // States that lasted through the notification delay.
    void signalCameraStatePermanentlyChanged(int state);
    // The receiver takes the image; result 0 done, 1 cancelled, 2 failed. Without a receiver the
    // image is freed. Emitted from the event loop after the camera has reported the still, so a
    // receiver may show a box or wait with nothing of the camera below it on the stack.
    void signalSnapshotTransferCompleted(ZuImage* image, const QVector<QVariant>& cameraParams, bool formatKnown,
                                         int result);
    void signalFullCameraControlGranted(iZuExclusiveDeviceControler* holder, bool granted);
    // The camera a set waits for, when the operator is told of it (its activation found it
    // missing); an empty name when the wait has ended: the camera was found, or another set was
    // chosen or the manager released.
    void signalCameraAwaited(const QString& cameraName);
    // A live frame of the active camera, after the kernel has shown it; it belongs to the manager
    // and is freed after the signal. A handler that keeps the pixels swaps them out
    // (ZuImage::swapData). The kernel image shows these very pixels until the signal has returned
    // and then takes a copy of its own when a handler kept them; a handler writes pixels it keeps
    // only after it has returned.
    void signalLiveFrameReady(ZuImage* frame, qulonglong frameNumber);

private:
    TaDeviceSetManager();
    ~TaDeviceSetManager() override;

    ZuAppStatus noCamera(const char* source) const;
    void connectCamera(ZuPhotoDevice* camera);
    void slotTransferComplete(ZuImage* image, const QVector<QVariant>& cameraParams, bool formatKnown, int result);
    void slotCameraStateChanged(int state);
    void slotCameraDestroyed();
    void slotCameraDisconnected();
    // Activates the awaited set, with live video, once its camera is there.
    void slotCamerasChanged();
    void awaitDeviceSet(const QString& name);
    void stopAwaiting();
    // The name of the camera the set takes; empty when it would take any camera and there is none.
    QString cameraNameForSet(const QString& name) const;
    // The camera the set would take now; null when it is not connected.
    ZuPhotoDevice* cameraForSet(const QString& name) const;
    // Tells the operator that the set waits for its camera.
    void tellCameraAwaited(const QString& cameraName);
    void slotLiveFrame(ZuImage* frame, qulonglong frameNumber);
    void loadObjectives(ZuPhotoDevice* camera);
    void applyOverrideParameters();
    void storeOverrideParameters();
    void announceObjective();
    int widthOfResolution(int resolution) const;
    int referenceWidth() const;
    void applyControlChange(iZuExclusiveDeviceControler* holder, const TaControlChange& change);
    void detachHolders();

    QString m_activeSetName;
    QString m_awaitedSetName;
    QList<QMetaObject::Connection> m_awaitConnections;
    // A lost camera was sought again at once, and it has delivered no frame since.
    bool m_lostCameraSoughtAgain = false;
    QPointer<ZuPhotoDevice> m_camera;
    std::unique_ptr<TaObjectiveTable> m_objectives;
    QString m_currentObjective;
    QList<int> m_overrideIds;
    std::unique_ptr<TaExclusiveControl> m_control;
    TaLiveVideoReceiver* m_liveReceiver;
    std::unique_ptr<TaLiveMediaPresenter> m_liveMedia;
    TaCameraStateNotifier* m_stateNotifier;
};
