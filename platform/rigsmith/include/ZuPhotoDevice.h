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
#include <QTransform>
#include <QVariant>
#include <QVector>

class QWidget;
class TransferData;
class ZuImage;
class ZuMediaInfo;
class ZuPhotoDeviceDriver;
class iZuExclusiveDeviceControler;

// One camera: a device id of a camera driver, under the name the driver enumerated it by. The
// device library creates it (ZuDeviceDirector) and owns it; callers reach the camera's driver
// operations through it without naming the device id. Lives on the GUI thread.
//
// While the camera is activated it relays its driver's state, exposure, progress, transfer and
// recording signals (a driver activates one device at a time), the parameter changes of its
// own device id and the driver's report that this camera went away.
class RIGSMITH_EXPORT ZuPhotoDevice : public QObject
{
    Q_OBJECT

public:
    // Bits of a resolution-list request; callers may combine them.
    enum DeviceResolutionMode { ResModeStill = 1, ResModeLive = 2, ResModeVideo = 4, ResModeFullScreen = 8 };
    // Modes of a shading calibration.
    enum DeviceShadingCalibration { ShadingWhite = 1, ShadingBlack = 2 };

    // The driver must outlive the camera.
    ZuPhotoDevice(ZuPhotoDeviceDriver* driver, int deviceId, const QString& name, QObject* parent = nullptr);
    ~ZuPhotoDevice() override;

    ZuPhotoDeviceDriver* getDriver() const { return m_driver; }
    int getDeviceId() const { return m_deviceId; }
    const QString& getName() const { return m_name; }

    // Switches the camera on for the named device set, or off (which also stops live video).
    // False also when the device was released while the driver waited.
    bool activateDevice(bool on, const QString& deviceSetName);
    bool isActivated() const { return m_activated; }
    // True while the driver switches the camera on or off; the camera is then in use.
    bool isSwitching() const { return m_switching > 0; }
    const QString& getDeviceSetName() const { return m_deviceSetName; }

    bool hasParam(int id) const;
    // Invalid when the camera lacks the parameter.
    QVariant getCameraParam(int id) const;
    ZuAppStatus setCameraParam(int id, const QVariant& value);
    QString getParamName(int id) const;
    int getParamValueType(int id) const;
    // Minimum and maximum; two invalid variants when the parameter has none.
    QPair<QVariant, QVariant> getParamMinMax(int id) const;
    QVariant getParamDefault(int id) const;
    QList<QPair<QString, QVariant>> getParamRange(int id) const;

    // modes: bits of DeviceResolutionMode.
    QList<QPair<QSize, int>> getResolutionSizes(int modes) const;
    QList<QPair<QString, int>> getResolutionNames(int modes) const;
    QTransform getPixelTransform(int resolution) const;
    void updateMediaInfo(ZuMediaInfo& info) const;

    bool setLiveVideo(bool on, QObject* receiver, QWidget* widget);
    bool pauseLiveVideo(bool paused);
    // Takes a still (live video stops first); with resumeLive, live video restarts towards the same
    // receiver once the still has arrived or was broken off.
    bool snapshotPicture(bool resumeLive = false);
    void breakSnapshot();
    ZuAppStatus setRenderFile(const QString& file, double frameRate, FourCC codec);
    // slowMotion: a slow-motion recording, which the camera takes in the background with live
    // video off and reports through signalPhotoDeviceBckgrRecStatus.
    bool startVideoRecording(bool slowMotion = false);
    void resetDeviceSettings(int groups);
    QWidget* createExposureGui();
    QWidget* createColorGui();
    QWidget* createEffectGui();
    QList<QPair<QString, double>> getObjectiveCalibrations() const;
    void setCurrentObjective(const QString& objective, double umPerPixel);

    // Gives up the holder's control of the camera (through the device-set manager).
    void releaseExclusiveControl(iZuExclusiveDeviceControler* holder);

signals:
    void signalPhotoDeviceStateChanged(int state);
    // A negative time reports a lens change.
    void signalPhotoDeviceExposureChanged(double exposureMs);
    void signalPhotoDeviceTransferProgress(int percent);
    // The receiver takes the image (null when cancelled or failed); result 0 done, 1 cancelled,
    // 2 failed. An image that no receiver is connected for is freed.
    void signalPhotoDeviceTransferComplete(ZuImage* image, const QVector<QVariant>& cameraParams, bool formatKnown,
                                           int result);
    void signalPhotoDeviceParameterChanged(int id, const QVariant& value);
    // From the event loop, after the driver's report.
    void signalPhotoDeviceBckgrRecStatus(int progress, int remainingSeconds, ZuAppStatus status);
    // The driver lost this activated camera (its server went away, it was unplugged).
    void signalPhotoDeviceDisconnected();
    // The camera was switched off (activateDevice with false succeeded).
    void signalPhotoDeviceSwitchedOff();

private:
    void slotDriverTransferComplete(TransferData* data, const QVector<QVariant>& cameraParams, int result);
    void slotDriverParameterChanged(int device, int id, const QVariant& value);
    void connectDriver();

    ZuPhotoDeviceDriver* m_driver;
    int m_deviceId;
    QString m_name;
    QString m_deviceSetName;
    bool m_activated = false;
    int m_switching = 0;
    QPointer<QObject> m_liveReceiver;
    bool m_resumeLive = false;
};
