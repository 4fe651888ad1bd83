#include "DvTestCameraNode.h"

#include <QSize>

const QUuid DvTestCameraNode::kClassId{QStringLiteral("{c4d7a2e9-5b13-4f86-9e0a-71b3d8c25f64}")};

namespace {

using Named = DeviceParamDescr::NamedValues;
using MinMax = DeviceParamDescr::MinMax;

constexpr int kRotation = 15;
constexpr int kExposure = 8;

} // namespace

DvTestCameraNode::DvTestCameraNode(std::function<void(int, const QVariant&)> onSet)
    : ZuPipelineNode(MicroscopeNode, Microscope, true, kClassId, QStringLiteral("Test camera")), m_onSet(std::move(onSet))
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
    describe(DeviceParamDescr(kRotation, QStringLiteral("rotation"), QVariant::Int, 0,
                              Named{{QStringLiteral("0"), 0}, {QStringLiteral("90"), 90}, {QStringLiteral("180"), 180}},
                              0),
             0);
    describe(DeviceParamDescr(18, QStringLiteral("gamma"), QVariant::Double, 1.0, MinMax(0.1, 4.0), 0), 1.0);
    describe(DeviceParamDescr(19, QStringLiteral("Live res"), QVariant::Int, 0,
                              Named{{QStringLiteral("1920 x 1080"), 0}, {QStringLiteral("1280 x 720"), 1}}, 0),
             1);
    describe(DeviceParamDescr(20, QStringLiteral("Still res"), QVariant::Int, 0,
                              Named{{QStringLiteral("3840 x 2160"), 0}, {QStringLiteral("1920 x 1080"), 1}}, 0),
             0);
    describe(DeviceParamDescr(24, QStringLiteral("gain"), QVariant::Int, 0, MinMax(0, 100), 0), 5);
    describe(DeviceParamDescr(45, QStringLiteral("fps_limit"), QVariant::Int, 25, MinMax(1, 120), 0), 25);
    describe(DeviceParamDescr(50, QStringLiteral("beyond"), QVariant::Int, 7, 0), 7);
    describe(DeviceParamDescr(305, QStringLiteral("S_sizes"), QVariant::Size, QSize(3840, 2160),
                              Named{{QStringLiteral("0"), QSize(3840, 2160)}, {QStringLiteral("1"), QSize(1920, 1080)}}, 0),
             QSize(3840, 2160));
    describe(DeviceParamDescr(306, QStringLiteral("FS_sizes"), QVariant::Size, QSize(7680, 4320),
                              Named{{QStringLiteral("2"), QSize(7680, 4320)}}, 0),
             QSize(7680, 4320));
}

void DvTestCameraNode::describe(const DeviceParamDescr& descr, const QVariant& value)
{
    auto copy = std::make_shared<DeviceParamDescr>(descr);
    copy->setValueDirect(value);
    addParam(copy);
}

ZuAppStatus DvTestCameraNode::setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value)
{
    const std::shared_ptr<DeviceParamDescr> descr = parameter.lock();
    if (descr && m_onSet)
        m_onSet(descr->getId(), value);
    // A camera that cannot turn its image.
    if (descr && descr->getId() == kRotation)
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Rotation is fixed"),
                           QStringLiteral("DvTestCameraNode::setNodeParamInternal"));
    const ZuAppStatus status = ZuPipelineNode::setNodeParamInternal(parameter, value);
    if (status.isOk() && descr && descr->getId() == kExposure)
        reportParam(kExposure, descr->getValue());
    return status;
}

DvTestCameraPlugin::DvTestCameraPlugin(bool cameraFails, std::function<void(int, const QVariant&)> onSet)
    : m_cameraFails(cameraFails), m_onSet(std::move(onSet))
{
    m_classes = {std::make_shared<ZuNodeProxy>(ZuNodeProxy::MicroscopeNode, ZuNodeProxy::Microscope, true,
                                               DvTestCameraNode::kClassId, QStringLiteral("Test camera"))};
}

ZuAppStatus DvTestCameraPlugin::createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node)
{
    if (classId != DvTestCameraNode::kClassId || m_cameraFails)
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("No camera is connected"),
                           QStringLiteral("DvTestCameraPlugin::createNodeInstance"));
    node = std::make_shared<DvTestCameraNode>(m_onSet);
    return ZuAppStatus();
}
