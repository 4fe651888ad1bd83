/*
 * Drives a simulated photo camera from activation to the delivered picture. Camera parameters,
 * fault switches and the current objective's scale are shared state that frameRequest() turns into
 * one render request. updateWorker() hands that request to the worker for live video, while
 * snapshotPicture() packs one into a job of its own. The worker lives only while the camera is
 * active, so activation has to come before live video and stills. Its answers come back as events,
 * and customEvent() passes them on to parameters, signals and the transfer delivery. A tag ties a
 * finished still to the request that is still waiting for it.
 */
#include "SimCameraDriver.h"

#include "SimCameraMeter.h"
#include "SimCameraOptics.h"
#include "SimCameraWorker.h"
#include "SimVideoRecorder.h"
#include "iZuVideoWriter.h"
#include "SimStage.h"
#include "SimVirtualSpecimen.h"
#include "TransferCompleteEvent.h"
#include "ZuMediaInfo.h"
#include "ZuPhotoDevice.h"

#include <QSize>
#include <cmath>

namespace {

const char* const kSource = "SimCameraDriver::setCameraParam";
// These change only from inside the driver, through setParamValueDirect() and similar calls;
// setCameraParam() turns down a write to them from outside.
constexpr int kReadOnlyParams[] = {ZuPhotoDeviceDriver::CamParamState, ZuPhotoDeviceDriver::CamParamExposureLimits,
                                   ZuPhotoDeviceDriver::CamParamImageSize, ZuPhotoDeviceDriver::CamParamFrameRate};
// One range serves three places that have to agree: the limits of the exposure parameter, the
// exposure_limits list shown to callers, and the bounds given to automatic exposure in
// updateWorker().
constexpr double kMinExposureMs = 0.05;
constexpr double kMaxExposureMs = 2000.0;
// Exposure at which clear glass under full white light reaches full scale.
constexpr double kReferenceExposureMs = 10.0;
// The highest black level leaves a sliver of the scale to stretch.
constexpr double kMaxBlackFraction = 0.99;

// Makes a range constraint for a parameter or switch. The other kind of constraint used here is a
// list of name and value pairs, as resolutionNames() builds.
QPair<QVariant, QVariant> limits(const QVariant& minimum, const QVariant& maximum)
{
    return qMakePair(minimum, maximum);
}

// Pairs a readable size with the index that goes with it. The index is what the parameter stores
// and what SimCameraOptics::resolution() later looks up; the text is only its label.
QList<QPair<QString, QVariant>> resolutionNames(int modes)
{
    QList<QPair<QString, QVariant>> names;
    for (const auto& entry : SimCameraOptics::sizes(modes))
        names.append({QStringLiteral("%1 x %2").arg(entry.first.width()).arg(entry.first.height()), entry.second});
    return names;
}

// A colour-balance value of -100 .. 100 as a channel gain of 0.5 .. 2.
double balanceGain(const QVariantList& balance, int channel)
{
    // A list that is too short leaves the missing channels neutral at gain 1. Otherwise 50 gives
    // 2^0.5, about 1.41, and -50 gives about 0.71, so opposite values cancel out.
    return channel < balance.size() ? std::pow(2.0, balance.at(channel).toDouble() / 100.0) : 1.0;
}

} // namespace

const QString SimCameraDriver::kDeviceName = QStringLiteral("Simulated Camera");
const QString SimCameraDriver::kDriverName = QStringLiteral("Simulated Camera Driver");

SimCameraDriver::SimCameraDriver(SimStage* stage)
    : m_stage(stage ? *stage : SimStage::instance()),
      m_umPerReferencePixel(SimCameraOptics::trueUmPerReferencePixel(QString(), -1.0))
{
    setDriverName(kDriverName);
    registerParams();
    declareSwitches();
    // Comes after declareSwitches(), so that stored values meet switches that are already declared
    // with their types, defaults and ranges.
    m_switches.loadSettings(QStringLiteral("Camera"));
}

SimCameraDriver::~SimCameraDriver()
{
    // A recording still running is completed rather than lost.
    if (m_active)
        activateDevice(kDeviceId, false);
}

// Registers each parameter with its default and, where it has one, its range or choice list. The
// ranges matter beyond this method: frameRequest() and updateWorker() scale the values by fixed
// divisors, so a changed range needs the matching divisor changed there.
void SimCameraDriver::registerParams()
{
    const int d = kDeviceId;
    addParam(d, CamParamTypeName, QStringLiteral("type_name"), QVariant::String, kDeviceName, -1);
    addParam(d, CamParamSerialNumber, QStringLiteral("serial_num"), QVariant::String, QStringLiteral("SIM-0001"), -1);
    addParam(d, CamParamFriendlyName, QStringLiteral("FriendlyName"), QVariant::String, kDeviceName, -1);
    addParam(d, CamParamCapabilities, QStringLiteral("capabilities"), QVariant::Int, int(CamCapSlowMotion), -1);
    addParam(d, CamParamState, QStringLiteral("state"), QVariant::Int, 0, -1);
    // Starts at 10 * 0.8 = 8 ms, a little under the reference exposure, so that clear glass stays
    // below full scale at unit gain.
    addParam(d, CamParamExposureTime, QStringLiteral("exposure_time"), QVariant::Double, kReferenceExposureMs * 0.8,
             limits(kMinExposureMs, kMaxExposureMs), 0);
    addParam(d, CamParamExposureLimits, QStringLiteral("exposure_limits"), QVariant::List,
             QVariantList{kMinExposureMs, kMaxExposureMs}, -1);
    addParam(d, CamParamAutoExposure, QStringLiteral("AutoExp"), QVariant::Bool, false, 0);
    // A percentage: updateWorker() divides it by 100, so the default 45 becomes a target of 0.45
    // for automatic exposure.
    addParam(d, CamParamIntensity, QStringLiteral("intensity"), QVariant::Double, 45.0, limits(1.0, 99.0), 0);
    addParam(d, CamParamGamma, QStringLiteral("gamma"), QVariant::Double, 1.0, limits(0.3, 3.0), 0);
    addParam(d, CamParamLiveResolution, QStringLiteral("live_resolution"), QVariant::Int,
             SimCameraOptics::kDefaultLiveResolution, resolutionNames(ZuPhotoDevice::ResModeLive), 0);
    addParam(d, CamParamStillResolution, QStringLiteral("still_resolution"), QVariant::Int,
             SimCameraOptics::kDefaultStillResolution, resolutionNames(ZuPhotoDevice::ResModeStill), 0);
    addParam(d, CamParamMonochrome, QStringLiteral("monochrome"), QVariant::Bool, false, 0);
    // Has to start at the size of the default live resolution. From then on applySideEffects()
    // keeps the two in step.
    addParam(d, CamParamImageSize, QStringLiteral("image_size"), QVariant::Size,
             SimCameraOptics::resolution(SimCameraOptics::kDefaultLiveResolution)->size, -1);
    addParam(d, CamParamGain, QStringLiteral("gain"), QVariant::Double, 1.0, limits(1.0, 16.0), 0);
    addParam(d, CamParamColorBalance, QStringLiteral("color_balance"), QVariant::List, QVariantList{0.0, 0.0, 0.0},
             limits(QVariantList{-100.0, -100.0, -100.0}, QVariantList{100.0, 100.0, 100.0}), 0);
    addParam(d, CamParamNoiseReduction, QStringLiteral("noise_reduction"), QVariant::Int, 0, limits(0, 3), 0);
    addParam(d, CamParamAutoWhiteBalance, QStringLiteral("auto_white_balance"), QVariant::Bool, false, 0);
    addParam(d, CamParamGrayBalanceArea, QStringLiteral("grey_area"), QVariant::Rect, QRect(), 0);
    addParam(d, CamParamWhiteBalanceArea, QStringLiteral("white_area"), QVariant::Rect, QRect(), 0);
    addParam(d, CamParamBlackBalanceArea, QStringLiteral("black_area"), QVariant::Rect, QRect(), 0);
    addParam(d, CamParamColorSkew, QStringLiteral("ocular_view"), QVariant::Double, 0.0, limits(0.0, 10.0), 0);
    addParam(d, CamParamSaturation, QStringLiteral("saturation"), QVariant::Double, 1.0, limits(0.0, 2.0), 0);
    addParam(d, CamParamContrast, QStringLiteral("contrast"), QVariant::Double, 1.0, limits(0.0, 2.0), 0);
    addParam(d, CamParamBlackLevel, QStringLiteral("black_level"), QVariant::Double, 0.0, limits(0.0, 255.0), 0);
    addParam(d, CamParamSharpen, QStringLiteral("sharpen"), QVariant::Double, 0.0, limits(0.0, 1.0), 0);
    addParam(d, CamParamDynamic, QStringLiteral("dynamic"), QVariant::Int, 0, limits(0, 3), 0);
    addParam(d, CamParamFpsLimit, QStringLiteral("fps_limit"), QVariant::Int, 30, limits(1, 120), 0);
    addParam(d, CamParamRecordFrameRate, QStringLiteral("record_fps"), QVariant::Int, 0, limits(0, 120), 0);
    addParam(d, CamParamSlowMotionFrames, QStringLiteral("slomo_frames"), QVariant::Int, 3600, limits(1, 36000), 0);
    addParam(d, CamParamFrameRate, QStringLiteral("frame_rate"), QVariant::Double, 0.0, -1);
}

// Declares the switches that tests and settings use to shape the picture or provoke failures. They
// are looked up by name, which is why all of them can carry the id 0.
void SimCameraDriver::declareSwitches()
{
    const auto flag = [this](const char* name) {
        m_switches.declare(DeviceParamDescr(0, QString::fromLatin1(name), QVariant::Bool, false, 0));
    };
    const auto number = [this](const char* name, double value, double minimum, double maximum) {
        m_switches.declare(
            DeviceParamDescr(0, QString::fromLatin1(name), QVariant::Double, value, limits(minimum, maximum), 0));
    };
    const auto seed = [this](const char* name, quint64 value) {
        m_switches.declare(DeviceParamDescr(0, QString::fromLatin1(name), QVariant::ULongLong, value, 0));
    };
    flag("RefuseStart");
    flag("CancelTransfer");
    flag("FailTransfer");
    flag("UnknownFormat");
    flag("Unplug");
    m_switches.declare(DeviceParamDescr(0, QStringLiteral("SlowTransferMs"), QVariant::Int, 0, limits(0, 60000), 0));
    m_switches.declare(DeviceParamDescr(0, QStringLiteral("StillBitsPerChannel"), QVariant::Int, 8,
                                        QList<QPair<QString, QVariant>>{{QStringLiteral("8"), 8},
                                                                        {QStringLiteral("16"), 16}},
                                        0));
    // The range is the stage's default half travel to either side, so the plane of best focus can
    // be set anywhere within that travel.
    number("FocusZUm", 0.0, -SimStage::kDefaultZHalfTravelUm, SimStage::kDefaultZHalfTravelUm);
    number("DefocusBlurUmPerUmZ", 0.1, 0.0, 10.0);
    number("NoiseStdDev", 0.004, 0.0, 0.5);
    number("Vignetting", 0.15, 0.0, 0.95);
    seed("NoiseSeed", 1);
    seed("SpecimenSeed", SimVirtualSpecimen::kDefaultSeed);
}

// An unplugged camera is left out of the list, so a search finds no device until the Unplug switch
// is off again.
QMap<QString, int> SimCameraDriver::enumerateDevices()
{
    prepareEnumeration();
    if (m_switches.get(QStringLiteral("Unplug")).toBool())
        return {};
    return {{kDeviceName, kDeviceId}};
}

// Refuses read-only parameters first, then leaves checking and storing to the base class. Side
// effects run only after an Ok status, so a refused value never reaches the worker or starts a
// balance measurement.
ZuAppStatus SimCameraDriver::setCameraParam(int device, int id, const QVariant& value)
{
    for (int readOnly : kReadOnlyParams) {
        if (id == readOnly && hasParam(device, id))
            return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Camera parameter %1 is read-only").arg(id),
                               QString::fromLatin1(kSource));
    }
    const ZuAppStatus status = ZuPhotoDeviceDriver::setCameraParam(device, id, value);
    if (status.isOk())
        applySideEffects(id);
    return status;
}

// Carries a newly stored value to whatever depends on it. The driver's own updates use
// setParamValueDirect() instead of setCameraParam(), so they don't come back through here and
// cannot loop.
void SimCameraDriver::applySideEffects(int id)
{
    if (id == CamParamLiveResolution) {
        const auto* live = SimCameraOptics::resolution(getCameraParam(kDeviceId, id).toInt());
        setParamValueDirect(kDeviceId, CamParamImageSize, live->size);
        emit signalPhotoDeviceParameterChanged(kDeviceId, CamParamImageSize, live->size);
    }
    if (id == CamParamExposureTime)
        emit signalPhotoDeviceExposureChanged(paramDouble(id));
    updateWorker();
    // Relies on the white balance and area ids standing together in the enumeration;
    // applyBalance() ignores an id in between that it doesn't know. The measurement builds its
    // request from the stored parameters, so the new value has to be stored by now.
    if (id >= CamParamAutoWhiteBalance && id <= CamParamBlackBalanceArea)
        applyBalance(id);
}

// Switching off succeeds even when the camera is already off or unplugged. Switching on fails
// while it is unplugged, also for a camera that is active already, and otherwise does nothing the
// second time.
bool SimCameraDriver::activateDevice(int device, bool on)
{
    if (device != kDeviceId)
        return false;
    if (!on) {
        if (m_active) {
            // Live video and the pending still end first, because both calls need the worker and
            // an active device. Resetting the worker or clearing m_active earlier would leave a
            // recording unfinished and a still unreported.
            setLiveVideo(device, false, nullptr, nullptr);
            breakSnapshot(device);
            m_worker.reset();
            m_active = false;
        }
        return true;
    }
    if (m_switches.get(QStringLiteral("Unplug")).toBool())
        return false;
    if (!m_active) {
        const auto specimen = SimVirtualSpecimen::shared(m_switches.get(QStringLiteral("SpecimenSeed")).toULongLong());
        m_worker = std::make_unique<SimCameraWorker>(this, specimen, m_stage);
        m_active = true;
        // A new worker knows none of the settings; this gives it the live request, the frame rate
        // limit and the automatic exposure before live video can start.
        updateWorker();
    }
    return true;
}

SimCameraDriver::ResolutionSizes SimCameraDriver::getResolutionSizes(int device, ZuPhotoDevice::DeviceResolutionMode modes)
{
    return device == kDeviceId ? SimCameraOptics::sizes(modes) : ResolutionSizes();
}

// Maps pixels of one resolution onto the reference width, with the same factor for both axes. A
// resolution half as wide as the reference gives a scale of 2. An unknown device or resolution
// gets the identity.
QTransform SimCameraDriver::getPixelTransform(int device, int resolution)
{
    const auto* entry = SimCameraOptics::resolution(resolution);
    if (device != kDeviceId || !entry)
        return QTransform();
    const double scale = double(SimCameraOptics::kReferenceWidth) / entry->size.width();
    return QTransform::fromScale(scale, scale);
}

// Starts or stops live video. Starting needs a receiver and is refused by the RefuseStart and
// Unplug switches; stopping looks at neither, so that unplug() can still shut the video down.
// Starting while live is on already succeeds but keeps the receiver given first.
bool SimCameraDriver::setLiveVideo(int device, bool on, QObject* receiver, QWidget*)
{
    if (!isActiveDevice(device))
        return false;
    if (!on && m_recorder) {
        // Live video off ends a recording; a background one is cut short.
        if (m_backgroundRecording)
            finishBackgroundRecording(false);
        else
            finishLiveRecording();
    }
    const int state = getState(device);
    if (!on) {
        if (!(state & CamStateLive))
            return true;
        // The worker stops before the rate is zeroed and the live flag cleared. A frame rate
        // report that arrives afterwards finds the flag gone and is dropped by handleReport(), so
        // the rate stays at 0.
        m_worker->stopLive();
        setParamValueDirect(device, CamParamFrameRate, 0.0);
        changeState(device, CamStateLive | CamStatePaused, 0);
        return true;
    }
    if (!receiver || m_switches.get(QStringLiteral("RefuseStart")).toBool()
        || m_switches.get(QStringLiteral("Unplug")).toBool())
        return false;
    if (state & CamStateLive)
        return true;
    m_worker->startLive(receiver);
    // The second argument selects the state bits to change and the third gives their new values:
    // live is set and a leftover pause is cleared in one step.
    changeState(device, CamStateLive | CamStatePaused, CamStateLive);
    return true;
}

// Succeeds without doing anything when live video is off or already in the wanted state, so
// callers need not check first.
bool SimCameraDriver::pauseLiveVideo(int device, bool paused)
{
    if (!isActiveDevice(device))
        return false;
    const int state = getState(device);
    if (!(state & CamStateLive) || bool(state & CamStatePaused) == paused)
        return true;
    m_worker->setPaused(paused);
    changeState(device, CamStatePaused, paused ? CamStatePaused : 0);
    return true;
}

// Starts a still and returns at once; the picture follows through handleTransfer(). All refusals
// are decided before anything is touched, so a refused still leaves live video and recording
// running. Only one still can be pending at a time.
bool SimCameraDriver::snapshotPicture(int device)
{
    const QString source = QStringLiteral("SimCameraDriver::snapshotPicture");
    const auto refuse = [&](const QString& reason) {
        noteRefusal(ZuAppStatus(ZuAppStatus::Error, 0, reason, source));
        return false;
    };
    if (!isActiveDevice(device))
        return refuse(QStringLiteral("The camera is not active"));
    if (m_stillPending)
        return refuse(QStringLiteral("A still is on its way already"));
    if (m_switches.get(QStringLiteral("Unplug")).toBool())
        return refuse(QStringLiteral("The camera is unplugged"));
    if (m_switches.get(QStringLiteral("RefuseStart")).toBool())
        return refuse(QStringLiteral("The camera refuses to start"));
    // Ends live video, and with it a running recording. The caller has to start live video again
    // after the transfer.
    setLiveVideo(device, false, nullptr, nullptr);
    SimStillJob job;
    // A fresh tag for each still lets late progress reports and pictures of an earlier one be told
    // apart.
    job.tag = ++m_stillTag;
    job.request = frameRequest(getCameraParam(device, CamParamStillResolution).toInt(),
                               m_switches.get(QStringLiteral("StillBitsPerChannel")).toInt() == 16 ? ZuImage::Depth16
                                                                                                    : ZuImage::Depth8);
    job.slowTransferMs = m_switches.get(QStringLiteral("SlowTransferMs")).toInt();
    job.cancel = m_switches.get(QStringLiteral("CancelTransfer")).toBool();
    job.fail = m_switches.get(QStringLiteral("FailTransfer")).toBool();
    job.unknownFormat = m_switches.get(QStringLiteral("UnknownFormat")).toBool();
    // The job carries its own copy of the settings, switches and parameters, so changes made
    // during a slow transfer don't alter this still or the parameters delivered with it.
    job.cameraParams = getCameraParams(device);
    m_stillPending = true;
    changeState(device, CamStateTransfer, CamStateTransfer);
    m_worker->startStill(job);
    return true;
}

// Cancels the pending still and reports it as cancelled right here, with no picture and no
// parameters. Clearing m_stillPending makes handleTransfer() drop whatever the worker still sends,
// so the receiver hears of each still once.
void SimCameraDriver::breakSnapshot(int device)
{
    if (!isActiveDevice(device) || !m_stillPending)
        return;
    m_worker->abortStill(m_stillTag);
    m_stillPending = false;
    changeState(device, CamStateTransfer, 0);
    deliverTransfer(nullptr, {}, TransferCancelled);
}

void SimCameraDriver::updateMediaInfo(int device, ZuMediaInfo& info)
{
    ZuPhotoDeviceDriver::updateMediaInfo(device, info);
    info.setParameter(ZuMediaInfo::ParamMaker, QStringLiteral("Orvanta simulated microscope"));
}

SimCameraDriver::ObjectiveCalibrations SimCameraDriver::getObjectiveCalibrations(int device)
{
    return device == kDeviceId ? SimCameraOptics::defaultObjectives() : ObjectiveCalibrations();
}

// The scale is kept per reference pixel, so one value serves every resolution and frameRequest()
// converts it by image width. A still already under way keeps the scale it started with.
void SimCameraDriver::setCurrentObjective(int device, const QString& objective, double umPerPixel)
{
    if (device != kDeviceId)
        return;
    m_umPerReferencePixel = SimCameraOptics::trueUmPerReferencePixel(objective, umPerPixel);
    updateWorker();
}

// Sets a switch and acts on what it changes at once. Plugging is judged by comparing the state
// before and after, so setting Unplug to true twice disconnects only once.
ZuAppStatus SimCameraDriver::setSwitch(const QString& name, const QVariant& value)
{
    const bool wasUnplugged = m_switches.get(QStringLiteral("Unplug")).toBool();
    const ZuAppStatus status = m_switches.set(name, value);
    if (!status.isOk())
        return status;
    if (name == QLatin1String("SpecimenSeed") && m_worker)
        m_worker->setSpecimen(SimVirtualSpecimen::shared(m_switches.get(name).toULongLong()));
    const bool unplugged = m_switches.get(QStringLiteral("Unplug")).toBool();
    if (unplugged && !wasUnplugged)
        unplug();
    else if (!unplugged && wasUnplugged)
        emit signalPhotoDeviceConnected();
    // Switches such as Vignetting or FocusZUm take effect in running live video only through this
    // new request.
    updateWorker();
    return status;
}

QVariant SimCameraDriver::getSwitch(const QString& name) const
{
    return m_switches.get(name);
}

double SimCameraDriver::liveUmPerPixel() const
{
    return frameRequest(getCameraParam(kDeviceId, CamParamLiveResolution).toInt(), ZuImage::Depth8).settings.umPerPixel;
}

double SimCameraDriver::stillUmPerPixel() const
{
    return stillSettings().umPerPixel;
}

SimCameraSettings SimCameraDriver::stillSettings() const
{
    return frameRequest(getCameraParam(kDeviceId, CamParamStillResolution).toInt(), ZuImage::Depth8).settings;
}

void SimCameraDriver::unplug()
{
    // The camera is gone: what runs stops; the device stays activated and works again once it is
    // plugged back in.
    if (m_active) {
        // Ends the video and cancels the still before the disconnection is announced, so listeners
        // have the outcome of both by the time they hear that the camera is gone.
        setLiveVideo(kDeviceId, false, nullptr, nullptr);
        breakSnapshot(kDeviceId);
    }
    emit signalPhotoDeviceDisconnected(kDeviceId);
}

// Builds the full set of render settings from the parameters and switches as they are now. Live
// video, stills, the scale queries and the balance measurements all come through here, so a new
// setting added here reaches each of them. An unknown resolution index falls back to the default
// live resolution.
SimFrameRequest SimCameraDriver::frameRequest(int resolutionIndex, ZuImage::BitDepth bitDepth) const
{
    const auto* entry = SimCameraOptics::resolution(resolutionIndex);
    if (!entry)
        entry = SimCameraOptics::resolution(SimCameraOptics::kDefaultLiveResolution);
    SimFrameRequest request;
    request.size = entry->size;
    request.bitDepth = bitDepth;
    SimCameraSettings& settings = request.settings;
    settings.umPerPixel = SimCameraOptics::umPerPixelAt(m_umPerReferencePixel, entry->size.width());
    settings.exposureMs = paramDouble(CamParamExposureTime);
    settings.referenceExposureMs = kReferenceExposureMs;
    settings.gain = paramDouble(CamParamGain);
    settings.gamma = paramDouble(CamParamGamma);
    const QVariantList balance = getCameraParam(kDeviceId, CamParamColorBalance).toList();
    settings.colorBalance = {balanceGain(balance, 0), balanceGain(balance, 1), balanceGain(balance, 2)};
    settings.monochrome = getCameraParam(kDeviceId, CamParamMonochrome).toBool();
    settings.vignetting = m_switches.get(QStringLiteral("Vignetting")).toDouble();
    // Noise reduction divides the noise: at level 0 the default 0.004 stays as it is, at level 3
    // it falls to 0.004 / 4 = 0.001. The added 1 also keeps level 0 from dividing by zero.
    settings.noiseStdDev = m_switches.get(QStringLiteral("NoiseStdDev")).toDouble()
        / (1 + getCameraParam(kDeviceId, CamParamNoiseReduction).toInt());
    settings.noiseSeed = m_switches.get(QStringLiteral("NoiseSeed")).toULongLong();
    settings.focusZUm = m_switches.get(QStringLiteral("FocusZUm")).toDouble();
    settings.defocusBlurUmPerUmZ = m_switches.get(QStringLiteral("DefocusBlurUmPerUmZ")).toDouble();
    settings.colourTilt = paramDouble(CamParamColorSkew);
    settings.saturation = paramDouble(CamParamSaturation);
    settings.contrast = paramDouble(CamParamContrast);
    settings.dynamicLevel = getCameraParam(kDeviceId, CamParamDynamic).toInt();
    settings.sharpening = paramDouble(CamParamSharpen);
    // Turns 8-bit codes into a fraction of full scale: 51 becomes 0.2, while 255 would become 1.0
    // and is held at 0.99.
    settings.blackLevel = std::min(paramDouble(CamParamBlackLevel) / 255.0, kMaxBlackFraction);
    return request;
}

// Sends the worker everything that live video depends on, whichever setting changed. Without a
// worker it does nothing, so parameters can be set before activation; activateDevice() then
// catches up.
void SimCameraDriver::updateWorker()
{
    if (!m_worker)
        return;
    m_worker->setLiveRequest(frameRequest(getCameraParam(kDeviceId, CamParamLiveResolution).toInt(), ZuImage::Depth8));
    m_worker->setFrameRateLimit(getCameraParam(kDeviceId, CamParamFpsLimit).toInt());
    m_worker->setAutoExposure(getCameraParam(kDeviceId, CamParamAutoExposure).toBool(),
                              paramDouble(CamParamIntensity) / 100.0, kMinExposureMs, kMaxExposureMs);
}

// The event type is checked before each cast, since the cast itself checks nothing. Events of
// other types are ignored.
void SimCameraDriver::customEvent(QEvent* event)
{
    if (event->type() == SimCameraReportEvent::eventType())
        handleReport(*static_cast<SimCameraReportEvent*>(event));
    else if (event->type() == QEvent::Type(ZuEventType::TransferComplete))
        handleTransfer(*static_cast<TransferCompleteEvent*>(event));
}

void SimCameraDriver::handleReport(const SimCameraReportEvent& report)
{
    switch (report.kind()) {
    case SimCameraReportEvent::ExposureChanged:
        // A report may still be on its way when automatic exposure is switched off; taking it
        // would overwrite an exposure set by hand.
        if (!getCameraParam(kDeviceId, CamParamAutoExposure).toBool())
            return;
        setParamValueDirect(kDeviceId, CamParamExposureTime, report.value());
        emit signalPhotoDeviceParameterChanged(kDeviceId, CamParamExposureTime, report.value());
        emit signalPhotoDeviceExposureChanged(report.value());
        return;
    case SimCameraReportEvent::FrameRateMeasured:
        if (!(getState(kDeviceId) & CamStateLive))
            return;
        setParamValueDirect(kDeviceId, CamParamFrameRate, report.value());
        emit signalPhotoDeviceParameterChanged(kDeviceId, CamParamFrameRate, report.value());
        return;
    case SimCameraReportEvent::TransferProgress:
        // Progress counts only for the still now pending; a report from one that was broken off
        // carries an older tag.
        if (m_stillPending && report.tag() == m_stillTag)
            emit signalPhotoDeviceTransferProgress(qRound(report.value()));
        return;
    case SimCameraReportEvent::RecordingProgress:
    case SimCameraReportEvent::RecordingFramesTaken:
        handleRecordingReport(report);
        return;
    case SimCameraReportEvent::RecordingDiskFull:
        endLiveRecordingOnFullDisk();
        return;
    }
}

void SimCameraDriver::handleTransfer(TransferCompleteEvent& complete)
{
    // A still that was broken off has been reported already; its late arrival is dropped with the
    // event.
    if (!m_stillPending || complete.getTag() != m_stillTag)
        return;
    // The still is closed before its result goes out, so a receiver that asks for the next still
    // straight away is not refused because of this one.
    m_stillPending = false;
    changeState(kDeviceId, CamStateTransfer, 0);
    deliverTransfer(complete.takeTransferData(), complete.getCameraParams(), complete.getResult());
}
