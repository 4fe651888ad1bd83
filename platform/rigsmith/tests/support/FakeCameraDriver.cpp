/*
 * Simulates a driver with two cameras, of which one at a time can be active, and lets a test
 * decide when things happen. snapshotPicture marks a still as running, finishSnapshot posts its
 * end as an event, and customEvent delivers it to the listeners. Live frames take another path:
 * postLiveFrame puts the image into a queue shared with the receiver and posts an event that
 * carries the queue.
 */
#include "FakeCameraDriver.h"

#include "PreviewReadyEvent.h"
#include "TransferCompleteEvent.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"

#include <QCoreApplication>
#include <utility>

FakeCameraDriver::FakeCameraDriver() : m_queue(QSharedPointer<ZuFrameQueue>::create(5))
{
    setDriverName(QStringLiteral("Fake camera driver"));
    registerParams(kDeviceA, QStringLiteral("Fake A"));
    registerParams(kDeviceB, QStringLiteral("Fake B"));
}

void FakeCameraDriver::registerParams(int device, const QString& name)
{
    addParam(device, CamParamTypeName, QStringLiteral("type_name"), QVariant::String, name, -1);
    // Fake B can record slow motion: the capability and a frame rate of up to 120 per second.
    addParam(device, CamParamCapabilities, QStringLiteral("capabilities"), QVariant::Int,
             device == kDeviceB ? int(CamCapSlowMotion) : 0, -1);
    if (device == kDeviceB)
        addParam(device, CamParamFpsLimit, QStringLiteral("fps_limit"), QVariant::Int, 30,
                 qMakePair(QVariant(1), QVariant(120)), 0);
    addParam(device, CamParamState, QStringLiteral("state"), QVariant::Int, 0, -1);
    addParam(device, CamParamExposureTime, QStringLiteral("exposure"), QVariant::Double, 10.0,
             qMakePair(QVariant(0.1), QVariant(1000.0)), 0);
    addParam(device, CamParamGain, QStringLiteral("gain"), QVariant::Double, 1.0,
             qMakePair(QVariant(1.0), QVariant(8.0)), 0);
    // The indexes 1 and 2 are the ones getResolutionSizes gives for the same live sizes; the two
    // lists must agree.
    addParam(device, CamParamLiveResolution, QStringLiteral("live_res"), QVariant::Int, 1,
             QList<QPair<QString, QVariant>>{{QStringLiteral("1920 x 1080"), 1}, {QStringLiteral("960 x 540"), 2}},
             0);
}

QMap<QString, int> FakeCameraDriver::enumerateDevices()
{
    QMap<QString, int> devices;
    if (!m_unplugged.contains(kDeviceA))
        devices.insert(QStringLiteral("Fake A"), kDeviceA);
    if (!m_unplugged.contains(kDeviceB))
        devices.insert(QStringLiteral("Fake B"), kDeviceB);
    return devices;
}

void FakeCameraDriver::unplug(int device)
{
    // Noted before the signal, so a listener that enumerates at once no longer finds the camera.
    // It stays the active device until it is switched off.
    m_unplugged.insert(device);
    emit signalPhotoDeviceDisconnected(device);
}

void FakeCameraDriver::plugIn(int device)
{
    m_unplugged.remove(device);
    // The signal names no camera; a listener has to enumerate to learn which one came.
    emit signalPhotoDeviceConnected();
}

void FakeCameraDriver::makeRemote(int device)
{
    // Adds the bit to those already set, so Fake B keeps its slow motion.
    setParamValueDirect(device, CamParamCapabilities,
                        getCameraParam(device, CamParamCapabilities).toInt() | int(CamCapRemote));
}

bool FakeCameraDriver::activateDevice(int device, bool on)
{
    if (on && duringActivation) {
        // What a real camera's wait for its server lets happen: the driver itself may go.
        const QPointer<FakeCameraDriver> self(this);
        // Emptying the hook first makes it run once, even if it activates a camera itself. The
        // local copy also keeps the function alive if the driver is destroyed during the call.
        const std::function<void(int)> during = std::exchange(duringActivation, nullptr);
        during(device);
        if (!self)
            return false;
    }
    if (on) {
        // Activating the camera that is already active succeeds; another one is refused until that
        // one is switched off. A negative m_activeDevice means none.
        if (refuseActivation || m_unplugged.contains(device) || (m_activeDevice >= 0 && m_activeDevice != device))
            return false;
        m_activeDevice = device;
        return true;
    }
    if (device != m_activeDevice)
        return false;
    // Has to come before m_activeDevice is reset, because setLiveVideo refuses a device that is
    // not active.
    setLiveVideo(device, false, nullptr, nullptr);
    m_activeDevice = -1;
    return true;
}

ZuAppStatus FakeCameraDriver::setCameraParam(int device, int id, const QVariant& value)
{
    if (duringParameter) {
        const QPointer<FakeCameraDriver> self(this);
        const std::function<void(int)> during = std::exchange(duringParameter, nullptr);
        during(device);
        // The hook may have destroyed the driver, so the error is built without touching a member.
        if (!self)
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("The driver went away"),
                               QStringLiteral("FakeCameraDriver::setCameraParam"));
    }
    return ZuPhotoDeviceDriver::setCameraParam(device, id, value);
}

FakeCameraDriver::ResolutionSizes FakeCameraDriver::getResolutionSizes(int, ZuPhotoDevice::DeviceResolutionMode modes)
{
    ResolutionSizes sizes;
    // With both modes the lists are joined, live sizes first, and 1920 by 1080 with index 1
    // appears twice.
    if (modes & ZuPhotoDevice::ResModeLive)
        sizes += ResolutionSizes{{QSize(1920, 1080), 1}, {QSize(960, 540), 2}};
    if (modes & ZuPhotoDevice::ResModeStill)
        sizes += ResolutionSizes{{QSize(3840, 2160), 0}, {QSize(1920, 1080), 1}};
    return sizes;
}

bool FakeCameraDriver::setLiveVideo(int device, bool on, QObject* receiver, QWidget*)
{
    if (device != m_activeDevice)
        return false;
    m_receiver = on ? receiver : nullptr;
    // Starting sets live, clears paused and leaves a running transfer alone. Stopping clears live,
    // paused and transfer together.
    changeState(device, CamStateLive | CamStatePaused | (on ? 0 : CamStateTransfer), on ? CamStateLive : 0);
    return true;
}

bool FakeCameraDriver::snapshotPicture(int device)
{
    if (device != m_activeDevice)
        return false;
    // Live video must stop first: stopping it clears the transfer bit that the next line sets.
    setLiveVideo(device, false, nullptr, nullptr);
    changeState(device, CamStateTransfer, CamStateTransfer);
    return true;
}

void FakeCameraDriver::breakSnapshot(int device)
{
    changeState(device, CamStateTransfer, 0);
    // Reports the cancellation within the call, without data, unlike finishSnapshot, which goes
    // through the event loop.
    deliverTransfer(nullptr, {}, TransferCancelled);
}

FakeCameraDriver::ObjectiveCalibrations FakeCameraDriver::getObjectiveCalibrations(int)
{
    return {{QStringLiteral("4x"), 0.6}, {QStringLiteral("10x"), 0.24}, {QStringLiteral("dust"), -1.0}};
}

void FakeCameraDriver::setCurrentObjective(int, const QString& objective, double umPerPixel)
{
    objectiveSeen = objective;
    objectiveUmPerPixelSeen = umPerPixel;
}

void FakeCameraDriver::finishSnapshot(int result)
{
    TransferData* data = nullptr;
    // Any other result travels with null data, so receivers get no image.
    if (result == TransferDone)
        data = new TransferData(new ZuImage(16, 8, 3, ZuImage::Depth8));
    auto* event = new TransferCompleteEvent(data, false);
    event->setResult(result);
    // Read when the still is posted, so changes made before delivery do not show in it.
    event->setCameraParams(getCameraParams(m_activeDevice));
    QCoreApplication::postEvent(this, event);
}

void FakeCameraDriver::postLiveFrame(float frameRate)
{
    postLiveFrame(std::make_unique<ZuImage>(8, 4, 3, ZuImage::Depth8), frameRate);
}

void FakeCameraDriver::postLiveFrame(std::unique_ptr<ZuImage> frame, float frameRate)
{
    auto* data = new TransferData(frame.release());
    // Counted before the frame is accepted, so a dropped frame leaves a gap: if the second is
    // dropped, the receiver sees 1 and then 3.
    data->setFrameNumber(++m_frameNumber);
    // Without a receiver, or when the queue refuses the frame, it is still owned here and no event
    // is sent.
    if (!m_receiver || !m_queue->push(data)) {
        TransferData::discard(data);
        return;
    }
    auto* event = new PreviewReadyEvent(nullptr, true);
    event->setFrameQueue(m_queue);
    event->setFrameRate(frameRate);
    QCoreApplication::postEvent(m_receiver, event);
}

void FakeCameraDriver::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(ZuEventType::TransferComplete))
        return;
    auto* complete = static_cast<TransferCompleteEvent*>(event);
    // The transfer bit is cleared before delivery, so a listener that restarts live video in
    // answer does so on a camera no longer busy with the still.
    changeState(m_activeDevice, CamStateTransfer, 0);
    const QPointer<FakeCameraDriver> self(this);
    // True just while the still is being delivered; the guard keeps the reset from touching a
    // driver that a listener has destroyed.
    m_reportingStill = true;
    deliverTransfer(complete->takeTransferData(), complete->getCameraParams(), complete->getResult());
    if (self)
        m_reportingStill = false;
}
