/*
 * Joins one camera and the local stage drivers into a single image source for the pipeline and
 * offers their settings as one parameter table. Commands and parameter writes enter through
 * setControlData() and go on to a device; changes the devices signal come back through slots that
 * pass them to reportParam(). Live frames arrive as PreviewReady events, stills through
 * connections made for one shot. Other nodes may use the same camera, so play, stop and stills go
 * through ZuQuilveDeviceShare, whose user count also decides whether a dying node switches the
 * devices off.
 */
#include "ZuQuilve.h"

#include "DeviceParamDescr.h"
#include "PreviewReadyEvent.h"
#include "TransferData.h"
#include "ZuDeviceDirector.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuQuilveCommand.h"
#include "ZuQuilveDeviceShare.h"
#include "ZuQuilveParams.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <memory>
#include <utility>

namespace {

const QString kSource = QStringLiteral("ZuQuilve::ZuQuilve");

// Ties the table id and name of a list of sizes to the camera mode whose resolutions fill it.
struct SizeListParam
{
    int id;
    const char* name;
    ZuPhotoDevice::DeviceResolutionMode mode;
};

// buildParamTable() walks these rows, so a further list needs only a row here. Its id must lie in
// the range of isOwnParam(), or currentValue() would ask a device for it instead of the table.
constexpr SizeListParam kSizeLists[] = {
    {ZuQuilveParams::LiveSizes, "L_sizes", ZuPhotoDevice::ResModeLive},
    {ZuQuilveParams::StillSizes, "S_sizes", ZuPhotoDevice::ResModeStill},
    {ZuQuilveParams::FullScreenSizes, "FS_sizes", ZuPhotoDevice::ResModeFullScreen},
    {ZuQuilveParams::VideoSizes, "V_sizes", ZuPhotoDevice::ResModeVideo},
};

// Own parameters live in the table alone, with no device behind them. The test relies on the
// enumeration keeping them in one unbroken run from ShotProgress to SeqSizes; an id added outside
// that run would be looked up at the devices.
bool isOwnParam(int id)
{
    return id >= ZuQuilveParams::ShotProgress && id <= ZuQuilveParams::SeqSizes;
}

// Ids that only a device can carry out: camera and accessory parameters.
bool isDeviceParam(int id)
{
    return (id >= ZuQuilveParams::kFirstCameraParam && id <= ZuQuilveParams::kLastCameraParam)
        || (id >= ZuQuilveParams::kFirstAccessoryParam && id <= ZuQuilveParams::kLastAccessoryParam);
}

// The source is fixed to setNodeParamInternal(), the common entry of the helpers that call this,
// so their failures all appear under that name.
ZuAppStatus paramFailure(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, 0, message, QStringLiteral("ZuQuilve::setNodeParamInternal"));
}

} // namespace

const QUuid ZuQuilve::kClassId{QStringLiteral("{01D6EEA8-1597-444A-BA42-A60356C65266}")};

// The order of the steps matters: takeStageDrivers() hands on the camera that takeCamera() stored,
// and buildParamTable() reads its values from the devices both have taken. The key "z" is in lower
// case because sequenceValues() lowers a dimension's name before looking it up.
ZuQuilve::ZuQuilve()
    : ZuPipelineNode(MicroscopeNode, Microscope, true, kClassId, classDescription(), QUuid::createUuid())
{
    takeCamera();
    takeStageDrivers();
    buildParamTable();
    m_dimensionIds.insert(QStringLiteral("z"), ZuAccessoryDriver::AccParamZPos);
    setName(QStringLiteral("Ostrelle node"));
}

// Outputs are told first that no image is left, then movement, live video and a pending still are
// ended, and only then is the node struck off as a user. Outputs are held weakly, so one that is
// already gone is passed over.
ZuQuilve::~ZuQuilve()
{
    for (const std::weak_ptr<ZuPipelineNode>& entry : getOutputNodes()) {
        if (const std::shared_ptr<ZuPipelineNode> output = entry.lock())
            output->setImageData(nullptr, nullptr);
    }
    // The node goes with the control session that made it: with that session no longer there
    // to stop it, a continuous move would run on to the end of travel.
    m_devices.stopAxes();
    ZuQuilveDeviceShare& share = ZuQuilveDeviceShare::instance();
    if (ZuPhotoDevice* camera = m_devices.camera()) {
        share.stop(this, camera);
        // A still of this node that is still on its way has nobody to go to.
        if (m_stillConnection) {
            // The connections go before the snapshot is broken off, so that a completion signalled
            // by breakSnapshot() no longer reaches a node that is being destroyed.
            endStillConnections();
            camera->breakSnapshot();
            share.endStill(this, camera);
        }
    }
    // Pairs with addUser() in takeCamera(). While removeUser() returns false the devices stay
    // active, because switching them off here would take them from the remaining nodes.
    if (!share.removeUser())
        return;
    if (ZuPhotoDevice* camera = m_devices.camera())
        camera->activateDevice(false, QString());
    for (ZuAccessoryDriver* driver : m_devices.drivers())
        driver->activateDevice(false);
}

// Takes the first camera in the order of the director's map keys; further ones are ignored. The
// driver list stays empty until takeStageDrivers() fills it.
void ZuQuilve::takeCamera()
{
    ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
    director->createPhotoDevices();
    const QMap<QString, ZuPhotoDevice*> cameras = director->getPhotoDevices();
    ZuPhotoDevice* camera = cameras.isEmpty() ? nullptr : cameras.first();
    m_devices.takeOver(camera, {});
    // Counted even when no camera was found, since the destructor calls removeUser() in either
    // case and the count would otherwise drop too far.
    ZuQuilveDeviceShare::instance().addUser();
    if (!camera) {
        ZuAppStatus(ZuAppStatus::Warning, 0, QStringLiteral("No camera found"), kSource).logStatus();
        return;
    }
    // Connected before the check for an active camera below, so that a node joining a camera
    // already at work hears its changes too.
    connect(camera, &ZuPhotoDevice::signalPhotoDeviceExposureChanged, this, &ZuQuilve::slotExposureChanged);
    connect(camera, &ZuPhotoDevice::signalPhotoDeviceStateChanged, this, &ZuQuilve::slotCameraStateChanged);
    connect(camera, &ZuPhotoDevice::signalPhotoDeviceParameterChanged, this, &ZuQuilve::slotCameraParameterChanged);
    // Another session's node may have the camera working already: it is taken as it is, its
    // live resolution included.
    if (camera->isActivated())
        return;
    if (camera->activateDevice(true, QString()))
        chooseLiveResolution(camera);
}

// Looks for video sizes first and falls back to live sizes; with neither, the camera keeps its
// resolution and a warning is logged. The default is chosen from those sizes, with the list over
// all four modes passed along as well.
void ZuQuilve::chooseLiveResolution(ZuPhotoDevice* camera)
{
    QList<QPair<QSize, int>> sizes = camera->getResolutionSizes(ZuPhotoDevice::ResModeVideo);
    if (sizes.isEmpty())
        sizes = camera->getResolutionSizes(ZuPhotoDevice::ResModeLive);
    if (sizes.isEmpty()) {
        ZuAppStatus(ZuAppStatus::Warning, 0, QStringLiteral("No video resolution found"), kSource).logStatus();
        return;
    }
    // The camera's own default, as its maker meant live video to start.
    const int resolution = ZuQuilveDevices::defaultResolution(
        sizes, camera->getParamDefault(ZuPhotoDeviceDriver::CamParamLiveResolution),
        camera->getResolutionSizes(ZuPhotoDevice::ResModeStill | ZuPhotoDevice::ResModeLive | ZuPhotoDevice::ResModeVideo
                                   | ZuPhotoDevice::ResModeFullScreen));
    camera->setCameraParam(ZuPhotoDeviceDriver::CamParamLiveResolution, resolution);
    ZuAppStatus::logMessage(QStringLiteral("Camera %1 found")
                                .arg(camera->getCameraParam(ZuPhotoDeviceDriver::CamParamTypeName).toString()));
}

// Connects and activates the first working XY and the first working Z driver. Say the list holds
// XY a, which fails, then XY b and XY c, which work: b is taken, and c ends in the last branch,
// activated but with its positions not followed.
void ZuQuilve::takeStageDrivers()
{
    const QList<ZuAccessoryDriver*> drivers = ZuQuilveDevices::localDrivers();
    // Stores the camera again unchanged, because takeOver() sets camera and drivers together.
    m_devices.takeOver(m_devices.camera(), drivers);
    bool xyFound = false;
    bool zFound = false;
    for (ZuAccessoryDriver* driver : drivers) {
        const int type = driver->getParamValue(ZuAccessoryDriver::AccParamType).toInt();
        const QString name = driver->getParamValue(ZuAccessoryDriver::AccParamName).toString();
        auto* xy = qobject_cast<ZuXYDriver*>(driver);
        auto* z = qobject_cast<ZuZDriver*>(driver);
        if (!xyFound && type == ZuAccessoryDriver::AccTypeXY && xy) {
            // A driver that fails to activate stays connected; a later one of its type may be taken.
            connect(xy, &ZuXYDriver::signalXYPosition, this, &ZuQuilve::slotXYChanged);
            connect(xy, &ZuXYDriver::signalXYMoveFinished, this, &ZuQuilve::slotXYMoveFinished);
            if (driver->activateDevice(true) != ZuAccessoryDriver::AccessoryActivationFailed) {
                xyFound = true;
                ZuAppStatus::logMessage(QStringLiteral("XY device %1 found").arg(name));
            }
        } else if (!zFound && type == ZuAccessoryDriver::AccTypeZ && z) {
            connect(z, &ZuZDriver::signalZPosition, this, &ZuQuilve::slotZChanged);
            connect(z, &ZuZDriver::signalZMoveFinished, this, &ZuQuilve::slotZMoveFinished);
            if (driver->activateDevice(true) != ZuAccessoryDriver::AccessoryActivationFailed) {
                zFound = true;
                ZuAppStatus::logMessage(QStringLiteral("Z device %1 found").arg(name));
            }
        } else {
            driver->activateDevice(true);
        }
    }
}

// Lists what the devices offer at this moment, each with its current value. Parameters a device
// lacks get no entry, and findParam() then refuses them by id or name.
void ZuQuilve::buildParamTable()
{
    for (const ZuQuilveParams::SharedDescr& descr : ZuQuilveParams::privateParams(tr("Private")))
        addParam(descr);
    if (ZuPhotoDevice* camera = m_devices.camera()) {
        const QString group = tr("Camera");
        for (int id = ZuQuilveParams::kFirstCameraParam; id <= ZuQuilveParams::kLastCameraParam; ++id) {
            if (camera->hasParam(id))
                addParam(ZuQuilveParams::describe(*camera, id, camera->getCameraParam(id), group));
        }
        for (const SizeListParam& list : kSizeLists) {
            if (auto descr = ZuQuilveParams::sizeList(list.id, QString::fromLatin1(list.name),
                                                      camera->getResolutionSizes(list.mode), group))
                addParam(descr);
        }
    }
    // An accessory id gets one entry even when several drivers have it: the first driver that has
    // it supplies the value, and its name becomes the group. Reading and writing use the same
    // firstWithParam(), so they meet the same driver.
    for (int id = ZuQuilveParams::kFirstAccessoryParam; id <= ZuQuilveParams::kLastAccessoryParam; ++id) {
        if (ZuAccessoryDriver* driver = m_devices.firstWithParam(id))
            addParam(ZuQuilveParams::describe(*driver, id, driver->getParamValue(id),
                                              driver->getParamValue(ZuAccessoryDriver::AccParamName).toString()));
    }
}

int ZuQuilve::getMaxConnectedNodes()
{
    return kMaxOutputs;
}

// Expects the command in the spelling ZuQuilveCommand::parse() knows; setControlData() lowers it
// beforehand. Playing or stopping without a camera counts as done, not as a failure, and so does a
// reset or reference move without a matching driver.
ZuAppStatus ZuQuilve::executeCommand(const QString& command, int)
{
    ZuPhotoDevice* camera = m_devices.camera();
    switch (ZuQuilveCommand::parse(command)) {
    case ZuQuilveCommand::Kind::Play:
        if (!camera)
            return ZuAppStatus();
        // Each play starts with a frame that says what the frames are.
        m_liveRecord.requestRecord();
        if (!ZuQuilveDeviceShare::instance().play(this, camera))
            return ZuQuilveCommand::failure(QStringLiteral("Play failed"));
        return ZuAppStatus();
    case ZuQuilveCommand::Kind::Stop:
        if (camera && !ZuQuilveDeviceShare::instance().stop(this, camera))
            return ZuQuilveCommand::failure(QStringLiteral("Stop failed"));
        return ZuAppStatus();
    case ZuQuilveCommand::Kind::Shot:
        return takeStill();
    case ZuQuilveCommand::Kind::BreakShot:
        if (!camera)
            return ZuQuilveCommand::unknown();
        camera->breakSnapshot();
        return ZuAppStatus();
    case ZuQuilveCommand::Kind::ResetXY:
        resetDriver(m_devices.firstOfType(ZuAccessoryDriver::AccTypeXY));
        return ZuAppStatus();
    case ZuQuilveCommand::Kind::ResetZ:
        resetDriver(m_devices.firstOfType(ZuAccessoryDriver::AccTypeZ));
        return ZuAppStatus();
    case ZuQuilveCommand::Kind::RefXY:
        if (auto* driver = qobject_cast<ZuXYDriver*>(m_devices.firstOfType(ZuAccessoryDriver::AccTypeXY)))
            driver->moveToReference();
        return ZuAppStatus();
    case ZuQuilveCommand::Kind::RefZ:
        if (auto* driver = qobject_cast<ZuZDriver*>(m_devices.firstOfType(ZuAccessoryDriver::AccTypeZ)))
            driver->moveToReference();
        return ZuAppStatus();
    case ZuQuilveCommand::Kind::Unknown:
        break;
    }
    return ZuQuilveCommand::unknown();
}

// Compares the table's value, which is the last one known here, with what the driver says after
// the reset, and reports only the differences. An id that another driver answers for is skipped,
// since currentValue() would not read it from this one.
void ZuQuilve::resetDriver(ZuAccessoryDriver* driver)
{
    if (!driver)
        return;
    driver->resetDevice();
    // Clients keep copies of the values: what the reset changed is reported like any change.
    for (int id = ZuQuilveParams::kFirstAccessoryParam; id <= ZuQuilveParams::kLastAccessoryParam; ++id) {
        const std::shared_ptr<DeviceParamDescr> descr = paramTable().value(id);
        if (descr && m_devices.firstWithParam(id) == driver && descr->getValue() != driver->getParamValue(id))
            reportParam(id, driver->getParamValue(id));
    }
}

// Starts a still and returns without waiting for it; the image comes later through
// slotCameraSnapshotComplete(). Progress goes back to 0 first, so that the value of an earlier
// shot is not taken for this one's.
ZuAppStatus ZuQuilve::takeStill()
{
    setOwnValue(ZuQuilveParams::ShotProgress, 0);
    ZuPhotoDevice* camera = m_devices.camera();
    if (!camera) {
        setOwnValue(ZuQuilveParams::ShotResult, true);
        return ZuAppStatus();
    }
    ZuQuilveDeviceShare& share = ZuQuilveDeviceShare::instance();
    const QVariant liveResolution = camera->getCameraParam(ZuPhotoDeviceDriver::CamParamLiveResolution);
    // The completion slot puts this resolution back. A camera that gives no value leaves -1, which
    // tells that slot to restore nothing.
    m_savedLiveResolution = liveResolution.isValid() ? liveResolution.toInt() : -1;
    // Connections of an earlier shot are dropped, or one completion would run the slot twice and
    // have the same image freed twice.
    endStillConnections();
    if (share.beginStill(this, camera)) {
        // Connected before the snapshot is started, so that a signal sent during snapshotPicture()
        // is not missed. Every result other than TransferDone is passed on as cancelled.
        m_stillConnection = connect(
            camera, &ZuPhotoDevice::signalPhotoDeviceTransferComplete, this,
            [this](ZuImage* image, const QVector<QVariant>& params, bool formatKnown, int result) {
                slotCameraSnapshotComplete(image, params, formatKnown, result != ZuPhotoDeviceDriver::TransferDone);
            });
        m_progressConnection =
            connect(camera, &ZuPhotoDevice::signalPhotoDeviceTransferProgress, this, &ZuQuilve::slotCameraSnapshotProgress);
        if (camera->snapshotPicture(false)) {
            setOwnValue(ZuQuilveParams::ShotResult, true);
            return ZuAppStatus();
        }
        // The camera refused the shot: undo the connections and the claim made by beginStill(), so
        // that nothing waits for an image and the camera is free again.
        endStillConnections();
        share.endStill(this, camera);
    }
    setOwnValue(ZuQuilveParams::ShotResult, false);
    return ZuQuilveCommand::failure(QStringLiteral("Snapshot failed"));
}

// A message is either a command or a set of parameters. A command leaves the id list empty, so the
// loop below does nothing and the command's status is returned.
ZuAppStatus ZuQuilve::setControlData(const QJsonObject& message)
{
    const QString source = QStringLiteral("ZuQuilve::setControlData");
    QString command;
    ZuAppStatus status;
    QList<int> ids;
    QList<QVariant> values;
    if (ZuQuilveCommand::read(message, command, status)) {
        if (status.isOk())
            status = executeCommand(command.toLower(), 0);
    } else {
        status = getParamsFromJson(message, ids, values);
    }
    if (!status.isOk())
        return controlDataFailure(message, source, status);
    // Written one by one in the order of the message, without rollback. If the second of three
    // fails, the first stays set and the third is not tried.
    for (int i = 0; i < ids.size(); ++i) {
        status = setNodeParameter(ids.at(i), values.at(i));
        if (status.isError())
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Setting parameter failed."), source, status);
    }
    return status;
}

// When the id is not in the table, the caller's value is left untouched and only the status tells
// of it.
ZuAppStatus ZuQuilve::getNodeParameter(int id, QVariant& value)
{
    ZuAppStatus status;
    if (const auto descr = findParam(id, status))
        value = currentValue(descr->getId());
    return status;
}

ZuAppStatus ZuQuilve::getNodeParameter(const QString& name, QVariant& value)
{
    ZuAppStatus status;
    if (const auto descr = findParam(name, status))
        value = currentValue(descr->getId());
    return status;
}

// Own parameters come from the table, the others straight from the device, so a change the table
// has not yet heard of is seen too. The camera is asked before the drivers. The result is invalid
// when no device has the id now.
QVariant ZuQuilve::currentValue(int id) const
{
    if (isOwnParam(id)) {
        ZuAppStatus status;
        const auto descr = findParam(id, status);
        return descr ? descr->getValue() : QVariant();
    }
    ZuPhotoDevice* camera = m_devices.camera();
    if (camera && camera->hasParam(id))
        return camera->getCameraParam(id);
    if (ZuAccessoryDriver* driver = m_devices.firstWithParam(id))
        return driver->getParamValue(id);
    return QVariant();
}

// The device gets the value first and the table only after the device accepted it, so a refused
// value does not appear in the table as if it were set. Own parameters other than the two for
// sequences skip the device step.
ZuAppStatus ZuQuilve::setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value)
{
    const std::shared_ptr<DeviceParamDescr> descr = parameter.lock();
    if (!descr)
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("No such parameter"),
                           QStringLiteral("ZuQuilve::setNodeParamInternal"));
    const int id = descr->getId();
    if (id == ZuQuilveParams::SeqDims || id == ZuQuilveParams::SeqSizes)
        return setSequenceParam(*descr, value);
    const ZuAppStatus status = isDeviceParam(id) ? setDeviceParam(id, value) : ZuAppStatus();
    return status.isOk() ? descr->setValue(value) : status;
}

// Asks the camera first and then the drivers, in the same order as currentValue(), so that a value
// is read back from the device it was written to.
ZuAppStatus ZuQuilve::setDeviceParam(int id, const QVariant& value)
{
    ZuPhotoDevice* camera = m_devices.camera();
    if (camera && camera->hasParam(id)) {
        if (id != ZuPhotoDeviceDriver::CamParamRotation)
            return camera->setCameraParam(id, value);
        // The camera turns its image while live video is off, and resumes it afterwards.
        ZuAppStatus status;
        // The lambda writes to the local status by reference, so the call must have finished
        // before this function returns.
        ZuQuilveDeviceShare::instance().restartAround(this, camera,
                                                      [&] { status = camera->setCameraParam(id, value); });
        return status;
    }
    if (ZuAccessoryDriver* driver = m_devices.firstWithParam(id))
        return driver->setParamValue(id, value);
    // The table lists it, but no device carries it now: nothing would happen.
    return paramFailure(QStringLiteral("No device carries out parameter %1 now").arg(id));
}

// The value is checked before it is stored, so a malformed list leaves the running sequence as it
// was. New sizes restart the counting: a list such as [3, 2] resets it for two dimensions. New
// dimension names leave the count alone.
ZuAppStatus ZuQuilve::setSequenceParam(DeviceParamDescr& descr, const QVariant& value)
{
    const bool sizes = descr.getId() == ZuQuilveParams::SeqSizes;
    ZuAppStatus status = sizes ? ZuQuilveSequence::checkSizes(value) : ZuQuilveSequence::checkDimensions(value);
    if (status.isError())
        return paramFailure(status.getMessage());
    status = descr.setValue(value);
    if (sizes && status.isOk())
        m_sequence.reset(descr.getValue().toList().size());
    return status;
}

// This node only produces images; one handed in from elsewhere is refused with an error.
ZuAppStatus ZuQuilve::setImageDataInternal(std::shared_ptr<ZuImage>, std::shared_ptr<ZuMediaInfo>)
{
    return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Not implemented"),
                       QStringLiteral("ZuQuilve::setImageDataInternal"));
}

// Changes the table entry without calling reportParam(), so a caller that wants clients to hear of
// it sends the report itself. An id missing from the table is ignored.
void ZuQuilve::setOwnValue(int id, const QVariant& value)
{
    ZuAppStatus status;
    if (const auto descr = findParam(id, status))
        descr->setValueDirect(value);
}

void ZuQuilve::slotExposureChanged(double aExposure)
{
    reportParam(ZuPhotoDeviceDriver::CamParamExposureTime, aExposure);
}

void ZuQuilve::slotCameraStateChanged(int aState)
{
    reportParam(ZuPhotoDeviceDriver::CamParamState, aState);
    // Live video that starts or resumes may bring different frames, so a new record is asked for.
    // A state with both the live and the paused bit asks for none; the change that clears the
    // paused bit does.
    if ((aState & ZuPhotoDeviceDriver::CamStateLive) && !(aState & ZuPhotoDeviceDriver::CamStatePaused))
        m_liveRecord.requestRecord();
}

void ZuQuilve::slotXYChanged(int aX, int aY)
{
    // Remembered so that slotXYMoveFinished() can tell whether the end position has been reported
    // yet.
    m_reportedXY = QPoint(aX, aY);
    reportParam(ZuAccessoryDriver::AccParamXYPos, QVariantList{aX, aY});
}

void ZuQuilve::slotZChanged(int aZ)
{
    m_reportedZ = aZ;
    reportParam(ZuAccessoryDriver::AccParamZPos, aZ);
}

// A move ends with the same position reported twice in a row. If (10, 20) was the last report, one
// more follows; if the last was (9, 20), then (10, 20) goes out twice.
void ZuQuilve::slotXYMoveFinished(int aX, int aY)
{
    if (m_reportedXY != QPoint(aX, aY))
        slotXYChanged(aX, aY);
    slotXYChanged(aX, aY);
}

// Follows the same pattern as slotXYMoveFinished(): the final height is the value of the last two
// reports.
void ZuQuilve::slotZMoveFinished(int aZ)
{
    if (m_reportedZ != aZ)
        slotZChanged(aZ);
    slotZChanged(aZ);
}

// The camera may signal parameters that got no table entry in buildParamTable(); those are dropped
// here.
void ZuQuilve::slotCameraParameterChanged(int aParam, QVariant aValue)
{
    if (paramTable().contains(aParam))
        reportParam(aParam, aValue);
}

// The value 100 is stored but not signalled here; reporting it is left to
// slotCameraSnapshotComplete(), so clients do not take the shot for finished while its image is
// still to be handed on.
void ZuQuilve::slotCameraSnapshotProgress(int aProgress)
{
    setOwnValue(ZuQuilveParams::ShotProgress, aProgress);
    if (aProgress < 100)
        emit signalParamChanged(ZuQuilveParams::ShotProgress, aProgress);
}

// Ends the shot in a fixed order: give up the connections, restore the live resolution, release
// the claim on the camera, and only then look at the result. A cancelled shot therefore leaves the
// camera in the same state as a successful one.
void ZuQuilve::slotCameraSnapshotComplete(ZuImage* aImage, QVector<QVariant> aCameraParams, bool aFormatKnown,
                                          bool aCancelled)
{
    // This still is this node's from here on: handed on below or freed.
    std::unique_ptr<ZuImage> owned(aImage);
    // The camera frees a still itself when nobody is connected once the signal has returned, so
    // the connection goes only after that.
    const QMetaObject::Connection finished = std::exchange(m_stillConnection, QMetaObject::Connection());
    // The handle is copied into the queued call and the member emptied at once. A new shot started
    // before the queue runs can store its own connection there without this call cutting it.
    // Should the node be destroyed first, Qt drops the call and the connection with it.
    QMetaObject::invokeMethod(this, [finished] { QObject::disconnect(finished); }, Qt::QueuedConnection);
    disconnect(std::exchange(m_progressConnection, QMetaObject::Connection()));
    ZuPhotoDevice* camera = m_devices.camera();
    if (camera && m_savedLiveResolution >= 0)
        camera->setCameraParam(ZuPhotoDeviceDriver::CamParamLiveResolution, m_savedLiveResolution);
    if (camera)
        ZuQuilveDeviceShare::instance().endStill(this, camera);
    if (aCancelled) {
        setOwnValue(ZuQuilveParams::ShotResult, false);
        reportParam(ZuQuilveParams::ShotProgress, 100);
        return;
    }
    // Nothing has been released from the owner yet, so returning here frees an unusable image.
    if (!owned || owned->isNull() || !aFormatKnown)
        return;
    // Ownership becomes shared, because all outputs receive the same image and the same record.
    // Neither is copied for each output.
    const std::shared_ptr<ZuImage> image(owned.release());
    const std::shared_ptr<ZuMediaInfo> record = ZuQuilveStillRecord::create(*image, aCameraParams, cameraData());
    // Reached only by a usable still, so a cancelled or unreadable one does not use up a position
    // in the sequence.
    addSequencePosition(*record);
    setOwnValue(ZuQuilveParams::ShotResult, true);
    // Every output gets the still, blocked ones too: a still must arrive.
    for (const std::weak_ptr<ZuPipelineNode>& entry : getOutputNodes()) {
        if (const std::shared_ptr<ZuPipelineNode> output = entry.lock()) {
            const ZuAppStatus status = output->setImageData(image, record);
            if (status.isError())
                status.logStatus();
        }
        reportParam(ZuQuilveParams::ShotProgress, 100);
    }
}

// Adds nothing unless both sizes and dimension names are set, so a still outside a sequence
// carries no sequence entries. Each call that gets past these checks advances the sequence by one
// still.
void ZuQuilve::addSequencePosition(ZuMediaInfo& record)
{
    QVariant sizes;
    QVariant dimensions;
    if (getNodeParameter(ZuQuilveParams::SeqSizes, sizes).isError()
        || getNodeParameter(ZuQuilveParams::SeqDims, dimensions).isError())
        return;
    const QVariantList sizeList = sizes.toList();
    const QStringList names = dimensions.toStringList();
    if (sizeList.isEmpty() || names.isEmpty())
        return;
    record.setParameter(ZuMediaInfo::ParamSequenceDimensionNames, names);
    record.setParameter(ZuMediaInfo::ParamSequenceSizes, sizeList);
    const QVariantList position = m_sequence.advance(sizeList);
    record.setParameter(ZuMediaInfo::ParamSequencePosition, position);
    record.setParameter(ZuMediaInfo::ParamSequenceValues, sequenceValues(names));
}

// Gives the values in the order of the names, compared without regard to case. For the names "Y"
// and "T" with the stage at [120, 45], the list holds 45 and the elapsed milliseconds.
QVariantList ZuQuilve::sequenceValues(const QStringList& dimensionNames)
{
    QVariantList values;
    for (const QString& dimension : dimensionNames) {
        const QString name = dimension.toLower();
        QVariant value;
        if (name == QLatin1String("x") || name == QLatin1String("y")) {
            // A position that cannot be read adds nothing for its dimension.
            const QVariantList position = getNodeParameter(ZuAccessoryDriver::AccParamXYPos, value).isOk()
                ? value.toList()
                : QVariantList();
            const int index = name == QLatin1String("x") ? 0 : 1;
            if (index < position.size())
                values.append(position.at(index).toInt());
        } else if (name == QLatin1String("t")) {
            values.append(m_sequence.elapsedMs());
        } else {
            // Other names are looked up in m_dimensionIds, as "z" is for the Z position. When the
            // read fails, value stays invalid and is appended as such.
            getNodeParameter(m_dimensionIds.value(name, 0), value);
            values.append(value);
        }
    }
    return values;
}

// The writer holds the bare camera pointer, so it may be called only while that camera exists.
// Without a camera it is empty, and whoever receives it has to allow for that.
ZuCameraDataWriter ZuQuilve::cameraData() const
{
    ZuPhotoDevice* camera = m_devices.camera();
    if (!camera)
        return {};
    return [camera](ZuMediaInfo& record) { camera->updateMediaInfo(record); };
}

// Qt calls this in the thread the node lives in, so frames posted from another thread are handled
// here in step with the node's slots.
void ZuQuilve::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(ZuEventType::PreviewReady)) {
        ZuPipelineNode::customEvent(event);
        return;
    }
    auto* preview = static_cast<PreviewReadyEvent*>(event);
    // takeFrame() hands over the frame, which the smart pointer then frees on every way out; the
    // image is taken from it separately and outlives it.
    std::unique_ptr<TransferData> frame(preview->takeFrame());
    if (!frame)
        return;
    const std::shared_ptr<ZuImage> image(frame->takeImage());
    if (image)
        takeLiveFrame(image, preview->getFrameRate());
}

// Live frames use the ordinary delivery to the outputs, unlike stills, which
// slotCameraSnapshotComplete() hands to each output itself. A failed delivery is logged and the
// next frame is tried as usual.
void ZuQuilve::takeLiveFrame(const std::shared_ptr<ZuImage>& image, float frameRate)
{
    const std::shared_ptr<ZuMediaInfo> record = m_liveRecord.recordFor(image->getSize(), frameRate, cameraData());
    const ZuAppStatus status = deliverToOutputs(image, record);
    if (status.isError())
        status.logStatus();
}

// Each handle is emptied as it is disconnected, so calling this again, or with no shot under way,
// does nothing.
void ZuQuilve::endStillConnections()
{
    disconnect(std::exchange(m_stillConnection, QMetaObject::Connection()));
    disconnect(std::exchange(m_progressConnection, QMetaObject::Connection()));
}
