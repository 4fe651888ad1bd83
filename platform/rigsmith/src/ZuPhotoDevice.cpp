/*
 * Presents one camera of a driver that may serve several: calls go to the driver, mostly with this
 * device's id, and the driver's signals are filtered before they are emitted again. activateDevice
 * opens and closes the gate for most of those signals. A still begun by snapshotPicture ends in
 * slotDriverTransferComplete, which hands on the image and may restart the live video. Driver
 * calls and receivers may destroy this object, so the methods that touch members afterwards check
 * a QPointer first.
 */
#include "ZuPhotoDevice.h"

#include "TaDeviceSetManager.h"
#include "TransferData.h"
#include "ZuImage.h"
#include "ZuPhotoDeviceDriver.h"

#include <QMetaMethod>
#include <QPointer>

ZuPhotoDevice::ZuPhotoDevice(ZuPhotoDeviceDriver* driver, int deviceId, const QString& name, QObject* parent)
    : QObject(parent), m_driver(driver), m_deviceId(deviceId), m_name(name)
{
    connectDriver();
}

ZuPhotoDevice::~ZuPhotoDevice() = default;

// Runs once, from the constructor. This device is the context of each connection, so Qt cuts it
// when either side is destroyed.
void ZuPhotoDevice::connectDriver()
{
    // Driver-wide signals concern the one device the driver has activated: only the activated
    // camera passes them on.
    const auto relay = [this](auto signal) {
        // The flag is read when the lambda runs, not when it is connected, so one connection
        // serves every later switching on or off. For the queued recording status that means
        // delivery time: a status reported just before the camera is switched off is dropped.
        return [this, signal](auto... args) {
            if (m_activated)
                emit(this->*signal)(args...);
        };
    };
    connect(m_driver, &ZuPhotoDeviceDriver::signalPhotoDeviceStateChanged, this,
            relay(&ZuPhotoDevice::signalPhotoDeviceStateChanged));
    connect(m_driver, &ZuPhotoDeviceDriver::signalPhotoDeviceExposureChanged, this,
            relay(&ZuPhotoDevice::signalPhotoDeviceExposureChanged));
    connect(m_driver, &ZuPhotoDeviceDriver::signalPhotoDeviceTransferProgress, this,
            relay(&ZuPhotoDevice::signalPhotoDeviceTransferProgress));
    // The end of a background recording is answered with a box and a new start of live video:
    // passed on from the event loop, once the driver that reports it has returned.
    connect(m_driver, &ZuPhotoDeviceDriver::signalPhotoDeviceBckgrRecStatus, this,
            relay(&ZuPhotoDevice::signalPhotoDeviceBckgrRecStatus), Qt::QueuedConnection);
    // The slot has to run inside the driver's emit, because deliverTransfer discards the data
    // right after it.
    connect(m_driver, &ZuPhotoDeviceDriver::signalPhotoDeviceTransferComplete, this,
            &ZuPhotoDevice::slotDriverTransferComplete);
    connect(m_driver, &ZuPhotoDeviceDriver::signalPhotoDeviceParameterChanged, this,
            &ZuPhotoDevice::slotDriverParameterChanged);
    connect(m_driver, &ZuPhotoDeviceDriver::signalPhotoDeviceDisconnected, this, [this](int device) {
        if (m_activated && device == m_deviceId)
            emit signalPhotoDeviceDisconnected();
    });
}

bool ZuPhotoDevice::activateDevice(bool on, const QString& deviceSetName)
{
    // A driver may wait for its camera in a nested event loop, during which this device may be
    // released (the program closing): nothing of it is touched once it is gone.
    const QPointer<ZuPhotoDevice> self(this);
    // Live video ends while the driver still has the camera active. A refusal to stop it does not
    // keep the camera from being switched off.
    if (!on && m_activated) {
        setLiveVideo(false, nullptr, nullptr);
        if (!self)
            return false;
    }
    // A counter rather than a flag, since a nested event loop may enter this method again and the
    // inner call must not end the outer one's switching.
    ++m_switching;
    const bool switched = m_driver->activateDevice(m_deviceId, on);
    if (!self)
        return false;
    --m_switching;
    if (!switched)
        return false;
    // Changed only after the driver has agreed, so a refused call leaves the flag and the set name
    // as they were. While a camera is being switched on for the first time, its directly relayed
    // signals are still dropped. Clearing m_resumeLive keeps an earlier still from restarting live
    // video in the new state.
    m_activated = on;
    m_deviceSetName = on ? deviceSetName : QString();
    m_resumeLive = false;
    if (!on)
        emit signalPhotoDeviceSwitchedOff();
    return true;
}

bool ZuPhotoDevice::hasParam(int id) const
{
    return m_driver->hasParam(m_deviceId, id);
}

QVariant ZuPhotoDevice::getCameraParam(int id) const
{
    return m_driver->getCameraParam(m_deviceId, id);
}

ZuAppStatus ZuPhotoDevice::setCameraParam(int id, const QVariant& value)
{
    return m_driver->setCameraParam(m_deviceId, id, value);
}

QString ZuPhotoDevice::getParamName(int id) const
{
    return m_driver->getParamName(m_deviceId, id);
}

int ZuPhotoDevice::getParamValueType(int id) const
{
    return m_driver->getParamValueType(m_deviceId, id);
}

QPair<QVariant, QVariant> ZuPhotoDevice::getParamMinMax(int id) const
{
    return m_driver->getParamMinMax(m_deviceId, id);
}

QVariant ZuPhotoDevice::getParamDefault(int id) const
{
    return m_driver->getParamDefault(m_deviceId, id);
}

QList<QPair<QString, QVariant>> ZuPhotoDevice::getParamRange(int id) const
{
    return m_driver->getParamRange(m_deviceId, id);
}

QList<QPair<QSize, int>> ZuPhotoDevice::getResolutionSizes(int modes) const
{
    return m_driver->getResolutionSizes(m_deviceId, DeviceResolutionMode(modes));
}

QList<QPair<QString, int>> ZuPhotoDevice::getResolutionNames(int modes) const
{
    return m_driver->getResolutionNames(m_deviceId, modes);
}

QTransform ZuPhotoDevice::getPixelTransform(int resolution) const
{
    return m_driver->getPixelTransform(m_deviceId, resolution);
}

void ZuPhotoDevice::updateMediaInfo(ZuMediaInfo& info) const
{
    m_driver->updateMediaInfo(m_deviceId, info);
}

bool ZuPhotoDevice::setLiveVideo(bool on, QObject* receiver, QWidget* widget)
{
    const QPointer<ZuPhotoDevice> self(this);
    if (!m_driver->setLiveVideo(m_deviceId, on, receiver, widget) || !self)
        return false;
    // Remembered once the driver has accepted, so that the end of a still can resume live video
    // for the same receiver. The widget is not kept; the resume passes null for it.
    m_liveReceiver = on ? receiver : nullptr;
    return true;
}

bool ZuPhotoDevice::pauseLiveVideo(bool paused)
{
    return m_driver->pauseLiveVideo(m_deviceId, paused);
}

bool ZuPhotoDevice::snapshotPicture(bool resumeLive)
{
    // Read before the driver is called, because taking the still may end live video and clear this
    // bit.
    const bool wasLive = (getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt()
                          & ZuPhotoDeviceDriver::CamStateLive) != 0;
    // A guarded copy: it turns null if the receiver is destroyed while the driver works.
    QPointer<QObject> receiver = m_liveReceiver;
    const QPointer<ZuPhotoDevice> self(this);
    if (!m_driver->snapshotPicture(m_deviceId) || !self)
        return false;
    // Live video resumes only if the caller asked for it, it was running and its receiver still
    // exists. The flag is set after the driver has returned, so the end of the still has to be
    // reported later than this call.
    m_resumeLive = resumeLive && wasLive && receiver;
    // Puts back the receiver, which a setLiveVideo(false) during the driver's call would have
    // cleared.
    m_liveReceiver = receiver;
    return true;
}

void ZuPhotoDevice::breakSnapshot()
{
    m_driver->breakSnapshot(m_deviceId);
}

ZuAppStatus ZuPhotoDevice::setRenderFile(const QString& file, double frameRate, FourCC codec)
{
    // Takes no device id: the render file is set for the driver as a whole.
    return m_driver->setRenderFile(file, frameRate, codec);
}

bool ZuPhotoDevice::startVideoRecording(bool slowMotion)
{
    return slowMotion ? m_driver->startSlowMotionRecording(m_deviceId) : m_driver->startVideoRecording(m_deviceId);
}

void ZuPhotoDevice::resetDeviceSettings(int groups)
{
    m_driver->resetDeviceSettings(m_deviceId, groups);
}

QWidget* ZuPhotoDevice::createExposureGui()
{
    // Also asked of the driver as a whole. The base driver returns null here, as it does for the
    // colour and effect widgets, so a caller must allow for that.
    return m_driver->createExposureGui();
}

QWidget* ZuPhotoDevice::createColorGui()
{
    return m_driver->createColorGui();
}

QWidget* ZuPhotoDevice::createEffectGui()
{
    return m_driver->createEffectGui();
}

QList<QPair<QString, double>> ZuPhotoDevice::getObjectiveCalibrations() const
{
    return m_driver->getObjectiveCalibrations(m_deviceId);
}

void ZuPhotoDevice::setCurrentObjective(const QString& objective, double umPerPixel)
{
    m_driver->setCurrentObjective(m_deviceId, objective, umPerPixel);
}

void ZuPhotoDevice::releaseExclusiveControl(iZuExclusiveDeviceControler* holder)
{
    if (TaDeviceSetManager::hasInstance())
        TaDeviceSetManager::getInstance()->releaseExclusiveControl(holder);
}

void ZuPhotoDevice::slotDriverTransferComplete(TransferData* data, const QVector<QVariant>& cameraParams, int result)
{
    // The driver's signal reaches each of its devices. One that is not activated leaves the image
    // in data, for the driver to discard.
    if (!m_activated)
        return;
    // A cancelled still may come without data: image is then null and formatKnown false, but the
    // result is passed on all the same.
    ZuImage* image = data ? data->takeImage() : nullptr;
    const bool formatKnown = image && data->isFormatKnown();
    // Whoever is connected when the still is passed on takes it, even when it lets go meanwhile.
    const bool taken = isSignalConnected(QMetaMethod::fromSignal(&ZuPhotoDevice::signalPhotoDeviceTransferComplete));
    // A receiver may wait (a box, a call to the camera), and the camera may leave the device
    // library meanwhile: nothing of it is touched once it is gone.
    const QPointer<ZuPhotoDevice> self(this);
    emit signalPhotoDeviceTransferComplete(image, cameraParams, formatKnown, result);
    // A connected receiver owns the image from the emit on; with nobody connected it is still
    // owned here.
    if (!taken)
        delete image;
    if (!self)
        return;
    // The result is not looked at, so a cancelled still brings live video back too. The flag is
    // cleared first, so that a call coming back in here does not start it twice.
    if (m_resumeLive) {
        m_resumeLive = false;
        if (m_liveReceiver)
            setLiveVideo(true, m_liveReceiver, nullptr);
    }
}

void ZuPhotoDevice::slotDriverParameterChanged(int device, int id, const QVariant& value)
{
    // The id alone decides, without the activation gate: a change to a camera that is switched off
    // is passed on as well.
    if (device == m_deviceId)
        emit signalPhotoDeviceParameterChanged(id, value);
}
