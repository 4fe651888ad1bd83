#pragma once

#include "DeviceParamTable.h"
#include "FourCC.h"
#include "RigsmithExport.h"
#include "TransferData.h"
#include "ZuAppStatus.h"
#include "ZuPhotoDevice.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVariant>
#include <QVector>
#include <map>

class QWidget;
class ZuMediaInfo;

// The base of every camera driver. One driver serves several cameras, each addressed by an int
// device id, with one parameter table per device (camera parameter id -> description and value).
// The device library calls the virtual operations on the GUI thread; a driver may produce frames
// on threads of its own and hands them over through posted events and bounded queues.
class RIGSMITH_EXPORT ZuPhotoDeviceDriver : public QObject
{
    Q_OBJECT

public:
    // Camera parameter ids; 49 and above are no camera parameters.
    enum CameraParam {
        CamParamTypeName = 0,
        CamParamSerialNumber = 1,
        CamParamFriendlyName = 2,
        CamParamCapabilities = 3,
        CamParamState = 4,
        CamParamExposureTime = 8,
        CamParamExposureLimits = 9,
        CamParamAutoExposure = 10,
        CamParamIntensity = 11,
        CamParamRotation = 15,
        CamParamGamma = 18,
        CamParamLiveResolution = 19,
        CamParamStillResolution = 20,
        CamParamMonochrome = 21,
        CamParamImageSize = 23,
        CamParamGain = 24,
        CamParamColorBalance = 25,
        CamParamNoiseReduction = 27,
        CamParamAutoWhiteBalance = 28,
        CamParamGrayBalanceArea = 29,
        CamParamWhiteBalanceArea = 30,
        CamParamBlackBalanceArea = 31,
        CamParamColorSkew = 32,
        CamParamSaturation = 33,
        CamParamContrast = 34,
        CamParamBlackLevel = 35,
        CamParamSharpen = 36,
        CamParamDynamic = 37,
        CamParamFpsLimit = 45,
        CamParamRecordFrameRate = 46,
        CamParamSlowMotionFrames = 47,
        CamParamFrameRate = 48,
        CamParamCount = 49
    };
    // Bits of parameter 3.
    enum CameraCapability { CamCapRemote = 0x40, CamCapMonochrome = 0x80, CamCapSlowMotion = 0x400 };
    // Bits of parameter 4.
    enum CameraState { CamStateLive = 1, CamStateTransfer = 2, CamStatePaused = 4 };
    // Bits of resetDeviceSettings.
    enum ResetGroup {
        ResetColor = 1,
        ResetExposure = 2,
        ResetBlackLevel = 4,
        ResetWhiteBalance = 8,
        ResetIntensity = 16,
        ResetLiveResolution = 32,
        ResetEffects = 64
    };
    // Result codes of a still transfer.
    enum TransferResult { TransferDone = 0, TransferCancelled = 1, TransferFailed = 2 };

    using ResolutionSizes = QList<QPair<QSize, int>>;
    using ResolutionNames = QList<QPair<QString, int>>;
    // Objective name and micrometres per pixel at the camera's largest resolution.
    using ObjectiveCalibrations = QList<QPair<QString, double>>;

    explicit ZuPhotoDeviceDriver(QObject* parent = nullptr);
    ~ZuPhotoDeviceDriver() override;

    // Device name -> device id of every camera the driver can reach now.
    virtual QMap<QString, int> enumerateDevices() = 0;
    virtual void prepareEnumeration();
    // Checks the value (checkCameraParam), stores it and emits signalPhotoDeviceParameterChanged.
    virtual ZuAppStatus setCameraParam(int device, int id, const QVariant& value);
    // An invalid variant when the device lacks the parameter.
    virtual const QVariant& getCameraParam(int device, int id) const;
    // The file, frame rate and codec of the next recording; the base refuses: it records nothing.
    virtual ZuAppStatus setRenderFile(const QString& file, double frameRate, FourCC codec);
    virtual bool activateDevice(int device, bool on) = 0;
    // The base names each size of getResolutionSizes "<width> x <height>".
    virtual ResolutionNames getResolutionNames(int device, int modes);
    // Bits of ZuPhotoDevice::DeviceResolutionMode, combined as the caller needs; sizes and
    // resolution indexes, empty in the base.
    virtual ResolutionSizes getResolutionSizes(int device, ZuPhotoDevice::DeviceResolutionMode modes);
    // The mapping of a resolution's pixels onto the camera's reference pixels; identity in the base.
    virtual QTransform getPixelTransform(int device, int resolution);
    virtual bool snapshotPicture(int device);
    virtual void breakSnapshot(int device);
    virtual bool calibrateShading(int device, ZuPhotoDevice::DeviceShadingCalibration shadingMode);
    virtual bool breakCalibrateShading(int device);
    // receiver gets a PreviewReadyEvent for every live frame; it must outlive the live video.
    virtual bool setLiveVideo(int device, bool on, QObject* receiver, QWidget* widget);
    virtual bool pauseLiveVideo(int device, bool paused);
    // Records live video into the render file until live video stops. A driver that refuses notes
    // why (noteRefusal): the device library passes the reason on to the operator.
    virtual bool startVideoRecording(int device);
    virtual bool execCrossbarPropertyDialog(int device, QWidget* parent);
    // Setting pages; the caller owns what it gets. None in the base.
    virtual QWidget* createExposureGui();
    virtual QWidget* createColorGui();
    virtual QWidget* createEffectGui();
    // Writes the device's identity and settings into a media record.
    virtual void updateMediaInfo(int device, ZuMediaInfo& info);
    virtual const QString& getDriverName();
    // Sets the parameters of each group in groups back to their defaults.
    virtual void resetDeviceSettings(int device, int groups);
    virtual bool isDriverAvailable();
    // The objectives a new device set of this camera starts with; none in the base.
    virtual ObjectiveCalibrations getObjectiveCalibrations(int device);
    // The device set's current objective and its calibration (micrometres per pixel at the
    // largest resolution, below 0.0001 none). Cameras that form their image themselves use it;
    // the base ignores it.
    virtual void setCurrentObjective(int device, const QString& objective, double umPerPixel);
    // A slow-motion recording into the render file, taken in the background with live video off:
    // camera parameter 47 frames at the camera's highest frame rate, written at the render
    // file's frame rate, progress (0 .. 100, remaining seconds, status) reported through
    // signalPhotoDeviceBckgrRecStatus until 100 or a failure; a refusal notes why, as for
    // startVideoRecording. The base records nothing.
    virtual bool startSlowMotionRecording(int device);

    bool hasParam(int device, int id) const;
    const DeviceParamDescr* getParamDescr(int device, int id) const;
    QString getParamName(int device, int id) const;
    int getParamValueType(int device, int id) const;
    QPair<QVariant, QVariant> getParamMinMax(int device, int id) const;
    QVariant getParamDefault(int device, int id) const;
    QList<QPair<QString, QVariant>> getParamRange(int device, int id) const;
    // The values of parameters 0 to 48 (invalid where the device has none), index = id.
    QVector<QVariant> getCameraParams(int device) const;
    // Devices that have at least one parameter.
    QList<int> getDevicesWithParams() const;

    // Why the last refused request (an operation that returned false, such as snapshotPicture or
    // startVideoRecording) was refused, once: the next call gives an Ok status until the driver
    // notes a new refusal. Ok when the driver noted no reason.
    ZuAppStatus takeRefusal();

    // A queue of the driver's own into which frame producers hand live frames instead of posting
    // events; none unless set.
    QSharedPointer<ZuFrameQueue> getFrameQueue() const { return m_frameQueue; }
    void setFrameQueue(const QSharedPointer<ZuFrameQueue>& queue) { m_frameQueue = queue; }

signals:
    void signalPhotoDeviceConnected();
    void signalPhotoDeviceDisconnected(int device);
    void signalPhotoDeviceStateChanged(int state);
    void signalPhotoDeviceExposureChanged(double exposureMs);
    void signalPhotoDeviceTransferProgress(int percent);
    // The receiver may take the image out of the record (TransferData::takeImage); the driver
    // frees the record, and an image nobody took, after the signal.
    void signalPhotoDeviceTransferComplete(TransferData* data, const QVector<QVariant>& cameraParams, int result);
    void signalPhotoDeviceParameterChanged(int device, int id, const QVariant& value);
    void signalPhotoDeviceBckgrRecStatus(int progress, int remainingSeconds, ZuAppStatus status);

protected:
    void setDriverName(const QString& name) { m_driverName = name; }
    DeviceParamDescr& addParam(int device, int id, const QString& name, int valueType, const QVariant& defaultValue,
                               int flags);
    DeviceParamDescr& addParam(int device, int id, const QString& name, int valueType, const QVariant& defaultValue,
                               const QPair<QVariant, QVariant>& minMax, int flags);
    DeviceParamDescr& addParam(int device, int id, const QString& name, int valueType, const QVariant& defaultValue,
                               const QList<QPair<QString, QVariant>>& namedValues, int flags);
    // No check, no signal.
    void setParamValueDirect(int device, int id, const QVariant& value);
    // Ok when the device has the parameter and its description accepts the value.
    ZuAppStatus checkCameraParam(int device, int id, const QVariant& value) const;
    void clearParameters(int device);
    // Emits signalPhotoDeviceTransferComplete, then frees the record and an image nobody took.
    void deliverTransfer(TransferData* data, const QVector<QVariant>& cameraParams, int result);
    // Sets the bits of parameter 4 that mask selects to bits and emits the new state when it
    // changed.
    void changeState(int device, int mask, int bits);
    int getState(int device) const;
    // Notes why the request about to return false was refused (see takeRefusal).
    void noteRefusal(const ZuAppStatus& reason) { m_refusal = reason; }

private:
    DeviceParamDescr& addParam(int device, const DeviceParamDescr& descr);

    QString m_driverName;
    std::map<int, DeviceParamTable> m_params;
    QSharedPointer<ZuFrameQueue> m_frameQueue;
    ZuAppStatus m_refusal;
};
