#include "TaDeviceSetManager.h"

#include "TaCameraStateNotifier.h"
#include "TaDeviceSetStore.h"
#include "TaExclusiveControl.h"
#include "TaLiveMediaPresenter.h"
#include "TaLiveVideoReceiver.h"
#include "TaObjectiveTable.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"
#include "ZuDeviceDirector.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuSignalCenter.h"
#include "iZuExclusiveDeviceControler.h"

#include <QMetaMethod>
#include <QPointer>
#include <cmath>
#include <functional>

namespace {

TaDeviceSetManager* s_instance = nullptr;

const int kAllResolutionModes =
    ZuPhotoDevice::ResModeStill | ZuPhotoDevice::ResModeLive | ZuPhotoDevice::ResModeVideo
    | ZuPhotoDevice::ResModeFullScreen;

ZuAppStatus error(const QString& message, const char* source)
{
    return ZuAppStatus(ZuAppStatus::Error, 0, message, QString::fromLatin1(source));
}

// A request of the camera that answers false when refused: the failure (`refused`) carries the
// driver's reason as its cause, when the driver gave one.
ZuAppStatus withRefusal(ZuPhotoDevice* camera, const std::function<bool(ZuPhotoDevice*)>& request,
                        const QString& refused, const char* source)
{
    // A reason left from an earlier request is not this one's; the driver may go while it waits.
    ZuPhotoDeviceDriver* driver = camera->getDriver();
    driver->takeRefusal();
    const QPointer<ZuPhotoDeviceDriver> watchedDriver(driver);
    if (request(camera))
        return ZuAppStatus();
    const ZuAppStatus reason = watchedDriver ? watchedDriver->takeRefusal() : ZuAppStatus();
    if (reason.isOk())
        return error(refused, source);
    return ZuAppStatus(ZuAppStatus::Error, -1, refused, QString::fromLatin1(source), reason);
}

} // namespace

const QString TaDeviceSetManager::kKeyDeviceSets = QStringLiteral("DeviceSets");

namespace {

// From the program's announced close on (one manager per process): a camera lost now is not
// sought again, and an awaited set is no longer awaited. The close's waits run events, and a set
// activated there would start live video inside the close.
bool s_closing = false;

// Announced on the bus, or asked for from outside (ZuCloseRequest).
bool programCloses()
{
    return s_closing || ZuCloseRequest::isRequested();
}

} // namespace

TaDeviceSetManager::TaDeviceSetManager()
    : m_objectives(std::make_unique<TaObjectiveTable>()), m_control(std::make_unique<TaExclusiveControl>()),
      m_liveReceiver(new TaLiveVideoReceiver(this)), m_liveMedia(std::make_unique<TaLiveMediaPresenter>()),
      m_stateNotifier(new TaCameraStateNotifier(this))
{
    connect(m_liveReceiver, &TaLiveVideoReceiver::signalFrameReady, this, &TaDeviceSetManager::slotLiveFrame);
    connect(m_stateNotifier, &TaCameraStateNotifier::signalPermanentStateChanged, this,
            &TaDeviceSetManager::signalCameraStatePermanentlyChanged);
    ZuAppSettings::declareRules(TaDeviceSetStore::settingRules());
    s_closing = false;
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToClose, this, [this] {
        s_closing = true;
        stopAwaiting();
    });
}

TaDeviceSetManager::~TaDeviceSetManager()
{
    detachHolders();
}

TaDeviceSetManager* TaDeviceSetManager::getInstance()
{
    if (!s_instance)
        s_instance = new TaDeviceSetManager();
    return s_instance;
}

bool TaDeviceSetManager::hasInstance()
{
    return s_instance != nullptr;
}

void TaDeviceSetManager::release()
{
    if (!s_instance)
        return;
    TaDeviceSetManager* manager = s_instance;
    const ZuAppStatus status = manager->deactivateDeviceSet();
    if (!status.isOk())
        status.logStatus();
    manager->detachHolders();
    s_instance = nullptr;
    delete manager;
}

void TaDeviceSetManager::setCameraNotificationDelay(int delayMs)
{
    TaCameraStateNotifier::setDelay(delayMs);
}

ZuAppStatus TaDeviceSetManager::activateDeviceSet(const QString& name)
{
    const char* source = "TaDeviceSetManager::activateDeviceSet";
    ZuAppStatus status = TaDeviceSetStore::checkName(name);
    if (!status.isOk())
        return status;
    if (name == m_activeSetName && m_camera)
        return ZuAppStatus();
    status = deactivateDeviceSet();
    if (!status.isOk())
        status.logStatus();

    // Activation and the parameters applied after it may wait for the camera in nested event
    // loops, where the camera may be released and where another activation may run: what is held
    // is checked again after each of them.
    const QPointer<ZuPhotoDevice> camera = cameraForSet(name);
    if (!camera) {
        awaitDeviceSet(name);
        const QString cameraName = cameraNameForSet(name);
        if (cameraName.isEmpty())
            return error(QStringLiteral("No camera available for device set \"%1\"").arg(name), source);
        tellCameraAwaited(cameraName);
        return error(QStringLiteral("Camera \"%1\" of device set \"%2\" is not connected").arg(cameraName, name),
                     source);
    }
    const QString cameraName = camera->getName();
    const bool activated = camera->activateDevice(true, name);
    if (!camera) {
        awaitDeviceSet(name);
        return error(QStringLiteral("Camera \"%1\" went away while it was activated").arg(cameraName), source);
    }
    if (!activated) {
        awaitDeviceSet(name);
        return error(QStringLiteral("Camera \"%1\" could not be activated").arg(cameraName), source);
    }
    if (m_camera) {
        // Another set became active while this camera was switched on: the later one stays.
        if (m_camera != camera)
            camera->activateDevice(false, name);
        return error(QStringLiteral("Device set \"%1\" was not activated: \"%2\" became active meanwhile")
                         .arg(name, m_activeSetName),
                     source);
    }
    const TaDeviceSetStore store(name);
    store.setCameraName(cameraName);

    m_camera = camera.data();
    m_activeSetName = name;
    connectCamera(camera);
    loadObjectives(camera);
    applyOverrideParameters();
    // Released meanwhile, the camera has ended the set (slotCameraDestroyed).
    if (m_camera != camera || !camera)
        return error(QStringLiteral("Camera \"%1\" went away while it was activated").arg(cameraName), source);
    TaDeviceSetStore::setActiveSetName(name);
    m_stateNotifier->restart(camera->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt());
    emit signalDeviceSetModified(DeviceSetActivated);
    return ZuAppStatus();
}

QString TaDeviceSetManager::cameraNameForSet(const QString& name) const
{
    const QString stored = TaDeviceSetStore(name).cameraName();
    if (!stored.isEmpty())
        return stored;
    // A set that has no camera yet takes the one of its own name. The set the profile names as the
    // active one names its camera so, also one not heard yet (a camera server is heard a while
    // after start-up): it waits for that camera rather than bind another. Any other set takes the
    // first camera.
    const QMap<QString, ZuPhotoDevice*>& cameras = ZuDeviceDirector::getInstance()->getPhotoDevices();
    if (cameras.contains(name) || name == TaDeviceSetStore::activeSetName())
        return name;
    return cameras.isEmpty() ? QString() : cameras.firstKey();
}

ZuPhotoDevice* TaDeviceSetManager::cameraForSet(const QString& name) const
{
    return ZuDeviceDirector::getInstance()->getPhotoDevice(cameraNameForSet(name));
}

QString TaDeviceSetManager::cameraAwaitedText(const QString& cameraName)
{
    return tr("Camera \"%1\" is not connected. It becomes active as soon as it is found.").arg(cameraName);
}

void TaDeviceSetManager::tellCameraAwaited(const QString& cameraName)
{
    ZuAppStatus status(ZuAppStatus::Warning, 0, cameraAwaitedText(cameraName),
                       QStringLiteral("TaDeviceSetManager::activateDeviceSet"));
    status.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestStatusBar);
    status.logStatus();
    emit signalCameraAwaited(cameraName);
}

ZuAppStatus TaDeviceSetManager::deactivateDeviceSet()
{
    stopAwaiting();
    if (m_activeSetName.isEmpty() && !m_camera)
        return ZuAppStatus();
    ZuAppStatus status;
    const QString setName = m_activeSetName;
    if (const QPointer<ZuPhotoDevice> camera = m_camera) {
        storeOverrideParameters();
        disconnect(camera, nullptr, this, nullptr);
        // The set ends before the camera is switched off: the switch may wait in a nested event
        // loop, and what runs there sees no set whose camera is going.
        m_camera = nullptr;
        m_activeSetName.clear();
        const QString cameraName = camera->getName();
        if (!camera->activateDevice(false, setName) && camera)
            status = ZuAppStatus(ZuAppStatus::Warning, 0,
                                 QStringLiteral("Camera \"%1\" could not be deactivated").arg(cameraName),
                                 QStringLiteral("TaDeviceSetManager::deactivateDeviceSet"));
    }
    m_camera = nullptr;
    m_activeSetName.clear();
    *m_objectives = TaObjectiveTable();
    m_currentObjective.clear();
    m_liveReceiver->resetFrameRate();
    emit signalDeviceSetModified(DeviceSetDeactivated);
    return status;
}

void TaDeviceSetManager::awaitDeviceSet(const QString& name)
{
    stopAwaiting();
    m_awaitedSetName = name;
    // Both come from the event loop, after the device library has brought its camera map up to
    // date: a camera added, or a camera server heard again (whose camera may never have left the
    // map).
    ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
    m_awaitConnections.append(connect(director, &ZuDeviceDirector::signalPhotoDevicesChanged, this,
                                      &TaDeviceSetManager::slotCamerasChanged, Qt::QueuedConnection));
    for (ZuPhotoDeviceDriver* driver : director->getPhotoDeviceDrivers())
        m_awaitConnections.append(connect(driver, &ZuPhotoDeviceDriver::signalPhotoDeviceConnected, this,
                                          &TaDeviceSetManager::slotCamerasChanged, Qt::QueuedConnection));
}

void TaDeviceSetManager::stopAwaiting()
{
    const bool waited = !m_awaitedSetName.isEmpty();
    m_awaitedSetName.clear();
    for (const QMetaObject::Connection& connection : qAsConst(m_awaitConnections))
        disconnect(connection);
    m_awaitConnections.clear();
    if (waited)
        emit signalCameraAwaited(QString());
}

void TaDeviceSetManager::slotCamerasChanged()
{
    if (m_camera || m_awaitedSetName.isEmpty() || programCloses() || !cameraForSet(m_awaitedSetName))
        return;
    // A copy: activation ends the wait, and the name with it.
    const QString name = m_awaitedSetName;
    ZuAppStatus status = activateDeviceSet(name);
    if (status.isOk())
        status = startLiveVideo(true);
    if (!status.isOk())
        status.logStatus();
}

void TaDeviceSetManager::slotCameraDisconnected()
{
    const QString name = m_activeSetName;
    ZuAppStatus lost;
    lost.setAndLogStatus(ZuAppStatus::Warning, 0,
                         QStringLiteral("Camera \"%1\" of device set \"%2\" was disconnected")
                             .arg(m_camera ? m_camera->getName() : QString(), name),
                         QStringLiteral("TaDeviceSetManager::slotCameraDisconnected"));
    const ZuAppStatus status = deactivateDeviceSet();
    if (!status.isOk())
        status.logStatus();
    if (programCloses())
        return;
    awaitDeviceSet(name);
    // A camera whose driver still lists it after its loss (a camera server still heard, which ended
    // the session of a program held longer than the server waits) never appears again, so it is
    // sought again at once: after the device library has brought its camera map up to date, which
    // a camera that is gone in fact has left by then. Once until it delivers a frame: a camera
    // lost again before that (a server that ends every new session) is awaited as any other, not
    // taken and lost in a loop.
    if (m_lostCameraSoughtAgain)
        return;
    m_lostCameraSoughtAgain = true;
    QMetaObject::invokeMethod(this, &TaDeviceSetManager::slotCamerasChanged, Qt::QueuedConnection);
}

ZuPhotoDevice* TaDeviceSetManager::getActiveCamera() const
{
    return m_camera.data();
}

QVariant TaDeviceSetManager::getCameraParam(int id) const
{
    return m_camera ? m_camera->getCameraParam(id) : QVariant();
}

ZuAppStatus TaDeviceSetManager::setCameraParam(int id, const QVariant& value)
{
    if (!m_camera)
        return noCamera("TaDeviceSetManager::setCameraParam");
    const ZuAppStatus status = m_camera->setCameraParam(id, value);
    if (status.isOk() && m_overrideIds.contains(id))
        TaDeviceSetStore(m_activeSetName).setCameraParam(id, m_camera->getCameraParam(id));
    return status;
}

ZuAppStatus TaDeviceSetManager::setOverrideParameter(int id, bool overrideValue)
{
    if (id < 0 || id >= ZuPhotoDeviceDriver::CamParamCount)
        return error(QStringLiteral("%1 is no camera parameter").arg(id), "TaDeviceSetManager::setOverrideParameter");
    m_overrideIds.removeAll(id);
    if (overrideValue)
        m_overrideIds.append(id);
    return ZuAppStatus();
}

ZuAppStatus TaDeviceSetManager::resetDeviceSettings(int groups)
{
    if (!m_camera)
        return noCamera("TaDeviceSetManager::resetDeviceSettings");
    m_camera->resetDeviceSettings(groups);
    storeOverrideParameters();
    return ZuAppStatus();
}

ZuAppStatus TaDeviceSetManager::startLiveVideo(bool on)
{
    const char* source = "TaDeviceSetManager::startLiveVideo";
    if (!m_camera)
        return noCamera(source);
    if (!m_camera->setLiveVideo(on, on ? m_liveReceiver : nullptr, nullptr))
        return error(on ? tr("Cannot start live video") : tr("Cannot stop live video"), source);
    if (on)
        m_liveMedia->restart();
    else
        m_liveReceiver->resetFrameRate();
    return ZuAppStatus();
}

ZuAppStatus TaDeviceSetManager::pauseLiveVideo(bool paused)
{
    const char* source = "TaDeviceSetManager::pauseLiveVideo";
    if (!m_camera)
        return noCamera(source);
    if (!m_camera->pauseLiveVideo(paused))
        return error(paused ? QStringLiteral("Cannot pause live video") : QStringLiteral("Cannot resume live video"),
                     source);
    return ZuAppStatus();
}

ZuAppStatus TaDeviceSetManager::snapshotPicture()
{
    const char* source = "TaDeviceSetManager::snapshotPicture";
    if (!m_camera)
        return noCamera(source);
    return withRefusal(m_camera, [](ZuPhotoDevice* camera) { return camera->snapshotPicture(false); },
                       tr("The camera did not start the still"), source);
}

ZuAppStatus TaDeviceSetManager::breakSnapshot()
{
    if (!m_camera)
        return noCamera("TaDeviceSetManager::breakSnapshot");
    m_camera->breakSnapshot();
    return ZuAppStatus();
}

ZuAppStatus TaDeviceSetManager::setRenderFile(const QString& file, double frameRate, FourCC codec)
{
    if (!m_camera)
        return noCamera("TaDeviceSetManager::setRenderFile");
    return m_camera->setRenderFile(file, frameRate, codec);
}

ZuAppStatus TaDeviceSetManager::startVideoRecording(bool slowMotion)
{
    const char* source = "TaDeviceSetManager::startVideoRecording";
    if (!m_camera)
        return noCamera(source);
    return withRefusal(m_camera, [slowMotion](ZuPhotoDevice* camera) { return camera->startVideoRecording(slowMotion); },
                       slowMotion ? tr("The camera did not start the slow-motion recording")
                                  : tr("The camera did not start the recording"),
                       source);
}

QList<QPair<QSize, int>> TaDeviceSetManager::getResolutionSizes(int modes) const
{
    return m_camera ? m_camera->getResolutionSizes(modes) : QList<QPair<QSize, int>>();
}

QWidget* TaDeviceSetManager::createExposureGui()
{
    return m_camera ? m_camera->createExposureGui() : nullptr;
}

QWidget* TaDeviceSetManager::createColorGui()
{
    return m_camera ? m_camera->createColorGui() : nullptr;
}

QWidget* TaDeviceSetManager::createEffectGui()
{
    return m_camera ? m_camera->createEffectGui() : nullptr;
}

QString TaDeviceSetManager::getCurrentObjective() const
{
    return m_currentObjective;
}

ZuAppStatus TaDeviceSetManager::setCurrentObjective(const QString& objective)
{
    const char* source = "TaDeviceSetManager::setCurrentObjective";
    if (m_activeSetName.isEmpty())
        return error(QStringLiteral("No device set is active"), source);
    if (!m_objectives->contains(objective))
        return error(QStringLiteral("Unknown objective \"%1\"").arg(objective), source);
    if (objective == m_currentObjective)
        return ZuAppStatus();
    m_currentObjective = objective;
    TaDeviceSetStore(m_activeSetName).setCurrentObjective(objective);
    announceObjective();
    m_liveMedia->restart();
    emit signalDeviceSetModified(ObjectiveChanged);
    return ZuAppStatus();
}

QStringList TaDeviceSetManager::getCalibratedObjectiveNames() const
{
    return m_objectives->calibratedNames();
}

double TaDeviceSetManager::getMeasurementCalibration(const QString& objective, int resolution) const
{
    const double referenceUmPerPixel = m_objectives->umPerPixel(objective);
    if (!TaObjectiveTable::isCalibrated(referenceUmPerPixel) || !m_camera)
        return referenceUmPerPixel;
    const int index =
        resolution < 0 ? m_camera->getCameraParam(ZuPhotoDeviceDriver::CamParamLiveResolution).toInt() : resolution;
    const int width = widthOfResolution(index);
    const int reference = referenceWidth();
    if (width <= 0 || reference <= 0)
        return referenceUmPerPixel;
    return referenceUmPerPixel * reference / width;
}

ZuAppStatus TaDeviceSetManager::setMeasurementCalibration(const QString& objective, double umPerPixel)
{
    const char* source = "TaDeviceSetManager::setMeasurementCalibration";
    if (m_activeSetName.isEmpty())
        return error(QStringLiteral("No device set is active"), source);
    if (!std::isfinite(umPerPixel) || umPerPixel < 0.0)
        return error(QStringLiteral("Invalid calibration %1 for objective \"%2\"").arg(umPerPixel).arg(objective),
                     source);
    double referenceUmPerPixel = umPerPixel;
    if (m_camera) {
        const int liveWidth =
            widthOfResolution(m_camera->getCameraParam(ZuPhotoDeviceDriver::CamParamLiveResolution).toInt());
        const int reference = referenceWidth();
        if (liveWidth > 0 && reference > 0)
            referenceUmPerPixel = umPerPixel * liveWidth / reference;
    }
    if (!m_objectives->set(objective, referenceUmPerPixel))
        return error(QStringLiteral("Objective \"%1\" cannot be added").arg(objective), source);
    TaDeviceSetStore(m_activeSetName).setObjectives(*m_objectives);
    if (objective == m_currentObjective) {
        announceObjective();
        m_liveMedia->restart();
    }
    emit signalDeviceSetModified(CalibrationChanged);
    return ZuAppStatus();
}

double TaDeviceSetManager::getUmForPixels(double pixels) const
{
    const double umPerPixel = getMeasurementCalibration(m_currentObjective, -1);
    return TaObjectiveTable::isCalibrated(umPerPixel) ? pixels * umPerPixel : -1.0;
}

bool TaDeviceSetManager::requestExclusiveControl(iZuExclusiveDeviceControler* holder, bool full)
{
    if (!holder)
        return false;
    TaControlChange change;
    if (!m_control->request(holder, full, change)) {
        holder->exclusiveControlRefused();
        return false;
    }
    holder->m_exclusiveCamera = m_camera;
    holder->m_exclusiveManager = this;
    holder->exclusiveControlGranted(full);
    applyControlChange(holder, change);
    return true;
}

void TaDeviceSetManager::releaseExclusiveControl(iZuExclusiveDeviceControler* holder)
{
    TaControlChange change;
    if (!holder || !m_control->release(holder, change))
        return;
    holder->m_exclusiveCamera = nullptr;
    holder->m_exclusiveManager = nullptr;
    applyControlChange(holder, change);
}

iZuExclusiveDeviceControler* TaDeviceSetManager::getExclusiveControler() const
{
    return m_control->current();
}

double TaDeviceSetManager::liveFrameRate() const
{
    return m_liveReceiver->getFrameRate();
}

ZuAppStatus TaDeviceSetManager::noCamera(const char* source) const
{
    return error(QStringLiteral("No active camera"), source);
}

void TaDeviceSetManager::connectCamera(ZuPhotoDevice* camera)
{
    connect(camera, &ZuPhotoDevice::signalPhotoDeviceStateChanged, this, &TaDeviceSetManager::slotCameraStateChanged);
    connect(camera, &ZuPhotoDevice::signalPhotoDeviceTransferComplete, this, &TaDeviceSetManager::slotTransferComplete);
    connect(camera, &QObject::destroyed, this, &TaDeviceSetManager::slotCameraDestroyed);
    // Ending the set waits for the camera and lets the program react (boxes, accessories switched
    // off): handled from the event loop, never inside the driver's report, and only while the
    // camera that reported it is still the set's.
    const QPointer<ZuPhotoDevice> reporter(camera);
    connect(
        camera, &ZuPhotoDevice::signalPhotoDeviceDisconnected, this,
        [this, reporter] {
            if (reporter && reporter == m_camera)
                slotCameraDisconnected();
        },
        Qt::QueuedConnection);
}

void TaDeviceSetManager::slotTransferComplete(ZuImage* image, const QVector<QVariant>& cameraParams, bool formatKnown,
                                              int result)
{
    // Receivers of a still show boxes and wait for the camera (a failure told, live video started
    // again, the still saved), and the camera may leave the device library meanwhile: they get it
    // from the event loop, once the camera and its driver have returned. A still that nobody
    // receives in the end is freed with the call.
    const auto still = std::make_shared<std::unique_ptr<ZuImage>>(image);
    QMetaObject::invokeMethod(
        this,
        [this, still, cameraParams, formatKnown, result] {
            if (!isSignalConnected(QMetaMethod::fromSignal(&TaDeviceSetManager::signalSnapshotTransferCompleted)))
                return;
            emit signalSnapshotTransferCompleted(still->release(), cameraParams, formatKnown, result);
        },
        Qt::QueuedConnection);
}

void TaDeviceSetManager::slotLiveFrame(ZuImage* frame, qulonglong frameNumber)
{
    // Frames still on their way after live video stopped are dropped.
    if (!m_camera || !(m_camera->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt()
                       & ZuPhotoDeviceDriver::CamStateLive))
        return;
    m_lostCameraSoughtAgain = false;
    TaLiveMediaContext context;
    context.camera = m_camera;
    context.deviceSetName = m_activeSetName;
    context.objective = m_currentObjective;
    context.umPerPixel = getMeasurementCalibration(m_currentObjective, -1);
    context.frameRate = m_liveReceiver->getFrameRate();
    m_liveMedia->show(*frame, frameNumber, context);
    emit signalLiveFrameReady(frame, frameNumber);
    m_liveMedia->settle(*frame);
}

void TaDeviceSetManager::slotCameraStateChanged(int state)
{
    if (!(state & ZuPhotoDeviceDriver::CamStateLive))
        m_liveReceiver->resetFrameRate();
    emit signalCameraStateChanged(state);
    m_stateNotifier->stateChanged(state);
}

void TaDeviceSetManager::slotCameraDestroyed()
{
    // The device library released the camera while its set was active: the set ends with it.
    m_camera = nullptr;
    m_activeSetName.clear();
    *m_objectives = TaObjectiveTable();
    m_currentObjective.clear();
    m_liveReceiver->resetFrameRate();
    emit signalDeviceSetModified(DeviceSetDeactivated);
}

void TaDeviceSetManager::loadObjectives(ZuPhotoDevice* camera)
{
    const TaDeviceSetStore store(m_activeSetName);
    *m_objectives = store.objectives();
    if (m_objectives->isEmpty()) {
        for (const auto& entry : camera->getObjectiveCalibrations())
            m_objectives->set(entry.first, entry.second);
        store.setObjectives(*m_objectives);
    }
    m_currentObjective = store.currentObjective();
    if (!m_objectives->contains(m_currentObjective)) {
        const QStringList calibrated = m_objectives->calibratedNames();
        m_currentObjective = calibrated.isEmpty() ? QString() : calibrated.first();
        store.setCurrentObjective(m_currentObjective);
    }
    announceObjective();
}

void TaDeviceSetManager::applyOverrideParameters()
{
    const TaDeviceSetStore store(m_activeSetName);
    // A copy: setting a parameter may wait for the camera, and the camera may go meanwhile.
    const QList<int> ids = m_overrideIds;
    for (int id : ids) {
        if (!m_camera)
            return;
        const QVariant value = store.cameraParam(id);
        if (!value.isValid() || !m_camera->hasParam(id))
            continue;
        const ZuAppStatus status = m_camera->setCameraParam(id, value);
        if (!status.isOk()) {
            ZuAppStatus warning(ZuAppStatus::Warning, 0,
                                QStringLiteral("Stored value of camera parameter %1 not applied").arg(id),
                                QStringLiteral("TaDeviceSetManager::activateDeviceSet"), status);
            warning.logStatus();
        }
    }
}

void TaDeviceSetManager::storeOverrideParameters()
{
    if (!m_camera || m_activeSetName.isEmpty())
        return;
    const TaDeviceSetStore store(m_activeSetName);
    for (int id : qAsConst(m_overrideIds)) {
        if (m_camera && m_camera->hasParam(id))
            store.setCameraParam(id, m_camera->getCameraParam(id));
    }
}

void TaDeviceSetManager::announceObjective()
{
    if (m_camera)
        m_camera->setCurrentObjective(m_currentObjective, m_objectives->umPerPixel(m_currentObjective));
}

int TaDeviceSetManager::widthOfResolution(int resolution) const
{
    for (const auto& entry : m_camera->getResolutionSizes(kAllResolutionModes)) {
        if (entry.second == resolution)
            return entry.first.width();
    }
    return 0;
}

int TaDeviceSetManager::referenceWidth() const
{
    int widest = 0;
    for (const auto& entry : m_camera->getResolutionSizes(kAllResolutionModes))
        widest = qMax(widest, entry.first.width());
    return widest;
}

void TaDeviceSetManager::applyControlChange(iZuExclusiveDeviceControler* holder, const TaControlChange& change)
{
    for (iZuExclusiveDeviceControler* lost : change.lost)
        lost->exclusiveControlLost();
    for (iZuExclusiveDeviceControler* restored : change.restored)
        restored->exclusiveControlRestored();
    if (change.fullChanged)
        emit signalFullCameraControlGranted(holder, change.full);
}

void TaDeviceSetManager::detachHolders()
{
    for (iZuExclusiveDeviceControler* holder : m_control->holders()) {
        holder->m_exclusiveCamera = nullptr;
        holder->m_exclusiveManager = nullptr;
    }
    m_control->clear();
}
