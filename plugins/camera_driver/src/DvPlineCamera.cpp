#include "DvPlineCamera.h"

#include "DvCameraParamImport.h"
#include "DvDiscoveryControl.h"
#include "DvParamChangeRule.h"
#include "DvRemotePipelineHolder.h"
#include "DvResolutionLists.h"
#include "PrefCameraPage.h"
#include "TransferCompleteEvent.h"
#include "ZuEvent.h"
#include "ZuLocalPipeline.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QThread>

namespace {

// Discovery fills its list on a thread of its own; activation looks at it again after this
// pause, without giving the event loop a turn.
constexpr int kFindServerPollMs = 20;
// Automatic exposure needs this long to let go before the exposure is set back.
constexpr int kAutoExposureSettleMs = 100;

const QString kFpsParam = QStringLiteral("fps");
const QString kFullscreenParam = QStringLiteral("Fullscreen");
const QString kStillSizesParam = QStringLiteral("S_sizes");
const QString kFullStillSizesParam = QStringLiteral("FS_sizes");

ZuAppStatus error(const QString& message, const QString& source)
{
    return ZuAppStatus(ZuAppStatus::Error, 0, message, source);
}

} // namespace

DvPlineCamera::DvPlineCamera(DvRemotePipelineHolder* holder) : m_holder(holder)
{
    setDriverName(QStringLiteral("Remote camera"));
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    connect(local, &ZuLocalPipeline::signalPipelineDetected, this, &DvPlineCamera::slotRemoteDetected);
    connect(local, &ZuLocalPipeline::signalPipelineLost, this, &DvPlineCamera::slotRemoteLost);
}

DvPlineCamera::~DvPlineCamera()
{
    ZuLocalPipeline::getInstance()->monitorRemotePipelines(false, QString(), DvDiscoveryControl::kDiscoveryPort);
    clearNodes();
    m_readerNode.reset();
}

void DvPlineCamera::prepareEnumeration()
{
}

QMap<QString, int> DvPlineCamera::enumerateDevices()
{
    prepareEnumeration();
    QMap<QString, int> devices;
    QSet<int> found;
    for (const DvDeviceCatalog::Device& device : m_catalog.collect(ZuLocalPipeline::getInstance()->findRemotePipelines())) {
        found.insert(device.id);
        devices.insert(device.name, device.id);
        registerIdentity(device);
    }
    // Restarting discovery reports every server lost for a moment; the active camera's table
    // stays, or its settings would be gone while it runs.
    for (int device : getDevicesWithParams()) {
        if (!found.contains(device) && device != m_activeDevice)
            clearParameters(device);
    }
    return devices;
}

void DvPlineCamera::registerIdentity(const DvDeviceCatalog::Device& device)
{
    const auto add = [&](int id, const QString& name, int type, const QVariant& defaultValue, const QVariant& value) {
        if (hasParam(device.id, id))
            return;
        addParam(device.id, id, name, type, defaultValue, -1);
        setParamValueDirect(device.id, id, value);
    };
    const QString address = device.host.toString();
    add(CamParamTypeName, QStringLiteral("type_name"), QVariant::String, device.name, device.name);
    add(CamParamFriendlyName, QStringLiteral("FriendlyName"), QVariant::String, device.name, device.name);
    add(CamParamSerialNumber, QStringLiteral("serial_num"), QVariant::String, address, address);
    add(CamParamCapabilities, QStringLiteral("capabilities"), QVariant::Int, 0, int(CamCapRemote));
    if (!hasParam(device.id, CamParamFpsLimit)) {
        addParam(device.id, CamParamFpsLimit, QStringLiteral("fps_limit"), QVariant::Int, 20,
                 DeviceParamDescr::MinMax(10, 30), -1);
        setParamValueDirect(device.id, CamParamFpsLimit, 15);
    }
}

bool DvPlineCamera::activateDevice(int device, bool on)
{
    return on ? activate(device) : deactivate(device);
}

bool DvPlineCamera::activate(int device)
{
    if (m_activeDevice >= 0)
        return false;
    if (isRemoteConnected())
        return true;
    ZuLocalPipeline::RemotePipelineDescr server;
    if (!findServer(device, server)) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("Can't find a remote host for the device id"),
                               QStringLiteral("DvPlineCamera::activateDevice"));
        return false;
    }

    // Servers that come and go while the connection is made are not reported.
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    const bool wasBlocked = local->blockSignals(true);
    m_activeDevice = device;
    ZuAppStatus status = m_holder->connectToHost(server.host, server.controlPort);
    local->blockSignals(wasBlocked);
    if (!isRemoteConnected()) {
        m_activeDevice = -1;
        status.logStatus();
        return false;
    }
    connect(m_holder, &DvRemotePipelineHolder::signalPipelineDisconnected, this,
            &DvPlineCamera::slotCurrentRemoteLost, Qt::UniqueConnection);

    status = setupRemotePipeline();
    if (status.isError()) {
        status.logStatus();
        dropConnection();
        return false;
    }
    if (const std::shared_ptr<ZuRemoteNode> camera = m_cameraNode.lock()) {
        connect(camera.get(), &ZuPipelineNode::signalParamChanged, this, &DvPlineCamera::slotCameraParamChanged);
        if (isRemoteConnected())
            importCameraParams(device, *camera);
    }
    return true;
}

bool DvPlineCamera::findServer(int device, ZuLocalPipeline::RemotePipelineDescr& server)
{
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        if (m_catalog.find(local->findRemotePipelines(), device, server))
            return true;
        if (elapsed.elapsed() >= kFindServerMs)
            return false;
        QThread::msleep(kFindServerPollMs);
    }
}

void DvPlineCamera::dropConnection()
{
    disconnect(m_holder, &DvRemotePipelineHolder::signalPipelineDisconnected, this,
               &DvPlineCamera::slotCurrentRemoteLost);
    m_holder->disconnectFromHost();
    m_activeDevice = -1;
}

bool DvPlineCamera::deactivate(int device)
{
    if (device != m_activeDevice)
        return false;
    if (!isRemoteConnected())
        return true;
    setLiveVideo(device, false, nullptr, nullptr);
    if (const std::shared_ptr<ZuRemoteNode> camera = m_cameraNode.lock())
        disconnect(camera.get(), nullptr, this, nullptr);
    if (const std::shared_ptr<ZuPipelineNode> reader = m_readerNode.lock())
        disconnect(reader.get(), nullptr, this, nullptr);
    dropConnection();
    clearNodes();
    ZuLocalPipeline::getInstance()->resetPipeline();
    m_readerNode.reset();
    return true;
}

void DvPlineCamera::clearNodes()
{
    m_cameraNode.reset();
    m_writerNode.reset();
    m_displayNode.reset();
}

std::shared_ptr<ZuRemotePipeline> DvPlineCamera::remotePipeline() const
{
    return m_holder ? m_holder->getRemotePipeline().lock() : nullptr;
}

bool DvPlineCamera::isRemoteConnected() const
{
    const std::shared_ptr<ZuRemotePipeline> pipeline = remotePipeline();
    return pipeline && pipeline->isConnected();
}

ZuAppStatus DvPlineCamera::setupRemotePipeline()
{
    const QString source = QStringLiteral("DvPlineCamera::setupRemotePipeline");
    ZuAppStatus status;
    clearNodes();
    const std::shared_ptr<ZuRemotePipeline> pipeline = remotePipeline();
    if (pipeline) {
        pipeline->resetPipeline();
        const bool displayWanted = m_preferencesPage && m_preferencesPage->theRemoteDisplayChB->isChecked();
        // A copy: each creation waits for the server, and events run meanwhile.
        const ZuNodeClassList classes = pipeline->getNodeClasses();
        for (const std::shared_ptr<ZuNodeProxy>& nodeClass : classes) {
            switch (nodeClass->getNodeSubtype()) {
            case ZuNodeProxy::Microscope:
                status = pipeline->createNode(nodeClass->getClassId(), m_cameraNode);
                break;
            case ZuNodeProxy::StreamWriter:
                status = pipeline->createNode(nodeClass->getClassId(), m_writerNode);
                break;
            case ZuNodeProxy::Display:
                if (!displayWanted)
                    continue;
                status = pipeline->createNode(nodeClass->getClassId(), m_displayNode);
                if (status.isOk()) {
                    if (const std::shared_ptr<ZuRemoteNode> display = m_displayNode.lock())
                        display->setNodeParameter(kFullscreenParam, true, 0);
                }
                break;
            default:
                continue;
            }
            if (status.isError()) {
                clearNodes();
                return status;
            }
        }
    }
    if (m_cameraNode.expired() || m_writerNode.expired()) {
        clearNodes();
        return error(QStringLiteral("Camera or writer node not found"), source);
    }
    status = pipeline->connectNodes(m_cameraNode, m_writerNode);
    if (status.isOk() && !m_displayNode.expired())
        status = pipeline->connectNodes(m_cameraNode, m_displayNode);
    if (status.isError())
        clearNodes();
    return status;
}

void DvPlineCamera::importCameraParams(int device, ZuPipelineNode& cameraNode)
{
    for (const DvCameraParamImport::Entry& entry : DvCameraParamImport::read(cameraNode)) {
        if (!entry.valueOnly) {
            switch (entry.form) {
            case DvCameraParamImport::Form::MinMax:
                addParam(device, entry.id, entry.name, entry.valueType, entry.defaultValue, entry.minMax, -1);
                break;
            case DvCameraParamImport::Form::NamedValues:
                addParam(device, entry.id, entry.name, entry.valueType, entry.defaultValue, entry.namedValues, -1);
                break;
            case DvCameraParamImport::Form::Plain:
                addParam(device, entry.id, entry.name, entry.valueType, entry.defaultValue, -1);
                break;
            }
        }
        if (entry.value.isValid())
            setParamValueDirect(device, entry.id, entry.value);
    }
}

const QVariant& DvPlineCamera::getCameraParam(int device, int id) const
{
    if (!hasParam(device, id)) {
        const QPair<int, int> key(device, id);
        if (!m_reportedMissing.contains(key)) {
            m_reportedMissing.insert(key);
            ZuAppStatus status;
            status.setAndLogStatus(ZuAppStatus::Warning, -1,
                                   QStringLiteral("Unsupported parameter type: %1 for device id: %2").arg(id).arg(device),
                                   QStringLiteral("DvPlineCamera::getCameraParam"));
        }
    }
    return ZuPhotoDeviceDriver::getCameraParam(device, id);
}

ZuAppStatus DvPlineCamera::setCameraParam(int device, int id, const QVariant& value)
{
    const ZuAppStatus checked = checkCameraParam(device, id, value);
    if (!checked.isOk())
        return checked;
    const QVariant previous = ZuPhotoDeviceDriver::getCameraParam(device, id);
    if (DvParamChangeRule::isUnchanged(id, previous, value))
        return ZuAppStatus();
    setParamValueDirect(device, id, value);

    if (id == CamParamFpsLimit) {
        // The frame-rate limit is the stream's, not the camera's.
        ZuAppStatus status;
        if (const std::shared_ptr<ZuRemoteNode> writer = m_writerNode.lock())
            status = writer->setNodeParameter(kFpsParam, value.toInt(), 0);
        emit signalSettingsChanged();
        return status;
    }
    const std::shared_ptr<ZuRemoteNode> camera = m_cameraNode.lock();
    if (!camera || !isRemoteConnected()) {
        emit signalSettingsChanged();
        return ZuAppStatus();
    }
    if (id == CamParamRotation || id == CamParamLiveResolution) {
        // The frame geometry changes: the server must have taken it before anyone relies on it.
        const ZuAppStatus status = camera->setNodeParameter(id, value, kConfirmMs);
        if (status.isError()) {
            setParamValueDirect(device, id, previous);
            return ZuAppStatus(ZuAppStatus::Warning, 0, QStringLiteral("No server response after changing rotation or size"),
                               QStringLiteral("DvPlineCamera::setCameraParam"), status);
        }
        if (id == CamParamLiveResolution)
            updateImageSize(device, value.toInt());
        emit signalSettingsChanged();
        return status;
    }
    const ZuAppStatus status = camera->setNodeParameter(id, value, 0);
    emit signalSettingsChanged();
    return status;
}

void DvPlineCamera::updateImageSize(int device, int index)
{
    for (const auto& entry : qAsConst(m_liveSizes)) {
        if (entry.second != index)
            continue;
        if (entry.first.isValid())
            setParamValueDirect(device, CamParamImageSize, entry.first);
        return;
    }
}

ZuPhotoDeviceDriver::ResolutionNames DvPlineCamera::getResolutionNames(int device, int modes)
{
    const std::shared_ptr<ZuRemoteNode> camera = m_cameraNode.lock();
    if (!camera || !isRemoteConnected())
        return {};
    const std::shared_ptr<DeviceParamDescr> still = camera->getParamDescription(int(CamParamStillResolution)).lock();
    return DvResolutionLists::names(getParamDescr(device, CamParamLiveResolution), still.get(), modes);
}

ZuPhotoDeviceDriver::ResolutionSizes DvPlineCamera::getResolutionSizes(int, ZuPhotoDevice::DeviceResolutionMode modes)
{
    if (!isRemoteConnected())
        return {};
    std::shared_ptr<DeviceParamDescr> still;
    std::shared_ptr<DeviceParamDescr> fullStill;
    if (const std::shared_ptr<ZuRemoteNode> camera = m_cameraNode.lock()) {
        still = camera->getParamDescription(kStillSizesParam).lock();
        fullStill = camera->getParamDescription(kFullStillSizesParam).lock();
    }
    return DvResolutionLists::sizes(m_liveSizes, still.get(), fullStill.get(), modes);
}

bool DvPlineCamera::pauseLiveVideo(int, bool paused)
{
    if (!isRemoteConnected())
        return false;
    const int state = ZuPhotoDeviceDriver::getCameraParam(m_activeDevice, CamParamState).toInt();
    if (state == 0 || bool(state & CamStatePaused) == paused)
        return true;
    setState(m_activeDevice, paused ? state | CamStatePaused : state & ~CamStatePaused);
    return true;
}

void DvPlineCamera::setState(int device, int state)
{
    setParamValueDirect(device, CamParamState, state);
    emit signalPhotoDeviceStateChanged(state);
}

void DvPlineCamera::resetDeviceSettings(int device, int groups)
{
    // The pages refresh once, after every group is set.
    const bool wasBlocked = blockSignals(true);
    if (groups & ResetColor)
        resetColor(device);
    if (groups & ResetExposure)
        resetExposure(device);
    if (groups & ResetIntensity) {
        resetToDefault(device, CamParamIntensity);
        resetToDefault(device, CamParamExposureTime);
    }
    if ((groups & ResetWhiteBalance)
        && (!hasParam(device, CamParamAutoWhiteBalance)
            || !ZuPhotoDeviceDriver::getCameraParam(device, CamParamAutoWhiteBalance).toBool()))
        resetToDefault(device, CamParamColorBalance);
    if (groups & ResetBlackLevel)
        resetToDefaultIfPresent(device, CamParamBlackLevel);
    if (groups & ResetLiveResolution)
        resetToDefault(device, CamParamLiveResolution);
    if (groups & ResetEffects) {
        for (int id : {CamParamSharpen, CamParamDynamic, CamParamNoiseReduction})
            resetToDefault(device, id);
    }
    blockSignals(wasBlocked);
    emit signalSettingsChanged();
}

void DvPlineCamera::resetColor(int device)
{
    // A camera with dynamic range compression sets gamma and contrast itself.
    if (!hasParam(device, CamParamDynamic) || ZuPhotoDeviceDriver::getCameraParam(device, CamParamDynamic).toInt() == 0) {
        resetToDefaultIfPresent(device, CamParamGamma);
        resetToDefaultIfPresent(device, CamParamContrast);
    }
    resetToDefaultIfPresent(device, CamParamSaturation);
    resetToDefaultIfPresent(device, 26);
    const bool autoWhiteByDefault = getParamDefault(device, CamParamAutoWhiteBalance).toBool();
    if (hasParam(device, CamParamAutoWhiteBalance))
        setCameraParam(device, CamParamAutoWhiteBalance, autoWhiteByDefault);
    // Automatic white balance finds the colour balance itself.
    if (!autoWhiteByDefault)
        resetToDefaultIfPresent(device, CamParamColorBalance);
}

void DvPlineCamera::resetExposure(int device)
{
    resetToDefault(device, CamParamExposureTime);
    setCameraParam(device, CamParamAutoExposure, false);
    QThread::msleep(kAutoExposureSettleMs);
    resetToDefault(device, CamParamAutoExposure);
    resetToDefault(device, CamParamIntensity);
    resetToDefault(device, CamParamGain);
}

void DvPlineCamera::resetToDefault(int device, int id)
{
    setCameraParam(device, id, getParamDefault(device, id));
}

void DvPlineCamera::resetToDefaultIfPresent(int device, int id)
{
    if (hasParam(device, id))
        resetToDefault(device, id);
}

bool DvPlineCamera::isDriverAvailable()
{
    return true;
}

void DvPlineCamera::setPreferencesPage(PrefCameraPage* page)
{
    m_preferencesPage = page;
}

PrefCameraPage* DvPlineCamera::getPreferencesPage() const
{
    return m_preferencesPage;
}

void DvPlineCamera::customEvent(QEvent* event)
{
    auto* transfer = event->type() == QEvent::Type(ZuEventType::TransferComplete)
                         ? dynamic_cast<TransferCompleteEvent*>(event)
                         : nullptr;
    if (!transfer) {
        ZuPhotoDeviceDriver::customEvent(event);
        return;
    }
    const int state = ZuPhotoDeviceDriver::getCameraParam(m_activeDevice, CamParamState).toInt();
    setState(m_activeDevice, state & ~CamStateTransfer);
    if (transfer->keepsData())
        emit signalPhotoDeviceTransferComplete(transfer->getTransferData(), transfer->getCameraParams(), TransferDone);
    else
        deliverTransfer(transfer->takeTransferData(), transfer->getCameraParams(), TransferDone);
}

void DvPlineCamera::slotRemoteDetected()
{
    emit signalPhotoDeviceConnected();
}

void DvPlineCamera::slotRemoteLost(QString aHost)
{
    const int device = DvDeviceCatalog::deviceIdOf(aHost);
    if (device != m_activeDevice)
        emit signalPhotoDeviceDisconnected(device);
}

void DvPlineCamera::slotCurrentRemoteLost()
{
    const int device = m_activeDevice;
    if (ZuPhotoDeviceDriver::getCameraParam(device, CamParamState).toInt() != 0)
        setState(device, 0);
    disconnect(m_holder, &DvRemotePipelineHolder::signalPipelineDisconnected, this,
               &DvPlineCamera::slotCurrentRemoteLost);
    m_holder->disconnectFromHost();
    emit signalPhotoDeviceDisconnected(device);
    m_activeDevice = -1;
}

void DvPlineCamera::slotCameraParamChanged(int aParamId, QVariant aVal)
{
    setParamValueDirect(m_activeDevice, aParamId, aVal);
    emit signalSettingsChanged();
    if (aParamId == CamParamExposureTime)
        emit signalPhotoDeviceExposureChanged(aVal.toDouble());
}
