/*
 * Presents the cameras of network servers as photo devices of this desktop. Activation connects
 * the shared holder to a server, creates camera and writer nodes there, copies the camera's
 * parameters into the driver's table and attaches a local stream reader whose frames go to the
 * dispatcher. Settings are written to the table and then to the server's node; changes the server
 * reports come back into the table. Live video, stills and recordings share the bits of the state
 * parameter, which setState passes to the dispatcher. Calls to the server may run events, so
 * activation, live video and stills check afterwards that driver and device are still there.
 */
#include "DvPlineCamera.h"

#include "DvCameraParamImport.h"
#include "DvDiscoveryControl.h"
#include "DvGuiPlineColor.h"
#include "DvGuiPlineEffect.h"
#include "DvGuiPlineExposure.h"
#include "DvImgDispatcher.h"
#include "DvParamChangeRule.h"
#include "DvRecordingFile.h"
#include "DvRemotePipelineHolder.h"
#include "DvResolutionLists.h"
#include "PrefCameraPage.h"
#include "TransferCompleteEvent.h"
#include "ZuAppSettings.h"
#include "ZuEvent.h"
#include "ZuLocalPipeline.h"
#include "ZuMediaInfo.h"
#include "ZuPipelineError.h"
#include "ZuPipelinePorts.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"
#include "ZuStreamNodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QThread>
#include <utility>

namespace {

// Discovery fills its list on a thread of its own; activation looks at it again after this
// pause, without giving the event loop a turn.
constexpr int kFindServerPollMs = 20;
// Automatic exposure needs this long to let go before the exposure is set back.
constexpr int kAutoExposureSettleMs = 100;
// Camera parameters whose meaning the camera gives: one with named values, one int; a still's
// record carries the name of the first and the value of the second.
constexpr int kNamedValueParam = 12;
constexpr int kIntValueParam = 13;

const QString kFpsParam = QStringLiteral("fps");
const QString kFullscreenParam = QStringLiteral("Fullscreen");
// The display node's "Window": what its window on the server's screen does.
constexpr int kDisplayWindowParam = 4;
constexpr int kDisplayWindowNoScreen = 2;
// The window ended while its screen stayed (its process killed or crashed), or with its screen.
constexpr int kDisplayWindowEnded = 3;
constexpr int kDisplayWindowScreenEnded = 4;
const QString kStillSizesParam = QStringLiteral("S_sizes");
const QString kFullStillSizesParam = QStringLiteral("FS_sizes");
const QString kVideoSizesParam = QStringLiteral("V_sizes");
const QString kLiveSizesParam = QStringLiteral("L_sizes");
const QString kMaxSizeParam = QStringLiteral("max size");
const QString kCodecParam = QStringLiteral("codec");
const QString kBitrateParam = QStringLiteral("bitrate");
const QString kTcpPortParam = QStringLiteral("tcp_port");
const QString kLiveResolutionName = QStringLiteral("Live res");

// Bit rates of the stream by the page's streaming quality.
constexpr int kBitrateLow = 3000000;
constexpr int kBitrateMedium = 6000000;
constexpr int kBitrateHigh = 10000000;

// The stream starts at the quality of the page's index, medium without a page.
int bitrateAtSetUp(int qualityIndex)
{
    switch (qualityIndex) {
    case 0:
        return kBitrateLow;
    case 2:
        return kBitrateHigh;
    // Index 1 and the -1 that configureWriter passes without a page both land here, so set-up
    // falls back to 6000000, whereas bitrateOfChoice below falls back to 3000000.
    default:
        return kBitrateMedium;
    }
}

// A quality chosen on the page.
int bitrateOfChoice(int qualityIndex)
{
    switch (qualityIndex) {
    case 1:
        return kBitrateMedium;
    case 2:
        return kBitrateHigh;
    default:
        return kBitrateLow;
    }
}

// EXIF orientation of a rotation in degrees.
int orientationOf(int rotationDegrees)
{
    switch (rotationDegrees) {
    case -90:
        return 8;
    case 90:
        return 6;
    case 180:
        return 3;
    // Only -90, 90 and 180 are matched above; 0 and every other angle are written as 1, the
    // upright orientation.
    default:
        return 1;
    }
}

ZuAppStatus error(const QString& message, const QString& source)
{
    return ZuAppStatus(ZuAppStatus::Error, 0, message, source);
}

// Whether a failed command was the server's answer. The session's own failures are not: after an
// answer that did not come in time (or a wait that was ended) what was asked for may still come,
// and the caller's own time-out covers it; a lost server fails what was awaited when its loss is
// handled.
bool isRefusalOfTheServer(const ZuAppStatus& status)
{
    if (!status.isError())
        return false;
    switch (status.getCode()) {
    case ZuPipelineError::Timeout:
    case ZuPipelineError::Interrupted:
    case ZuPipelineError::Disconnected:
    case ZuPipelineError::NotConnected:
        return false;
    // Any other error code counts as the server's own answer. A new code for a failure of the
    // session has to be listed above, or snapshotPicture gives up a still that may yet arrive.
    default:
        return true;
    }
}

} // namespace

// The holder is borrowed from the plug-in and shared with its other drivers. Servers are reported
// from here on, before a device is active.
DvPlineCamera::DvPlineCamera(DvRemotePipelineHolder* holder) : m_holder(holder)
{
    setDriverName(QStringLiteral("Remote camera"));
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    connect(local, &ZuLocalPipeline::signalPipelineDetected, this, &DvPlineCamera::slotRemoteDetected);
    connect(local, &ZuLocalPipeline::signalPipelineLost, this, &DvPlineCamera::slotRemoteLost);
}

// The order matters: first no frame can reach the writer or this driver any more, then the
// background finishing of a file is waited for, and only then is a recording that is still open
// closed.
DvPlineCamera::~DvPlineCamera()
{
    ZuLocalPipeline::getInstance()->monitorRemotePipelines(false, QString(), DvDiscoveryControl::kDiscoveryPort);
    // The dispatcher posts to this driver: it leaves the reader before the driver goes. A frame
    // on its way into a recording reaches the writer before the file is finished below.
    if (m_dispatcher) {
        // An empty feed has mode 0, and setRecordingFeed takes the lock that is held while a frame
        // is written. When it returns, the writer gets no further frame.
        m_dispatcher->setRecordingFeed({});
        if (const std::shared_ptr<ZuPipelineNode> reader = m_readerNode.lock())
            reader->disconnectOutputNode(m_dispatcher->getInstanceId());
        m_dispatcher.reset();
    }
    clearNodes();
    m_readerNode.reset();
    // A file being finished on the pool's thread uses this driver until it is done.
    if (m_writerWatcher)
        m_writerWatcher->waitForFinished();
    // Deleted only after the wait above. Without a watcher the pointer is null, and deleting null
    // does nothing.
    delete m_writerWatcher;
    // A recording still open when the driver goes (unloaded under it, whoever ended it) is
    // finished with what it has, no frame reaching it any more, and named; one that the end of
    // the program finished is named in the end's last line.
    if (m_recordingFile && !m_recordingFile->toldByTheEnd()) {
        // The file is finished here on the destructor's own thread, and the outcome goes to the
        // log only. A failure becomes the cause of an error that names the path, so the file can
        // still be found.
        const ZuAppStatus finished = m_recordingFile->finish();
        const QString path = m_recordingFile->path();
        if (finished.isOk())
            ZuAppStatus::logMessage(QStringLiteral("The camera driver went during a recording; kept: %1").arg(path));
        else
            ZuAppStatus(ZuAppStatus::Error, -1,
                        QStringLiteral("The camera driver went during a recording; not finished: %1").arg(path),
                        QStringLiteral("DvPlineCamera::~DvPlineCamera"), finished)
                .logStatus();
    }
}

void DvPlineCamera::prepareEnumeration()
{
}

QMap<QString, int> DvPlineCamera::enumerateDevices()
{
    prepareEnumeration();
    QMap<QString, int> devices;
    // Ids are collected beside the name map because the parameter tables are kept by id.
    QSet<int> found;
    for (const DvDeviceCatalog::Device& device : m_catalog.collect(ZuLocalPipeline::getInstance()->findRemotePipelines())) {
        found.insert(device.id);
        devices.insert(device.name, device.id);
        registerIdentity(device);
    }
    // Restarting discovery reports every server lost for a moment; the active camera's table
    // stays, or its settings would be gone while it runs.
    for (int device : getDevicesWithParams()) {
        // A device that has disappeared loses its table, so registerIdentity starts it with fresh
        // values when it returns.
        if (!found.contains(device) && device != m_activeDevice)
            clearParameters(device);
    }
    return devices;
}

// Gives a device the entries it is known by before it is activated, taken from discovery alone;
// importCameraParams adds the camera's own parameters after the connection. An entry that exists
// is left as it is, so enumerating again does not overwrite values.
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
    // The limit ranges from 10 to 30 with a default of 20, while the table starts at 15.
    // configureWriter sends the table's value to the stream writer at set-up, so 15 is what a
    // device runs with until someone changes it. A limit chosen earlier survives, as this block is
    // skipped once the entry exists.
    if (!hasParam(device.id, CamParamFpsLimit)) {
        addParam(device.id, CamParamFpsLimit, QStringLiteral("fps_limit"), QVariant::Int, 20,
                 DeviceParamDescr::MinMax(10, 30), -1);
        setParamValueDirect(device.id, CamParamFpsLimit, 15);
    }
}

bool DvPlineCamera::activateDevice(int device, bool on)
{
    if (!on)
        return deactivate(device);
    // activate() runs nested event loops in which the driver may be deleted. The guarded pointer
    // is null then, and after that only the local result may be touched.
    const QPointer<DvPlineCamera> self(this);
    const bool activated = activate(device);
    if (self)
        tellOperatorLater();
    return activated;
}

void DvPlineCamera::tellOperatorLater()
{
    // An Ok status means that no notice waits. A waiting one is taken out of the member before it
    // is posted, so a second call does not show it again.
    if (m_operatorNotice.isOk())
        return;
    // A box runs an event loop of its own: shown inside the activation, it would hold the
    // activation and everything that waits for it open under it. It comes once they have returned.
    ZuAppStatus notice = std::exchange(m_operatorNotice, ZuAppStatus());
    // streamRefused and displayRefusal aim their status at the log file; this copy is aimed at a
    // dialog instead.
    notice.setPreferredDestination(ZuAppStatus::DestDialog);
    // The status is captured by value, as the member is already empty when the call runs. With
    // this driver as the context object, Qt drops the call if the driver is deleted first.
    QMetaObject::invokeMethod(
        this, [notice] { notice.logStatus(); }, Qt::QueuedConnection);
}

// Runs the whole activation: find the server, connect, create the nodes there, import the
// parameters, start the stream. Failure of any step up to the nodes undoes the connection, while a
// failing stream does not.
bool DvPlineCamera::activate(int device)
{
    // One camera at a time: the current one has to be deactivated first, even to activate the same
    // device again.
    if (m_activeDevice >= 0)
        return false;
    // The holder's connection may be open while no camera is active here, since other drivers use
    // it too. The call then answers true without setting anything up.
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
    // Every step below waits for the server in a nested event loop, where the server may be
    // lost (the loss undoes the activation) and the driver itself released: each is checked.
    const QPointer<DvPlineCamera> self(this);
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    // The former blocking state is put back afterwards, so a caller who had blocked these signals
    // already keeps them blocked.
    const bool wasBlocked = local->blockSignals(true);
    // Set before connecting: an enumeration that runs during the wait then spares this device's
    // table.
    m_activeDevice = device;
    m_lostDevice = -1;
    ZuAppStatus status = m_holder->connectToHost(server.host, server.controlPort);
    // This comes before the check of the driver because the local pipeline is shared and outlives
    // it; returning first would leave its signals blocked for everyone.
    local->blockSignals(wasBlocked);
    if (!self)
        return false;
    // Whether the connection stands decides here; the returned status only supplies the reason for
    // the log.
    if (!isRemoteConnected()) {
        m_activeDevice = -1;
        status.logStatus();
        return false;
    }
    // A unique connection keeps one loss from being handled twice after repeated activations. The
    // link is made once the server is connected, and from then on a loss may undo the activation
    // under the steps below.
    connect(m_holder, &DvRemotePipelineHolder::signalPipelineDisconnected, this,
            &DvPlineCamera::slotCurrentRemoteLost, Qt::UniqueConnection);

    status = setupRemotePipeline();
    if (!self)
        return false;
    if (status.isError()) {
        status.logStatus();
        dropConnection();
        return false;
    }
    // The node may be gone again if the server was lost during set-up; then this block is skipped
    // and activationHeld reports the loss.
    if (const std::shared_ptr<ZuRemoteNode> camera = m_cameraNode.lock()) {
        connect(camera.get(), &ZuPipelineNode::signalParamChanged, this, &DvPlineCamera::slotCameraParamChanged);
        if (isRemoteConnected()) {
            // The table is filled before streaming is set up, which adds its own live resolution
            // to the table and reads the frame-rate limit from it.
            importCameraParams(device, *camera);
            const ZuAppStatus streaming = setupStreaming();
            if (!self)
                return false;
            // A camera without a stream stays active, since its parameters can still be set; the
            // failure is only logged.
            if (streaming.isError())
                streaming.logStatus();
        }
    }
    return activationHeld(device);
}

// The last word on an activation: every step may have succeeded while the server went away in
// between. Only a device that is still the active one on a live connection counts as activated.
bool DvPlineCamera::activationHeld(int device)
{
    if (m_activeDevice == device && isRemoteConnected())
        return true;
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Disconnected,
                           QStringLiteral("The camera server was lost while the camera was activated"),
                           QStringLiteral("DvPlineCamera::activateDevice"));
    // If the device is still the active one, slotCurrentRemoteLost has not run and the undoing
    // falls to this branch. Otherwise that slot has already done it.
    if (m_activeDevice == device) {
        dropConnection();
        releaseLocalStream();
    }
    // Nothing is left to undo when the camera is switched off.
    m_lostDevice = -1;
    return false;
}

// Looks at once, then every 20 ms until kFindServerMs has passed. The list is read before the time
// is checked, so even a limit of 0 gives one look. On false, `server` must not be used.
bool DvPlineCamera::findServer(int device, ZuLocalPipeline::RemotePipelineDescr& server)
{
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        if (m_catalog.find(ZuLocalPipeline::getInstance()->findRemotePipelines(), device, server))
            return true;
        if (elapsed.elapsed() >= kFindServerMs)
            return false;
        QThread::msleep(kFindServerPollMs);
    }
}

// The slot is disconnected first, or the disconnection asked for here could come back as a lost
// server and run slotCurrentRemoteLost.
void DvPlineCamera::dropConnection()
{
    disconnect(m_holder, &DvRemotePipelineHolder::signalPipelineDisconnected, this,
               &DvPlineCamera::slotCurrentRemoteLost);
    m_holder->disconnectFromHost();
    m_activeDevice = -1;
}

bool DvPlineCamera::deactivate(int device)
{
    if (device == m_lostDevice && m_activeDevice < 0) {
        // Its server went away; what was left to undo here was undone then.
        m_lostDevice = -1;
        return true;
    }
    // Only the active device can be switched off; any other id is refused and the running camera
    // is not disturbed.
    if (device != m_activeDevice)
        return false;
    if (!isRemoteConnected())
        return true;
    // Comes first because stopping needs the connection and the camera node: it finishes a running
    // recording and sends "stop". A failure is logged there, and the deactivation goes on
    // regardless.
    setLiveVideo(device, false, nullptr, nullptr);
    if (const std::shared_ptr<ZuRemoteNode> camera = m_cameraNode.lock())
        disconnect(camera.get(), nullptr, this, nullptr);
    // This side leaves the stream before the server drops its writer: a switch or a close is an
    // ordinary end, while a stream the server closes under the reader is a lost server.
    releaseLocalStream();
    dropConnection();
    return true;
}

// Takes down this desktop's half of the stream: reader signals, dispatcher, node references, local
// pipeline. It also runs after the server was lost, so each part may already be missing.
void DvPlineCamera::releaseLocalStream()
{
    // The strong reference keeps the reader alive until both disconnections below are done.
    const std::shared_ptr<ZuPipelineNode> reader = m_readerNode.lock();
    if (reader)
        disconnect(reader.get(), nullptr, this, nullptr);
    if (m_dispatcher) {
        // A frame on its way from the reader's thread still uses the dispatcher: the
        // disconnection waits for it, so the dispatcher never goes on that thread.
        if (reader)
            reader->disconnectOutputNode(m_dispatcher->getInstanceId());
        m_dispatcher->setPreviewTarget(nullptr);
        m_dispatcher.reset();
    }
    clearNodes();
    ZuLocalPipeline::getInstance()->resetPipeline();
    // Cleared so that the next setupStreaming, which asks whether the reference has expired,
    // creates a new reader.
    m_readerNode.reset();
}

// Drops only this driver's weak references; the nodes themselves are not removed from the server
// here.
void DvPlineCamera::clearNodes()
{
    m_cameraNode.reset();
    m_writerNode.reset();
    m_displayNode.reset();
}

// Null without a holder or once the pipeline has gone. A caller that keeps the result keeps the
// pipeline alive across its waits, but not the connection, which has to be checked separately.
std::shared_ptr<ZuRemotePipeline> DvPlineCamera::remotePipeline() const
{
    return m_holder ? m_holder->getRemotePipeline().lock() : nullptr;
}

bool DvPlineCamera::isRemoteConnected() const
{
    const std::shared_ptr<ZuRemotePipeline> pipeline = remotePipeline();
    return pipeline && pipeline->isConnected();
}

// Creates the nodes on the server and connects the camera to the stream writer and, if there is
// one, to the display. Camera and writer are required, the display is optional. After an error no
// node reference is left behind, so later calls find no half-built pipeline.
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
                // The server could not listen on the stream port: another program's writer has it.
                if (status.isError() && status.getCode() == ZuPipelineError::Socket) {
                    status = streamRefused(status);
                    // The returned status ends the activation and is logged there; this copy waits
                    // until activateDevice shows it to the operator.
                    m_operatorNotice = status;
                }
                break;
            case ZuNodeProxy::Display:
                // A server that does not show the picture still serves the camera.
                if (displayWanted)
                    createDisplayNode(*pipeline, nodeClass->getClassId());
                // Leaving by continue steps over the error check below the switch.
                // createDisplayNode has already reported its failure, and the set-up goes on.
                continue;
            default:
                continue;
            }
            if (status.isError()) {
                clearNodes();
                return status;
            }
        }
    }
    // Without a pipeline nothing was created and both references are expired, so `pipeline` needs
    // no check of its own in the lines below. The test also catches nodes that vanished while
    // others were being created.
    if (m_cameraNode.expired() || m_writerNode.expired()) {
        clearNodes();
        return error(QStringLiteral("Camera or writer node not found"), source);
    }
    status = pipeline->connectNodes(m_cameraNode, m_writerNode);
    // A display that was created but cannot be connected does fail the set-up, unlike one that
    // could not be created.
    if (status.isOk() && !m_displayNode.expired())
        status = pipeline->connectNodes(m_cameraNode, m_displayNode);
    if (status.isError())
        clearNodes();
    return status;
}

// Asks the server for a node that shows the picture on its own screen. A refusal is logged and
// kept for the operator; callers have to call tellOperatorLater for it to be shown.
bool DvPlineCamera::createDisplayNode(ZuRemotePipeline& pipeline, const QUuid& classId)
{
    const ZuAppStatus created = pipeline.createNode(classId, m_displayNode);
    if (created.isError()) {
        const ZuAppStatus refused = displayRefusal(created, serverAddress());
        refused.logStatus();
        // A notice that already waits is kept. The other way round, a refused stream may replace
        // this one in setupRemotePipeline, as it ends the activation.
        if (m_operatorNotice.isOk())
            m_operatorNotice = refused;
        return false;
    }
    if (const std::shared_ptr<ZuRemoteNode> display = m_displayNode.lock()) {
        // Connected before "Fullscreen" is set, so a report that the window sends in answer
        // reaches the slot.
        connect(display.get(), &ZuPipelineNode::signalParamChanged, this, &DvPlineCamera::slotDisplayParamChanged);
        display->setNodeParameter(kFullscreenParam, true, 0);
    }
    return true;
}

QString DvPlineCamera::serverAddress() const
{
    const std::shared_ptr<ZuRemotePipeline> pipeline = remotePipeline();
    return pipeline ? pipeline->getHostAddress().toString() : QString();
}

// Chooses the text for the operator from a chain of nested errors. The loop goes down to the
// innermost error, whose message says the most, and notes on the way whether any level carries
// NoScreen. For an outer error caused by NoScreen the result is the text about the missing desktop
// session, as Info; without NoScreen it is an Error that quotes the innermost message.
ZuAppStatus DvPlineCamera::displayRefusal(const ZuAppStatus& cause, const QString& serverAddress)
{
    ZuAppStatus reason = cause;
    bool noScreen = cause.getCode() == ZuPipelineError::NoScreen;
    // The walk stops at a cause that is no error, so `reason` remains the deepest real failure.
    // The first status was tested for NoScreen above, as the loop tests only the causes.
    while (reason.hasCause() && reason.getCause().isError()) {
        reason = reason.getCause();
        noScreen = noScreen || reason.getCode() == ZuPipelineError::NoScreen;
    }
    const QString text = noScreen
        ? tr("The camera server %1 has no screen to show the picture on: it was started without a desktop session. "
             "The picture is shown here only.")
              .arg(serverAddress)
        : tr("The camera server %1 does not show the picture on its screen: %2").arg(serverAddress, reason.getMessage());
    ZuAppStatus status(noScreen ? ZuAppStatus::Info : ZuAppStatus::Error, 0, text,
                       QStringLiteral("DvPlineCamera::createDisplayNode"), cause);
    status.setPreferredDestination(ZuAppStatus::DestLogFile);
    return status;
}

void DvPlineCamera::slotDisplayParamChanged(int aParamId, QVariant aVal)
{
    if (aParamId != kDisplayWindowParam)
        return;
    QString text;
    switch (aVal.toInt()) {
    case kDisplayWindowNoScreen:
        text = tr("The camera server %1 cannot open its screen to show the picture there. The server's log says why.")
                   .arg(serverAddress());
        break;
    case kDisplayWindowEnded:
        text = tr("The window that showed the picture on the screen of the camera server %1 ended: the picture is "
                  "no longer shown there. The camera works on.")
                   .arg(serverAddress());
        break;
    case kDisplayWindowScreenEnded:
        text = tr("The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.")
                   .arg(serverAddress());
        break;
    // Values other than 2, 3 and 4 are no trouble to report, so the operator hears nothing of
    // them.
    default:
        return;
    }
    ZuAppStatus notice(ZuAppStatus::Warning, 0, text, QStringLiteral("DvPlineCamera::slotDisplayParamChanged"));
    notice.setPreferredDestination(ZuAppStatus::DestDialog | ZuAppStatus::DestLogFile);
    // Not inside the notification's own dispatch: the box runs an event loop of its own.
    QMetaObject::invokeMethod(
        this, [notice] { notice.logStatus(); }, Qt::QueuedConnection);
}

// Only builds the status; the caller returns one copy and keeps another. The socket error stays
// attached as the cause, so the technical reason is not lost behind the operator's text.
ZuAppStatus DvPlineCamera::streamRefused(const ZuAppStatus& cause) const
{
    ZuAppStatus status(ZuAppStatus::Error, 0,
                       tr("The camera server %1 sends its live image to another desktop program: one program at a "
                          "time receives it. Close the network camera in the other program, then choose this camera "
                          "again under Device Configuration.")
                           .arg(serverAddress()),
                       QStringLiteral("DvPlineCamera::setupRemotePipeline"), cause);
    status.setPreferredDestination(ZuAppStatus::DestLogFile);
    return status;
}

// Copies what the server's camera node describes into the driver's table. Values are written
// directly and not through setCameraParam, which would send each of them straight back to the
// server.
void DvPlineCamera::importCameraParams(int device, ZuPipelineNode& cameraNode)
{
    for (const DvCameraParamImport::Entry& entry : DvCameraParamImport::read(cameraNode)) {
        // A value-only entry gets no new description; just its value is taken over below.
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

// Warns once for each pair of device and id, then lets the base class answer, so repeated queries
// do not fill the log. The methods below call the base version directly where a parameter may be
// missing and no warning is wanted.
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

// Checks the value, drops it if it changes nothing, writes it to the table and passes it to the
// node it belongs to: the frame-rate limit to the stream writer, everything else to the camera.
ZuAppStatus DvPlineCamera::setCameraParam(int device, int id, const QVariant& value)
{
    const ZuAppStatus checked = checkCameraParam(device, id, value);
    if (!checked.isOk())
        return checked;
    // A copy, not the reference that getCameraParam returns: the table is written below, and the
    // old value is needed to take that back.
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
    // Without a server the table alone takes the value, and that counts as success.
    if (!camera || !isRemoteConnected()) {
        emit signalSettingsChanged();
        return ZuAppStatus();
    }
    if (id == CamParamRotation || id == CamParamLiveResolution) {
        // The frame geometry changes: the server must have taken it before anyone relies on it.
        const ZuAppStatus status = camera->setNodeParameter(id, value, kConfirmMs);
        if (status.isError()) {
            // The unconfirmed value is taken back, so the table does not claim a geometry the
            // frames may not have. The server's status travels along as the cause of the warning.
            setParamValueDirect(device, id, previous);
            return ZuAppStatus(ZuAppStatus::Warning, 0, QStringLiteral("No server response after changing rotation or size"),
                               QStringLiteral("DvPlineCamera::setCameraParam"), status);
        }
        // The image size follows the index only after the server has confirmed it.
        if (id == CamParamLiveResolution)
            updateImageSize(device, value.toInt());
        emit signalSettingsChanged();
        return status;
    }
    // These are sent without the confirmation time used above. An error goes to the caller, while
    // the table keeps the new value.
    const ZuAppStatus status = camera->setNodeParameter(id, value, 0);
    emit signalSettingsChanged();
    return status;
}

// Finds the size that belongs to a resolution index. The index is searched for in the pairs and
// not used as a position, so the list may have gaps or another order. An unknown index or an
// invalid size leaves the image size as it was.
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

// Live names come from the driver's own table, where registerLiveResolution put the offer made for
// the stream's maximum size. Still names come from the server's description. Without a connection
// the result is empty.
ZuPhotoDeviceDriver::ResolutionNames DvPlineCamera::getResolutionNames(int device, int modes)
{
    const std::shared_ptr<ZuRemoteNode> camera = m_cameraNode.lock();
    if (!camera || !isRemoteConnected())
        return {};
    // The locked pointer has to live until the call below returns, as only the raw pointer is
    // passed on.
    const std::shared_ptr<DeviceParamDescr> still = camera->getParamDescription(int(CamParamStillResolution)).lock();
    return DvResolutionLists::names(getParamDescr(device, CamParamLiveResolution), still.get(), modes);
}

ZuPhotoDeviceDriver::ResolutionSizes DvPlineCamera::getResolutionSizes(int, ZuPhotoDevice::DeviceResolutionMode modes)
{
    if (!isRemoteConnected())
        return {};
    // Both stay null if the camera node is gone or does not describe these sizes.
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
    const int state = stateOf(m_activeDevice);
    // State 0 means that nothing runs, so there is nothing to pause. If the bit is already as
    // asked, returning here avoids a needless state signal. Both count as success.
    if (state == 0 || bool(state & CamStatePaused) == paused)
        return true;
    // The dispatcher follows the paused bit (setState): frames are dropped while it is set.
    setState(m_activeDevice, paused ? state | CamStatePaused : state & ~CamStatePaused);
    return true;
}

int DvPlineCamera::stateOf(int device) const
{
    return ZuPhotoDeviceDriver::getCameraParam(device, CamParamState).toInt();
}

// The table and the dispatcher are brought up to date before the signal, so a receiver that asks
// back, or that starts the next step at once, finds the new state in force.
void DvPlineCamera::setState(int device, int state)
{
    setParamValueDirect(device, CamParamState, state);
    if (m_dispatcher) {
        m_dispatcher->setPaused(state & CamStatePaused);
        m_dispatcher->setCameraState(state);
    }
    emit signalPhotoDeviceStateChanged(state);
}

// `groups` is a bit mask, and the groups are handled in a fixed order whatever the caller
// combines. The exposure group holds the calling thread for its 100 ms pause.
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
    // While automatic white balance is on, the camera finds the balance itself, so a reset is made
    // only if the automatic is off or the camera has none.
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
    // The former state is restored, not simply unblocked: if the caller had blocked the signals
    // itself, the one below stays silent too.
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
    // The default decides, not the current setting. If it is false, the automatic is switched off
    // first and the balance set afterwards, so the automatic cannot overrule it; if it is true,
    // the balance is left to the camera.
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
    // Sent even if automatic exposure is off already, because DvParamChangeRule does not drop this
    // parameter. With a default of true the server therefore gets off, a pause of 100 ms and then
    // on.
    setCameraParam(device, CamParamAutoExposure, false);
    QThread::msleep(kAutoExposureSettleMs);
    resetToDefault(device, CamParamAutoExposure);
    resetToDefault(device, CamParamIntensity);
    resetToDefault(device, CamParamGain);
}

// Goes through setCameraParam, so a reset is checked, compared and sent like a change made on a
// page. A value that already equals its default costs no call, apart from the parameters that are
// sent regardless.
void DvPlineCamera::resetToDefault(int device, int id)
{
    setCameraParam(device, id, getParamDefault(device, id));
}

void DvPlineCamera::resetToDefaultIfPresent(int device, int id)
{
    if (hasParam(device, id))
        resetToDefault(device, id);
}

// The page is made at the first call and handed out again until it is destroyed; slotGuiDestroyed
// then empties the cache, and the next call makes a new one. The colour and effect pages work the
// same way.
QWidget* DvPlineCamera::createExposureGui()
{
    return m_exposureGui ? m_exposureGui : cachePage(m_exposureGui, new DvGuiPlineExposure(this));
}

QWidget* DvPlineCamera::createColorGui()
{
    return m_colorGui ? m_colorGui : cachePage(m_colorGui, new DvGuiPlineColor(this));
}

QWidget* DvPlineCamera::createEffectGui()
{
    return m_effectGui ? m_effectGui : cachePage(m_effectGui, new DvGuiPlineEffect(this));
}

// `cache` refers to the member itself, so the assignment fills it. Watching for the destruction is
// what keeps a later create call from returning a dead page.
QWidget* DvPlineCamera::cachePage(QWidget*& cache, QWidget* page)
{
    cache = page;
    connect(page, SIGNAL(destroyed(QObject*)), this, SLOT(slotGuiDestroyed(QObject*)));
    return page;
}

void DvPlineCamera::slotGuiDestroyed(QObject* gui)
{
    for (QWidget** cache : {&m_colorGui, &m_exposureGui, &m_effectGui}) {
        // Only addresses are compared: when destroyed() is sent, the object is no longer a
        // complete page and must not be cast or called.
        if (*cache == gui) {
            *cache = nullptr;
            return;
        }
    }
}

bool DvPlineCamera::isDriverAvailable()
{
    return true;
}

void DvPlineCamera::setPreferencesPage(PrefCameraPage* page)
{
    // The old links are removed first, so setting the same page again does not make one choice
    // arrive twice. A null page just ends the link.
    if (m_preferencesPage) {
        disconnect(m_preferencesPage->theQualityCB, nullptr, this, nullptr);
        disconnect(m_preferencesPage->theRemoteDisplayChB, nullptr, this, nullptr);
    }
    m_preferencesPage = page;
    if (!page)
        return;
    // activated() is sent for a choice made by the user, not when code changes the box, while
    // stateChanged() of the check box below follows both.
    connect(page->theQualityCB, SIGNAL(activated(int)), this, SLOT(slotQualitySelected(int)));
    connect(page->theRemoteDisplayChB, &QCheckBox::stateChanged, this, &DvPlineCamera::slotRemoteDisplayState);
}

PrefCameraPage* DvPlineCamera::getPreferencesPage() const
{
    return m_preferencesPage;
}

void DvPlineCamera::customEvent(QEvent* event)
{
    // The type number is compared before the cast, and both have to match; anything else goes to
    // the base class.
    auto* transfer = event->type() == QEvent::Type(ZuEventType::TransferComplete)
                         ? dynamic_cast<TransferCompleteEvent*>(event)
                         : nullptr;
    if (!transfer) {
        ZuPhotoDeviceDriver::customEvent(event);
        return;
    }
    const int state = stateOf(m_activeDevice);
    // A still nobody waits for any more (broken off, or its camera went away) goes with the event.
    if (!(state & CamStateTransfer))
        return;
    // Cleared before the picture is handed on: a receiver may ask for the next still at once, and
    // clearing the bit afterwards would make that one look unwanted.
    setState(m_activeDevice, state & ~CamStateTransfer);
    // Data that the event keeps is only shown to the receivers and stays with the event. Otherwise
    // it is taken out of the event and handed to deliverTransfer.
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
    // The loss of the active camera is left to slotCurrentRemoteLost, which hears of it from the
    // connection and also cleans up; reporting it here as well would announce it twice.
    const int device = DvDeviceCatalog::deviceIdOf(aHost);
    if (device != m_activeDevice)
        emit signalPhotoDeviceDisconnected(device);
}

// Undoes an activation whose server has gone: the recording is saved, the state cleared, the local
// stream released, and only then are the others told.
void DvPlineCamera::slotCurrentRemoteLost()
{
    // Copied because the member is reset before the signals below need the id.
    const int device = m_activeDevice;
    // What was recorded until the server went is kept.
    const bool recorded = finishRecording();
    const int state = stateOf(device);
    // The transfer bit is set for a recording as well as for an awaited still. If a recording was
    // finished just now, the bit was its own and no still has failed.
    const bool stillAwaited = (state & CamStateTransfer) && !recorded;
    if (state != 0)
        setState(device, 0);
    // Disconnected first, so the disconnection from the host below does not call this slot again.
    disconnect(m_holder, &DvRemotePipelineHolder::signalPipelineDisconnected, this,
               &DvPlineCamera::slotCurrentRemoteLost);
    m_holder->disconnectFromHost();
    releaseLocalStream();
    m_activeDevice = -1;
    // Remembered so that a later deactivate() for this device answers true although nothing is
    // active any more.
    m_lostDevice = device;
    // The signals come last: a slot may activate another camera right away, and by now nothing of
    // the old one is left in its way.
    if (stillAwaited)
        emit signalPhotoDeviceTransferComplete(nullptr, {}, TransferFailed);
    emit signalPhotoDeviceDisconnected(device);
}

void DvPlineCamera::slotCameraParamChanged(int aParamId, QVariant aVal)
{
    // The server's camera state is not this driver's: what it reports would undo a still or a
    // pause that this desktop is waiting for.
    if (aParamId == CamParamState)
        return;
    // Written directly, so a value that came from the server is not sent back to it.
    setParamValueDirect(m_activeDevice, aParamId, aVal);
    emit signalSettingsChanged();
    if (aParamId == CamParamExposureTime)
        emit signalPhotoDeviceExposureChanged(aVal.toDouble());
}

void DvPlineCamera::slotReaderParamChanged(int aParamId, QVariant aVal)
{
    if (aParamId == ZuStreamNodes::ReaderProgress)
        emit signalPhotoDeviceTransferProgress(aVal.toInt());
}

void DvPlineCamera::slotQualitySelected(int aQuality)
{
    // Without a writer nothing is sent; configureWriter reads the chosen index from the page at
    // the next set-up.
    if (const std::shared_ptr<ZuRemoteNode> writer = m_writerNode.lock())
        writer->setNodeParameter(kBitrateParam, bitrateOfChoice(aQuality), 0);
}

void DvPlineCamera::slotRemoteDisplayState(int aState)
{
    const std::shared_ptr<ZuRemoteNode> camera = m_cameraNode.lock();
    const std::shared_ptr<ZuRemotePipeline> pipeline = remotePipeline();
    // Without an active camera there is nothing to show. The tick is not lost, as
    // setupRemotePipeline reads the check box at the next activation.
    if (!camera || !pipeline)
        return;
    if (aState != Qt::Checked) {
        if (!m_displayNode.expired())
            pipeline->removeNode(m_displayNode);
        return;
    }
    // A copy: the creation waits for the server, and events run meanwhile.
    const ZuNodeClassList classes = pipeline->getNodeClasses();
    for (const std::shared_ptr<ZuNodeProxy>& nodeClass : classes) {
        if (nodeClass->getNodeSubtype() != ZuNodeProxy::Display)
            continue;
        // The present state of the box decides here, not the one this call came with. A display
        // that could not be created is not connected.
        if (m_preferencesPage && m_preferencesPage->theRemoteDisplayChB->isChecked()
            && createDisplayNode(*pipeline, nodeClass->getClassId()))
            pipeline->connectNodes(m_cameraNode, m_displayNode);
        // Shows a refusal that createDisplayNode may have left. Only the first display class the
        // server offers is tried.
        tellOperatorLater();
        return;
    }
}

// Prepares both ends of the stream, each step only if the one before succeeded: settings of the
// server's writer, the local reader, the attachment to the stream port, and last the dispatcher
// behind the reader.
ZuAppStatus DvPlineCamera::setupStreaming()
{
    const QString source = QStringLiteral("DvPlineCamera::setupStreaming");
    const std::shared_ptr<ZuRemoteNode> camera = m_cameraNode.lock();
    const std::shared_ptr<ZuRemoteNode> writer = m_writerNode.lock();
    if (!camera || !writer || m_activeDevice < 0)
        return error(QStringLiteral("Camera or writer node not found"), source);
    const std::shared_ptr<DeviceParamDescr> videoSizes = camera->getParamDescription(kVideoSizesParam).lock();
    if (!videoSizes || !videoSizes->hasNamedValues())
        return error(QStringLiteral("No video rec sizes received from server"), source);
    const std::shared_ptr<DeviceParamDescr> liveSizes = camera->getParamDescription(kLiveSizesParam).lock();
    if (!liveSizes || !liveSizes->hasNamedValues())
        return error(QStringLiteral("No live video sizes received from server"), source);

    // The same maximum is given to registerLiveResolution's offer, so writer and offer must be
    // changed together.
    ZuAppStatus status = writer->setNodeParameter(kMaxSizeParam, QPoint(kMaxStreamWidth, kMaxStreamHeight), 0);
    if (status.isError())
        return status;
    registerLiveResolution(*camera, *liveSizes);
    status = configureWriter(*writer);
    // A reader that still exists is used again.
    if (status.isOk() && m_readerNode.expired())
        status = createReader();
    const std::shared_ptr<ZuRemotePipeline> pipeline = remotePipeline();
    if (status.isOk() && !pipeline)
        status = error(QStringLiteral("The camera server is not connected"), source);
    // The port has to be the one that configureWriter gave the writer as "tcp_port", or the reader
    // finds nobody there.
    if (status.isOk())
        status = ZuLocalPipeline::getInstance()->attachToPipeline(pipeline->getHostAddress(), ZuPipelinePorts::Stream,
                                                                  true);
    if (status.isOk())
        status = connectDispatcher();
    return status;
}

// Puts the live resolutions into the driver's table. The names shown on the pages and the sizes
// that updateImageSize searches come from the same offer.
void DvPlineCamera::registerLiveResolution(ZuRemoteNode& camera, const DeviceParamDescr& liveSizes)
{
    const std::shared_ptr<DeviceParamDescr> serverResolution =
        camera.getParamDescription(int(CamParamLiveResolution)).lock();
    const DvResolutionLists::LiveOffer offer =
        DvResolutionLists::liveOffer(liveSizes, serverResolution.get(), QSize(kMaxStreamWidth, kMaxStreamHeight));
    m_liveSizes = offer.sizes;
    addParam(m_activeDevice, CamParamLiveResolution, kLiveResolutionName, QVariant::Int,
             serverResolution ? serverResolution->getDefault() : QVariant(), offer.names, -1);
    // If the server does not describe the parameter, this is an invalid QVariant, whose toInt() is
    // 0: the image size then becomes that of index 0, if the offer has one.
    const QVariant current = serverResolution ? serverResolution->getValue() : QVariant();
    setParamValueDirect(m_activeDevice, CamParamLiveResolution, current);
    updateImageSize(m_activeDevice, current.toInt());
}

ZuAppStatus DvPlineCamera::configureWriter(ZuRemoteNode& writer)
{
    ZuAppStatus status;
    // Without a codec to choose the writer keeps its own.
    const std::shared_ptr<DeviceParamDescr> codecs = writer.getParamDescription(kCodecParam).lock();
    // The first codec in the server's list is taken, by its value and not by its name.
    if (codecs && codecs->hasNamedValues())
        status = writer.setNodeParameter(kCodecParam, codecs->getRange().first().second.toString(), 0);
    if (status.isOk()) {
        // A combo box without a current entry gives index -1, the same as a missing page, and both
        // start at 6000000.
        const int bitrate = m_preferencesPage ? bitrateAtSetUp(m_preferencesPage->theQualityCB->currentIndex())
                                              : bitrateAtSetUp(-1);
        status = writer.setNodeParameter(kBitrateParam, bitrate, 0);
    }
    if (status.isOk())
        status = writer.setNodeParameter(kFpsParam, ZuPhotoDeviceDriver::getCameraParam(m_activeDevice, CamParamFpsLimit).toInt(), 0);
    if (status.isOk())
        status = writer.setNodeParameter(kTcpPortParam, int(ZuPipelinePorts::Stream), 0);
    return status;
}

// Uses the first stream reader class the local pipeline offers and returns its result; no second
// class is tried after a failure. The link to slotReaderParamChanged is what carries the transfer
// progress.
ZuAppStatus DvPlineCamera::createReader()
{
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    for (const std::shared_ptr<ZuNodeProxy>& nodeClass : local->getNodeClasses()) {
        if (nodeClass->getNodeSubtype() != ZuNodeProxy::StreamReader)
            continue;
        const ZuAppStatus status = local->createNode(nodeClass->getClassId(), m_readerNode);
        if (const std::shared_ptr<ZuPipelineNode> reader = m_readerNode.lock())
            connect(reader.get(), &ZuPipelineNode::signalParamChanged, this, &DvPlineCamera::slotReaderParamChanged);
        return status;
    }
    return error(QStringLiteral("The local pipeline offers no stream reader"),
                 QStringLiteral("DvPlineCamera::setupStreaming"));
}

ZuAppStatus DvPlineCamera::connectDispatcher()
{
    const std::shared_ptr<ZuPipelineNode> reader = m_readerNode.lock();
    if (!reader)
        return error(QStringLiteral("The stream reader is gone"), QStringLiteral("DvPlineCamera::setupStreaming"));
    // A new dispatcher starts with state 0 and not paused. setState reaches only a dispatcher that
    // exists, so the current state has to be copied into it here.
    if (!m_dispatcher) {
        m_dispatcher = std::make_shared<DvImgDispatcher>(this);
        m_dispatcher->setCameraState(stateOf(m_activeDevice));
        m_dispatcher->setPaused(stateOf(m_activeDevice) & CamStatePaused);
    }
    // With a reader that was used before, the dispatcher may already hang behind it; it is not
    // connected a second time.
    for (const std::weak_ptr<ZuPipelineNode>& output : reader->getOutputNodes()) {
        if (output.lock() == m_dispatcher)
            return ZuAppStatus();
    }
    return reader->connectOutputNode(m_dispatcher);
}

// Wraps one word into the control message for a node; "play" gives an object with the node's id
// and a command whose "cmd" is "play". The word is inserted unescaped, so it must not contain
// quotes or backslashes: text that does not parse would send an empty object.
ZuAppStatus DvPlineCamera::sendCommand(ZuRemoteNode& camera, const QString& command)
{
    const QString text = QStringLiteral("{\"node_id\":\"%1\",\"command\":{\"cmd\":\"%2\"}}")
                             .arg(camera.getInstanceId().toString(), command);
    return camera.setControlData(QJsonDocument::fromJson(text.toUtf8()).object());
}

// The strong reference keeps the node alive while the caller waits for the server, even if
// clearNodes runs meanwhile. Null has been logged already.
std::shared_ptr<ZuRemoteNode> DvPlineCamera::cameraNodeOrLog(const QString& source) const
{
    std::shared_ptr<ZuRemoteNode> camera = m_cameraNode.lock();
    if (!camera) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("No active camera"), source);
    }
    return camera;
}

// Starts or stops live video and changes the state only once the server has answered. Asking for
// what is already so returns true without a command. Without a connection both directions return
// false.
bool DvPlineCamera::setLiveVideo(int device, bool on, QObject* receiver, QWidget*)
{
    const QString source = QStringLiteral("DvPlineCamera::setLiveVideo");
    if (!isRemoteConnected())
        return false;
    const std::shared_ptr<ZuRemoteNode> camera = cameraNodeOrLog(source);
    if (!camera)
        return false;
    const int state = stateOf(device);
    // The commands wait for the server; the driver may be released or the server lost meanwhile.
    const QPointer<DvPlineCamera> self(this);
    // Cleared at each call, so snapshotPicture, which reads it after a failed stop, does not find
    // the reason of an earlier one.
    m_liveVideoFailure.clear();
    if (!on) {
        if (!(state & CamStateLive))
            return true;
        // The file is complete before live video counts as stopped.
        const bool recorded = finishRecording();
        // The driver may already have gone while the recording was finished; then no command is
        // sent.
        const ZuAppStatus status = self ? sendCommand(*camera, QStringLiteral("stop")) : ZuAppStatus();
        // If the server was lost meanwhile, its handler has reset the state, and writing the old
        // bits back would bring a dead camera to life. A released driver counts as stopped.
        if (!self || m_activeDevice != device)
            return !self || status.isOk();
        if (status.isError()) {
            // The camera is still live, so that bit stays. The recording has ended all the same,
            // and its transfer bit must not outlast it.
            if (recorded)
                setState(device, state & ~CamStateTransfer);
            m_liveVideoFailure.setAndLogStatus(ZuAppStatus::Error, 0, tr("Cannot stop live video"), source,
                                               ZuPipelineNode::reasonOfControlFailure(status));
            return false;
        }
        if (m_dispatcher)
            m_dispatcher->setPreviewTarget(nullptr);
        // The receiver was taken away just before, so whoever hears of the new state gets no more
        // frames from this dispatcher.
        setState(device, state & ~(CamStateLive | CamStateTransfer | CamStatePaused));
        return true;
    }
    if (state & CamStateLive)
        return true;
    ZuAppStatus status;
    if (!m_dispatcher) {
        status = error(QStringLiteral("No image dispatcher"), source);
    } else {
        // Set before "play" is sent, since the first frames may arrive while the command still
        // waits for its answer.
        m_dispatcher->setPreviewTarget(receiver, getFrameQueue());
        status = sendCommand(*camera, QStringLiteral("play"));
        if (!self)
            return false;
        if (m_activeDevice != device)
            status = error(QStringLiteral("The camera server was lost"), source);
    }
    if (status.isOk()) {
        // Live video starts unpaused, whatever the paused bit was before.
        setState(device, (state | CamStateLive) & ~CamStatePaused);
        return true;
    }
    // Asked again because the dispatcher may have been released while the command waited.
    if (m_dispatcher)
        m_dispatcher->setPreviewTarget(nullptr);
    ZuAppStatus failure;
    failure.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("Cannot start live video"), source, status);
    return false;
}

// Stops live video, marks a still as awaited and asks the camera for it. The picture does not come
// from this call: the dispatcher posts it, and customEvent hands it on. True means that the still
// is awaited or has already been settled; false means that none will come and the reason was
// noted.
bool DvPlineCamera::snapshotPicture(int device)
{
    const QString source = QStringLiteral("DvPlineCamera::snapshotPicture");
    // The operator is told why no still comes: each refusal notes its reason for the caller.
    if (!isRemoteConnected()) {
        noteRefusal(error(tr("The camera server was lost"), source));
        return false;
    }
    const std::shared_ptr<ZuRemoteNode> camera = cameraNodeOrLog(source);
    if (!camera) {
        noteRefusal(error(tr("No active camera"), source));
        return false;
    }
    const QPointer<DvPlineCamera> self(this);
    if (!setLiveVideo(device, false, nullptr, nullptr)) {
        if (!self)
            return false;
        // If the device has changed, the loss was handled during the wait and is the real reason.
        // Otherwise the failure that setLiveVideo kept is used, or a general text if it returned
        // before keeping one.
        if (m_activeDevice != device)
            noteRefusal(error(tr("The camera server was lost"), source));
        else
            noteRefusal(m_liveVideoFailure.isError() ? m_liveVideoFailure : error(tr("Cannot stop live video"), source));
        return false;
    }
    // Awaited before it is asked for: the command waits for the server's answer, and the still
    // may come while it does.
    setState(device, stateOf(device) | CamStateTransfer);
    const ZuAppStatus shot = camera->executeCommand(QStringLiteral("shot"), 0);
    // A still that came or was broken off while the command waited is no longer awaited; one that
    // the server did not refuse stays awaited (see isRefusalOfTheServer).
    if (!self || m_activeDevice != device || !(stateOf(device) & CamStateTransfer) || !isRefusalOfTheServer(shot))
        return true;
    // No still will come.
    setState(device, stateOf(device) & ~CamStateTransfer);
    noteRefusal(ZuAppStatus(ZuAppStatus::Error, 0, tr("The camera refused the still"), source, shot));
    return false;
}

// Gives the awaited still up, whatever the server answers to "break_shot", and reports it as
// cancelled.
void DvPlineCamera::breakSnapshot(int)
{
    if (!isRemoteConnected())
        return;
    const std::shared_ptr<ZuRemoteNode> camera = cameraNodeOrLog(QStringLiteral("DvPlineCamera::breakSnapshot"));
    if (!camera)
        return;
    const QPointer<DvPlineCamera> self(this);
    camera->executeCommand(QStringLiteral("break_shot"), 0);
    // A server lost meanwhile has failed the still already.
    if (!self || m_activeDevice < 0)
        return;
    // With the bit gone, customEvent drops a still that arrives after all, so the receivers do not
    // get a picture after the cancellation.
    setState(m_activeDevice, stateOf(m_activeDevice) & ~CamStateTransfer);
    emit signalPhotoDeviceTransferComplete(nullptr, {}, TransferCancelled);
}

// Fills a picture's record from the parameter table of the device; the server is not asked, so the
// values are those known at this moment.
void DvPlineCamera::updateMediaInfo(int device, ZuMediaInfo& info)
{
    const auto param = [&](int id) { return ZuPhotoDeviceDriver::getCameraParam(device, id); };
    info.setParameter(ZuMediaInfo::ParamMaker, ZuAppSettings::getVendor());
    info.setParameter(ZuMediaInfo::ParamModel,
                      QStringLiteral("Marvedel %1 camera").arg(param(CamParamFriendlyName).toString()));
    // A rotation of 90 degrees is written as 6, one of -90 as 8.
    info.setParameter(ZuMediaInfo::ParamOrientation, orientationOf(param(CamParamRotation).toInt()));
    info.setParameter(ZuMediaInfo::ParamExposureTime, param(CamParamExposureTime));
    // Automatic exposure is written as 2, exposure set by hand as 1.
    info.setParameter(ZuMediaInfo::ParamExposureMode, param(CamParamAutoExposure).toBool() ? 2 : 1);
    // Written only if the camera has the parameter, so a missing black level stays missing in the
    // record and does not look like a real value.
    if (hasParam(device, CamParamBlackLevel))
        info.setParameter(ZuMediaInfo::ParamBlackLevel, param(CamParamBlackLevel));
    if (hasParam(device, kNamedValueParam)) {
        const QVariant current = param(kNamedValueParam);
        // The table holds the value, but the record takes its name, so the range is searched
        // backwards. If no entry matches, the text is left unset.
        for (const auto& entry : getParamRange(device, kNamedValueParam)) {
            if (entry.second == current) {
                info.setParameter(ZuMediaInfo::ParamNamedValueText, entry.first);
                break;
            }
        }
    }
    info.setParameter(ZuMediaInfo::ParamCameraIntValue, param(kIntValueParam).toInt());
    info.setParameter(ZuMediaInfo::ParamGain, param(CamParamGain));
    if (hasParam(device, CamParamColorSkew))
        info.setParameter(ZuMediaInfo::ParamSkew, param(CamParamColorSkew));
    info.setParameter(ZuMediaInfo::ParamResolutionIndex, param(CamParamLiveResolution));
    if (hasParam(device, CamParamGamma))
        info.setParameter(ZuMediaInfo::ParamGamma, param(CamParamGamma));
    // The transform depends on the resolution, so it is asked for with the live resolution index
    // that the record has just been given.
    info.setParameter(ZuMediaInfo::ParamPixelTransform,
                      QVariant::fromValue(getPixelTransform(device, param(CamParamLiveResolution).toInt())));
    info.setParameter(ZuMediaInfo::ParamSerialNumber, param(CamParamSerialNumber));
}
