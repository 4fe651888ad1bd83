/*
 * Simulates a camera and a display for tests and tells callbacks what reaches them. The plugin
 * lists the node classes and makes a node by class id, handing on its callbacks. On the camera, a
 * command starts or stops a timer or queues a still; images leave through deliverToOutputs() and
 * state changes through reportParam(). The switches for stills, refusals and the screen are
 * static: they outlive the nodes, so a setting made by one test holds for the next until it is set
 * back. Timer and queued still both need a running event loop in the node's thread.
 */
#include "DvTestCameraNode.h"

#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuPipelineError.h"

#include <QSet>
#include <QSize>
#include <atomic>
#include <chrono>
#include <mutex>

const QUuid DvTestCameraNode::kClassId{QStringLiteral("{c4d7a2e9-5b13-4f86-9e0a-71b3d8c25f64}")};
const QUuid DvTestDisplayNode::kClassId{QStringLiteral("{8e2b61d0-37a4-4c9f-b5e8-0d14f92c6a37}")};
// The two sizes differ, so an image's size alone tells a still from a live frame.
const QSize DvTestCameraNode::kLiveFrameSize(64, 48);
const QSize DvTestCameraNode::kStillSize(96, 64);

namespace {

using Named = DeviceParamDescr::NamedValues;
using MinMax = DeviceParamDescr::MinMax;

// Parameter ids that the code below reports or checks; each must equal the id under which the
// constructor describes the parameter.
constexpr int kState = 4;
constexpr int kRotation = 15;
constexpr int kExposure = 8;

// Atomic, and the set below under a mutex, so a test may switch them from another thread than the
// one that runs the commands.
std::atomic<bool> s_stillsSent{true};
std::mutex s_refusedMutex;
QSet<QString> s_refused;

bool isRefused(const QString& command)
{
    const std::lock_guard<std::mutex> lock(s_refusedMutex);
    return s_refused.contains(command);
}

// The text a refused command fails with: "stop" has its own, while "shot" gives "The test camera
// refuses 'shot'".
QString refusalReason(const QString& command)
{
    if (command == QLatin1String("stop"))
        return QStringLiteral("The test camera keeps its live video");
    return QStringLiteral("The test camera refuses '%1'").arg(command);
}

// Microseconds of a monotonic clock. Its zero point is arbitrary, so only differences between two
// stamps mean anything; it is not the time of day.
qint64 steadyNowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::shared_ptr<ZuMediaInfo> recordOf(int mediaKind, const QSize& size)
{
    auto record = std::make_shared<ZuMediaInfo>();
    record->setParameter(ZuMediaInfo::ParamMediaKind, mediaKind);
    record->setParameter(ZuMediaInfo::ParamImageSize, size);
    return record;
}

} // namespace

// Describes each parameter with a default and a current value, which may differ: exposure defaults
// to 20.0 but stands at 10.0. The live timer only gets its interval here; "play" starts it.
DvTestCameraNode::DvTestCameraNode(std::function<void(int, const QVariant&)> onSet, DvTestTeller tell)
    : ZuPipelineNode(MicroscopeNode, Microscope, true, kClassId, QStringLiteral("Test camera")),
      m_onSet(std::move(onSet)), m_tell(std::move(tell))
{
    setName(QStringLiteral("Test camera"));
    describe(DeviceParamDescr(0, QStringLiteral("type_name"), QVariant::String, QStringLiteral("Test camera"), 0),
             QStringLiteral("Test camera"));
    describe(DeviceParamDescr(1, QStringLiteral("serial_num"), QVariant::String, QStringLiteral("T-1"), 0),
             QStringLiteral("T-1"));
    describe(DeviceParamDescr(3, QStringLiteral("capabilities"), QVariant::Int, 0, 0), 0x80);
    describe(DeviceParamDescr(4, QStringLiteral("state"), QVariant::Int, 0, 0), 1);
    describe(DeviceParamDescr(kExposure, QStringLiteral("exposure"), QVariant::Double, 20.0, MinMax(0.1, 1000.0), 0),
             10.0);
    describe(DeviceParamDescr(10, QStringLiteral("auto_exposure"), QVariant::Bool, false, 0), false);
    // Offers three angles although setNodeParamInternal() refuses every change, so a client can
    // pick a listed value and still get an error.
    describe(DeviceParamDescr(kRotation, QStringLiteral("rotation"), QVariant::Int, 0,
                              Named{{QStringLiteral("0"), 0}, {QStringLiteral("90"), 90}, {QStringLiteral("180"), 180}},
                              0),
             0);
    describe(DeviceParamDescr(18, QStringLiteral("gamma"), QVariant::Double, 1.0, MinMax(0.1, 4.0), 0), 1.0);
    describe(DeviceParamDescr(19, QStringLiteral("Live res"), QVariant::Int, 0,
                              Named{{QStringLiteral("1920 x 1080"), 0}, {QStringLiteral("1280 x 720"), 1},
                                    {QStringLiteral("3840 x 2160"), 5}},
                              0),
             1);
    describe(DeviceParamDescr(20, QStringLiteral("Still res"), QVariant::Int, 0,
                              Named{{QStringLiteral("3840 x 2160"), 0}, {QStringLiteral("1920 x 1080"), 1}}, 0),
             0);
    describe(DeviceParamDescr(23, QStringLiteral("image_size"), QVariant::Size, QSize(1920, 1080), 0), QSize(1920, 1080));
    describe(DeviceParamDescr(24, QStringLiteral("gain"), QVariant::Int, 0, MinMax(0, 100), 0), 5);
    describe(DeviceParamDescr(45, QStringLiteral("fps_limit"), QVariant::Int, 25, MinMax(1, 120), 0), 25);
    describe(DeviceParamDescr(50, QStringLiteral("beyond"), QVariant::Int, 7, 0), 7);
    // The names in the size lists are resolution values written as text: "1" here is 1920 x 1080,
    // as value 1 of "Still res" is.
    describe(DeviceParamDescr(305, QStringLiteral("S_sizes"), QVariant::Size, QSize(3840, 2160),
                              Named{{QStringLiteral("0"), QSize(3840, 2160)}, {QStringLiteral("1"), QSize(1920, 1080)}}, 0),
             QSize(3840, 2160));
    describe(DeviceParamDescr(306, QStringLiteral("FS_sizes"), QVariant::Size, QSize(7680, 4320),
                              Named{{QStringLiteral("2"), QSize(7680, 4320)}}, 0),
             QSize(7680, 4320));
    // Keyed by the values of "Live res": its value 5, "3840 x 2160", is found here under "5".
    describe(DeviceParamDescr(304, QStringLiteral("L_sizes"), QVariant::Size, QSize(1920, 1080),
                              Named{{QStringLiteral("0"), QSize(1920, 1080)},
                                    {QStringLiteral("1"), QSize(1280, 720)},
                                    {QStringLiteral("5"), QSize(3840, 2160)},
                                    {QStringLiteral("7"), QSize(640, 360)}},
                              0),
             QSize(1920, 1080));
    describe(DeviceParamDescr(307, QStringLiteral("V_sizes"), QVariant::Size, QSize(1920, 1080),
                              Named{{QStringLiteral("0"), QSize(1920, 1080)}}, 0),
             QSize(1920, 1080));
    m_liveTimer.setInterval(kLiveFrameMs);
    connect(&m_liveTimer, &QTimer::timeout, this, &DvTestCameraNode::sendLiveFrame);
}

// An output that has already gone is not told, but the base class still gets the call and decides
// its result.
ZuAppStatus DvTestCameraNode::connectOutputNode(std::weak_ptr<ZuPipelineNode> node)
{
    const std::shared_ptr<ZuPipelineNode> output = node.lock();
    if (m_tell && output)
        m_tell("output " + output->getName().toUtf8());
    return ZuPipelineNode::connectOutputNode(node);
}

void DvTestCameraNode::setStillsSent(bool sent)
{
    s_stillsSent = sent;
}

// Acts on commands that come afterwards; live video already running is left alone. Refusing a
// command twice needs only one call to lift it, as the set keeps one entry for each name.
void DvTestCameraNode::setRefused(const QString& command, bool refused)
{
    const std::lock_guard<std::mutex> lock(s_refusedMutex);
    if (refused)
        s_refused.insert(command);
    else
        s_refused.remove(command);
}

// The command is told before it is checked, so refused and unknown ones are told too. The refusal
// comes before any branch, so a refused "stop" leaves both timer and state as they were.
ZuAppStatus DvTestCameraNode::executeCommand(const QString& command, int)
{
    if (m_tell)
        m_tell("command " + command.toUtf8());
    if (isRefused(command))
        return ZuAppStatus(ZuAppStatus::Error, 0, refusalReason(command), QStringLiteral("DvTestCameraNode::executeCommand"));
    if (command == QLatin1String("play")) {
        // Makes the first frame of this run carry a record again, even when an earlier run has
        // already sent one.
        m_recordSent = false;
        m_liveTimer.start();
        reportParam(kState, 1);
    } else if (command == QLatin1String("stop")) {
        m_liveTimer.stop();
        reportParam(kState, 0);
    } else if (command == QLatin1String("shot")) {
        // State 2 lasts until sendStill() reports 0. With stills switched off nothing ends it
        // except a later "play" or "stop". The switch is read now, so turning it off afterwards
        // does not hold back a still already queued.
        reportParam(kState, 2);
        // A camera delivers its still after the command has been answered.
        if (s_stillsSent)
            QTimer::singleShot(0, this, &DvTestCameraNode::sendStill);
    } else if (command != QLatin1String("break_shot")) {
        // "break_shot" is the one command accepted without effect; it does not cancel a queued
        // still.
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Unknown command"),
                           QStringLiteral("DvTestCameraNode::executeCommand"));
    }
    return ZuAppStatus();
}

// Runs on each tick of the live timer, so the first frame comes about 50 ms after "play". Each
// frame is a new image, and later frames go out with a null record.
void DvTestCameraNode::sendLiveFrame()
{
    auto image = std::make_shared<ZuImage>(kLiveFrameSize.width(), kLiveFrameSize.height(), 3, ZuImage::Depth8);
    image->fillColor(0.2f, 0.4f, 0.6f);
    image->setTimestampUs(steadyNowUs());
    std::shared_ptr<ZuMediaInfo> record;
    if (!m_recordSent)
        record = recordOf(ZuMediaInfo::MediaLiveFrame, kLiveFrameSize);
    m_recordSent = true;
    deliverToOutputs(image, record);
}

// Unlike a live frame, a still always carries its record. State 0 is reported only after the image
// has been handed to the outputs.
void DvTestCameraNode::sendStill()
{
    auto image = std::make_shared<ZuImage>(kStillSize.width(), kStillSize.height(), 3, ZuImage::Depth8);
    image->fillColor(0.9f, 0.1f, 0.1f);
    deliverToOutputs(image, recordOf(ZuMediaInfo::MediaCameraStill, kStillSize));
    reportParam(kState, 0);
}

// Works on a copy, so the caller's description keeps its own value; the value is in place before
// the parameter is added.
void DvTestCameraNode::describe(const DeviceParamDescr& descr, const QVariant& value)
{
    auto copy = std::make_shared<DeviceParamDescr>(descr);
    copy->setValueDirect(value);
    addParam(copy);
}

// Tells onSet before anything can fail, so a refused rotation is told as well. Rotation returns
// before the base class is called and so keeps its stored value.
ZuAppStatus DvTestCameraNode::setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value)
{
    const std::shared_ptr<DeviceParamDescr> descr = parameter.lock();
    if (descr && m_onSet)
        m_onSet(descr->getId(), value);
    // A camera that cannot turn its image.
    if (descr && descr->getId() == kRotation)
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Rotation is fixed"),
                           QStringLiteral("DvTestCameraNode::setNodeParamInternal"));
    // Exposure is reported only when the base class accepted it, and with the value the
    // description then holds rather than the one asked for.
    const ZuAppStatus status = ZuPipelineNode::setNodeParamInternal(parameter, value);
    if (status.isOk() && descr && descr->getId() == kExposure)
        reportParam(kExposure, descr->getValue());
    return status;
}

namespace {

constexpr int kDisplayWindow = 4;
std::atomic<bool> s_screen{true};
// The display node made last, not owned. No lock guards it, so endWindow() must not run while a
// display node is being made or destroyed on another thread.
DvTestDisplayNode* s_liveDisplay = nullptr;

} // namespace

DvTestDisplayNode::DvTestDisplayNode(DvTestTeller tell)
    : ZuPipelineNode(DisplayNode, Display, true, kClassId, QStringLiteral("Test display")), m_tell(std::move(tell))
{
    setName(QStringLiteral("Test display"));
    auto fullscreen = std::make_shared<DeviceParamDescr>(0, QStringLiteral("Fullscreen"), QVariant::Bool, false, 0);
    fullscreen->setValueDirect(false);
    addParam(fullscreen);
    auto window = std::make_shared<DeviceParamDescr>(kDisplayWindow, QStringLiteral("Window"), QVariant::Int, 1, 0);
    window->setValueDirect(1);
    addParam(window);
    s_liveDisplay = this;
    if (m_tell)
        m_tell("display created");
}

DvTestDisplayNode::~DvTestDisplayNode()
{
    // Only the registered node clears the pointer: when a newer display has taken its place, the
    // end of the older one leaves it alone.
    if (s_liveDisplay == this)
        s_liveDisplay = nullptr;
    if (m_tell)
        m_tell("display gone");
}

void DvTestDisplayNode::setScreen(bool screen)
{
    s_screen = screen;
}

bool DvTestDisplayNode::hasScreen()
{
    return s_screen;
}

// Does nothing when no display node lives.
void DvTestDisplayNode::endWindow(bool withItsScreen)
{
    if (s_liveDisplay)
        s_liveDisplay->reportParam(kDisplayWindow, withItsScreen ? 4 : 3);
}

// Told after the base class has handled the value and whatever its status, so the line shows what
// was asked: true gives "display fullscreen true".
ZuAppStatus DvTestDisplayNode::setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value)
{
    const ZuAppStatus status = ZuPipelineNode::setNodeParamInternal(parameter, value);
    if (m_tell)
        m_tell("display fullscreen " + value.toString().toUtf8());
    return status;
}

// Accepts every image and drops it, so delivering to this display succeeds without a window.
ZuAppStatus DvTestDisplayNode::setImageDataInternal(std::shared_ptr<ZuImage>, std::shared_ptr<ZuMediaInfo>)
{
    return ZuAppStatus();
}

DvTestCameraPlugin::DvTestCameraPlugin(bool cameraFails, std::function<void(int, const QVariant&)> onSet,
                                       DvTestTeller tell, bool withDisplay)
    : m_cameraFails(cameraFails), m_onSet(std::move(onSet)), m_tell(std::move(tell))
{
    m_classes = {std::make_shared<ZuNodeProxy>(ZuNodeProxy::MicroscopeNode, ZuNodeProxy::Microscope, true,
                                               DvTestCameraNode::kClassId, QStringLiteral("Test camera"))};
    if (withDisplay)
        m_classes.append(std::make_shared<ZuNodeProxy>(ZuNodeProxy::DisplayNode, ZuNodeProxy::Display, true,
                                                       DvTestDisplayNode::kClassId, QStringLiteral("Test display")));
}

// On failure `node` is left untouched.
ZuAppStatus DvTestCameraPlugin::createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node)
{
    if (classId == DvTestDisplayNode::kClassId) {
        // Checked before the node is made, so a refusal tells no "display created". The NoScreen
        // code sits in the nested cause, while the outer status has code 0.
        if (!DvTestDisplayNode::hasScreen())
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Test display ctor exception"),
                               QStringLiteral("DvTestCameraPlugin::createNodeInstance"),
                               ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::NoScreen,
                                           QStringLiteral("The test server has no screen"),
                                           QStringLiteral("DvTestDisplayNode::DvTestDisplayNode")));
        node = std::make_shared<DvTestDisplayNode>(m_tell);
        return ZuAppStatus();
    }
    // An unknown class id and a camera told to fail give the same error.
    if (classId != DvTestCameraNode::kClassId || m_cameraFails)
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("No camera is connected"),
                           QStringLiteral("DvTestCameraPlugin::createNodeInstance"));
    node = std::make_shared<DvTestCameraNode>(m_onSet, m_tell);
    return ZuAppStatus();
}
