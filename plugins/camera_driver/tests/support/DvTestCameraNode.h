#pragma once

#include "DeviceParamDescr.h"
#include "ZuNodePluginInterface.h"
#include "ZuPipelineNode.h"

#include <functional>

// A camera node for the network camera's tests, with the parameters of a server camera: the
// identity the driver keeps for itself (0, 1), capabilities 0x80 (3), a live state (4),
// exposure with limits (8), automatic exposure (10), rotation that the node refuses to change
// (15), gamma (18), live and still resolution (19, 20), gain (24), the frame-rate limit (45), a
// parameter beyond the camera's (50) and the still size lists "S_sizes" and "FS_sizes". Every
// value set on it is told to `onSet`; a new exposure is reported back as a camera reports it.
class DvTestCameraNode : public ZuPipelineNode
{
    Q_OBJECT
public:
    static const QUuid kClassId;

    explicit DvTestCameraNode(std::function<void(int, const QVariant&)> onSet = {});

    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override;

    // Adds or replaces a description, as a test needs it.
    void describe(const DeviceParamDescr& descr, const QVariant& value);

private:
    std::function<void(int, const QVariant&)> m_onSet;
};

// Offers the test camera node; with `cameraFails` the node class is listed but cannot be made.
class DvTestCameraPlugin : public QObject, public ZuNodePluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuNodePluginInterface)
public:
    DvTestCameraPlugin(bool cameraFails, std::function<void(int, const QVariant&)> onSet);

    ZuNodeClassList& getNodeClasses() override { return m_classes; }
    ZuAppStatus createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node) override;

private:
    bool m_cameraFails;
    std::function<void(int, const QVariant&)> m_onSet;
    ZuNodeClassList m_classes;
};
