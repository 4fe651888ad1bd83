/*
 * Supplies the common part of a camera driver: a parameter table per device id, and refusals or
 * empty answers for features a driver lacks. addParam fills the table, the getters answer an
 * unknown device or id with an empty value, and setCameraParam checks, stores and announces a new
 * one. changeState keeps the state bits in the same table but writes them through
 * setParamValueDirect, which skips both the check and the parameter signal. Finished stills leave
 * through deliverTransfer.
 */
#include "ZuPhotoDeviceDriver.h"

#include "ZuImage.h"
#include "ZuMediaInfo.h"

#include <utility>

namespace {

// Lets getCameraParam return a reference even when there is no such parameter; a temporary would
// dangle.
const QVariant kNoPhotoValue;

// Each reset group with the parameters it sets back to their defaults, in this order.
struct ResetStep
{
    // Tested against a mask, so one reset call can name several groups.
    int group;
    QVector<int> params;
};

const QVector<ResetStep>& resetSteps()
{
    // Groups may overlap: 8 and 11 stand under both exposure and intensity and are set twice when
    // both are asked for. The white-balance list is empty because resetDeviceSettings decides at
    // run time whether the colour balance belongs in it.
    static const QVector<ResetStep> steps = {
        {ZuPhotoDeviceDriver::ResetColor, {18, 34, 33, 26, 28}},
        {ZuPhotoDeviceDriver::ResetExposure, {10, 8, 11, 24}},
        {ZuPhotoDeviceDriver::ResetIntensity, {11, 8}},
        {ZuPhotoDeviceDriver::ResetWhiteBalance, {}},
        {ZuPhotoDeviceDriver::ResetBlackLevel, {35}},
        {ZuPhotoDeviceDriver::ResetLiveResolution, {19}},
        {ZuPhotoDeviceDriver::ResetEffects, {36, 37, 27}}};
    return steps;
}

} // namespace

ZuPhotoDeviceDriver::ZuPhotoDeviceDriver(QObject* parent) : QObject(parent)
{
}

ZuPhotoDeviceDriver::~ZuPhotoDeviceDriver() = default;

void ZuPhotoDeviceDriver::prepareEnumeration()
{
}

ZuAppStatus ZuPhotoDeviceDriver::setCameraParam(int device, int id, const QVariant& value)
{
    const ZuAppStatus status = checkCameraParam(device, id, value);
    if (!status.isOk())
        return status;
    // The check has just found this parameter, so operator[] adds no empty table and find() does
    // not return null.
    DeviceParamDescr* descr = m_params[device].find(id);
    descr->setValue(value);
    // Sends the value as the table now holds it, not the argument. The signal goes out even if the
    // value is the same as before.
    emit signalPhotoDeviceParameterChanged(device, id, descr->getValue());
    return status;
}

const QVariant& ZuPhotoDeviceDriver::getCameraParam(int device, int id) const
{
    const DeviceParamDescr* descr = getParamDescr(device, id);
    // An unknown parameter reads as an invalid variant, which toInt() turns into 0 and toBool()
    // into false; callers that must tell the difference ask hasParam first.
    return descr ? descr->getValue() : kNoPhotoValue;
}

ZuAppStatus ZuPhotoDeviceDriver::setRenderFile(const QString& file, double, FourCC)
{
    return ZuAppStatus(ZuAppStatus::Error, 0,
                       QStringLiteral("%1 cannot record videos (%2)").arg(getDriverName(), file),
                       QStringLiteral("ZuPhotoDeviceDriver::setRenderFile"));
}

ZuPhotoDeviceDriver::ResolutionNames ZuPhotoDeviceDriver::getResolutionNames(int device, int modes)
{
    ResolutionNames names;
    // Names are derived from the sizes, so a driver that supplies sizes gets matching names: 1920
    // by 1080 with index 1 becomes "1920 x 1080" with index 1.
    for (const auto& entry : getResolutionSizes(device, ZuPhotoDevice::DeviceResolutionMode(modes)))
        names.append({QStringLiteral("%1 x %2").arg(entry.first.width()).arg(entry.first.height()), entry.second});
    return names;
}

ZuPhotoDeviceDriver::ResolutionSizes ZuPhotoDeviceDriver::getResolutionSizes(int, ZuPhotoDevice::DeviceResolutionMode)
{
    return {};
}

QTransform ZuPhotoDeviceDriver::getPixelTransform(int, int)
{
    // The identity: pixels keep their place unless a driver says otherwise.
    return QTransform();
}

bool ZuPhotoDeviceDriver::snapshotPicture(int)
{
    // False tells ZuPhotoDevice that no still is under way, so it notes no live video to resume.
    return false;
}

ZuAppStatus ZuPhotoDeviceDriver::takeRefusal()
{
    ZuAppStatus reason;
    // Swapping with a fresh status hands the reason out once; a second call gets a default status.
    std::swap(reason, m_refusal);
    return reason;
}

void ZuPhotoDeviceDriver::breakSnapshot(int)
{
}

bool ZuPhotoDeviceDriver::calibrateShading(int, ZuPhotoDevice::DeviceShadingCalibration)
{
    return false;
}

bool ZuPhotoDeviceDriver::breakCalibrateShading(int)
{
    return false;
}

bool ZuPhotoDeviceDriver::setLiveVideo(int, bool, QObject*, QWidget*)
{
    // On false ZuPhotoDevice leaves its remembered receiver as it was.
    return false;
}

bool ZuPhotoDeviceDriver::pauseLiveVideo(int, bool)
{
    return false;
}

bool ZuPhotoDeviceDriver::startVideoRecording(int)
{
    return false;
}

bool ZuPhotoDeviceDriver::startSlowMotionRecording(int)
{
    return false;
}

bool ZuPhotoDeviceDriver::execCrossbarPropertyDialog(int, QWidget*)
{
    return false;
}

QWidget* ZuPhotoDeviceDriver::createExposureGui()
{
    return nullptr;
}

QWidget* ZuPhotoDeviceDriver::createColorGui()
{
    return nullptr;
}

QWidget* ZuPhotoDeviceDriver::createEffectGui()
{
    return nullptr;
}

void ZuPhotoDeviceDriver::updateMediaInfo(int device, ZuMediaInfo& info)
{
    const auto copy = [&](int mediaParam, int cameraParam) {
        // A parameter the camera lacks is invalid and leaves the entry in info untouched, instead
        // of overwriting it with an empty value.
        const QVariant& value = getCameraParam(device, cameraParam);
        if (value.isValid())
            info.setParameter(mediaParam, value);
    };
    copy(ZuMediaInfo::ParamModel, CamParamFriendlyName);
    copy(ZuMediaInfo::ParamExposureTime, CamParamExposureTime);
    // Asked first because a missing parameter would read as false and be recorded as mode 1.
    // Automatic exposure on gives 2, off gives 1.
    if (hasParam(device, CamParamAutoExposure))
        info.setParameter(ZuMediaInfo::ParamExposureMode, getCameraParam(device, CamParamAutoExposure).toBool() ? 2 : 1);
    copy(ZuMediaInfo::ParamBlackLevel, CamParamBlackLevel);
    copy(ZuMediaInfo::ParamGain, CamParamGain);
    copy(ZuMediaInfo::ParamResolutionIndex, CamParamLiveResolution);
    copy(ZuMediaInfo::ParamGamma, CamParamGamma);
    copy(ZuMediaInfo::ParamSerialNumber, CamParamSerialNumber);
    // Set in every case; a camera without a live resolution is asked for the transform of index 0.
    info.setParameter(ZuMediaInfo::ParamPixelTransform,
                      getPixelTransform(device, getCameraParam(device, CamParamLiveResolution).toInt()));
}

const QString& ZuPhotoDeviceDriver::getDriverName()
{
    return m_driverName;
}

void ZuPhotoDeviceDriver::resetDeviceSettings(int device, int groups)
{
    // Groups run in the order of the table, whatever the order of the bits in groups.
    for (const ResetStep& step : resetSteps()) {
        if (!(groups & step.group))
            continue;
        // A copy, because the colour balance may be appended and the table is shared by all calls.
        QVector<int> params = step.params;
        // Automatic white balance keeps the colour balance that it finds: the colour group leaves
        // the balance to it when it is on by default, the white-balance group while it is on.
        if (step.group == ResetColor || step.group == ResetWhiteBalance) {
            const QVariant autoWhite = step.group == ResetColor ? getParamDefault(device, CamParamAutoWhiteBalance)
                                                                : getCameraParam(device, CamParamAutoWhiteBalance);
            // A camera without automatic white balance answers with an invalid variant, which
            // reads as false, so its colour balance is reset.
            if (!autoWhite.toBool())
                params.append(CamParamColorBalance);
        }
        for (int id : qAsConst(params)) {
            // The lists cover more than one camera may have, so missing parameters are passed
            // over. Going through setCameraParam has each default checked and announced; a refusal
            // does not stop the rest.
            if (hasParam(device, id))
                setCameraParam(device, id, getParamDefault(device, id));
        }
    }
}

bool ZuPhotoDeviceDriver::isDriverAvailable()
{
    return true;
}

ZuPhotoDeviceDriver::ObjectiveCalibrations ZuPhotoDeviceDriver::getObjectiveCalibrations(int)
{
    return {};
}

void ZuPhotoDeviceDriver::setCurrentObjective(int, const QString&, double)
{
}

bool ZuPhotoDeviceDriver::hasParam(int device, int id) const
{
    return getParamDescr(device, id) != nullptr;
}

const DeviceParamDescr* ZuPhotoDeviceDriver::getParamDescr(int device, int id) const
{
    const auto it = m_params.find(device);
    // Looks up with find(), since operator[] would add an empty table for an unknown device.
    return it == m_params.end() ? nullptr : it->second.find(id);
}

QString ZuPhotoDeviceDriver::getParamName(int device, int id) const
{
    const DeviceParamDescr* descr = getParamDescr(device, id);
    return descr ? descr->getName() : QString();
}

int ZuPhotoDeviceDriver::getParamValueType(int device, int id) const
{
    const DeviceParamDescr* descr = getParamDescr(device, id);
    return descr ? descr->getValueType() : int(QVariant::Invalid);
}

QPair<QVariant, QVariant> ZuPhotoDeviceDriver::getParamMinMax(int device, int id) const
{
    const DeviceParamDescr* descr = getParamDescr(device, id);
    return descr ? descr->getMinMax() : QPair<QVariant, QVariant>();
}

QVariant ZuPhotoDeviceDriver::getParamDefault(int device, int id) const
{
    const DeviceParamDescr* descr = getParamDescr(device, id);
    return descr ? descr->getDefault() : QVariant();
}

QList<QPair<QString, QVariant>> ZuPhotoDeviceDriver::getParamRange(int device, int id) const
{
    const DeviceParamDescr* descr = getParamDescr(device, id);
    return descr ? descr->getRange() : QList<QPair<QString, QVariant>>();
}

QVector<QVariant> ZuPhotoDeviceDriver::getCameraParams(int device) const
{
    // Indexed by parameter id, with an invalid variant in the place of each parameter the device
    // lacks.
    QVector<QVariant> values(CamParamCount);
    for (int id = 0; id < CamParamCount; ++id)
        values[id] = getCameraParam(device, id);
    return values;
}

QList<int> ZuPhotoDeviceDriver::getDevicesWithParams() const
{
    QList<int> devices;
    for (const auto& entry : m_params) {
        // A device whose table exists but is empty is left out.
        if (!entry.second.isEmpty())
            devices.append(entry.first);
    }
    return devices;
}

// The three public forms differ in how they limit the value: not at all, by a minimum and maximum,
// or by a list of named values. Each builds a descriptor and ends in the overload that stores it.
DeviceParamDescr& ZuPhotoDeviceDriver::addParam(int device, int id, const QString& name, int valueType,
                                                const QVariant& defaultValue, int flags)
{
    return addParam(device, DeviceParamDescr(id, name, valueType, defaultValue, flags));
}

DeviceParamDescr& ZuPhotoDeviceDriver::addParam(int device, int id, const QString& name, int valueType,
                                                const QVariant& defaultValue, const QPair<QVariant, QVariant>& minMax,
                                                int flags)
{
    return addParam(device, DeviceParamDescr(id, name, valueType, defaultValue, minMax, flags));
}

DeviceParamDescr& ZuPhotoDeviceDriver::addParam(int device, int id, const QString& name, int valueType,
                                                const QVariant& defaultValue,
                                                const QList<QPair<QString, QVariant>>& namedValues, int flags)
{
    return addParam(device, DeviceParamDescr(id, name, valueType, defaultValue, namedValues, flags));
}

DeviceParamDescr& ZuPhotoDeviceDriver::addParam(int device, const DeviceParamDescr& descr)
{
    // The first parameter of a device creates its table. The reference leads to the stored
    // descriptor, so the caller can go on adjusting it.
    return m_params[device].insert(descr);
}

// For values the driver itself finds out, such as the state. Nothing is checked or announced, and
// an unknown device or parameter is silently ignored, so a caller that wants listeners told must
// emit a signal itself.
void ZuPhotoDeviceDriver::setParamValueDirect(int device, int id, const QVariant& value)
{
    const auto it = m_params.find(device);
    if (it == m_params.end())
        return;
    if (DeviceParamDescr* descr = it->second.find(id))
        descr->setValueDirect(value);
}

ZuAppStatus ZuPhotoDeviceDriver::checkCameraParam(int device, int id, const QVariant& value) const
{
    const QString source = QStringLiteral("ZuPhotoDeviceDriver::checkCameraParam");
    const DeviceParamDescr* descr = getParamDescr(device, id);
    if (!descr)
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           QStringLiteral("Unsupported parameter %1 for device %2").arg(id).arg(device), source);
    const ZuAppStatus status = descr->checkValue(value);
    // Keeps the descriptor's message but replaces its code and source, so both kinds of refusal
    // look alike to the caller.
    return status.isOk() ? status : ZuAppStatus(ZuAppStatus::Error, -1, status.getMessage(), source);
}

void ZuPhotoDeviceDriver::clearParameters(int device)
{
    // References obtained from addParam or getCameraParam for this device are invalid afterwards.
    m_params.erase(device);
}

void ZuPhotoDeviceDriver::deliverTransfer(TransferData* data, const QVector<QVariant>& cameraParams, int result)
{
    // Receivers must take the image during this emit, because what is left in data is discarded
    // next. No member is used after the emit, so a receiver may even destroy the driver.
    emit signalPhotoDeviceTransferComplete(data, cameraParams, result);
    TransferData::discard(data);
}

void ZuPhotoDeviceDriver::changeState(int device, int mask, int bits)
{
    const int before = getState(device);
    // Only bits inside mask can change. State 5 with mask 6 and bits 2 gives (5 & ~6) | (2 & 6) =
    // 1 | 2 = 3.
    const int after = (before & ~mask) | (bits & mask);
    if (after == before)
        return;
    // Stored before the signal, so a listener that reads the state already finds the new one.
    setParamValueDirect(device, CamParamState, after);
    emit signalPhotoDeviceStateChanged(after);
}

int ZuPhotoDeviceDriver::getState(int device) const
{
    return getCameraParam(device, CamParamState).toInt();
}
